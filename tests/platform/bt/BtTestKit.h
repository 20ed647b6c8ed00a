#pragma once
// Shared by the behaviour-tree tests: small scripted tasks that write what happens to them into one
// log, and a fixture that compiles trees from text and ticks them.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/bt/TaskRegistry.h"
#include "platform/bt/TreeAsset.h"
#include "platform/bt/TreeParam.h"
#include "platform/bt/TreeRunner.h"
#include "platform/core/FieldVisitor.h"

namespace bt_test {

// What the scripted tasks did, one word each: "a>" started, "a." ticked, "a<" ended by itself,
// "a!" ended by an interrupt. Results come from `results` by label (Success when unset).
struct Script {
    static inline std::string log;
    static inline std::map<std::string, platform::TaskStatus> results;
    static inline std::map<std::string, int> awakened;

    static void Note(const std::string& label, const char* what) {
        if (!log.empty()) log += ' ';
        log += label;
        log += what;
    }
    static platform::TaskStatus Result(const std::string& label) {
        auto it = results.find(label);
        return it == results.end() ? platform::TaskStatus::Success : it->second;
    }
    static std::string Take() {
        std::string out;
        out.swap(log);
        return out;
    }
    static void Reset() {
        log.clear();
        results.clear();
        awakened.clear();
    }
};

template <class Base> class Scripted : public Base {
public:
    std::string label = "?";
    void Fields(platform::FieldVisitor& v) override { v("label", label); }
    void OnAwake() override { ++Script::awakened[label]; }
    void OnStart() override { Script::Note(label, ">"); }
    platform::TaskStatus OnUpdate() override {
        Script::Note(label, ".");
        return Script::Result(label);
    }
    void OnEnd() override { Script::Note(label, this->interrupted() ? "!" : "<"); }
};

class TestAction final : public Scripted<platform::ActionTask> {
    ZINTRA_TASK(TestAction)
};

class TestCondition final : public Scripted<platform::ConditionTask> {
    ZINTRA_TASK(TestCondition)
};

struct SeenVariables {
    bool flag = false;
    int count = 0;
    float ratio = 0;
    platform::Vector3 point{0};
    platform::Object* target = nullptr;
};

// Reads one bound parameter of each variable type into `seen` each tick and writes `written` back
// into its int parameter.
class ReadVariables final : public platform::ActionTask {
    ZINTRA_TASK(ReadVariables)
public:
    platform::TreeParam<bool> flag;
    platform::TreeParam<int> count;
    platform::TreeParam<float> ratio{0.5f};
    platform::TreeParam<platform::Vector3> point;
    platform::TreeParam<platform::Ref<platform::Object>> target;
    int written = 0;

    static inline SeenVariables seen;

    void Fields(platform::FieldVisitor& v) override {
        v("flag", flag);
        v("count", count);
        v("ratio", ratio);
        v("point", point);
        v("target", target);
        v("written", written);
    }
    platform::TaskStatus OnUpdate() override {
        seen = {flag.Get(), count.Get(), ratio.Get(), point.Get(), target.Get().get()};
        if (written) count.Set(written);
        return platform::TaskStatus::Running;
    }
};

inline void RegisterTestTasks() {
    platform::TaskRegistry::Register<TestAction>();
    platform::TaskRegistry::Register<TestCondition>();
    platform::TaskRegistry::Register<ReadVariables>();
}

inline constexpr platform::TaskStatus S = platform::TaskStatus::Success;
inline constexpr platform::TaskStatus F = platform::TaskStatus::Failure;
inline constexpr platform::TaskStatus R = platform::TaskStatus::Running;

// Node shorthands for trees written in tests.
inline std::string Act(const std::string& label) {
    return R"({"type": "TestAction", "label": ")" + label + R"("})";
}
inline std::string Cond(const std::string& label) {
    return R"({"type": "TestCondition", "label": ")" + label + R"("})";
}

class TreeTest : public ::testing::Test {
protected:
    TreeTest() {
        RegisterTestTasks();
        Script::Reset();
    }
    ~TreeTest() override { Script::Reset(); }

    // Compiles {"root": root} (with `variables` when given) and makes a runner of it.
    void Build(const std::string& root, const std::string& variables = "") {
        std::string text = "{";
        if (!variables.empty()) text += R"("variables": )" + variables + ", ";
        text += R"("root": )" + root + "}";
        runner.reset();
        vars = platform::TreeVariables();
        runner = std::make_unique<platform::TreeRunner>(platform::TreeAsset::Compile("trees/Test.json", text),
                                                        vars, nullptr);
    }
    platform::TaskStatus Tick(float dt = 1.0f / 60) { return runner->Tick(dt); }
    // One tick; what the tasks did in it.
    std::string Step(float dt = 1.0f / 60) {
        lastStatus = Tick(dt);
        return Script::Take();
    }
    static void Set(const std::string& label, platform::TaskStatus s) { Script::results[label] = s; }

    platform::TreeVariables vars;
    std::unique_ptr<platform::TreeRunner> runner;
    platform::TaskStatus lastStatus = platform::TaskStatus::Running;
};

}  // namespace bt_test
