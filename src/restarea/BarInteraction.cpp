/*
 * Opens the dish menu once the base class accepts the start, passes the picked index to the bar
 * keeper, and closes the menu if it is still open when the interaction ends.
 */
#include "restarea/BarInteraction.h"

#include "restarea/BarMan.h"
#include "restarea/FoodSelectionView.h"
#include "restarea/RestAreaUIManager.h"

bool BarInteraction::OnStart(InteractionTrigger* trigger) {
    if (!BaseInteraction::OnStart(trigger)) return false;
    if (auto* menu = RestAreaUIManager::Find<FoodSelectionView>())
        menu->Show([](int index) {
            if (BarMan::Instance) BarMan::Instance->ServeFoodOnTable(index);
        });
    return true;
}

bool BarInteraction::OnEnd() {
    if (!BaseInteraction::OnEnd()) return false;
    if (auto* menu = RestAreaUIManager::Find<FoodSelectionView>())
        if (menu->IsActive()) menu->Hide();
    return true;
}
