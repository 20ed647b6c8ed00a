/*
 * Keeps one options row in step with the shared options record. A button press goes through Step,
 * which edits the record inside DesktopOptions::Change, and Refresh then redraws the text and fill
 * from the current record. Update compares revision numbers, so a row redraws only after something
 * has changed.
 */
#include "ui/menus/OptionRow.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/DesktopOptions.h"
#include "ui/menus/OptionSteps.h"

void OptionRow::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("option", option);
    v("textValue", textValue);
    v("imageFill", imageFill);
}

void OptionRow::OnEnable() {
    if (!OptionSteps::Has(option)) platform::Log::Error("OptionRow : no option named '", option, "'");
    Refresh();
}

// Another row, a reset or a file read can change this option too.
void OptionRow::Update() {
    if (seenRevision_ != DesktopOptions::revision) Refresh();
}

void OptionRow::OnLessButtonClick() {
    Step(-1);
}

void OptionRow::OnMoreButtonClick() {
    Step(1);
}

void OptionRow::Step(int direction) {
    if (!DesktopOptions::Instance) return;
    DesktopOptions::Instance->Change([&](OptionsRecord& o) { OptionSteps::Step(o, option, direction); });
    Refresh();
}

void OptionRow::Refresh() {
    // Remembers which revision is drawn; without this Update would redraw on every frame.
    seenRevision_ = DesktopOptions::revision;
    const OptionsRecord& o = DesktopOptions::Current();
    if (textValue) textValue->text = OptionSteps::ValueText(o, option);
    if (imageFill) imageFill->fillAmount = OptionSteps::Fill(o, option);
}
