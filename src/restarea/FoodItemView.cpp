/*
 * Fills one menu row from a dish record and carries out its purchase. OnBuy checks the coins, adds
 * the energy and takes the price in one transaction, then reports the row's index to the owning
 * view and closes the menu. Init must run first, since price and energy come from the copy it
 * stores.
 */
#include "restarea/FoodItemView.h"

#include <string>

#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/LivesSystem.h"
#include "platform/core/FieldVisitor.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "restarea/FoodSelectionView.h"
#include "ui/gameplay/MessagePopupView.h"
#include "ui/menus/ShopView.h"
#include "ui/menus/TopbarView.h"
#include "ui/views/GlobalUIManager.h"
#include "ui/views/ParticleMoveAnimation.h"

void FoodItemView::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("textName", textName);
    v("textCost", textCost);
    v("textEnergy", textEnergy);
    v("image", image);
    v("particleMoveAnimation", particleMoveAnimation);
    v("effectEnergy", effectEnergy);
    v("index", index);
}

void FoodItemView::Init(const RestAreaFoodData& restAreaFoodData, int i) {
    data = restAreaFoodData;
    index = i;
    if (textName) textName->text = data.name;
    if (textCost) textCost->text = std::to_string(data.cost);
    if (textEnergy) textEnergy->text = std::string(1, '+').append(std::to_string(data.energy));
    if (image) image->sprite = data.sprite;
}

void FoodItemView::OnBuy() {
    DataManager* store = DataManager::_instance;
    if (!store) return;
    // Having exactly the price is enough: 50 coins buy a dish that costs 50.
    if (store->playerData.coin < data.cost) {
        if (auto* popup = GlobalUIManager::Find<MessagePopupView>())
            popup->ShowView(Constants::MSG_NOT_ENOUGH_COIN, kMessageTime);
        if (auto* shop = GlobalUIManager::Find<ShopView>()) shop->ShowView(ShopView::kCoinPackTab);
        return;
    }
    if (auto* topbar = GlobalUIManager::Find<TopbarView>())
        topbar->StartEnergyAnimation(transform(), data.energy);
    {
        // The energy and the price land together: a crash in between must not leave one without the other.
        platform::PlayerPrefs::Transaction purchase;
        // Energy stops at maxLives while the price stays whole: with 4 lives of 5, a dish worth 3
        // fills the one free slot and still costs the full amount.
        if (LivesSystem* lives = LivesSystem::Instance)
            for (int i = 0; i < data.energy; ++i)
                if (lives->GetCurrentLives() < lives->maxLives) lives->AddLife();
        store->AddCoins(-data.cost, true);
    }
    // Reported after the purchase scope has closed, so the serving callback is not part of it.
    if (owner) owner->RaiseOnFoodBuy(index);
    if (owner) owner->Hide();
}
