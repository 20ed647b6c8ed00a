#pragma once
// What the shop's two item tabs share: a list that gets one row per entry of a record list the
// first time the tab shows, laid out under `parent`, and a refill of the rows each time after.
#include <string>

#include "platform/Fwd.h"
#include "platform/assets/TemplateRef.h"
#include "platform/core/Ref.h"
#include "ui/views/BaseView.h"

class ShopListTab : public BaseView {
public:
    platform::TemplateRef itemPrefeb;
    platform::Ref<platform::RectTransform> parent;
    // The list's scroll view: a row chosen with the keyboard or a controller is scrolled into it.
    platform::Ref<platform::ScrollRect> scrollRect;
    float rowHeight = 120;
    float rowSpacing = 12;
    bool isInit = false;

    void Show() override;
    void LateUpdate() override;
    void Fields(platform::FieldVisitor& v) override;

protected:
    // Takes the records the rows show; false when there are none to take.
    virtual bool TakeRecords() = 0;
    virtual int EntryCount() const = 0;
    // Keeps the row made for entry i.
    virtual void AddItem(platform::GameObject& row) = 0;
    virtual void FillItems() = 0;
    // Rows are named after their component, counted from 1.
    virtual const char* RowName() const = 0;

private:
    void CreateItems();
    void ScrollIntoView(platform::GameObject& selected);
    platform::Ref<platform::GameObject> lastSelected_;
};
