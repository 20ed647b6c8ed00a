/*
 * Turns a menu index into a dish object in the scene, reached through one shared instance that
 * Awake claims and OnDestroy releases. ServeFood only creates and returns the dish;
 * ServeFoodOnTable also keeps track of the one on the counter and replaces it.
 */
#include "restarea/BarMan.h"

#include "platform/assets/Instantiate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/SingletonInstance.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "services/AnalyticsManager.h"

BarMan* BarMan::Instance = nullptr;

void BarMan::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("foodsData", foodsData);
    v("foodServePoint", foodServePoint);
}

void BarMan::Awake() {
    platform::ClaimInstance(Instance, this);
}

void BarMan::OnDestroy() {
    platform::ReleaseInstance(Instance, this);
}

platform::GameObject* BarMan::ServeFood(int index, platform::Transform* foodPoint) {
    if (!foodsData || index < 0 || index >= static_cast<int>(foodsData->foods.size()) || !foodPoint)
        return nullptr;
    const platform::TemplateRef& dish = foodsData->foods[index].prefebFood;
    if (!dish) return nullptr;
    return platform::Instantiate(dish, foodPoint->position(), foodPoint->rotation());
}

void BarMan::ServeFoodOnTable(int index) {
    // The old dish goes first, so an index off the menu leaves the counter empty and servedFood
    // null.
    if (servedFood) platform::Destroy(servedFood.get());
    servedFood = ServeFood(index, foodServePoint.get());
}

void BarMan::ServeFoodOnTableForEnergy(int index) {
    ServeFoodOnTable(index);
    // The index needs its own check here: ServeFoodOnTable accepts a bad one silently, but the
    // name lookup would read outside the list.
    if (AnalyticsManager::Instance && foodsData && index >= 0 &&
        index < static_cast<int>(foodsData->foods.size()))
        AnalyticsManager::Instance->RestAreaOrderFoodForEnergy(foodsData->foods[index].name);
}
