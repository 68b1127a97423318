/*
 * Checks that scenes survive being written, read, cloned and swapped, and that damaged ones are
 * refused. BuildShop makes a small web of objects with references inside and outside the tree, and
 * ExpectShop checks it after a round trip or a clone. StoreProbeScene puts a minimal scene among
 * the fake assets for the tests that are about loading. Scenes can name Probe and Shelf because
 * the fixture registers both first.
 */
#include "Engine/Scene/SceneFile.h"

#include <array>

#include "Base/Json.h"
#include "Engine/Scene/Probe.h"
#include "Engine/Scene/TypeRegistry.h"

namespace Quorvel::Testing {
namespace {

// Slot holds a handle to Shelf and Shelf holds slots, so one of them has to be declared ahead.
class Shelf;

struct Slot {
    Handle<Shelf> neighbour;
    Vec2 offset{};
};
BOOST_DESCRIBE_STRUCT(Slot, (), (neighbour, offset))

class Shelf final : public Component {
public:
    float width = 3;
    Handle<SceneObject> owner;
    std::vector<std::array<Slot, 2>> rows;
    std::optional<Slot> spare;
    std::shared_ptr<Sprite> picture;
    std::shared_ptr<Texture> painted;
    bool dusted = false;

    // Lists the fields that are stored and cloned. `dusted` is left out on purpose: BuildShop sets
    // it, and ExpectShop wants it back at its default.
    QUORVEL_AUTHORED(Shelf, Component, width, owner, rows, spare, picture, painted)
};

class SceneFileTest : public ProbeFixture {
protected:
    SceneFileTest() {
        RegisterTypes<Probe, Shelf>();
        host.assets.AddSprite("Art/Jar", 8, 8);
    }

    /// "shop" with a shelf that refers to another on its inactive child "back", and to the root "keeper".
    SceneObject& BuildShop() {
        SceneObject& shop = engine->CreateObject("shop");
        Shelf& front = shop.Add<Shelf>();
        Shelf& back = shop.AddChild("back").Add<Shelf>();
        back.SetEnabled(false);
        back.Object().SetActive(false);
        // The two shelves refer to each other, so a reader cannot fill in each reference as it
        // meets it unless both objects exist.
        back.spare = Slot{front};
        front.width = 0.1f;
        front.owner = engine->CreateObject("keeper");
        front.rows = {{Slot{}, Slot{back, {1, -2}}}};
        front.picture = engine->Assets().LoadSprite("Art/Jar");
        // This texture is made in memory and comes from no asset path, unlike `picture`.
        // ExpectShop leaves it out, and the clone test checks it separately.
        front.painted = std::make_shared<Texture>(2, 2);
        front.dusted = true;
        return shop;
    }

    void ExpectShop(const SceneObject& shop) {
        const Shelf& front = *shop.Get<Shelf>();
        const Shelf& back = *shop.Child("back")->Get<Shelf>();
        // Exact equality on purpose: 0.1f has no exact decimal or binary form, so the text must
        // carry enough digits to give the same float back.
        EXPECT_EQ(front.width, 0.1f);
        EXPECT_EQ(front.owner.Get(), engine->Find<SceneObject>("keeper"));
        EXPECT_FALSE(front.rows.at(0)[0].neighbour);
        // Compared by address: the reference must lead to the shelf in the tree under test, not to
        // the one it was copied from.
        EXPECT_EQ(front.rows.at(0)[1].neighbour.Get(), &back);
        EXPECT_EQ(front.rows.at(0)[1].offset, Vec2(1, -2));
        EXPECT_EQ(front.picture, engine->Assets().LoadSprite("Art/Jar"));
        EXPECT_FALSE(front.spare);
        EXPECT_FALSE(front.dusted);
        EXPECT_EQ(back.spare.value().neighbour.Get(), &front);
        EXPECT_FALSE(back.IsEnabled() || back.Object().IsActive());
    }

    void StoreProbeScene(const std::string& name) {
        host.assets.texts["Scenes/" + name] =
            R"([{"name":")" + name + R"(","type":"SceneObject","components":[{"type":"Probe"}]}])";
    }
};

TEST_F(SceneFileTest, ASceneComesBackInAnotherEngineAsItWasAuthored) {
    engine.emplace(host.Get(), Engine::Mode::Editing);
    BuildShop();
    host.assets.texts["Scenes/Shop"] = WriteScene(*engine);

    // Replacing the engine destroys the authored objects, so what is checked next can come from
    // the text alone.
    engine.emplace(host.Get());
    engine->OpenScene("Scenes/Shop");
    ExpectShop(*engine->Roots().front());
    // Writing the loaded scene again must give the same text, which also covers fields that
    // ExpectShop does not look at.
    EXPECT_EQ(WriteScene(*engine), host.assets.texts["Scenes/Shop"]);
}

TEST_F(SceneFileTest, ACloneLeadsIntoItselfAndSharesWhatLiesOutside) {
    SceneObject& shop = BuildShop();
    shop.Add<Probe>();
    SceneObject& holder = engine->CreateObject("holder");
    holder.SetActive(false);
    Told();

    // The copy lands under an inactive holder, so its probe stays silent. References within the
    // shop lead into the copy, while the keeper and the painted texture are shared with the
    // original.
    SceneObject& copy = shop.Clone(&holder);
    ExpectShop(copy);
    EXPECT_EQ(copy.Get<Shelf>()->painted, shop.Get<Shelf>()->painted);
    EXPECT_EQ(Told(), "");

    // Without a parent the copy is active at once and gets create and enable before Clone returns.
    shop.Clone(nullptr);
    EXPECT_EQ(Told(), "shop create, shop enable");
}

TEST_F(SceneFileTest, ALoadSwapsScenesInTheNextFrameAndSparesPersistentObjects) {
    StoreProbeScene("Menu");
    StoreProbeScene("Shop");
    engine->OpenScene("Scenes/Menu");
    // The persistent object is a child of the scene's own root, so it must survive although its
    // parent is destroyed.
    const Handle<SceneObject> session = engine->Roots().front()->AddChild("session");
    session->KeepAcrossScenes();
    Told();

    const SceneLoad load = engine->LoadScene("Scenes/Shop");
    EXPECT_FALSE(load.IsDone());
    EXPECT_EQ(engine->SceneName(), "Menu");
    EXPECT_EQ(Told(), "");

    // The swap takes place within this frame: the old scene is gone before the new one is created,
    // and the new one still gets its start, update and late calls.
    engine->RunFrame();
    EXPECT_EQ(Told(), "Menu disable, Menu destroy, Shop create, Shop enable, Shop start, Shop update, Shop late");
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(engine->ScenePath(), "Scenes/Shop");
    EXPECT_TRUE(session);
}

TEST_F(SceneFileTest, ADamagedSceneIsRefusedAndTheOpenOneStays) {
    StoreProbeScene("Menu");
    engine->OpenScene("Scenes/Menu");
    const auto withComponent = [](const std::string& json) {
        return R"([{"name":"a","type":"SceneObject","components":[)" + json + "]}]";
    };

    // The cases run from cut-off JSON, through valid JSON of the wrong shape and type names that
    // do not fit, to fields holding the wrong kind of value. LoadScene itself must throw, before
    // any swap.
    for (const std::string& text : {
             std::string(R"([{"name":"a")"),
             std::string("{}"),
             std::string("[7]"),
             std::string(R"([{"name":"a","type":"Shelf"}])"),
             withComponent(R"({"type":"Unheard"})"),
             withComponent(R"({"type":"Shelf","fields":{"width":"wide"}})"),
             withComponent(R"({"type":"Shelf","fields":{"owner":2}})"),
             withComponent(R"({"type":"Shelf","fields":{"owner":1}})"),
             withComponent(R"({"type":"Shelf","fields":{"picture":0}})"),
         }) {
        host.assets.texts["Scenes/Bad"] = text;
        EXPECT_THROW(engine->LoadScene("Scenes/Bad"), InvalidDataException) << text;
    }
    EXPECT_FALSE(engine->CanLoadScene("Scenes/Missing"));
    EXPECT_THROW(engine->LoadScene("Scenes/Missing"), IOException);

    // A frame is run to show that no refused load was left waiting to replace the open scene.
    engine->RunFrame();
    EXPECT_TRUE(engine->Find<Probe>("Menu"));
}

TEST_F(SceneFileTest, WhatWasReadAheadStandsInForItsFileOnce) {
    StoreProbeScene("Shop");
    const auto offered = [](const std::string& text) { return std::make_shared<const Json>(ParseJson(text)); };
    const auto jar = std::make_shared<Sprite>(Sprite{"Jar", std::make_shared<Texture>(8, 8)});
    engine->Assets().Offer("Art/Jar", jar);
    // The offered scene differs from the stored one, so the name of the object found tells which
    // was used.
    engine->Assets().OfferScene("Scenes/Shop", offered(R"([{"name":"Early","type":"SceneObject"}])"));

    engine->OpenScene("Scenes/Shop");
    EXPECT_TRUE(engine->Find<SceneObject>("Early"));
    // The path already has its sprite, so this second offer must not replace it; otherwise one
    // path would lead to two objects.
    engine->Assets().Offer("Art/Jar", std::make_shared<Sprite>(*jar));
    EXPECT_EQ(engine->Assets().LoadSprite("Art/Jar"), jar);
    EXPECT_EQ(engine->Assets().PathOf(jar->texture.get()), "Art/Jar");
    // The offer was used up by the first opening, so this one reads the stored text.
    engine->OpenScene("Scenes/Shop");
    EXPECT_TRUE(engine->Find<Probe>("Shop"));

    // Valid JSON of the wrong shape is refused from an offer just as it is from a file.
    engine->Assets().OfferScene("Scenes/Shop", offered("[7]"));
    EXPECT_THROW(engine->LoadScene("Scenes/Shop"), InvalidDataException);
}

}  // namespace
}  // namespace Quorvel::Testing
