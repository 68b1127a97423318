#pragma once

#include <memory>

#include "Engine/Scene/Host.h"

namespace Quorvel {
struct DrawList;
}

namespace Quorvel::Platform {

class SoftwareScreen;

/// A screen that nobody sees. Frames cost nothing; only captures are drawn.
class OffscreenDisplay : public Display {
public:
    explicit OffscreenDisplay(const ScreenMetrics& metrics = {});
    ~OffscreenDisplay() override;

    /// The engine sees the change at its next frame.
    void SetMetrics(const ScreenMetrics& metrics) { metrics_ = metrics; }

    /// The picture of a draw list, made by the software renderer.
    Texture Render(const DrawList& list);

    ScreenMetrics Metrics() const override { return metrics_; }
    void Present(Engine& /*engine*/) override {}
    Texture Capture(const SceneOwner& scene) override;
    void SavePng(const Texture& picture, const std::filesystem::path& file) override;
    void SetTextEntry(bool /*on*/) override {}
    void OpenUrl(const std::string& /*url*/) override {}

private:
    ScreenMetrics metrics_;
    std::unique_ptr<SoftwareScreen> screen_;  // Kept between captures, with its glyphs and prepared pictures.
};

}  // namespace Quorvel::Platform
