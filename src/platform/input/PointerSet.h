#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/input/Input.h"

namespace platform {

// The mouse (pointer -1) and the fingers on the screen (pointers 0, 1, ...). A finger takes the lowest
// id no other listed finger holds, so two thumbs read as 0 and 1 however the device numbers them. A
// pointer released this frame stays listed, with releasedThisFrame, until the next BeginFrame.
class PointerSet {
public:
    static constexpr int kMouseButtons = 5;

    void BeginFrame();

    void MouseMoved(Vector2 position);
    void MouseButton(int button, bool down, Vector2 position);
    void FingerDown(std::int64_t finger, Vector2 position);
    void FingerMoved(std::int64_t finger, Vector2 position);
    void FingerUp(std::int64_t finger, Vector2 position);
    // Lets go of every button and finger (the window lost focus).
    void ReleaseAll();

    Vector2 mousePosition() const { return mouse_.position; }
    bool MouseHeld(int button) const { return Button(button).held; }
    bool MousePressed(int button) const { return Button(button).pressed; }
    bool MouseReleased(int button) const { return Button(button).released; }

    const std::vector<Pointer>& pointers() const;
    int touchCount() const { return static_cast<int>(fingers_.size()); }

private:
    struct Edge {
        bool held = false, pressed = false, released = false;
    };
    struct Finger {
        std::int64_t source = 0;
        Pointer pointer;
    };

    const Edge& Button(int button) const;
    Finger* FindFinger(std::int64_t source);
    int FreeFingerId() const;
    static void MoveTo(Pointer& p, Vector2 position);

    Pointer mouse_;
    bool mouseSeen_ = false;
    std::array<Edge, kMouseButtons> buttons_{};
    std::vector<Finger> fingers_;
    mutable std::vector<Pointer> list_;
    mutable bool listDirty_ = true;
};

}  // namespace platform
