/*
 * Checks the list that turns mouse and finger events into pointers with small ids. The mouse is
 * -1, and a finger gets the lowest id not in the list, whatever number its device uses. Tests send
 * events straight to the set and call BeginFrame as the frame boundary, which clears edges and
 * deltas and drops fingers lifted in the frame before.
 */
#include <gtest/gtest.h>

#include "platform/input/PointerSet.h"

using namespace platform;

namespace {

// Sets of pointer ids in list order, for readable expectations.
std::vector<int> Ids(const PointerSet& set) {
    std::vector<int> ids;
    for (const Pointer& p : set.pointers()) ids.push_back(p.id);
    return ids;
}

// The result points into the set's own list, so a later event or BeginFrame may leave it dangling.
// Look the pointer up again after such a call.
const Pointer* Find(const PointerSet& set, int id) {
    for (const Pointer& p : set.pointers())
        if (p.id == id) return &p;
    return nullptr;
}

}  // namespace

TEST(PointerSetTest, MouseIsMinusOneAndFingersCountFromZero) {
    PointerSet set;
    EXPECT_TRUE(set.pointers().empty());  // no device has spoken yet
    set.MouseMoved({10, 10});
    // The device ids 7001 and 42 show that order of arrival decides the pointer id, not the
    // device's number.
    set.FingerDown(7001, {100, 100});
    set.FingerDown(42, {200, 100});
    EXPECT_EQ(Ids(set), (std::vector<int>{-1, 0, 1}));
    EXPECT_EQ(set.touchCount(), 2);
}

TEST(PointerSetTest, ALiftedFingerStaysForItsFrameAndFreesItsId) {
    PointerSet set;
    set.FingerDown(5, {0, 0});
    set.FingerDown(6, {0, 0});
    set.BeginFrame();
    // A lift brings its own position, which must replace the earlier (0, 0).
    set.FingerUp(5, {3, 4});
    const Pointer* lifted = Find(set, 0);
    ASSERT_NE(lifted, nullptr);
    EXPECT_TRUE(lifted->releasedThisFrame);
    EXPECT_FALSE(lifted->down);
    EXPECT_EQ(lifted->position, Vector2(3, 4));

    set.FingerDown(9, {1, 1});  // same frame: id 0 is still listed, so the new finger takes 2
    EXPECT_EQ(Ids(set), (std::vector<int>{0, 1, 2}));
    set.BeginFrame();
    EXPECT_EQ(Ids(set), (std::vector<int>{1, 2}));
    set.FingerDown(10, {1, 1});
    EXPECT_EQ(Find(set, 0)->pressedThisFrame, true);  // the freed id is reused
}

TEST(PointerSetTest, EdgesAndDeltasLastOneFrame) {
    PointerSet set;
    set.MouseMoved({10, 10});
    set.MouseButton(0, true, {12, 10});
    set.MouseMoved({20, 15});
    const Pointer* mouse = Find(set, -1);
    EXPECT_TRUE(mouse->down);
    EXPECT_TRUE(mouse->pressedThisFrame);
    // The delta covers the whole frame, from (10, 10) to (20, 15). The last move alone would give
    // (8, 5), and the first sighting of the mouse adds nothing.
    EXPECT_EQ(mouse->delta, Vector2(10, 5));
    EXPECT_TRUE(set.MousePressed(0));
    set.BeginFrame();
    mouse = Find(set, -1);
    EXPECT_TRUE(mouse->down);
    EXPECT_FALSE(mouse->pressedThisFrame);
    EXPECT_EQ(mouse->delta, Vector2(0, 0));
    EXPECT_FALSE(set.MousePressed(0));
    EXPECT_TRUE(set.MouseHeld(0));
}

TEST(PointerSetTest, OnlyTheLeftButtonPressesTheMousePointer) {
    PointerSet set;
    set.MouseButton(1, true, {5, 5});
    EXPECT_TRUE(set.MouseHeld(1));
    // The event still puts the mouse into the list, but the pointer counts as down for button 0
    // only.
    EXPECT_FALSE(Find(set, -1)->down);
}

TEST(PointerSetTest, TapWithinOneFrameIsBothPressedAndReleased) {
    PointerSet set;
    set.FingerDown(1, {50, 50});
    set.FingerUp(1, {50, 50});
    // The finger is already up but must stay listed, or a quick tap would be lost to code that
    // looks once per frame.
    const Pointer* p = Find(set, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->pressedThisFrame);
    EXPECT_TRUE(p->releasedThisFrame);
}

TEST(PointerSetTest, ReleaseAllLetsGoOfButtonsAndFingers) {
    PointerSet set;
    set.MouseButton(0, true, {1, 1});
    set.FingerDown(3, {2, 2});
    // Moves past the frame of the presses, so the state checked below comes from ReleaseAll alone.
    set.BeginFrame();
    set.ReleaseAll();
    EXPECT_TRUE(set.MouseReleased(0));
    EXPECT_FALSE(set.MouseHeld(0));
    EXPECT_TRUE(Find(set, 0)->releasedThisFrame);
}
