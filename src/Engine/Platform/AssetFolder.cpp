/*
 * Maps resource paths to files under one folder by adding an extension. Reading goes through Find,
 * so a missing file gives an empty result, not an exception; writing goes through Prepare, which
 * makes the folders first. Font faces stay in faces_ and are shared by the fonts built from them,
 * while texts, sprites and sounds are read from disk at each call.
 */
#include "Engine/Platform/AssetFolder.h"

#include <fmt/core.h>

#include "Base/Json.h"
#include "Engine/Platform/ImageFile.h"
#include "Engine/Platform/Sdl.h"
#include "Engine/Platform/SoundFile.h"
#include "Engine/Scene/Resources.h"

namespace Quorvel::Platform {
namespace {

/// What a picture file cannot say about its sprite.
struct SpriteSettings {
    TextureFilter filter = TextureFilter::Point;
    Insets border;
    float texelsPerUnit = 1;
};
// Boost.Describe reports only the members listed here, so a new field must be added to the list.
BOOST_DESCRIBE_STRUCT(SpriteSettings, (), (filter, border, texelsPerUnit))

std::string BoldStyleOf(std::string_view path) {
    // "Fonts/DejaVuSans-Regular" becomes "Fonts/DejaVuSans-Bold"; a path with another ending comes
    // back unchanged.
    constexpr std::string_view regular = "-Regular";
    if (!path.ends_with(regular)) return std::string(path);
    return fmt::format("{}-Bold", path.substr(0, path.size() - regular.size()));
}

}  // namespace

Path DefaultAssetsFolder() {
    return Path(Own(SDL_GetBasePath(), "The program's own folder could not be found").get()) / "assets";
}

AssetFolder::AssetFolder(Path folder) : folder_(std::move(folder)) {
    if (FileSystem::Disk().Kind(folder_) != PathKind::Folder)
        throw IOException(fmt::format("The assets folder {} does not exist.", folder_.string()));
}

std::optional<Path> AssetFolder::Find(std::string_view path, std::string_view extension) const {
    Path file = WithSuffix(folder_ / path, extension);
    if (FileSystem::Disk().Kind(file) != PathKind::File) return std::nullopt;
    return file;
}

std::optional<std::string> AssetFolder::ReadText(std::string_view path) {
    const auto file = Find(path, ".json");
    if (!file) return std::nullopt;
    return FileSystem::Disk().Read(*file);
}

std::shared_ptr<Sprite> AssetFolder::ReadSprite(std::string_view path) {
    const auto file = Find(path, ".png");
    if (!file) return nullptr;
    SpriteSettings settings;
    // A picture without a ".sprite" file keeps the defaults above.
    if (const auto settingsFile = Find(path, ".sprite"))
        OverwriteFromJson(FileSystem::Disk().Read(*settingsFile), settings);

    const auto texture = std::make_shared<Texture>(ReadPng(*file));
    texture->SetFilter(settings.filter);
    const RectInt whole{0, 0, texture->Width(), texture->Height()};
    return std::make_shared<Sprite>(Sprite{texture->Name(), texture, whole, settings.border, settings.texelsPerUnit});
}

std::shared_ptr<const FontFace> AssetFolder::Face(const std::string& path) {
    // operator[] enters a null for a new path, and the loop fills it in place. A path with no file
    // stays null and is looked for on disk again at the next call.
    auto& face = faces_[path];
    for (const char* extension : {".ttf", ".otf"}) {
        if (face) break;
        if (const auto file = Find(path, extension)) face = std::make_shared<FontFace>(*file);
    }
    return face;
}

FontStack::Faces AssetFolder::FacesBehind(std::string_view path, bool bold) {
    FontStack::Faces faces;
    for (const std::string_view family : {path, Resources::DefaultFontPath, LastResortFontPath}) {
        // Where a family has no bold file its regular face takes the place, so the families keep
        // the same order in both lists.
        auto face = bold ? Face(BoldStyleOf(family)) : nullptr;
        if (!face) face = Face(std::string(family));
        if (face) faces.push_back(std::move(face));
    }
    return faces;
}

std::shared_ptr<Font> AssetFolder::ReadFont(std::string_view path) {
    // Without a face of its own the font counts as missing, even if a fallback exists. Past this
    // check both lists hold at least one face, which FontStack::FaceFor needs for its
    // faces.back().
    if (!Face(std::string(path))) return nullptr;
    // A path that names a bold face gets bold fallbacks in its regular list too.
    const bool alwaysBold = path.ends_with("-Bold");
    return std::make_shared<FontStack>(FacesBehind(path, alwaysBold), FacesBehind(path, true));
}

std::shared_ptr<AudioClip> AssetFolder::ReadAudio(std::string_view path) {
    const auto file = Find(path, ".wav");
    return file ? std::make_shared<AudioClip>(ReadWav(*file)) : nullptr;
}

Path AssetFolder::Prepare(std::string_view path, std::string_view extension) const {
    Path file = WithSuffix(folder_ / path, extension);
    std::filesystem::create_directories(file.parent_path());
    return file;
}

void AssetFolder::WriteText(std::string_view path, std::string_view text) {
    FileSystem::Disk().Write(Prepare(path, ".json"), text);
}

void AssetFolder::WriteSprite(std::string_view path, const Texture& picture, const Insets& border,
                              float texelsPerUnit) {
    WritePng(picture, Prepare(path, ".png"));
    FileSystem::Disk().Write(Prepare(path, ".sprite"), ToJson(SpriteSettings{picture.Filter(), border, texelsPerUnit}));
}

void AssetFolder::WriteAudio(std::string_view path, const AudioClip& clip) {
    WriteWav(clip, Prepare(path, ".wav"));
}

void AssetFolder::Import(std::string_view path, const Path& file) {
    // extension() keeps its dot, as in the extensions that the other callers pass.
    FileSystem::Disk().Write(Prepare(path, file.extension().string()), FileSystem::Disk().Read(file));
}

}  // namespace Quorvel::Platform
