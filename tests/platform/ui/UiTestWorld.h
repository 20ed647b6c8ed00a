/*
 * Gives UI tests a fixed screen, a world whose event system reads injected pointers, and helpers
 * that build widgets. The Make helpers stack on each other: a button is an image with a Button,
 * and an image is a rect with an Image, all on one object. Tests write to input and then run
 * frames, in which the event system handles it. The screen override is global and is removed when
 * the fixture ends.
 */
#pragma once
#include <memory>
#include <string>

#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InjectedUiInput.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiScreen.h"
#include "support/WorldTest.h"

namespace zintra_test {

// A headless world with an event system fed by injected pointers, on a 1280x720 screen whose
// canvases (1280x720 reference) map one canvas unit to one pixel: a centre-anchored widget at
// anchored position (x, y) is at screen pixel (640 + x, 360 - y).
class UiTestWorld : public WorldTest {
protected:
    UiTestWorld() {
        platform::UiScreen::SetOverride(platform::Vector2(1280, 720));
        auto injected = std::make_unique<platform::InjectedUiInput>();
        // The raw pointer is taken before the move, which leaves injected empty. The event system
        // then owns the input and tests keep using it through this pointer.
        input = injected.get();
        events = world->AddSystem<platform::EventSystem>(*world, std::move(injected));
    }
    ~UiTestWorld() override {
        // The world goes first, so that its objects are torn down while the screen override still
        // holds.
        world.reset();
        platform::UiScreen::SetOverride(std::nullopt);
    }

    platform::GameObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        auto* go = world->CreateGameObject(name);
        auto* canvas = go->AddComponent<platform::Canvas>();
        canvas->sortingOrder = sortingOrder;
        go->AddComponent<platform::CanvasScaler>();
        return go;
    }
    // The anchors are left at their defaults, so position is an offset from the anchor point in
    // the parent. Callers that need other anchors set them on the result.
    platform::RectTransform* MakeRect(const std::string& name, platform::GameObject* parent,
                                      platform::Vector2 position, platform::Vector2 size) {
        auto* go = world->CreateGameObject(name, parent->transform());
        auto* rt = go->AddComponent<platform::RectTransform>();
        rt->anchoredPosition = position;
        rt->sizeDelta = size;
        return rt;
    }
    platform::Image* MakeImage(const std::string& name, platform::GameObject* parent,
                               platform::Vector2 position, platform::Vector2 size) {
        return MakeRect(name, parent, position, size)->gameObject()->AddComponent<platform::Image>();
    }
    platform::Button* MakeButton(const std::string& name, platform::GameObject* parent,
                                 platform::Vector2 position, platform::Vector2 size = {100, 50}) {
        auto* image = MakeImage(name, parent, position, size);
        return image->gameObject()->AddComponent<platform::Button>();
    }
    // Turns the y axis over: offsets grow upwards and screen pixels downwards, so {0, 200} becomes
    // (640, 160). It fits offsets from the canvas centre, not from a parent placed elsewhere.
    static platform::Vector2 Screen(platform::Vector2 centreOffset) {
        return {640 + centreOffset.x, 360 - centreOffset.y};
    }
    // Press and release in two frames at one screen point.
    void Tap(platform::Vector2 screen, int pointer = 0) {
        input->Press(pointer, screen);
        // The press needs a frame of its own. Without it the press and the release would both be
        // pending in the same frame.
        Frames(1);
        input->Release(pointer);
        Frames(1);
    }

    // Both are owned through the world and must not be used after world.reset().
    platform::InjectedUiInput* input = nullptr;
    platform::EventSystem* events = nullptr;
};

}  // namespace zintra_test
