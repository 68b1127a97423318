#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Ui/Image.h"

namespace Quorvel::UI {

/// One trip of a particle, in the local space of its image's parent.
struct Flight {
    Vec2 from{};
    /// Bends the path; without it the path is straight.
    std::optional<Vec2> control{};
    Vec2 to{};
    double started = 0;
    float duration = 0;
};

/// Moves, fades and swells a fixed set of authored images. It never creates one.
class ParticlePool {
public:
    static constexpr int Capacity = 16;

    /// A particle's scale, as a share of its authored one: `resting` at both ends, `swell` more half-way.
    struct Pulse {
        float resting = 1;
        float swell = 0;
    };

    ParticlePool() = default;
    /// Hides every image and makes it click-through; those past the capacity stay hidden for good.
    ParticlePool(std::span<const Handle<Image>> images, Pulse pulse);

    /// Starts every particle, even one in mid-air, on the flight planned for its index.
    void Launch(const std::function<Flight(int index)>& plan);
    /// A particle is invisible while it crosses `cover`.
    void Animate(double now, const std::optional<Rect>& cover);
    /// Hides every particle and gives it back its authored look.
    void Clear();

    /// Those in flight or waiting for their start.
    int ActiveCount() const;

private:
    struct Particle {
        Handle<Image> image;
        Color color{};
        Vec2 scale{};
        float rotation = 0;
        std::optional<Flight> flight{};
    };

    void Place(const Particle& particle, float progress, const std::optional<Rect>& cover) const;

    std::vector<Particle> particles_;
    Pulse pulse_;
};

}  // namespace Quorvel::UI
