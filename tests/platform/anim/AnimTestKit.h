/*
 * Builds animated objects for tests and keeps a readable log of what their animation events call.
 * A test calls Make, drives the animator and steps the world; events then reach the EventRecorder
 * on the same object, which writes each call down as text. The recorder pointer follows the latest
 * Make, so a test with several animators must keep earlier recorders itself. WarningCatcher works
 * apart from the fixture and sees only what is logged during its own scope.
 */
#pragma once
// Shared fixture of the animation tests: a world with the animator system, the test assets, and a
// receiver that records the animation events it gets.
#include <string>
#include <vector>

#include "platform/anim/AnimTypes.h"
#include "platform/anim/AnimationEventReceiver.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorGraph.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "support/WorldTest.h"

namespace anim_test {

class EventRecorder : public platform::Component, public platform::AnimationEventReceiver {
    ZINTRA_COMPONENT(EventRecorder)
public:
    std::vector<std::string> calls;  // "Name" or "Name:argument"
    std::vector<float> stateTimes;   // the state's normalized time when each call came

    // These names must match the "function" strings in the graphs. Between them the handlers take
    // each kind of argument the tests send: int, none, string, float and the whole event.
    void AnimationEvents(platform::AnimationEventTable& t) override {
        t.Add("OnStep", &EventRecorder::OnStep);
        t.Add("AnimEventAttack", &EventRecorder::AnimEventAttack);
        t.Add("AnimEventAttackComplete", &EventRecorder::AnimEventAttackComplete);
        t.Add("Shout", &EventRecorder::Shout);
        t.Add("Scale", &EventRecorder::Scale);
        t.Add("Inspect", &EventRecorder::Inspect);
    }
    void OnStep(int foot) { Note("OnStep:" + std::to_string(foot)); }
    void AnimEventAttack() { Note("AnimEventAttack"); }
    void AnimEventAttackComplete() { Note("AnimEventAttackComplete"); }
    void Shout(const std::string& word) { Note("Shout:" + word); }
    // Ten times the value, cut to an int, keeps the text short: 1.5 is noted as "Scale:15".
    void Scale(float f) { Note("Scale:" + std::to_string(static_cast<int>(f * 10))); }
    void Inspect(const platform::AnimationEvent& e) { Note("Inspect:" + std::string(e.stateName)); }

private:
    // Adds one entry to both lists, so calls[i] and stateTimes[i] describe the same event. The
    // time is read from layer 0, or is -1 without an animator.
    void Note(std::string line) {
        calls.push_back(std::move(line));
        auto* a = GetComponent<platform::Animator>();
        stateTimes.push_back(a ? a->GetCurrentAnimatorStateInfo(0).normalizedTime : -1);
    }
};

class AnimatorTestBase : public zintra_test::WorldTest {
protected:
    AnimatorTestBase() {
        platform::RegisterAnimTypes();
        platform::AssetDatabase::SetRoot(ZINTRA_TEST_ASSETS);
        world->AddSystem<platform::AnimatorSystem>();
    }
    ~AnimatorTestBase() override {
        // Graphs are cached by path while tests move the asset root, so an old entry could answer
        // for a different file of the same name.
        platform::AnimatorGraph::ClearCache();
        platform::AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
    }

    // An object with a "Body" child and an animator playing `graph` (an asset path).
    platform::Animator* Make(const std::string& graph, const std::string& name = "Creature") {
        platform::GameObject* go = world->CreateGameObject(name);
        world->CreateGameObject("Body", go->transform());
        recorder = go->AddComponent<EventRecorder>();
        auto* a = go->AddComponent<platform::Animator>();
        a->controller.Load(graph);
        return a;
    }
    static std::string State(const platform::Animator& a, int layer = 0) {
        return std::string(a.GetCurrentAnimatorStateInfo(layer).name);
    }
    static platform::Transform* Body(platform::Animator& a) { return a.transform()->Find("Body"); }

    EventRecorder* recorder = nullptr;
};

// Collects warnings while alive.
struct WarningCatcher {
    std::vector<std::string> lines;
    platform::Log::SinkId id;
    WarningCatcher() {
        id = platform::Log::AddSink([this](platform::Log::Level level, std::string_view line) {
            if (level == platform::Log::Level::Warn) lines.emplace_back(line);
        });
    }
    // The sink's lambda holds this, so it has to go before lines is destroyed.
    ~WarningCatcher() { platform::Log::RemoveSink(id); }
};

}  // namespace anim_test
