/*
 * Caches assets by path and remembers the path of each by its address, so a pointer can be traced
 * back to a name. The caches share ownership, which keeps those addresses from being reused.
 * Sprites and scenes can also be offered ready-made, sparing a read.
 */
#include "Engine/Scene/Resources.h"

namespace Quorvel {

template <class T>
std::shared_ptr<T> Resources::Load(Cache<T>& cache, std::string_view path,
                                   std::shared_ptr<T> (AssetSource::*read)(std::string_view)) {
    if (const auto known = cache.find(path); known != cache.end()) return known->second;
    std::shared_ptr<T> asset = (source_.*read)(path);
    // A missing asset is not remembered, so the source is asked again next time.
    if (asset) {
        cache.emplace(path, asset);
        paths_.emplace(asset.get(), path);
    }
    return asset;
}

std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view path) {
    std::shared_ptr<Sprite> sprite = Load(sprites_, path, &AssetSource::ReadSprite);
    // The texture answers to its sprite's path; if several sprites share it, the first path stays.
    if (sprite) paths_.try_emplace(sprite->texture.get(), path);
    return sprite;
}

// Textures have no reader of their own and come out of the sprite at that path.
std::shared_ptr<Texture> Resources::LoadTexture(std::string_view path) {
    const std::shared_ptr<Sprite> sprite = LoadSprite(path);
    return sprite ? sprite->texture : nullptr;
}

std::shared_ptr<Font> Resources::LoadFont(std::string_view path) {
    return Load(fonts_, path, &AssetSource::ReadFont);
}

std::shared_ptr<AudioClip> Resources::LoadAudio(std::string_view path) {
    return Load(clips_, path, &AssetSource::ReadAudio);
}

void Resources::Offer(std::string_view path, std::shared_ptr<Sprite> sprite) {
    // A sprite already cached wins, so pointers handed out earlier stay the ones in use.
    if (!sprite || !sprites_.try_emplace(std::string(path), sprite).second) return;
    paths_.try_emplace(sprite.get(), path);
    paths_.try_emplace(sprite->texture.get(), path);
}

void Resources::OfferScene(std::string_view path, std::shared_ptr<const Json> document) {
    if (document) offeredScenes_.emplace(std::string(path), std::move(document));
}

std::shared_ptr<const Json> Resources::TakeScene(std::string_view path) {
    const auto offered = offeredScenes_.find(path);
    if (offered == offeredScenes_.end()) return nullptr;
    // Moved out before the erase, which destroys the entry; each offer serves one load.
    std::shared_ptr<const Json> document = std::move(offered->second);
    offeredScenes_.erase(offered);
    return document;
}

std::string Resources::PathOf(const void* asset) const {
    const auto known = paths_.find(asset);
    // An asset that was neither loaded nor offered here gives an empty path.
    return known == paths_.end() ? std::string() : known->second;
}

}  // namespace Quorvel
