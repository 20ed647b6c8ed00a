#pragma once
// The gameplay scene's list of enemy templates: levels name an enemy by its index here.
#include <vector>

#include "platform/assets/TemplateRef.h"
#include "platform/core/Component.h"

class EnemyManager : public platform::Component {
    ZINTRA_COMPONENT(EnemyManager)
public:
    static EnemyManager* _instance;
    std::vector<platform::TemplateRef> listEnemyPrefeb;
    std::vector<platform::TemplateRef> listEnemyPrefebTraining;

    // One of the shooting range's templates, uniformly; null when there are none.
    const platform::TemplateRef* GetRandomTrainingEnemy() const;

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
};
