#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/ui/UiInput.h"

namespace platform {

// Pointers, keys and text set by a test; each call takes effect at the next frame's Poll, and the
// per-frame flags (pressed, released, typed text, key downs) last for that one frame.
class InjectedUiInput final : public UiInput {
public:
    void Press(int id, Vector2 position);
    void Move(int id, Vector2 position);
    void Release(int id);
    void Scroll(Vector2 delta) { nextScroll_ += delta; }
    void Type(const std::string& utf8) { nextText_ += utf8; }
    void PressKey(const std::string& name) { nextKeys_.push_back(name); }
    void HoldKey(const std::string& name, bool held);
    void PressButton(GamepadButton b) { nextButtons_.push_back(b); }
    bool textInputOn() const { return textInput_; }

    void Poll() override;
    const std::vector<Pointer>& pointers() const override { return pointers_; }
    Vector2 scrollDelta() const override { return scroll_; }
    const std::string& text() const override { return text_; }
    bool Key(std::string_view name) const override;
    bool KeyDown(std::string_view name) const override;
    bool ButtonDown(GamepadButton button) const override;
    void SetTextInput(bool on) override { textInput_ = on; }

private:
    struct Action {
        enum class Kind { Press, Move, Release } kind;
        int id;
        Vector2 position;
    };
    Pointer* Find(int id);

    std::vector<Action> actions_;
    std::vector<Pointer> pointers_;
    Vector2 scroll_{0, 0}, nextScroll_{0, 0};
    std::string text_, nextText_;
    std::vector<std::string> keys_, nextKeys_;
    std::set<std::string, std::less<>> held_;
    std::vector<GamepadButton> buttons_, nextButtons_;
    bool textInput_ = false;
};

}  // namespace platform
