/*
 * Flies a fixed set of images along planned paths. Launch hands out the flights, and Animate works
 * out each particle's look from the time alone, so its `now` must come from the same clock as
 * `Flight::started`. Clear ends all flights and restores what the constructor recorded.
 */
#include "UI/Overlays/ParticlePool.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quorvel::UI {

namespace {

Vec2 PositionOn(const Flight& flight, float amount) {
    // With a control point the path is a quadratic curve that bends towards it without reaching
    // it: half-way the weights are 1/4, 1/2 and 1/4.
    if (!flight.control) return flight.from + (flight.to - flight.from) * amount;
    const float rest = 1 - amount;
    return rest * rest * flight.from + 2 * amount * rest * *flight.control + amount * amount * flight.to;
}

/// In over the first tenth of the flight, out over its last third.
float Opacity(float progress) {
    // Progress 0.05 gives 0.5, and 0.1 to 0.66 is fully opaque.
    return std::min(1.0f, 10 * progress) * (1 - Clamp01((progress - 0.66f) / 0.34f));
}

}  // namespace

ParticlePool::ParticlePool(std::span<const Handle<Image>> images, Pulse pulse) : pulse_(pulse) {
    for (const Handle<Image>& image : images) {
        Particle particle{image};
        if (image) {
            image->SetRaycastTarget(false);
            image->Object().SetActive(false);
            particle = {image, image->GetColor(), image->Object().Scale(), image->Object().Rotation()};
        }
        // Tested after the hiding, so surplus images are hidden too. An empty image keeps its
        // slot, so plan indices match the authored order.
        if (std::ssize(particles_) < Capacity) particles_.push_back(particle);
    }
}

void ParticlePool::Launch(const std::function<Flight(int index)>& plan) {
    for (int index = 0; index < std::ssize(particles_); ++index) {
        if (particles_[index].image) particles_[index].flight = plan(index);
    }
}

void ParticlePool::Animate(double now, const std::optional<Rect>& cover) {
    for (Particle& particle : particles_) {
        if (!particle.image) particle.flight.reset();
        if (!particle.flight) continue;
        const float progress = static_cast<float>(now - particle.flight->started) / particle.flight->duration;
        if (progress >= 0 && progress < 1) {
            Place(particle, progress, cover);
            continue;
        }
        // Reached before the start as well as after the end; only the end drops the flight, so a
        // delayed particle keeps waiting.
        particle.image->Object().SetActive(false);
        if (progress >= 1) particle.flight.reset();
    }
}

void ParticlePool::Clear() {
    for (Particle& particle : particles_) {
        particle.flight.reset();
        if (!particle.image) continue;
        particle.image->SetColor(particle.color);
        UiRect& rect = particle.image->Object();
        rect.SetActive(false);
        rect.SetScale(particle.scale);
        rect.SetRotation(particle.rotation);
    }
}

int ParticlePool::ActiveCount() const {
    const auto isActive = [](const Particle& particle) { return particle.flight.has_value(); };
    return static_cast<int>(std::ranges::count_if(particles_, isActive));
}

void ParticlePool::Place(const Particle& particle, float progress, const std::optional<Rect>& cover) const {
    // Only the position is eased; opacity and scale follow the plain progress.
    const Vec2 position = PositionOn(*particle.flight, SmoothStep(progress));
    particle.image->SetColor(particle.color.WithAlpha(particle.color.a * Opacity(progress)));
    UiRect& rect = particle.image->Object();
    rect.SetLocalPosition(position);
    rect.SetScale(particle.scale * (std::sin(std::numbers::pi_v<float> * progress) * pulse_.swell + pulse_.resting));
    // Only the particle's position is tested, not its whole image. The flight runs on under the
    // cover.
    rect.SetActive(!cover || !cover->Contains(position));
}

}  // namespace Quorvel::UI
