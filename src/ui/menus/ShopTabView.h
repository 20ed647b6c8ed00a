#pragma once
// The shop's coin-pack tab: a panel holding one IAPItemView per pack; the rows do the work.
#include "ui/views/BaseView.h"

class ShopTabView : public BaseView {
    ZINTRA_COMPONENT(ShopTabView)
};
