/*
 * Lets a test check the order of lifecycle calls: each hook of a Recorder adds a line with its
 * label to one shared list, which the test then reads. Distinct labels tell several recorders
 * apart.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"

namespace zintra_test {

// Lifecycle calls recorded as "label:Hook" in the order they happened.
struct EventLog {
    // The list is created on first use and lives as long as the process, so lines from an earlier
    // test remain until Clear.
    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }
    static void Clear() { Lines().clear(); }
};

class Recorder : public platform::Component {
    ZINTRA_COMPONENT(Recorder)
public:
    std::string label = "r";
    int updates = 0;

    void Fields(platform::FieldVisitor& v) override {
        Component::Fields(v);
        v("label", label);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        Note("Update");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { EventLog::Lines().push_back(label + ":" + hook); }
};

}  // namespace zintra_test
