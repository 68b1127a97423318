/*
 * Pins down which callbacks components receive and in what order, as objects are created, hidden,
 * moved, destroyed or outlive a scene. Probes write each callback to a shared journal, and Told
 * returns and empties it, so a bare call to Told discards what the setup caused. Comparing the
 * whole line also catches calls that should not have come.
 */
#include "Base/Errors.h"
#include "Engine/Scene/Probe.h"

namespace Quorvel::Testing {
namespace {

using LifecycleTest = ProbeFixture;

TEST_F(LifecycleTest, ATreeIsCreatedWholeThenEnabledThenRunPhaseByPhase) {
    SceneObject& holder = engine->CreateObject("holder");
    // Under an inactive parent nothing is told, so the whole tree can be built before its first
    // callback. Activation then creates all three probes before it enables any.
    holder.SetActive(false);
    Probe& a = AddProbe("a", &holder);
    AddProbe("b", &a.Object());
    AddProbe("off", &holder).SetEnabled(false);
    engine->RunFrame();
    EXPECT_EQ(Told(), "");

    holder.SetActive(true);
    EXPECT_EQ(Told(), "a create, b create, off create, a enable, b enable");
    engine->RunFrame();
    EXPECT_EQ(Told(), "a start, b start, a update, b update, a late, b late");

    // Hiding and showing again repeats disable and enable but not start, which comes once in a
    // component's life.
    holder.SetActive(false);
    holder.SetActive(true);
    engine->RunFrame();
    EXPECT_EQ(Told(), "a disable, b disable, a enable, b enable, a update, b update, a late, b late");
}

TEST_F(LifecycleTest, ChangesInsideACallbackNeitherDoubleNorLoseCalls) {
    Probe& a = AddProbe("a");
    Probe& b = AddProbe("b");
    Probe& c = AddProbe("c");
    engine->RunFrame();
    Told();

    // `a` has had its update and gets no second one, but being enabled anew moves it behind `b` in
    // the late phase. `c` is hidden before its turn and misses both phases. `d` joins at the end
    // and still gets its start and update in this frame.
    b.on["update"] = [&] {
        a.SetEnabled(false);
        a.SetEnabled(true);
        c.Object().SetActive(false);
        AddProbe("d");
    };
    engine->RunFrame();
    EXPECT_EQ(Told(),
              "a update, b update, a disable, a enable, c disable, d create, d enable, d start, d update, "
              "b late, a late, d late");
}

TEST_F(LifecycleTest, AnObjectThatHidesItselfWhenCreatedIsNeverEnabled) {
    SceneObject& panel = engine->CreateObject("panel");
    panel.SetActive(false);
    // The panel starts hidden so that the hook is in place before create runs. Since it hides
    // itself there, the child is never created, and the panel is destroyed without a disable.
    panel.Add<Probe>().on["create"] = [&] { panel.SetActive(false); };
    AddProbe("child", &panel);

    panel.SetActive(true);
    panel.Destroy();
    engine->RunFrame();
    EXPECT_EQ(Told(), "panel create, panel destroy");
}

TEST_F(LifecycleTest, DestructionWaitsForTheFramesEndAndEmptiesHandles) {
    const Handle<Probe> parent = AddProbe("parent");
    const Handle<Probe> child = AddProbe("child", &parent->Object());
    const Handle<Probe> other = AddProbe("other");
    engine->RunFrame();
    Told();

    // Destroying the parent twice, and the child both directly and through its parent, must still
    // give one destroy each. All of them finish the late phase first.
    child->on["update"] = [&] {
        child->Object().Destroy();
        parent->Object().Destroy();
        parent->Object().Destroy();
    };
    // The parent's handle is still filled while its child is destroyed. Destroying `other` from
    // here, in the middle of the clean-up, still takes effect in the same frame.
    child->on["destroy"] = [&] {
        EXPECT_TRUE(parent);
        other->Object().Destroy();
    };
    engine->RunFrame();

    EXPECT_EQ(Told(),
              "parent update, child update, other update, parent late, child late, other late, "
              "child disable, parent disable, child destroy, parent destroy, other disable, other destroy");
    EXPECT_TRUE(engine->Roots().empty());
    EXPECT_FALSE(child);
    EXPECT_THROW(parent->Name(), InvalidOperationException);
    // A new probe may get the freed memory, so an emptied handle must not equal it by address
    // alone.
    EXPECT_FALSE(other == &AddProbe("perhaps at the same address"));
}

TEST_F(LifecycleTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
    AddProbe("a").on["update"] = [] { throw InvalidOperationException("Broken."); };
    AddProbe("b");
    Told();
    engine->RunFrame();

    EXPECT_EQ(Told(), "a start, b start, a update, b update, a late, b late");
    EXPECT_THAT(host.errors, testing::ElementsAre(testing::HasSubstr("Broken.")));
}

TEST_F(LifecycleTest, QuitComesOnceBeforeAnyDestructionAndPersistentObjectsGoLast) {
    AddProbe("session").Object().KeepAcrossScenes();
    AddProbe("hud");
    Told();

    // The second round repeats the same focus and pause states and must stay silent; the first
    // exit code, 3, holds against the later 4.
    for (int repeat = 0; repeat < 2; ++repeat) {
        engine->SetFocused(false);
        engine->SetPaused(true);
        engine->Quit(3 + repeat);
    }
    EXPECT_EQ(Told(), "session blur, hud blur, session pause, hud pause");
    EXPECT_EQ(engine->ExitCode(), 3);

    // Destroying the engine sends quit to everyone first, then takes down the ordinary objects,
    // then the persistent ones.
    engine.reset();
    EXPECT_EQ(Told(), "session quit, hud quit, hud disable, hud destroy, session disable, session destroy");
}

TEST_F(LifecycleTest, EditingRunsNoCallbacksAndDestroysAtOnce) {
    // Replaces the playing engine from the fixture. In this mode the handle is empty right after
    // Destroy, without another frame.
    engine.emplace(host.Get(), Engine::Mode::Editing);
    const Handle<Probe> probe = AddProbe("a");
    engine->RunFrame();
    probe->Object().Destroy();

    EXPECT_FALSE(engine->IsPlaying());
    EXPECT_FALSE(probe);
    EXPECT_EQ(Told(), "");
}

TEST_F(LifecycleTest, SearchesFollowTheHierarchyAndItsActivity) {
    SceneObject& root = engine->CreateObject("root");
    Probe& a = AddProbe("a", &root);
    Probe& b = AddProbe("b", &root);
    Probe& hidden = AddProbe("hidden", &root);
    hidden.Object().SetActive(false);

    // Front means last among the siblings and back means first, hence hidden, b, a. A search from
    // an object includes inactive ones, while a search from the engine passes over them.
    a.Object().MoveToFront();
    hidden.Object().MoveToBack();
    EXPECT_THAT(root.FindAll<Probe>(), testing::ElementsAre(&hidden, &b, &a));
    EXPECT_THAT(engine->FindAll<Probe>(), testing::ElementsAre(&b, &a));
    EXPECT_EQ(root.Find<Probe>("hidden"), &hidden);
    EXPECT_EQ(engine->Find<Probe>("hidden"), nullptr);

    Told();
    b.Object().SetParent(&hidden.Object());
    EXPECT_EQ(Told(), "b disable");
    // `b` now hangs under `hidden`, which hangs under `root`, so this would close a cycle.
    EXPECT_THROW(root.SetParent(&b.Object()), ArgumentException);
}

TEST_F(LifecycleTest, AKeyCountsOnlyInTheFrameItWentDown) {
    std::vector<bool> seen;
    AddProbe("a").on["update"] = [&] { seen.push_back(engine->WasPressed(Key::Escape)); };
    // A repeat from a key held down is not a new press. The four entries in `seen` are four
    // frames, as each PressKey runs one of its own.
    const InputEvent held[] = {KeyInput{.key = Key::Escape, .repeat = true}};

    PressKey(*engine, Key::Escape);
    engine->RunFrame(held);
    engine->RunFrame();
    PressKey(*engine, Key::Enter);
    EXPECT_THAT(seen, testing::ElementsAre(true, false, false, false));
}

}  // namespace
}  // namespace Quorvel::Testing
