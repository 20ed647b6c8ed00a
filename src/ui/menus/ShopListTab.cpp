#include "ui/menus/ShopListTab.h"

#include "platform/assets/Instantiate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/menus/ShopRowFlow.h"

void ShopListTab::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
    v("itemPrefeb", itemPrefeb);
    v("parent", parent);
    v("rowHeight", rowHeight);
    v("rowSpacing", rowSpacing);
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
