#pragma once
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Text;
class Canvas;

// A choice among text options. A click opens the list over everything (its own canvas at
// listSortingOrder, with a screen-wide blocker under it): items "Item_0", "Item_1" ... below the
// drop-down (above it when there is no room). Picking an item sets value and closes the list; a
// press anywhere else closes it unchanged. captionText shows the chosen option.
class Dropdown : public Selectable,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
    ZINTRA_COMPONENT(Dropdown)
public:
    struct OptionData {
        std::string text;
        void Fields(FieldVisitor& v) { v("text", text); }
    };

    std::vector<OptionData> options;
    int value = 0;
    Ref<Text> captionText;
    float itemHeight = 40;
    int itemFontSize = 20;
    int listSortingOrder = 30000;
    std::string listSprite = "panel";
    Color listColor{1, 1, 1, 1};
    Color itemColor{0.92f, 0.92f, 0.92f, 1};
    Color itemTextColor{0.1f, 0.1f, 0.1f, 1};
    UiEvent<int> onValueChanged;

    Dropdown() = default;
    Dropdown(const Dropdown& other);
    void Fields(FieldVisitor& v) override;
    void Start() override { RefreshShownValue(); }
    void OnDisable() override;

    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    void RefreshShownValue();

    void Show();
    void Hide();
    bool isExpanded() const { return static_cast<bool>(list_); }
    GameObject* list() const { return list_.get(); }

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit() override { Show(); }
    void OnCancel() override { Hide(); }

private:
    void Set(int v, bool notify);
    GameObject* MakeLayer(const char* name, Canvas& root, int order);
    void MakeItem(GameObject& list, int index);

    Ref<GameObject> list_, blocker_;
};

}  // namespace platform
