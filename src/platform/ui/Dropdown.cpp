/*
 * Keeps a chosen index into a list of texts and, while open, builds its pop-up out of ordinary UI
 * objects. Show() puts two canvases under the root canvas, an invisible blocker and the list panel
 * one sorting step above it, and fills the panel with a button per option. A click on an item
 * stores its index through Set() and then calls Hide(); a click on the blocker only calls Hide().
 * list_ alone tells whether the list is open.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

// The copy starts closed and without listeners: onValueChanged, list_ and blocker_ are left out,
// since a shared list_ would let the copy's Hide() destroy the original's list. A new setting must
// be added here as well as in Fields().
Dropdown::Dropdown(const Dropdown& o)
    : Selectable(o),
      IPointerClickHandler(o),
      ISubmitHandler(o),
      ICancelHandler(o),
      options(o.options),
      value(o.value),
      captionText(o.captionText),
      itemHeight(o.itemHeight),
      itemFontSize(o.itemFontSize),
      listSortingOrder(o.listSortingOrder),
      listSprite(o.listSprite),
      listColor(o.listColor),
      itemColor(o.itemColor),
      itemTextColor(o.itemTextColor) {}

void Dropdown::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v("options", options);
    v("value", value);
    v("captionText", captionText);
    v("itemHeight", itemHeight);
    v("itemFontSize", itemFontSize);
    v("listSortingOrder", listSortingOrder);
    v("listSprite", listSprite);
    v("listColor", listColor);
    v("itemColor", itemColor);
    v("itemTextColor", itemTextColor);
}

void Dropdown::OnDisable() {
    // The layers hang under the root canvas, not under this object, so they would stay on screen
    // if they were not removed here.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Set(int v, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0. Empty options need their own case, because
    // the upper bound would be -1 and std::clamp requires low <= high.
    v = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    const bool changed = v != value;
    value = v;
    RefreshShownValue();
    // Listeners run last, so they see the new value and caption; setting the current value again
    // raises no event.
    if (changed && notify) onValueChanged.Invoke(value);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.push_back({t});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // value is public and can be set without Set(), so an index outside the options shows an empty
    // caption.
    if (Text* t = captionText.get())
        t->text = (value >= 0 && value < static_cast<int>(options.size())) ? options[value].text : "";
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (isExpanded())
        Hide();
    else
        Show();
}

GameObject* Dropdown::MakeLayer(const char* name, Canvas& root, int order) {
    GameObject* go = gameObject()->world()->CreateGameObject(name, root.transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->Stretch();
    auto* canvas = go->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
    return go;
}

void Dropdown::Show() {
    auto* rt = GetComponent<RectTransform>();
    Canvas* root = rt ? rt->rootCanvas() : nullptr;
    if (isExpanded() || !root || !IsInteractable() || options.empty()) return;
    GameObject* blocker = MakeLayer("Blocker", *root, listSortingOrder - 1);
    auto* shade = blocker->AddComponent<Image>();
    shade->color = {0, 0, 0, 0};  // invisible, but catches the press that closes the list
    blocker->AddComponent<Button>()->onClick.AddListener([this] { Hide(); });
    blocker_ = blocker;

    GameObject* list = MakeLayer("Dropdown List", *root, listSortingOrder);
    list_ = list;
    auto* lrt = list->GetComponent<RectTransform>();
    const UiRect r = rt->canvasRect();
    const float height = itemHeight * static_cast<float>(options.size());
    // Opens downwards if the list fits there, or if it fits neither way. With a height of 200 on a
    // 720 canvas, a bottom edge at 300 leaves 100 and opens below; a rect from 100 to 140 lacks
    // room below but ends at 340 above, so it opens upwards.
    const bool below = r.min.y - height >= 0 || r.max.y + height > root->canvasSize().y;
    lrt->anchorMin = lrt->anchorMax = {0, 0};
    // The pivot is the list edge that touches the drop-down: its top when opening below, its
    // bottom when opening above.
    lrt->pivot = {0, below ? 1.0f : 0.0f};
    lrt->anchoredPosition = {r.min.x, below ? r.min.y : r.max.y};
    lrt->sizeDelta = {r.width(), height};
    auto* panel = list->AddComponent<Image>();
    panel->sprite = listSprite;
    panel->type = Image::Type::Sliced;
    panel->color = listColor;
    for (int i = 0; i < static_cast<int>(options.size()); ++i) MakeItem(*list, i);
}

void Dropdown::MakeItem(GameObject& list, int index) {
    GameObject* item =
        gameObject()->world()->CreateGameObject("Item_" + std::to_string(index), list.transform());
    auto* rt = item->AddComponent<RectTransform>();
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    // Rows hang from the panel's top edge: with a height of 40, item 2 sits at -80. The size
    // leaves 4 units free at each side and 2 between rows.
    rt->anchoredPosition = {0, -itemHeight * static_cast<float>(index)};
    rt->sizeDelta = {-8, itemHeight - 2};
    auto* bg = item->AddComponent<Image>();
    bg->color =
        index == value ? Color{itemColor.r * 0.8f, itemColor.g * 0.85f, itemColor.b, itemColor.a} : itemColor;
    item->AddComponent<Button>()->onClick.AddListener([this, index] {
        // The value is set first, so onValueChanged listeners run while the list is still open.
        SetValue(index);
        Hide();
    });
    GameObject* label = gameObject()->world()->CreateGameObject("Label", item->transform());
    auto* lr = label->AddComponent<RectTransform>();
    lr->Stretch();
    lr->sizeDelta = {-20, 0};
    auto* text = label->AddComponent<Text>();
    text->text = options[index].text;
    text->fontSize = itemFontSize;
    text->color = itemTextColor;
    text->alignment = TextAnchor::MiddleLeft;
    text->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
}

void Dropdown::Hide() {
    for (Ref<GameObject>* layer : {&list_, &blocker_}) {
        if (GameObject* go = layer->get()) {
            // Deactivating takes the layer out of use at once, even if its destruction comes
            // later, as when the click being handled came from one of its own items.
            go->SetActive(false);
            if (World* w = go->world()) w->Destroy(go);
        }
        *layer = nullptr;
    }
}

}  // namespace platform
