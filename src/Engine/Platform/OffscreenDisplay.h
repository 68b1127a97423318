#pragma once

#include "Engine/Scene/Host.h"

namespace Quorvel {
struct DrawList;
}

namespace Quorvel::Platform {

/// The picture of a draw list, made by the software renderer.
Texture RenderOffscreen(const DrawList& list);

/// A screen that nobody sees. Frames cost nothing; only captures are drawn.
class OffscreenDisplay : public Display {
public:
    explicit OffscreenDisplay(const ScreenMetrics& metrics = {}) : metrics_(metrics) {}

    /// The engine sees the change at its next frame.
    void SetMetrics(const ScreenMetrics& metrics) { metrics_ = metrics; }

    ScreenMetrics Metrics() const override { return metrics_; }
    void Present(Engine& /*engine*/) override {}
    Texture Capture(Engine& engine) override;
    void SavePng(const Texture& picture, const std::filesystem::path& file) override;
    void SetTextEntry(bool /*on*/) override {}
    void OpenUrl(const std::string& /*url*/) override {}

private:
    ScreenMetrics metrics_;
};

}  // namespace Quorvel::Platform
