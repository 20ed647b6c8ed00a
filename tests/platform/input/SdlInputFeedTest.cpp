/*
 * Feeds hand-made SDL events to the input feed and checks what reaches InputState and Keyboard.
 * The helpers fill in a zeroed event with the fields a case needs and pass it to Handle, so the
 * tests open no window and run no event loop. The drawable is twice the window size, which makes a
 * mix-up between points and pixels visible. Keyboard is static, so the fixture resets it around
 * each test.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/input/InputState.h"
#include "platform/input/Keyboard.h"
#include "platform/input/SdlInputFeed.h"

using namespace platform;

namespace {

class SdlInputFeedTest : public ::testing::Test {
protected:
    SdlInputFeedTest() {
        Keyboard::Reset();
        // A high-DPI window: 1280x720 points drawn into 2560x1440 pixels.
        feed.SetSizes({2560, 1440}, {1280, 720});
    }
    ~SdlInputFeedTest() override { Keyboard::Reset(); }

    // The which field names the device: SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a
    // touch. The coordinates are window points.
    void MouseButton(Uint32 type, Uint32 which, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        feed.Handle(e);
    }
    // Finger coordinates are fractions of the window from 0 to 1, unlike the mouse's points.
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        feed.Handle(e);
    }
    void Text(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The event starts zeroed and the last byte is left alone, so the text stays terminated
        // even when a longer string is cut.
        std::strncpy(e.text.text, utf8, sizeof(e.text.text) - 1);
        feed.Handle(e);
    }

    // Must stay declared before feed: members are built in this order, and feed is constructed
    // from state.
    InputState state;
    SdlInputFeed feed{state};
};

}  // namespace

TEST_F(SdlInputFeedTest, TouchIsNotDoubledAsTheMouse) {
    // SDL follows each touch with a mouse event of its own; only the finger may count.
    Finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f);
    // The point (320, 360) is the same spot as the finger, at 0.25 * 1280 and 0.5 * 720.
    MouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 320, 360);
    const auto& pointers = state.pointers.pointers();
    ASSERT_EQ(pointers.size(), 1u);
    EXPECT_EQ(pointers[0].id, 0);
    // 0.25 * 2560 is 640 and 0.5 * 1440 is 720.
    EXPECT_EQ(pointers[0].position, Vector2(640, 720));  // normalized finger to drawable pixels
    EXPECT_FALSE(state.pointers.MouseHeld(0));
}

TEST_F(SdlInputFeedTest, MouseAndTwoFingersAreThreePointers) {
    MouseButton(SDL_MOUSEBUTTONDOWN, 0, 100, 50);
    Finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f);
    Finger(SDL_FINGERDOWN, 9, 0.9f, 0.9f);
    const auto& pointers = state.pointers.pointers();
    ASSERT_EQ(pointers.size(), 3u);
    EXPECT_EQ(pointers[0].id, -1);
    EXPECT_EQ(pointers[0].position, Vector2(200, 100));  // window points scaled to pixels
    EXPECT_EQ(pointers[1].id, 0);
    EXPECT_EQ(pointers[2].id, 1);
    EXPECT_EQ(state.screenSize(), Vector2(2560, 1440));
}

TEST_F(SdlInputFeedTest, TextIsCollectedPerFrameWhileOn) {
    Text("x");
    EXPECT_EQ(state.text(), "");  // text input is off until a field asks for it
    state.SetTextInputActive(true);
    Text("h");
    Text("\xC3\xA9");  // é
    // Two events within one frame are appended, and the two bytes of the second character stay
    // together.
    EXPECT_EQ(state.text(), "h\xC3\xA9");
    // Empties the collected text but leaves text input switched on, so the next character still
    // arrives.
    state.BeginFrame();
    EXPECT_EQ(state.text(), "");
    Text("!");
    EXPECT_EQ(state.text(), "!");
}

TEST_F(SdlInputFeedTest, KeysReachTheKeyboardWithoutRepeats) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_d;
    feed.Handle(e);
    // The axis is read without the fixture's state object, because held keys live in Keyboard.
    EXPECT_EQ(InputState::AxisRaw("Horizontal"), 1);
    e.type = SDL_KEYUP;
    feed.Handle(e);
    // The same event object is reused, so the key symbol is still D.
    e.type = SDL_KEYDOWN;
    e.key.repeat = 1;  // an auto-repeat after the release is no new press
    feed.Handle(e);
    EXPECT_EQ(InputState::AxisRaw("Horizontal"), 0);
}
