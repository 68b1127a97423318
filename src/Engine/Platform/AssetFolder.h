#pragma once

#include <map>

#include "Base/FileSystem.h"
#include "Engine/Platform/FontStack.h"
#include "Engine/Scene/Host.h"

namespace Quorvel::Platform {

/// The folder "assets" beside the running program.
Path DefaultAssetsFolder();

/// Assets as files: a resource path plus ".json" for a text, ".png" and ".sprite" for a sprite, ".ttf" or ".otf" for
/// a font, and ".wav" for a sound.
class AssetFolder final : public AssetSource {
public:
    /// Stands behind the body font, which in turn stands behind every other.
    static constexpr std::string_view LastResortFontPath = "Fonts/DejaVuSans-Regular";

    /// Throws IOException when there is no such folder.
    explicit AssetFolder(Path folder);

    const Path& Folder() const { return folder_; }

    std::optional<std::string> ReadText(std::string_view path) override;
    std::shared_ptr<Sprite> ReadSprite(std::string_view path) override;
    /// The bold style of "X-Regular" is "X-Bold".
    std::shared_ptr<Font> ReadFont(std::string_view path) override;
    std::shared_ptr<AudioClip> ReadAudio(std::string_view path) override;

    // For the tool that fills the folder. Each makes the folders on the way.

    void WriteText(std::string_view path, std::string_view text);
    /// Keeps the picture's filter. The border is in texels.
    void WriteSprite(std::string_view path, const Texture& picture, const Insets& border = {}, float texelsPerUnit = 1);
    void WriteAudio(std::string_view path, const AudioClip& clip);
    /// Copies a file in, under its own extension.
    void Import(std::string_view path, const Path& file);

private:
    std::optional<Path> Find(std::string_view path, std::string_view extension) const;
    Path Prepare(std::string_view path, std::string_view extension) const;
    std::shared_ptr<const FontFace> Face(const std::string& path);
    FontStack::Faces FacesBehind(std::string_view path, bool bold);

    Path folder_;
    std::map<std::string, std::shared_ptr<const FontFace>> faces_;
};

}  // namespace Quorvel::Platform
