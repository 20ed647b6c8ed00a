#pragma once
// Before a defence level: how many of the owned allies come along (none up to four). OK records
// the choice and starts the level; the shop opens on its extra-item tab to buy more.
#include <functional>
#include <string>
#include <vector>

#include "core/GameEnums.h"
#include "platform/Fwd.h"
#include "platform/core/Ref.h"
#include "ui/views/BaseView.h"

class NpcComfirmationView : public BaseView {
    ZINTRA_COMPONENT(NpcComfirmationView)
public:
    using Action = std::function<void()>;

    // More allies than this never fit around a structure.
    static constexpr int kMaxAllies = 4;

    platform::Ref<platform::Dropdown> dropDown;
    int dropDownOptionCount = 0;
    std::vector<std::string> dropDownOptions;
    Action action;

    // The options for `owned` allies: "0" up to min(owned, kMaxAllies).
    static std::vector<std::string> OptionsFor(int owned);
    // Whether a level of `kind` asks first: defence levels only, and only with allies owned
    // unless `evenWithoutAllies` (going on to the next level always asks).
    static bool AsksBefore(GameplayType kind, int owned, bool evenWithoutAllies);
    // The gate before the record's current level: the ally choice when it applies, then the
    // weapon recommendation when that applies, then `start`.
    static void ShowBeforeStart(bool evenWithoutAllies, Action start);

    void ShowView(Action OkButtonAction);
    // Fills the options from the owned count and shows the popup (the stored action stays).
    void Show() override;
    void OnOkButtonoClick();
    void OnShopButtonClick();
    void Hide() override;

    void Fields(platform::FieldVisitor& v) override;
};
