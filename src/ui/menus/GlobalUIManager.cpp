/*
 * Publishes the latest awakened manager in a static pointer, which only that manager clears when
 * destroyed.
 */
#include "ui/menus/GlobalUIManager.h"

GlobalUIManager* GlobalUIManager::_instance = nullptr;

void GlobalUIManager::Awake() {
    _instance = this;
    MapViews();
}

void GlobalUIManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}
