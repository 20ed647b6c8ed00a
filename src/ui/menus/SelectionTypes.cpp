/*
 * Makes the level and zone selection classes known to the platform registries. The components are
 * registered by type first, then their button handlers are registered under a class and a method
 * name.
 */
#include "ui/menus/SelectionTypes.h"

#include "platform/core/ActionRegistry.h"
#include "platform/core/TypeRegistry.h"
#include "ui/menus/LevelItem.h"
#include "ui/menus/LevelItemAnchor.h"
#include "ui/menus/LevelSelectionView.h"
#include "ui/menus/ZoneItem.h"
#include "ui/menus/ZonePreviewFlight.h"
#include "ui/menus/ZonePreviewPlayer.h"
#include "ui/menus/ZoneSelectionView.h"
#include "ui/menus/ZoneViewItem.h"

void RegisterSelectionTypes() {
    using platform::TypeRegistry;
    TypeRegistry::Register<LevelSelectionView>();
    TypeRegistry::Register<ZoneItem>();
    TypeRegistry::Register<LevelItem>();
    TypeRegistry::Register<LevelItemAnchor>();
    TypeRegistry::Register<ZoneSelectionView>();
    TypeRegistry::Register<ZoneViewItem>();
    TypeRegistry::Register<ZonePreviewPlayer>();
    TypeRegistry::Register<ZonePreviewFlight>();

    using platform::ActionRegistry;
    // LevelItem and LevelItemAnchor use the same handler name, as do the two selection views, so
    // the class given as the template argument is what tells the entries apart.
    ActionRegistry::Register<LevelSelectionView>("OnBackButtonClick", &LevelSelectionView::OnBackButtonClick);
    ActionRegistry::Register<LevelItem>("OnLevelButtonClick", &LevelItem::OnLevelButtonClick);
    ActionRegistry::Register<LevelItemAnchor>("OnLevelButtonClick", &LevelItemAnchor::OnLevelButtonClick);
    ActionRegistry::Register<ZoneSelectionView>("OnBackButtonClick", &ZoneSelectionView::OnBackButtonClick);
}
