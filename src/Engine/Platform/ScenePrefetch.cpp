#include "Engine/Platform/ScenePrefetch.h"

#include <set>

#include "Base/Json.h"
#include "Engine/Platform/AssetFolder.h"
#include "Engine/Scene/Engine.h"

namespace Quorvel::Platform {
namespace {

/// Every string in the document that could be a resource path: a scene names its pictures by theirs.
void CollectPaths(const Json& json, std::set<std::string>& paths) {
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text.find('/') != std::string::npos && text.find(' ') == std::string::npos) paths.insert(text);
    }
    if (json.is_structured())
        for (const Json& member : json) CollectPaths(member, paths);
}

}  // namespace

ScenePrefetch::ScenePrefetch(Path assetsFolder, std::string scenePath)
    : scenePath_(std::move(scenePath)),
      found_(std::async(std::launch::async, Read, std::move(assetsFolder), scenePath_)) {}

ScenePrefetch::~ScenePrefetch() = default;

ScenePrefetch::Found ScenePrefetch::Read(const Path& assetsFolder, const std::string& scenePath) {
    Found found;
    try {
        AssetFolder folder(assetsFolder);
        const std::optional<std::string> text = folder.ReadText(scenePath);
        if (!text) return found;
        found.scene = std::make_shared<const Json>(ParseJson(*text));
        std::set<std::string> paths;
        CollectPaths(*found.scene, paths);
        for (const std::string& path : paths)
            if (auto sprite = folder.ReadSprite(path)) found.sprites.emplace_back(path, std::move(sprite));
    } catch (const std::exception&) {
        // The engine reads the same files again, and says what is wrong with them.
    }
    return found;
}

void ScenePrefetch::HandTo(Engine& engine) {
    if (!found_.valid()) return;
    Found found = found_.get();
    for (auto& [path, sprite] : found.sprites) engine.Assets().Offer(path, std::move(sprite));
    engine.Assets().OfferScene(scenePath_, std::move(found.scene));
}

}  // namespace Quorvel::Platform
