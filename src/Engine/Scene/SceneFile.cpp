/*
 * Turns scene trees into JSON and back, for scene files and for cloning, which writes a tree and
 * reads it again in memory. The writer numbers the entities before writing any, and the reader
 * counts them in the same order as it builds, so a reference can be a plain number. With
 * SharedParts set, assets and outside targets travel by index; without it, assets travel by path
 * and outside references become null.
 */
#include "Engine/Scene/SceneFile.h"

#include <fmt/format.h>

#include <set>
#include <unordered_map>

#include "Base/Log.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/SceneOwner.h"
#include "Engine/Scene/TypeRegistry.h"

namespace Quorvel {
namespace {

/// What a copy shares with its original, and so is passed along by number instead of being written out.
struct SharedParts {
    // Numbered on from the tree's own entities, in this order. A target met twice is listed twice,
    // and both numbers lead to it.
    std::vector<Entity*> outsiders;
    std::vector<std::shared_ptr<void>> assets;
};

class SceneWriter final : public LinkWriter {
public:
    /// `shared` is null when writing a file.
    SceneWriter(Resources& resources, SharedParts* shared) : resources_(resources), shared_(shared) {}

    // Numbering is finished before any writing, so that a reference can lead to an object written
    // later and outsiders can count on from a final numbers_.size(). An object with two components
    // and one child gives 0 for itself, 1 and 2 for the components and 3 for the child.
    Json WriteTrees(const std::vector<const SceneObject*>& trees) {
        for (const SceneObject* tree : trees) {
            tree->ForEachObject(Search::All, [this](const SceneObject& object) {
                Number(object);
                for (const auto& component : object.Components()) Number(*component);
            });
        }
        Json list = Json::array();
        for (const SceneObject* tree : trees) list.push_back(WriteObject(*tree));
        return list;
    }

private:
    void Number(const Entity& entity) { numbers_.emplace(&entity, numbers_.size()); }

    Json WriteObject(const SceneObject& object) {
        Json json = Json::object();
        json["name"] = object.Name();
        if (!object.IsActive()) json["active"] = false;
        WriteEntity(object, json);
        for (const auto& component : object.Components()) {
            Json& written = json["components"].emplace_back();
            WriteEntity(*component, written);
            if (!component->IsEnabled()) written["enabled"] = false;
        }
        Json children;
        for (const auto& child : object.Children()) children.push_back(WriteObject(*child));
        if (!children.empty()) json["children"] = std::move(children);
        return json;
    }

    // Drops the fields that equal those of a new instance: where a new one has 1, a 1 is erased
    // and a 2 is kept. Changing a type's initial values therefore also changes what existing files
    // load. The new instance is written once per type and kept in defaults_.
    void WriteEntity(const Entity& entity, Json& json) {
        const AuthoredType& type = RegisteredType(typeid(entity));
        Json& defaults = defaults_[&type];
        if (defaults.is_null()) defaults = type.write(*type.create(), *this);
        Json fields = type.write(entity, *this);
        for (const auto& [name, value] : defaults.items())
            if (fields[name] == value) fields.erase(name);
        json["type"] = type.name;
        if (!fields.empty()) json["fields"] = std::move(fields);
    }

    // In a copy of 4 entities, numbered 0 to 3, the first outsider gets 4 + 1 - 1 = 4 and the next
    // one 5.
    Json WriteReference(Entity& target) override {
        if (const auto inside = numbers_.find(&target); inside != numbers_.end()) return inside->second;
        if (!shared_) return nullptr;
        shared_->outsiders.push_back(&target);
        return numbers_.size() + shared_->outsiders.size() - 1;
    }

    // A copy passes the pointer itself, so an asset made by code, which has no path to store in a
    // file, is still shared with the clone.
    Json WriteAsset(std::shared_ptr<void> asset) override {
        if (shared_) {
            shared_->assets.push_back(std::move(asset));
            return shared_->assets.size() - 1;
        }
        const std::string path = resources_.PathOf(asset.get());
        return path.empty() ? Json() : Json(path);
    }

    Resources& resources_;
    SharedParts* shared_;
    std::unordered_map<const Entity*, std::size_t> numbers_;
    std::unordered_map<const AuthoredType*, Json> defaults_;
};

}  // namespace

// Good for one ReadTrees call: numbered_ and unfilled_ are not cleared, so a second list would
// start at the wrong number.
class SceneReader final : public LinkReader {
public:
    /// `shared` is null when reading a file.
    SceneReader(SceneOwner& engine, const SharedParts* shared) : engine_(engine), shared_(shared) {}

    SceneObject::List ReadTrees(const Json& list) {
        if (!list.is_array()) throw InvalidDataException("It is not a list of objects.");
        SceneObject::List trees;
        for (const Json& json : list) trees.push_back(BuildObject(json, nullptr));
        if (shared_) numbered_.insert(numbered_.end(), shared_->outsiders.begin(), shared_->outsiders.end());
        // Only now does every reference have something to lead to.
        for (const auto& [entity, type, fields] : unfilled_) type->read(*fields, *entity, *this);
        return trees;
    }

private:
    // Fields kept for the second pass. They point into the JSON document, which must outlive
    // ReadTrees, and to entities that the trees own.
    struct Unfilled {
        Entity* entity;
        const AuthoredType* type;
        const Json* fields;
    };

    // Must meet the entities in the writer's order: the object, its components, then its children.
    // The owner is set before any component is added, since Add and SetEnabled call into it. The
    // active flag is set directly, so nothing is propagated before the tree is attached.
    std::unique_ptr<SceneObject> BuildObject(const Json& json, SceneObject* parent) {
        std::unique_ptr<SceneObject> object = Build<SceneObject>(json);
        object->owner_ = &engine_;
        object->parent_ = parent;
        object->name_ = json.at("name").get<std::string>();
        object->active_ = json.value("active", true);
        if (const Json* components = FindMember(json, "components")) {
            for (const Json& component : *components)
                object->Add(Build<Component>(component)).SetEnabled(component.value("enabled", true));
        }
        if (const Json* children = FindMember(json, "children")) {
            for (const Json& child : *children) object->children_.push_back(BuildObject(child, object.get()));
        }
        return object;
    }

    template <class Kind>
    std::unique_ptr<Kind> Build(const Json& json) {
        const AuthoredType& type = RegisteredType(json.at("type").get_ref<const std::string&>());
        std::unique_ptr<Entity> entity = type.create();
        if (!dynamic_cast<Kind*>(entity.get()))
            throw InvalidDataException(fmt::format("{} is not a {}.", type.name, TypeName<Kind>()));
        numbered_.push_back(entity.get());
        // An entity without this key is left as its constructor made it.
        if (const Json* fields = FindMember(json, "fields")) unfilled_.push_back({entity.get(), &type, fields});
        return std::unique_ptr<Kind>(static_cast<Kind*>(entity.release()));
    }

    // With 5 entries, 4 is the last valid number and 5 throws, as do negative numbers, fractions
    // and text.
    Entity& ReadReference(const Json& json) override {
        if (!json.is_number_unsigned() || json.get<std::size_t>() >= numbered_.size())
            throw InvalidDataException("A reference leads nowhere.");
        return *numbered_[json.get<std::size_t>()];
    }

    std::shared_ptr<void> ReadAsset(const Json& json, AssetKind kind) override {
        if (shared_) return shared_->assets[json.get<std::size_t>()];
        const auto& path = json.get_ref<const std::string&>();
        std::shared_ptr<void> asset = LoadAsset(path, kind);
        // The insert succeeds once per path, so an asset used by ten objects gives one warning per
        // read.
        if (!asset && missing_.insert(path).second) LogWarning(fmt::format("The asset {} is missing.", path));
        return asset;
    }

    std::shared_ptr<void> LoadAsset(std::string_view path, AssetKind kind) {
        switch (kind) {
            case AssetKind::Sprite: return engine_.Assets().LoadSprite(path);
            case AssetKind::Texture: return engine_.Assets().LoadTexture(path);
            case AssetKind::Font: return engine_.Assets().LoadFont(path);
            case AssetKind::Audio: return engine_.Assets().LoadAudio(path);
        }
        return nullptr;
    }

    SceneOwner& engine_;
    const SharedParts* shared_;
    std::vector<Entity*> numbered_;
    std::vector<Unfilled> unfilled_;
    std::set<std::string> missing_;
};

std::string WriteScene(SceneOwner& engine) {
    std::vector<const SceneObject*> roots;
    for (const auto& root : engine.Roots()) roots.push_back(root.get());
    return PrintJson(SceneWriter(engine.Assets(), nullptr).WriteTrees(roots));
}

std::vector<std::unique_ptr<SceneObject>> ReadScene(SceneOwner& engine, std::string_view text) {
    // The parsed temporary lives until this call has returned, as the reader's pointers into it
    // need.
    return ReadParsedScene(engine, ParseJson(text));
}

std::vector<std::unique_ptr<SceneObject>> ReadParsedScene(SceneOwner& engine, const Json& document) {
    return SceneReader(engine, nullptr).ReadTrees(document);
}

// The shared parts must outlive both passes, since the JSON holds mere indexes into them. One tree
// goes in, so one root comes out.
std::unique_ptr<SceneObject> CopyTree(SceneOwner& engine, const SceneObject& tree) {
    SharedParts shared;
    const Json written = SceneWriter(engine.Assets(), &shared).WriteTrees({&tree});
    return std::move(SceneReader(engine, &shared).ReadTrees(written).front());
}

}  // namespace Quorvel
