#pragma once
#include <vector>

#include "core/GameEnums.h"
#include "platform/Fwd.h"
#include "platform/core/Ref.h"
#include "ui/gameplay/EnemyIntroDetailsData.h"
#include "ui/gameplay/TimeFreeze.h"
#include "ui/views/BaseView.h"

// Introduces an enemy kind the first time it is seen; the game stands still until it is closed
// (its close button calls Hide through its configured onClick).
class EnemyIntroView : public BaseView {
    ZINTRA_COMPONENT(EnemyIntroView)
public:
    std::vector<EnemyIntroDetailsData> listEnemyData;
    platform::Ref<platform::Image> imageEnemy;
    platform::Ref<platform::Text> textEnemyName;
    platform::Ref<platform::Text> textEnemyDescription;

    void Fields(platform::FieldVisitor& v) override;

    void ShowView(BehaviourAllClassEnemyType allClassEnemyType);
    void Hide() override;

private:
    TimeFreeze freeze_;
};
