/*
 * Offers a component and a config record that exercise the field reflection. Each type hands its
 * members to a visitor in Fields, under the names used in stored data, and nested types are
 * visited in turn: a config holds a list of tunings, and a tuning holds a list of steps. A member
 * left out of Fields is invisible to the visitor.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/assets/ConfigRef.h"
#include "platform/assets/TemplateRef.h"
#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"
#include "support/EventLog.h"

namespace zintra_test {

// The jump from 1 to 5 makes a value differ from its position, so mixing up the two shows.
enum class GadgetMode { Idle = 0, Firing = 1, Broken = 5 };

struct GadgetTuning {
    float range = 1;
    std::vector<int> steps;
    void Fields(platform::FieldVisitor& v) {
        v("range", range);
        v("steps", steps);
    }
};

struct GadgetConfig {
    std::string title;
    int level = 0;
    std::vector<GadgetTuning> tunings;
    void Fields(platform::FieldVisitor& v) {
        v("title", title);
        v("level", level);
        v("tunings", tunings);
    }
};

// A component with a field of every kind the reflection supports.
class Gadget : public platform::Component {
    ZINTRA_COMPONENT(Gadget)
public:
    int count = 0;
    float speed = 1.5f;
    bool armed = false;
    std::string label;
    GadgetMode mode = GadgetMode::Idle;
    platform::Vector3 offset{0, 0, 0};
    platform::Color tint;
    GadgetTuning tuning;
    std::vector<std::string> names;
    platform::Ref<platform::GameObject> muzzle;
    platform::Ref<Recorder> recorder;
    platform::TemplateRef projectile;
    platform::ConfigRef<GadgetConfig> config;

    void Fields(platform::FieldVisitor& v) override {
        // The base class adds its own fields first.
        Component::Fields(v);
        v("count", count);
        v("speed", speed);
        v("armed", armed);
        v("label", label);
        v("mode", mode);
        v("offset", offset);
        v("tint", tint);
        v("tuning", tuning);
        v("names", names);
        v("muzzle", muzzle);
        v("recorder", recorder);
        v("projectile", projectile);
        v("config", config);
    }
};

// Registers the test components once.
void RegisterTestTypes();

}  // namespace zintra_test

// Repeats the names and values of the enum, so a change there must be made here too.
ZINTRA_ENUM(zintra_test::GadgetMode, {"Idle", 0}, {"Firing", 1}, {"Broken", 5});
