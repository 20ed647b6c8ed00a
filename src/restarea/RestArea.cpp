/*
 * Sets the scene up in Start: hides the top bar and the aim stick, creates the player at the spawn
 * point, has the camera follow it, and fills a random share of the chairs with guests. Awake
 * claims the static Instance, through which triggers and interactions reach _player and the
 * chairs, and OnDestroy gives it up. _player stays null if the player could not be created, so its
 * users test it first.
 */
#include "restarea/RestArea.h"

#include <chrono>
#include <cmath>

#include "core/Utility.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SingletonInstance.h"
#include "platform/core/Transform.h"
#include "platform/core/WallClock.h"
#include "platform/physics/Collider.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Joystick.h"
#include "player/CameraManager.h"
#include "player/Player.h"
#include "restarea/BarInteraction.h"
#include "restarea/ChairInteraction.h"
#include "restarea/RestAreaChair.h"
#include "restarea/RestAreaNPC.h"
#include "restarea/TrainingInteraction.h"
#include "session/GameManager.h"
#include "ui/gameplay/GameplayView.h"
#include "ui/menus/TopbarView.h"
#include "ui/views/GameplayUIManager.h"
#include "ui/views/GlobalUIManager.h"

RestArea* RestArea::Instance = nullptr;

void RestArea::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("transformPlayerSwawn", transformPlayerSwawn);
    v("colliderBoundVolume", colliderBoundVolume);
    v("chairs", chairs);
    v("prefebRestAreaNpcs", prefebRestAreaNpcs);
    v("barInteraction", barInteraction);
    v("trainingInteraction", trainingInteraction);
    v("chairInteraction", chairInteraction);
}

void RestArea::Awake() {
    platform::ClaimInstance(Instance, this);
    if (!GameManager::IsRestAreaVisit()) GameManager::SetIsRestAreaVisit(true);
}

void RestArea::OnDestroy() {
    platform::ReleaseInstance(Instance, this);
}

void RestArea::Start() {
    // The menu's top bar comes along from the menu; the food menu brings it back while open.
    if (auto* topbar = GlobalUIManager::Find<TopbarView>()) topbar->Hide();
    if (auto* hud = GameplayUIManager::Find<GameplayView>()) {
        hud->Show();
        if (hud->aimJoyStick) hud->aimJoyStick->Hide();
    }
    // A failure in here is logged and ends only the player's part of the setup; the guests are
    // seated all the same.
    CreatePlayer();
    SeatGuests();
}

void RestArea::CreatePlayer() {
    const GameManager* game = GameManager::_instance;
    if (!game || !game->prefebPlayer) {
        platform::Log::Error("RestArea : no player template to create the character from");
        return;
    }
    const platform::Vector3 at =
        transformPlayerSwawn ? transformPlayerSwawn->position() : platform::Vector3(0, 0, 0);
    platform::GameObject* body =
        platform::Instantiate(*game->prefebPlayer, at, platform::Quaternion(1, 0, 0, 0));
    _player = body ? body->GetComponent<Player>() : nullptr;
    if (!_player) {
        platform::Log::Error("RestArea : the player template has no Player");
        return;
    }
    _player->Init(true);
    StartRoutine(HideWeaponsSoon());
    if (CameraManager::_instance) {
        CameraManager::_instance->SetCameraFollowTranform(_player->transform());
        if (colliderBoundVolume) CameraManager::_instance->SetCameraBoundVolume(colliderBoundVolume.get());
    }
}

platform::Routine RestArea::HideWeaponsSoon() {
    // The weapons settle in their first two frames; put away before, they would show again.
    co_await platform::NextFrame{};
    co_await platform::NextFrame{};
    // Two frames have passed since the routine began, so the player is tested again before use.
    if (_player) _player->LeaveAllWeapon();
}

bool RestArea::IsSunday() {
    const platform::CivilTime now = platform::WallClock::ToLocal(platform::WallClock::LocalNow());
    // The weekday is worked out from the local calendar date alone, so no time zone shift can move
    // it to a neighbouring day.
    const std::chrono::year_month_day date{std::chrono::year(now.year), std::chrono::month(now.month),
                                           std::chrono::day(now.day)};
    return std::chrono::weekday(std::chrono::sys_days(date)) == std::chrono::Sunday;
}

int RestArea::DrawGuestPercent() {
    // The integer Range leaves out its upper bound, which the index draw in SeatGuests relies on
    // too, so the highest shares are 79 and 49.
    return IsSunday() ? platform::Random::Range(60, 80) : platform::Random::Range(30, 50);
}

// On a Sunday with a share of 75, 6 chairs give 4.5 and so 4 guests, while 10 chairs give 7.5 and
// so 8.
int RestArea::GuestCount(int chairCount, int percent) {
    // nearbyint rounds halves to even under the default rounding mode.
    return static_cast<int>(std::nearbyint(percent / 100.0 * chairCount));
}

void RestArea::SeatGuests() {
    if (prefebRestAreaNpcs.empty()) return;
    // A share of at most 79 % never rounds to more than the number of chairs (one chair gives
    // 0.79, so 1), which keeps chairs[i] below in range.
    const int count = GuestCount(static_cast<int>(chairs.size()), DrawGuestPercent());
    // Taking the first `count` entries of a shuffled list gives random chairs without repeats, so
    // no chair gets two guests. The member list itself is reordered, so nothing may depend on the
    // order of its entries.
    Utility::Shuffle(chairs);
    for (int i = 0; i < count; ++i) {
        // An empty entry still uses up its turn, so fewer than `count` guests may be seated.
        if (!chairs[i]) continue;
        const int pick = platform::Random::Range(0, static_cast<int>(prefebRestAreaNpcs.size()));
        platform::GameObject* guest = platform::Instantiate(prefebRestAreaNpcs[pick]);
        if (auto* npc = guest ? guest->GetComponent<RestAreaNPC>() : nullptr)
            npc->SitOnChair(chairs[i].get());
    }
}

void RestArea::LeaveRestArea() {
    if (GameManager::_instance) GameManager::_instance->LoadMainScene();
}
