/*
 * Feeds simulated taps, keys and typed strings to an input field and checks the text, selection,
 * focus, placeholder and events that result. The fixture's helpers queue one piece of input and
 * then run a frame, because the tests read the field only after a frame has handled it. Two
 * listeners append what the field reports to vectors in the fixture, so a test can check both the
 * values and how often an edit ended.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

class InputFieldTest : public zintra_test::UiTestWorld {
protected:
    // Listeners write into members: the world (and its widgets' last events) goes first.
    ~InputFieldTest() override { world.reset(); }
    // Builds a field 400 by 50 centred on a new canvas, which is why a tap on Screen({0, 0})
    // focuses it. The image's object carries the field, and its two children draw the typed text
    // and the hint. A limit of 0 means no limit.
    InputField* MakeField(InputContentType type = InputContentType::Standard, int limit = 0) {
        GameObject* canvas = MakeCanvas();
        auto* image = MakeImage("NameField", canvas, {0, 0}, {400, 50});
        auto* textRt = MakeRect("Text", image->gameObject(), {0, 0}, {380, 40});
        auto* placeholderRt = MakeRect("Placeholder", image->gameObject(), {0, 0}, {380, 40});
        auto* field = image->gameObject()->AddComponent<InputField>();
        field->textComponent = textRt->gameObject()->AddComponent<Text>();
        auto* hint = placeholderRt->gameObject()->AddComponent<Text>();
        hint->text = "Your name";
        field->placeholder = hint;
        field->contentType = type;
        field->characterLimit = limit;
        field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
        return field;
    }
    void Type(const std::string& s) {
        input->Type(s);
        Frames(1);
    }
    void Key(const std::string& k) {
        input->PressKey(k);
        Frames(1);
    }
    std::vector<std::string> changes, ended;
};

}  // namespace

TEST_F(InputFieldTest, TypingWhileFocusedEditsTheText) {
    InputField* field = MakeField();
    Type("ignored");
    EXPECT_EQ(field->text, "") << "not focused yet";
    Tap(Screen({0, 0}));
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(input->textInputOn());
    Type("helo");
    // The caret steps from 4 to 3, so the next letter goes in before the "o": "hel" + "l" + "o".
    Key("Left");
    Type("l");
    EXPECT_EQ(field->text, "hello");
    // Delete removes the letter after the caret and Backspace the one before it: "hello" becomes
    // "ello", "Jello", then "Jell".
    Key("Home");
    Key("Delete");
    Type("J");
    Key("End");
    Key("Backspace");
    EXPECT_EQ(field->text, "Jell");
    EXPECT_EQ(field->textComponent->text, "Jell");
    EXPECT_FALSE(field->placeholder->enabled());
    Key("Return");
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(input->textInputOn());
    // Comparing the whole vector also proves that Return ended the edit just once.
    EXPECT_EQ(ended, (std::vector<std::string>{"Jell"}));
    EXPECT_EQ(changes.back(), "Jell");
}

TEST_F(InputFieldTest, ShiftArrowsSelectAndTypingReplacesTheSelection) {
    InputField* field = MakeField();
    Tap(Screen({0, 0}));
    Type("abcdef");
    // Shift keeps the selection's other end at 6 while the caret moves to 4. The bounds come back
    // in ascending order although the selection was made leftwards.
    input->HoldKey("Left Shift", true);
    Key("Left");
    Key("Left");
    input->HoldKey("Left Shift", false);
    EXPECT_EQ(field->selectionBegin(), 4u);
    EXPECT_EQ(field->selectionEnd(), 6u);
    Type("X");
    EXPECT_EQ(field->text, "abcdX");
    // After the "X" the caret is at 5, so Shift with Home selects all five letters and one
    // Backspace empties the field, which brings the hint back.
    input->HoldKey("Left Shift", true);
    Key("Home");
    input->HoldKey("Left Shift", false);
    Key("Backspace");
    EXPECT_EQ(field->text, "");
    EXPECT_TRUE(field->placeholder->enabled());
}

TEST_F(InputFieldTest, PressingElsewhereOrEscapeEndsTheEdit) {
    InputField* field = MakeField();
    Tap(Screen({0, 0}));
    Type("abc");
    // The field reaches 200 units sideways and 25 up or down from the centre, so this point is
    // outside it but still on the screen.
    Tap(Screen({500, 300}));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"abc"}));
    // The second edit starts from "abc", and that is the text Escape has to bring back, not an
    // empty one.
    Tap(Screen({0, 0}));
    Type("def");
    Key("Escape");
    EXPECT_EQ(field->text, "abc") << "escape restores the text it had when focused";
}

TEST_F(InputFieldTest, ContentTypesAndLimitsFilterWhatIsTyped) {
    struct Case {
        InputContentType type;
        int limit;
        const char* typed;
        const char* text;
        const char* shown;
    };
    // Limits and mask count characters, not bytes: three "é" pass a limit of 3, and "sécret" shows
    // six asterisks. A minus is kept only in front, a second decimal point or "@" is dropped, and
    // names lose extra spaces and gain capitals.
    const Case cases[] = {
        {InputContentType::Standard, 0, "Hi there!", "Hi there!", "Hi there!"},
        {InputContentType::Standard, 5, "Hi there!", "Hi th", "Hi th"},
        {InputContentType::Standard, 3, "ééééé", "ééé", "ééé"},
        {InputContentType::IntegerNumber, 0, "-12-3.4a5", "-12345", "-12345"},
        {InputContentType::DecimalNumber, 0, "3.1.4x", "3.14", "3.14"},
        {InputContentType::Alphanumeric, 0, "a-b_c 9!", "abc9", "abc9"},
        {InputContentType::Name, 0, "  john  o'neil", "John O'neil", "John O'neil"},
        {InputContentType::EmailAddress, 0, "me@x@y..com", "me@xy.com", "me@xy.com"},
        {InputContentType::Password, 0, "sécret", "sécret", "******"},
    };
    for (const auto& c : cases) {
        InputField* field = MakeField(c.type, c.limit);
        field->ActivateInputField();
        Type(c.typed);
        EXPECT_EQ(field->text, c.text) << c.typed;
        EXPECT_EQ(field->textComponent->text, c.shown) << c.typed;
        field->DeactivateInputField();
        // The parent is the canvas made for this case; removing it leaves the next case with only
        // its own field.
        world->DestroyImmediate(field->gameObject()->parent());
    }
}

TEST_F(InputFieldTest, APressPlacesTheCaretAndADragSelects) {
    InputField* field = MakeField();
    field->SetTextWithoutNotify("abcdef");
    field->ActivateInputField();
    Frames(1);
    const Text* text = field->textComponent.get();
    // Gives the screen point 10 units below the caret position that the text reports for an
    // offset, so the test needs no glyph widths of its own.
    const auto screenOf = [&](std::size_t offset) {
        const Vector2 local = text->CaretPosition(offset) - Vector2(0, 10);
        return text->rectTransform()->LocalToScreen(local);
    };
    input->Press(0, screenOf(1));
    Frames(1);
    EXPECT_EQ(field->caretPosition(), 1u);
    input->Move(0, screenOf(4) + Vector2(30, 0));  // past the drag threshold
    Frames(1);
    // Coming back from the overshoot puts the finger exactly at offset 4, so the selection runs
    // from the press at 1 to 4, the letters "bcd".
    input->Move(0, screenOf(4));
    Frames(1);
    input->Release(0);
    Frames(1);
    EXPECT_EQ(field->selectionBegin(), 1u);
    EXPECT_EQ(field->selectionEnd(), 4u);
}
