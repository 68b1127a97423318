/*
 * Turns handles and assets into JSON and back. The templates deal with null and with the static
 * type, then pass the rest to virtual functions that work on `Entity` or `void` pointers, so an
 * implementation need not know each field's type.
 */
#pragma once

#include <memory>
#include <optional>

#include "Base/Json.h"
#include "Engine/Scene/Assets.h"
#include "Engine/Scene/Handle.h"

namespace Quorvel {

/// Extends the JSON codec to the authored fields that point at something: handles and assets.
class LinkWriter {
public:
    template <class T>
    Json Write(const Handle<T>& handle) {
        return handle ? WriteReference(*handle) : Json();
    }
    template <class T>
    Json Write(const std::shared_ptr<T>& asset) {
        return asset ? WriteAsset(asset) : Json();
    }
    /// Unlike a save, a scene keeps an absent record absent.
    template <class T>
    Json Write(const std::optional<T>& value) {
        // Passes itself on, so links inside the record are written by the same writer.
        return value ? Encode(*value, *this) : Json();
    }

protected:
    // Protected and not virtual: nobody can delete an implementation through this base.
    ~LinkWriter() = default;
    virtual Json WriteReference(Entity& target) = 0;
    virtual Json WriteAsset(std::shared_ptr<void> asset) = 0;
};

/// Reads back what a `LinkWriter` wrote.
class LinkReader {
public:
    template <class T>
    void Read(const Json& json, Handle<T>& handle) {
        // The cast gives null when the target is not a `T`, which the next line tells apart from a
        // null that was written.
        handle = json.is_null() ? nullptr : dynamic_cast<T*>(&ReadReference(json));
        if (!handle && !json.is_null()) throw InvalidDataException("A reference leads to the wrong kind of object.");
    }
    template <class T>
    void Read(const Json& json, std::shared_ptr<T>& asset) {
        // The old pointer only selects a `KindOf` overload by its type. The cast back is
        // unchecked, so `ReadAsset` must return exactly the kind asked for.
        asset = json.is_null() ? nullptr : std::static_pointer_cast<T>(ReadAsset(json, KindOf(asset.get())));
    }

protected:
    enum class AssetKind { Sprite, Texture, Font, Audio };

    ~LinkReader() = default;
    virtual Entity& ReadReference(const Json& json) = 0;
    virtual std::shared_ptr<void> ReadAsset(const Json& json, AssetKind kind) = 0;

private:
    static AssetKind KindOf(Sprite*) { return AssetKind::Sprite; }
    static AssetKind KindOf(Texture*) { return AssetKind::Texture; }
    static AssetKind KindOf(Font*) { return AssetKind::Font; }
    static AssetKind KindOf(AudioClip*) { return AssetKind::Audio; }
};

}  // namespace Quorvel
