/*
 * Records component callbacks as text so that tests can compare whole sequences. Probes append to
 * one shared journal, and ProbeFixture owns the host and engine, adds probes and hands the journal
 * out as a line.
 */
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Support/FakeHost.h"

namespace Quorvel::Testing {

/// Writes "<object> <callback>" into one journal, and runs what the test has hung on that callback.
class Probe final : public Component {
public:
    // Static, so entries of different probes keep their common order and can still be read after
    // the engine is destroyed.
    static inline std::vector<std::string> journal;
    std::map<std::string, std::function<void()>> on;

private:
    void Note(const std::string& callback) {
        // Written before the hook runs, so callbacks that the hook sets off appear after this one.
        // The test with `contains` avoids adding and calling an empty function.
        journal.push_back(Name() + " " + callback);
        if (on.contains(callback)) on[callback]();
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocusChanged(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnPauseChanged(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }
};

class ProbeFixture : public testing::Test {
protected:
    // The journal outlives each test and could hold entries from the one before.
    ProbeFixture() { Probe::journal.clear(); }

    /// The journal since the last call, as one line.
    static std::string Told() {
        std::string line;
        for (const std::string& entry : std::exchange(Probe::journal, {})) line += (line.empty() ? "" : ", ") + entry;
        return line;
    }

    Probe& AddProbe(std::string name, SceneObject* parent = nullptr) {
        return (parent ? parent->AddChild(std::move(name)) : engine->CreateObject(std::move(name))).Add<Probe>();
    }

    FakeHost host;
    // Declared after `host`, so the engine goes first and can still use the host's services while
    // it shuts down.
    std::optional<Engine> engine{std::in_place, host.Get()};
};

}  // namespace Quorvel::Testing
