// Crates in the real binary: the autoplay bot wins a level with crates standing in it, and a crate
// shot open by the script driver drops an item whose reward the store shows (coins at once, the
// other items after the next save).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <set>
#include <string>

#include "e2e/LevelRun.h"

namespace zintra_test {
namespace {

constexpr int kZone = 0;
constexpr int kLevel = 2;        // the first zone's third level: a crate close to the player's start
constexpr float kWalkSpeed = 6;  // the character's running speed, units a second
constexpr float kShotDistance = 6;

struct Layout {
    float px, pz, cx, cz;  // the player's start and the nearest crate
};

Layout ReadLayout() {
    std::ifstream in(std::string(ZINTRA_SOURCE_ASSETS) + "/templates/levels/Zone_1/Level_03.json");
    const auto level = nlohmann::json::parse(in);
    Layout at{};
    float best = 1e9f;
    for (const auto& child : level.at("children")) {
        if (child.at("name") == "PlayerSpawnPlace") {
            at.px = child.at("position")[0];
            at.pz = child.at("position")[2];
        }
    }
    for (const auto& child : level.at("children"))
        if (child.at("name") == "Crates")
            for (const auto& crate : child.at("children")) {
                const float x = crate.at("position")[0], z = crate.at("position")[2];
                const float d = std::hypot(x - at.px, z - at.pz);
                if (d < best && crate.at("template") == "templates/props/Crate.json") {
                    best = d;
                    at.cx = x;
                    at.cz = z;
                }
            }
    return at;
}

std::string Line(const nlohmann::json& command) {
    return command.dump() + "\n";
}

// Walks toward the crate, shoots it open, reads the dropped item, walks over it and goes home
// (the save that takes the other items to the store).
std::string ShotScript(const Layout& at, float delay) {
    const float dx = at.cx - at.px, dz = at.cz - at.pz;
    const float d = std::hypot(dx, dz);
    const nlohmann::json toward = {dx / d, dz / d};
    std::string s = kToFirstLevel;
    s += Line({{"click", "LevelItem_1_3"}}) + kUntilPlaying + Line({{"wait", delay}});
    s += Line({{"move", toward}}) + Line({{"wait", std::max(0.0f, (d - kShotDistance) / kWalkSpeed)}});
    s += Line({{"move", {0, 0}}}) + Line({{"aim", toward}}) + Line({{"wait", 0.6}}) + Line({{"aim", {0, 0}}});
    s += Line({{"waitUntil", "CrateDroppedItem/Sprite"}, {"timeout", 3}});
    s += Line({{"dump", "shot.json"}}) + Line({{"dump", "item.json"}, {"object", "CrateDroppedItem/Sprite"}});
    s += Line({{"dump", "text.json"}, {"object", "CrateDroppedItem/Text"}});
    s += Line({{"move", toward}}) + Line({{"wait", (kShotDistance + 0.5) / kWalkSpeed}}) +
         Line({{"move", {0, 0}}});
    s += Line({{"wait", 0.5}}) + Line({{"dump", "picked.json"}});
    s += Line({{"click", "Canvas/GameplayView/PauseButton"}});
    s += Line({{"waitUntil", "GlobalCanvas/GamePauseView/Panel/HomeButton"}, {"timeout", 5}}) +
         Line({{"wait", 0.5}});
    s += Line({{"click", "GlobalCanvas/GamePauseView/Panel/HomeButton"}});
    s += Line({{"waitUntil", "StartButton"}, {"timeout", 10}}) + Line({{"dump", "state.json"}}) +
         Line({{"quit", true}});
    return s;
}

std::string Field(const nlohmann::json& dump, const std::string& type, const std::string& field) {
    for (const auto& component : dump.at("object").at("components"))
        if (component.at("type") == type) return component.at("fields").at(field).get<std::string>();
    return "";
}

nlohmann::json Load(const TempDir& dir, const std::string& name) {
    return nlohmann::json::parse(ReadWhole(dir.path() / name));
}

int Extra(const nlohmann::json& record, int type) {
    for (const auto& extra : record.at("extraWeapons"))
        if (extra.at("type") == type) return extra.at("count");
    return -1;
}

TEST(CrateDropFlow, TheBotWinsALevelWithItsCratesStanding) {
    TempDir dir;
    PrepareStore(dir, kZone, kLevel);
    const std::string script =
        std::string(kToFirstLevel) + Line({{"click", "LevelItem_1_3"}}) + kUntilPlaying +
        Line({{"waitUntil", "Canvas/LevelCompleteView/Panel/NextButton"}, {"timeout", 240}}) +
        Line({{"dump", "state.json"}}) + Line({{"quit", true}});
    const auto dump = Play(dir, script, {"--autoplay"});
    EXPECT_EQ(Record(dump).at("level"), kLevel + 1) << "won and moved on";
}

// The random draws decide the crate's item: the runs wait a little longer each before the shot (the
// enemies draw from the same seeded generator meanwhile) until coins have come up once, and every
// item on the way must have reached the store.
TEST(CrateDropFlow, AShotCrateDropsAnItemWhoseRewardIsStored) {
    const Layout at = ReadLayout();
    std::set<std::string> seen;
    for (int attempt = 0; attempt < 20 && !seen.count("coins"); ++attempt) {
        TempDir dir;
        PrepareStore(dir, kZone, kLevel);
        Play(dir, ShotScript(at, 1.0f + 0.35f * static_cast<float>(attempt)));
        const std::string sprite = Field(Load(dir, "item.json"), "SpriteRenderer", "sprite");
        const std::string text = Field(Load(dir, "text.json"), "TextMesh", "text");
        ASSERT_EQ(text.rfind('+', 0), 0u) << text;
        const int count = std::stoi(text.substr(1));
        const auto shot = Load(dir, "shot.json");
        const auto before = Record(shot);
        const auto pickedDump = Load(dir, "picked.json");
        const auto picked = Record(pickedDump);
        const auto home = Load(dir, "state.json");
        const auto after = Record(home);
        const std::string kind = sprite.substr(sprite.rfind('/') + 1, sprite.size() - sprite.rfind('/') - 5);
        seen.insert(kind);
        SCOPED_TRACE("attempt " + std::to_string(attempt) + ": " + kind + " " + text);
        if (kind == "coins") {
            EXPECT_GE(count, 5);
            EXPECT_LE(count, 9);
            EXPECT_EQ(picked.at("coin").get<int>(), before.at("coin").get<int>() + count) << "saved at once";
        } else if (kind == "energy") {
            // The level's start took a point, so there is room for this one whatever the count.
            EXPECT_EQ(pickedDump.at("prefs").at("num_lives").get<int>(),
                      shot.at("prefs").at("num_lives").get<int>() + 1);
        } else {
            const int type = kind == "healthkit" ? 2 : kind == "grenade" ? 0 : 1;
            EXPECT_EQ(Extra(after, type), Extra(before, type) + count) << "stored with the next save";
        }
    }
    EXPECT_TRUE(seen.count("coins")) << "no seed dropped coins";
}

}  // namespace
}  // namespace zintra_test
