/*
 * Builds a scrolling list of rows once and refills it on later openings. Show picks between
 * CreateItems and FillItems by isInit, while the derived class supplies the records, their count
 * and the filling of the rows. Each frame LateUpdate compares the UI selection with the last one
 * seen and scrolls a newly selected row into view. The scroll arithmetic relies on the layout made
 * by ShopRowFlow::PlaceRow, so the two must change together.
 */
#include "ui/menus/ShopListTab.h"

#include <algorithm>

#include "platform/assets/Instantiate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/menus/ShopRowFlow.h"

void ShopListTab::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
    v("itemPrefeb", itemPrefeb);
    v("parent", parent);
    v("rowHeight", rowHeight);
    v("rowSpacing", rowSpacing);
    v("scrollRect", scrollRect);
}

void ShopListTab::Show() {
    if (!isInit) {
        CreateItems();
    } else {
        FillItems();
    }
    BaseView::Show();
}

void ShopListTab::CreateItems() {
    // TakeRecords is asked last, only when there is a template and a parent. On failure isInit
    // stays false, so the next Show tries again.
    if (!itemPrefeb || !parent || !TakeRecords()) {
        platform::Log::Error(TypeName(), " : no player record, row template or list to fill");
        return;
    }
    isInit = true;
    const int count = EntryCount();
    for (int i = 0; i < count; ++i) {
        platform::GameObject* row = platform::Instantiate(itemPrefeb, parent->transform());
        row->name = std::string(RowName()) + "_" + std::to_string(i + 1);
        ShopRowFlow::PlaceRow(row, i, rowHeight, rowSpacing);
        AddItem(*row);
    }
    ShopRowFlow::FitContent(parent.get(), count, rowHeight, rowSpacing);
    FillItems();
}

void ShopListTab::LateUpdate() {
    auto* events = platform::EventSystem::Current();
    platform::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    // Scrolling happens only when the selection changes, so the player can drag the list away from
    // a selected row without being pulled back.
    if (selected == lastSelected_.get()) return;
    lastSelected_ = selected;
    if (selected) ScrollIntoView(*selected);
}

// Scrolls as little as it takes to show the whole row holding `selected`, if it is one of the list's.
void ShopListTab::ScrollIntoView(platform::GameObject& selected) {
    if (!scrollRect || !scrollRect->viewport || !parent) return;
    // Climbs from the selected object to the direct child of `parent`, since the selection may be
    // a button deep inside a row. It ends with null when the object is outside the list.
    platform::Transform* t = selected.transform();
    while (t && t->parent() != parent->transform()) t = t->parent();
    auto* row = t ? platform::RectTransform::Of(t->gameObject()) : nullptr;
    if (!row) return;
    const float view = scrollRect->viewport->rect().height();
    const float range = parent->rect().height() - view;
    if (range <= 0) return;
    const float top = -row->anchoredPosition.y - rowSpacing;
    const float bottom = -row->anchoredPosition.y + rowHeight + rowSpacing;
    // Normalized position 1 is the top of the list, while `offset` grows downwards. With height
    // 120, spacing 12 and a view of 300, row 2 sits at y -276, giving top 264 and bottom 408; from
    // offset 0 the list moves to 108.
    float offset = (1 - scrollRect->normalizedPosition().y) * range;
    if (top < offset) offset = top;
    if (bottom > offset + view) offset = bottom - view;
    scrollRect->StopMovement();
    scrollRect->SetNormalizedPosition({0, 1 - std::clamp(offset, 0.0f, range) / range});
}
