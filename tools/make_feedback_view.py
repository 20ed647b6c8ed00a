#!/usr/bin/env python3
"""Writes the feedback survey's view: eight question panels (two with a pair of choices, six with a
text box), the counter, previous, next, claim and close, and the spinner shown while it is sent.
Run from anywhere: tools/make_feedback_view.py"""
from uikit import *

VIEW = "FeedbackView"
# What each panel asks for; the titles themselves come from the survey's record when it is shown.
QUESTIONS = [
    ("choice", ("Exciting", "Boring")),
    ("text", "What you liked..."),
    ("text", "What put you off..."),
    ("text", "Your idea to make it better..."),
    ("text", "What frustrated you most..."),
    ("text", "Any other ideas..."),
    ("choice", ("Very likely", "Highly unlikely")),
    ("email", "name@example.com"),
]
# Long enough for a real answer, short enough that a message stays small.
ANSWER_LIMIT = 250
EMAIL_LIMIT = 254
PANEL_SIZE = (820, 500)


def call(method):
    return [{"target": ".", "method": "%s.%s" % (VIEW, method)}]


def choice(path, name, caption, x, color):
    toggle = {"type": "Toggle", "isOn": False, "graphic": path + "/Choices/" + name + "/Box/Check",
              "group": path + "/Choices"}
    return node(name, [rect((0.5, 0.5), pos=(x, 0), size=(300, 96)), image(color, "button", "Sliced"), toggle],
                [node("Box", [rect((0, 0.5), pivot=(0, 0.5), pos=(24, 0), size=(48, 48)),
                              image("#F4F1EA", "rounded_rect", "Sliced", raycastTarget=False)],
                      [node("Check", [stretch(6), image("#2E9E4F", "check", raycastTarget=False)])]),
                 label("Label", caption, rect((0, 0.5), (1, 0.5), pos=(40, 0), size=(-110, 60)), size=28,
                       bold=True)])


def text_box(path, hint, limit, email):
    """An answer box: a roomy one for words, one line for the address."""
    field = {"type": "InputField", "characterLimit": limit, "contentType": "EmailAddress" if email else "Standard",
             "textComponent": path + "/Answer/Text", "placeholder": path + "/Answer/Placeholder",
             "caretColor": "#0E1621"}
    size, align = ((680, 70), "MiddleLeft") if email else ((680, 150), "UpperLeft")
    return node("Answer", [rect((0.5, 0.5), pos=(0, -30 if not email else -10), size=size),
                           image("#F4F1EA", "rounded_rect", "Sliced"), field],
                [label("Placeholder", hint, stretch(18), size=24, color="#8A9099", align=align),
                 label("Text", "", stretch(18), size=24, color=INK, align=align)])


def question(index, kind, content):
    name = "Question_%d" % index
    path = "Panel/Questions/" + name
    title = label("Title", "", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -10), size=(720, 96)), size=28, bold=True,
                  color=TEXT)
    component = {"type": "FeedbackQuestion%d" % index, "textTitle": path + "/Title"}
    if kind == "choice":
        first, second = content
        children = [title, node("Choices", [rect((0.5, 0.5), pos=(0, -20), size=(680, 100)),
                                            {"type": "ToggleGroup", "allowSwitchOff": True}],
                                [choice(path, "Toggle1", first, -170, "#2E7D4F"),
                                 choice(path, "Toggle2", second, 170, "#8C3A3A")])]
        component.update({"toggle1": path + "/Choices/Toggle1", "toggle2": path + "/Choices/Toggle2"})
    else:
        email = kind == "email"
        children = [title, text_box(path, content, EMAIL_LIMIT if email else ANSWER_LIMIT, email)]
        component["ifAnswer"] = path + "/Answer"
    return node(name, [stretch(), component], children, active=False)


def spinner():
    """A wedge that turns while the survey is on its way, between the back and send buttons."""
    wheel = node("Wheel", [rect((0, 0.5), pivot=(0.5, 0.5), pos=(24, 0), size=(48, 48)),
                           image(GOLD, "ring", raycastTarget=False)],
                 [node("Wedge", [stretch(4), image(GOLD + "90", "circle", "Filled", fillMethod="Radial360",
                                                   fillAmount=0.3, raycastTarget=False)])])
    return node("Sending", [rect((0.5, 0), pivot=(0.5, 0.5), pos=(-20, 69), size=(200, 56))],
                [wheel, label("Text", "SENDING...", rect((0, 0.5), pivot=(0, 0.5), pos=(60, 0), size=(140, 40)),
                              size=20, bold=True, color=GOLD, align="MiddleLeft")], active=False)


def feedback_view():
    questions = [question(i + 1, kind, content) for i, (kind, content) in enumerate(QUESTIONS)]
    close = button("CloseButton", "", rect((1, 1), pos=(-34, -34), size=(56, 56)), "#C0392B",
                   call("OnCloseButtonCLick"))
    close["children"] = [node("Icon", [stretch(12), image("#FFFFFF", "icon_close", raycastTarget=False)])]
    children = [
        label("Counter", "", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -26), size=(560, 44)), size=30, bold=True,
              color=GOLD),
        node("Divider", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -78), size=(740, 4)),
                         image("#FFFFFF22", "rounded_rect", "Sliced", raycastTarget=False)]),
        node("Questions", [rect((0, 0), (1, 1), pos=(0, -10), size=(-60, -240))], questions),
        button("Previous", "BACK", rect((0, 0), pivot=(0, 0), pos=(40, 30), size=(220, 78)), "#4A5A70",
               call("OnPrevious"), caption_size=28),
        button("Next", "NEXT", rect((1, 0), pivot=(1, 0), pos=(-40, 30), size=(220, 78)), ACCENT,
               call("OnNext"), caption_size=28),
        button("Claim", "SEND  +100", rect((1, 0), pivot=(1, 0), pos=(-40, 30), size=(260, 78)), "#2E9E4F",
               call("OnClaim"), caption_size=28),
        spinner(),
        close]
    panel = node("Panel", [rect((0.5, 0.5), size=PANEL_SIZE), image("#1B2838F5", "panel", "Sliced")], children)
    view = {"type": VIEW, "questions": ["Panel/Questions/Question_%d" % (i + 1) for i in range(len(QUESTIONS))],
            "textFeedbackCount": "Panel/Counter", "goNext": "Panel/Next", "goClaim": "Panel/Claim",
            "goPrevious": "Panel/Previous", "goSending": "Panel/Sending", "objectLoadingCirlce": "Panel/Sending/Wheel",
            "goClose": "Panel/CloseButton"}
    return node(VIEW, [stretch(), image("#05080CC8"), view], [panel], active=False)


if __name__ == "__main__":
    write("templates/ui/FeedbackView.json", feedback_view())
    finish()
