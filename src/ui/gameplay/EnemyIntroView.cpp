#include "ui/gameplay/EnemyIntroView.h"

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void EnemyIntroView::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
    v("listEnemyData", listEnemyData);
    v("imageEnemy", imageEnemy);
    v("textEnemyName", textEnemyName);
    v("textEnemyDescription", textEnemyDescription);
}

void EnemyIntroView::ShowView(BehaviourAllClassEnemyType allClassEnemyType) {
    auto it = std::find_if(listEnemyData.begin(), listEnemyData.end(), [&](const EnemyIntroDetailsData& d) {
        return d.allClassEnemyType == allClassEnemyType;
    });
    if (it == listEnemyData.end()) return;
    if (imageEnemy) {
        imageEnemy->SetSprite(nullptr);
        imageEnemy->sprite = it->spriteEnemy;
    }
    if (textEnemyName) textEnemyName->text = it->enemyName;
    if (textEnemyDescription) textEnemyDescription->text = it->details;
    // A view still playing its way out would finish hiding after this Show and leave the game
    // frozen with nothing to close: start it afresh instead.
    if (IsActive()) gameObject()->SetActive(false);
    Show();
    freeze_.Hold();
}

void EnemyIntroView::Hide() {
    BaseView::Hide();
    freeze_.Release();
}
