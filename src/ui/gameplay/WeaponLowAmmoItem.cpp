/*
 * Fills one row with a sprite name and a count; a missing image or text reference skips only that
 * part, and the row is switched on either way.
 */
#include "ui/gameplay/WeaponLowAmmoItem.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void WeaponLowAmmoItem::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("imageGun", imageGun);
    v("textAmmoCount", textAmmoCount);
}

void WeaponLowAmmoItem::SetDetails(const std::string& sprite, int count) {
    if (imageGun) imageGun->sprite = sprite;
    if (textAmmoCount) textAmmoCount->text = std::to_string(count);
    gameObject()->SetActive(true);
}
