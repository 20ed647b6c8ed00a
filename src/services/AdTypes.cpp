/*
 * Registers the ad components by type, then binds two button actions of the local ad view by name.
 * The types cover the game's own manager and networks as well as the platform's local ad service
 * and its view, which those networks rely on.
 */
#include "services/AdTypes.h"

#include "platform/core/ActionRegistry.h"
#include "platform/core/TypeRegistry.h"
#include "platform/services/LocalAdService.h"
#include "platform/services/LocalAdView.h"
#include "services/AdManager.h"
#include "services/BaseAdNetwork.h"
#include "services/FbAudienceAdNetwork.h"
#include "services/GoogleMobileAdNetwork.h"

void RegisterAdTypes() {
    using platform::TypeRegistry;
    TypeRegistry::Register<AdManager>();
    TypeRegistry::Register<BaseAdNetwork>();
    TypeRegistry::Register<GoogleMobileAdNetwork>();
    TypeRegistry::Register<FbAudienceAdNetwork>();
    TypeRegistry::Register<platform::LocalAdService>();
    TypeRegistry::Register<platform::LocalAdView>();

    using platform::ActionRegistry;
    // The action is found by this text and not by the C++ name, so renaming the method leaves the
    // string as it is, while changing the string breaks whatever refers to it.
    ActionRegistry::Register<platform::LocalAdView>("OnCloseButtonClick",
                                                    &platform::LocalAdView::OnCloseButtonClick);
    ActionRegistry::Register<platform::LocalAdView>("OnAdClick", &platform::LocalAdView::OnAdClick);
}
