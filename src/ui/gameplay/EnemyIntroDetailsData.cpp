/*
 * Hands an entry's four fields to a visitor under their own names.
 */
#include "ui/gameplay/EnemyIntroDetailsData.h"

void EnemyIntroDetailsData::Fields(platform::FieldVisitor& v) {
    v("allClassEnemyType", allClassEnemyType);
    v("spriteEnemy", spriteEnemy);
    v("enemyName", enemyName);
    v("details", details);
}
