/*
 * Edits a line of text held as UTF-8, with a caret and an anchor as byte offsets; the selection is
 * the span between them. Activation starts an edit and remembers the old text, the selected-object
 * update feeds it keys, and deactivation ends it and reports the result. Changes go through Sync,
 * which pushes the text to the visible component and keeps both offsets within range. Paint adds
 * only the caret or selection on top.
 */
#include "platform/ui/InputField.h"

#include <array>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/Utf8.h"

namespace platform {

// Focus, caret, anchor and the remembered text are not taken over, so a copy of a field being
// edited starts unfocused.
InputField::InputField(const InputField& o)
    : Selectable(o),
      IUiDrawable(o),
      text(o.text),
      characterLimit(o.characterLimit),
      contentType(o.contentType),
      textComponent(o.textComponent),
      placeholder(o.placeholder),
      caretColor(o.caretColor),
      selectionColor(o.selectionColor),
      caretBlinkRate(o.caretBlinkRate),
      caretWidth(o.caretWidth),
      readOnly(o.readOnly) {}

void InputField::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v("text", text);
    v("characterLimit", characterLimit);
    v("contentType", contentType);
    v("textComponent", textComponent);
    v("placeholder", placeholder);
    v("caretColor", caretColor);
    v("selectionColor", selectionColor);
    v("caretBlinkRate", caretBlinkRate);
    v("caretWidth", caretWidth);
    v("readOnly", readOnly);
}

std::string InputField::DisplayText() const {
    if (contentType != ContentType::Password) return text;
    return std::string(Utf8::Count(text), '*');
}

// A password shows one star per character, so offsets differ where characters take several bytes:
// after a two-byte "é", byte offset 2 is display offset 1.
std::size_t InputField::ToDisplay(std::size_t offset) const {
    return contentType == ContentType::Password ? Utf8::Count(std::string_view(text).substr(0, offset))
                                                : offset;
}

// The reverse of ToDisplay: steps over whole characters, so the result always lies on a character
// start or at the end of the text.
std::size_t InputField::FromDisplay(std::size_t offset) const {
    if (contentType != ContentType::Password) return std::min(offset, text.size());
    std::size_t i = 0;
    for (std::size_t n = 0; n < offset && i < text.size(); ++n) i = Utf8::Next(text, i);
    return i;
}

void InputField::Sync() {
    if (Text* t = textComponent.get()) {
        t->supportRichText = false;  // what is typed is shown as typed
        t->text = DisplayText();
    }
    if (Graphic* p = placeholder.get()) p->SetEnabled(text.empty());
    // `text` can be assigned directly from outside, so offsets that were valid before may now lie
    // past its end. LateUpdate repeats this for that reason.
    caret_ = std::min(caret_, text.size());
    anchor_ = std::min(anchor_, text.size());
}

void InputField::LateUpdate() {
    Sync();
}

void InputField::OnDisable() {
    if (focused_) DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    // Set before the object is selected below, so a call that comes back here during selection
    // returns at once.
    focused_ = true;
    // Kept so that Escape can restore it.
    original_ = text;
    caret_ = anchor_ = text.size();
    blinkStart_ = Time::unscaledTime;
    if (EventSystem* es = EventSystem::Current()) {
        es->input().SetTextInput(true);
        if (es->currentSelectedGameObject() != gameObject()) es->SetSelectedGameObject(gameObject());
    }
}

// The flag is cleared first and the event is sent last, so a listener sees a finished edit and can
// activate the field again. The object stays selected.
void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    anchor_ = caret_;
    if (EventSystem* es = EventSystem::Current()) es->input().SetTextInput(false);
    Sync();
    onEndEdit.Invoke(text);
}

// Replaces the text without raising onValueChanged, and drops any selection.
void InputField::SetTextWithoutNotify(std::string value) {
    text = std::move(value);
    caret_ = anchor_ = text.size();
    Sync();
}

// With extend the anchor stays, so the selection grows or shrinks towards the new caret.
// Restarting the blink keeps the caret visible while it moves.
void InputField::SetCaret(std::size_t offset, bool extend) {
    caret_ = std::min(offset, text.size());
    if (!extend) anchor_ = caret_;
    blinkStart_ = Time::unscaledTime;
}

void InputField::Changed() {
    Sync();
    onValueChanged.Invoke(text);
}

// Sends no event; callers do that once their whole edit is done. With nothing selected it erases
// zero bytes.
void InputField::DeleteSelection() {
    const std::size_t b = selectionBegin(), e = selectionEnd();
    text.erase(b, e - b);
    caret_ = anchor_ = b;
}

void InputField::Insert(std::string_view typed) {
    // Noted before the deletion: replacing a selection counts as a change even if every typed
    // character is then refused.
    bool changed = selectionBegin() != selectionEnd();
    DeleteSelection();
    for (std::size_t i = 0; i < typed.size();) {
        const char32_t ch = InputValidator::Validate(contentType, text, caret_, Utf8::Decode(typed, i));
        // A zero from the validator drops this character and goes on with the next; reaching the
        // limit below ends the whole insert.
        if (!ch) continue;
        // The limit counts characters, not bytes, and is off at 0 or less. The selection is
        // already gone here, so its room is free for the new text.
        if (characterLimit > 0 && Utf8::Count(text) >= static_cast<std::size_t>(characterLimit)) break;
        std::string bytes;
        Utf8::Append(bytes, ch);
        text.insert(caret_, bytes);
        caret_ = anchor_ = caret_ + bytes.size();
        changed = true;
    }
    if (changed) Changed();
}

void InputField::Erase(bool forward) {
    if (selectionBegin() == selectionEnd()) {
        if (forward ? caret_ >= text.size() : caret_ == 0) return;
        // Selects the neighbouring character so that one deletion path serves both cases: in "abc"
        // with the caret at 1, forward sets the anchor to 2 and removes "b".
        anchor_ = forward ? Utf8::Next(text, caret_) : Utf8::Prev(text, caret_);
    }
    DeleteSelection();
    Changed();
}

bool InputField::HandleKeys(UiInput& in) {
    const bool shift = in.Key("Left Shift") || in.Key("Right Shift");
    if (in.KeyDown("Return") || in.KeyDown("Keypad Enter")) {
        DeactivateInputField();
        return true;
    }
    if (in.KeyDown("Escape")) {
        const bool differs = text != original_;
        text = original_;
        caret_ = anchor_ = text.size();
        // Listeners learn of the restored text first; the end of editing then reports that same
        // text.
        if (differs) Changed();
        DeactivateInputField();
        return true;
    }
    // Without Shift, an arrow key with a selection only collapses it to the side pointed at. With
    // Shift, or with nothing selected, the caret moves by one character.
    if (in.KeyDown("Left"))
        SetCaret(shift || caret_ == anchor_ ? Utf8::Prev(text, caret_) : selectionBegin(), shift);
    if (in.KeyDown("Right"))
        SetCaret(shift || caret_ == anchor_ ? Utf8::Next(text, caret_) : selectionEnd(), shift);
    if (in.KeyDown("Home")) SetCaret(0, shift);
    if (in.KeyDown("End")) SetCaret(text.size(), shift);
    // A read-only field still allows moving the caret and selecting. Within one frame, movement
    // comes first, then deletion, then typed text.
    if (!readOnly) {
        if (in.KeyDown("Backspace")) Erase(false);
        if (in.KeyDown("Delete")) Erase(true);
        if (!in.text().empty()) Insert(in.text());
    }
    return true;
}

bool InputField::OnUpdateSelected(UiInput& input) {
    if (!focused_) return false;
    // A field that became non-interactable during an edit ends it here, before any key is handled.
    if (!IsInteractable()) {
        DeactivateInputField();
        return false;
    }
    return HandleKeys(input);
}

std::size_t InputField::OffsetAtScreen(Vector2 screen) const {
    const Text* t = textComponent.get();
    const RectTransform* rt = t ? t->rectTransform() : nullptr;
    if (!rt) return text.size();
    const auto local = rt->ScreenToLocal(screen);
    return local ? FromDisplay(t->OffsetAt(*local)) : text.size();
}

void InputField::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    // Activation places the caret at the end, so it must come before the caret is set from the
    // pointer.
    ActivateInputField();
    SetCaret(OffsetAtScreen(e.position), false);
}

void InputField::OnDrag(PointerEventData& e) {
    // The anchor stays where the press put it, so dragging selects from there.
    if (focused_) SetCaret(OffsetAtScreen(e.position), true);
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::Paint(UiPainter& painter, const UiElement& element) {
    const Text* t = textComponent.get();
    const RectTransform* rt = t ? t->rectTransform() : nullptr;
    if (!focused_ || !rt) return;
    const auto quad = [&](Vector2 a, Vector2 b, Color c) {
        c.a *= element.alpha;
        const std::array<Vector2, 4> pts = {rt->PaintToScreen(a), rt->PaintToScreen({a.x, b.y}),
                                            rt->PaintToScreen(b), rt->PaintToScreen({b.x, a.y})};
        const std::array<Vector2, 4> uvs{};
        painter.Fan(pts, uvs, c, nullptr);
    };
    float h = 0;
    // The text component holds the displayed string, so byte offsets must be converted before
    // asking it for positions.
    const Vector2 caret = t->CaretPosition(ToDisplay(caret_), &h);
    if (selectionBegin() != selectionEnd()) {
        // The anchor may lie on either side of the caret, hence the min and max below.
        const Vector2 other = t->CaretPosition(ToDisplay(anchor_));
        quad({std::min(caret.x, other.x), caret.y - h}, {std::max(caret.x, other.x), caret.y},
             selectionColor);
        return;
    }
    // A rate of 2 gives a period of 0.5 seconds, with the caret shown for the first 0.25. A rate
    // of 0 or less keeps it steadily visible.
    const float period = caretBlinkRate > 0 ? 1.0f / caretBlinkRate : 0;
    const bool visible = period <= 0 || std::fmod(Time::unscaledTime - blinkStart_, period) < period * 0.5f;
    if (visible)
        quad({caret.x - caretWidth * 0.5f, caret.y - h}, {caret.x + caretWidth * 0.5f, caret.y}, caretColor);
}

}  // namespace platform
