#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Base/JsonFwd.h"
#include "Engine/Scene/Host.h"

namespace Quorvel {

/// The game's assets by resource path. One path always gives the same object. A missing asset gives
/// null and is looked for again next time.
class Resources {
public:
    static constexpr std::string_view DefaultFontPath = "Fonts/Inter-Regular";

    explicit Resources(AssetSource& source) : source_(source) {}

    std::shared_ptr<Sprite> LoadSprite(std::string_view path);
    /// The texture of the sprite at that path.
    std::shared_ptr<Texture> LoadTexture(std::string_view path);
    std::shared_ptr<Font> LoadFont(std::string_view path);
    /// The body font.
    std::shared_ptr<Font> DefaultFont() { return LoadFont(DefaultFontPath); }
    std::shared_ptr<AudioClip> LoadAudio(std::string_view path);
    std::optional<std::string> LoadText(std::string_view path) { return source_.ReadText(path); }

    /// The path an asset was loaded from; empty for one made by code.
    std::string PathOf(const void* asset) const;

    // What was read ahead, on another thread: each is taken as though it had been loaded here, and changes nothing
    // that already was.

    void Offer(std::string_view path, std::shared_ptr<Sprite> sprite);
    void OfferScene(std::string_view path, std::shared_ptr<const Json> document);
    /// The parsed scene file offered for that path, which only the first call gets; else null.
    std::shared_ptr<const Json> TakeScene(std::string_view path);

private:
    template <class T>
    using Cache = std::map<std::string, std::shared_ptr<T>, std::less<>>;

    template <class T>
    std::shared_ptr<T> Load(Cache<T>& cache, std::string_view path,
                            std::shared_ptr<T> (AssetSource::*read)(std::string_view));

    AssetSource& source_;
    Cache<Sprite> sprites_;
    Cache<Font> fonts_;
    Cache<AudioClip> clips_;
    std::map<std::string, std::shared_ptr<const Json>, std::less<>> offeredScenes_;
    std::map<const void*, std::string> paths_;
};

}  // namespace Quorvel
