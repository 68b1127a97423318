#include "Authoring/Music/Room.h"

#include <array>

#include "Base/Math.h"

namespace Quorvel::Authoring {
namespace {

/// A wall that sends the sound back once, `delay` seconds late, from one side to the other or the same.
struct Reflection {
    double delay;
    float level;
    bool crosses;
};
constexpr std::array<Reflection, 6> Reflections{{
    {0.0079, 0.34f, false},
    {0.0113, 0.29f, true},
    {0.0167, 0.22f, false},
    {0.0211, 0.2f, true},
    {0.0293, 0.14f, false},
    {0.0347, 0.11f, true},
}};
constexpr float ReflectionLevel = 0.35f;

// The tail: sound circling between walls, the highs dying first, then smeared so that no echo stands out.
// Many paths of lengths that share no rhythm, so that no one pitch rings out of the room more than another.
constexpr std::array<double, 8> CircleDelays{0.0241, 0.0259, 0.0277, 0.0293, 0.0311, 0.0329, 0.0347, 0.0367};
constexpr std::array<double, 2> SmearDelays{0.0127, 0.0099};
/// The right ear hears slightly longer paths, which keeps the two sides from sounding alike.
constexpr double RightEarLonger = 0.00053;
constexpr float Feedback = 0.78f;
constexpr float Damping = 0.3f;
constexpr float TailLevel = 0.06f;

class Circle {
public:
    Circle(double delay, int sampleRate) : line_(RoundToInt(delay * sampleRate)) {}

    float Run(float in) {
        const float out = line_[at_];
        kept_ = out * (1 - Damping) + kept_ * Damping;
        line_[at_] = in + kept_ * Feedback;
        at_ = (at_ + 1) % line_.size();
        return out;
    }

private:
    std::vector<float> line_;
    std::size_t at_ = 0;
    float kept_ = 0;
};

class Smear {
public:
    Smear(double delay, int sampleRate) : line_(RoundToInt(delay * sampleRate)) {}

    float Run(float in) {
        const float held = line_[at_];
        line_[at_] = in + held * 0.5f;
        at_ = (at_ + 1) % line_.size();
        return held - in;
    }

private:
    std::vector<float> line_;
    std::size_t at_ = 0;
};

/// One ear's tail of the sound of both sides.
std::vector<float> Tail(const StereoLoop& dry, int sampleRate, double longer) {
    std::vector<Circle> circles;
    for (const double delay : CircleDelays) circles.emplace_back(delay + longer, sampleRate);
    std::vector<Smear> smears;
    for (const double delay : SmearDelays) smears.emplace_back(delay + longer, sampleRate);

    const std::size_t frames = dry.left.size();
    std::vector<float> tail(frames);
    for (std::size_t i = 0; i < 2 * frames; ++i) {
        const float in = 0.5f * (dry.left[i % frames] + dry.right[i % frames]);
        float sum = 0;
        for (Circle& circle : circles) sum += circle.Run(in);
        for (Smear& smear : smears) sum = smear.Run(sum);
        if (i >= frames) tail[i - frames] = sum;
    }
    return tail;
}

}  // namespace

std::vector<float> StereoLoop::Interleaved() const {
    std::vector<float> samples(2 * left.size());
    for (std::size_t i = 0; i < left.size(); ++i) {
        samples[2 * i] = left[i];
        samples[2 * i + 1] = right[i];
    }
    return samples;
}

void AddRoom(StereoLoop& loop, int sampleRate) {
    const StereoLoop dry = loop;
    const std::size_t frames = dry.left.size();
    if (frames == 0) return;
    const std::vector<float> leftTail = Tail(dry, sampleRate, 0);
    const std::vector<float> rightTail = Tail(dry, sampleRate, RightEarLonger);
    const auto lateBy = [&](double delay) { return static_cast<std::size_t>(RoundToInt(delay * sampleRate)) % frames; };
    for (const Reflection& wall : Reflections) {
        const std::size_t left = lateBy(wall.delay), right = lateBy(wall.delay + RightEarLonger);
        const float level = ReflectionLevel * wall.level;
        for (std::size_t i = 0; i < frames; ++i) {
            const std::size_t fromLeft = (i + frames - left) % frames, fromRight = (i + frames - right) % frames;
            loop.left[i] += level * (wall.crosses ? dry.right[fromLeft] : dry.left[fromLeft]);
            loop.right[i] += level * (wall.crosses ? dry.left[fromRight] : dry.right[fromRight]);
        }
    }
    for (std::size_t i = 0; i < frames; ++i) {
        loop.left[i] += TailLevel * leftTail[i];
        loop.right[i] += TailLevel * rightTail[i];
    }
}

}  // namespace Quorvel::Authoring
