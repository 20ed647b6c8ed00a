#pragma once
// Game managers built in a test world the way their scenes hold them.
#include <string>

class DataManager;
class MessagePopupView;

namespace platform {
class Text;
class World;
}  // namespace platform

namespace zintra_test {

// A data manager over the given tables (an empty path leaves that table unset), woken so its
// record is loaded or made.
DataManager* MakeDataManager(platform::World& world, const std::string& gameData = "config/GameData.json",
                             const std::string& levelData = "");

// The global message popup under a GlobalUIManager; `label` receives the popup's text widget.
MessagePopupView* MakeMessagePopup(platform::World& world, platform::Text** label = nullptr);

}  // namespace zintra_test
