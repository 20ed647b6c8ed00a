#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/IUiDrawable.h"
#include "platform/ui/InputValidator.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Text;

// A one-line text box. A press focuses it (text input turns on) and places the caret; a drag or
// shift with the arrows selects; typed text goes in through the content type's rules up to
// characterLimit code points (0: no limit). Backspace, Delete, Left, Right, Home and End edit and
// move; Enter ends the edit (onEndEdit), Escape restores the text it had when focused, and so does
// pressing elsewhere end it. Password text is drawn as '*'. The placeholder shows while empty.
class InputField : public Selectable,
                   public IUiDrawable,
                   public IPointerClickHandler,
                   public IDragHandler,
                   public IUpdateSelectedHandler,
                   public ISubmitHandler {
    ZINTRA_COMPONENT(InputField)
public:
    using ContentType = InputContentType;

    std::string text;
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    Color caretColor{0.2f, 0.2f, 0.2f, 1};
    Color selectionColor{0.66f, 0.81f, 1, 0.75f};
    float caretBlinkRate = 0.85f;  // blinks per second
    float caretWidth = 2;
    bool readOnly = false;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    InputField() = default;
    InputField(const InputField& other);
    void Fields(FieldVisitor& v) override;
    void LateUpdate() override;
    void OnDisable() override;

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    void SetTextWithoutNotify(std::string value);
    std::size_t caretPosition() const { return caret_; }
    // The selected bytes [begin, end) of text; equal when nothing is selected.
    std::size_t selectionBegin() const { return std::min(caret_, anchor_); }
    std::size_t selectionEnd() const { return std::max(caret_, anchor_); }
    void SetCaret(std::size_t offset, bool extendSelection);
    std::string DisplayText() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerClick(PointerEventData&) override {}
    void OnDrag(PointerEventData& e) override;
    void OnDeselect() override;
    bool OnUpdateSelected(UiInput& input) override;
    void OnSubmit() override { ActivateInputField(); }
    void Paint(UiPainter& painter, const UiElement& element) override;

private:
    void Insert(std::string_view typed);
    void DeleteSelection();
    void Erase(bool forward);
    void Changed();
    void Sync();
    bool HandleKeys(UiInput& input);
    std::size_t OffsetAtScreen(Vector2 screen) const;
    std::size_t ToDisplay(std::size_t offset) const;
    std::size_t FromDisplay(std::size_t offset) const;

    bool focused_ = false;
    std::size_t caret_ = 0, anchor_ = 0;
    std::string original_;
    float blinkStart_ = 0;
};

}  // namespace platform
