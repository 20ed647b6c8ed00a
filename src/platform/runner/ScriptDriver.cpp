/*
 * Plays script commands inside the frame loop, as many in one frame as can complete. EarlyUpdate
 * releases the keys tapped last frame, then RunCommands walks commands_ from next_: Begin starts a
 * command's clocks once, and Execute runs it again in later frames until it returns true. A
 * failing command throws, and EarlyUpdate keeps the error in failure_, after which the script
 * stays where it is. Key, text, stick and pointer commands write to shared input state, while
 * click and call find an object in the world and act on it directly.
 */
#include "platform/runner/ScriptDriver.h"

#include <sstream>

#include "platform/core/ActionRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/ClickTarget.h"
#include "platform/input/Input.h"
#include "platform/input/InputState.h"
#include "platform/input/Keyboard.h"
#include "platform/input/TestInputState.h"
#include "platform/runner/ObjectFinder.h"
#include "platform/runner/ScriptDump.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiScreen.h"

namespace platform {
namespace {

// Floating-point sums of frame steps land a hair short of a whole number of seconds.
constexpr double kTimeEpsilon = 1e-9;

double Now() {
    return Time::unscaledTimeExact;
}

std::string Quote(const std::string& s) {
    return "'" + s + "'";
}

// Finger sources of their own, so the script's fingers never meet a real touch screen's.
constexpr std::int64_t kScriptFingerSource = -(std::int64_t{1} << 40);

// Canvas units (origin bottom-left, y up) to screen pixels, by the topmost canvas's scale.
Vector2 CanvasPointToScreen(const World& world, Vector2 point) {
    const std::vector<Canvas*> canvases = Canvas::Ordered(&world);
    if (!canvases.empty()) return canvases.back()->rootCanvas()->CanvasToScreen(point);
    // With no canvas one unit is one pixel and y is turned over: on a screen 1080 high, y = 100
    // becomes 980.
    return {point.x, UiScreen::Size().y - point.y};
}

}  // namespace

ScriptDriver::ScriptDriver(World& world, std::vector<ScriptCommand> commands, ScreenshotHook screenshot)
    : world_(world), commands_(std::move(commands)), screenshot_(std::move(screenshot)) {}

void ScriptDriver::EarlyUpdate() {
    // Comes before the stopped() check, so a key tapped by the script's last command is still let
    // go in the next frame.
    ReleasePendingKeys();
    if (stopped()) return;
    try {
        RunCommands();
    } catch (const ScriptError& e) {
        failure_ = e;
    } catch (const std::exception& e) {
        // next_ moves on after Execute has returned true, so here it still points at the command
        // that threw, and its line is the right one to report.
        failure_ = ScriptError(commands_[next_].line, e.what());
    }
}

void ScriptDriver::RunCommands() {
    while (!finished() && !quit_) {
        const ScriptCommand& c = commands_[next_];
        // begun_ keeps a waiting command from starting again each frame, which would push its
        // deadline forward forever.
        if (!begun_) Begin(c);
        begun_ = true;
        if (!Execute(c)) return;
        ++next_;
        begun_ = false;
    }
}

// Sets both clocks for any kind of command; those that do not wait ignore them. With frames = 3
// begun in frame 10, untilFrame_ is 13 and the wait ends in frame 13. Zero seconds or zero frames
// complete in the same frame.
void ScriptDriver::Begin(const ScriptCommand& c) {
    deadline_ = Now() + c.seconds;
    untilFrame_ = Time::frameCount + c.frames;
}

bool ScriptDriver::Execute(const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    switch (c.kind) {
        case Kind::Wait:
            // Ten steps of 0.1 counted from 0 add up to 0.9999999999999999. Without the epsilon a
            // wait of 1 second would take one frame more.
            return Now() + kTimeEpsilon >= deadline_;
        case Kind::WaitFrames:
            return Time::frameCount >= untilFrame_;
        case Kind::WaitUntil:
            // Tested before the deadline, so a state reached in the very frame of the timeout
            // still counts as success.
            if (WaitUntilHolds(c)) return true;
            if (Now() + kTimeEpsilon >= deadline_) {
                std::ostringstream reason;
                reason << "timed out after " << c.seconds << " s waiting for ";
                for (std::size_t i = 0; i < c.paths.size(); ++i)
                    reason << (i ? " or " : "") << Quote(c.paths[i]);
                reason << " to be " << (c.active ? "active" : "inactive");
                throw ScriptError(c.line, reason.str());
            }
            return false;
        case Kind::Click:
            Click(c);
            return true;
        case Kind::Call:
            Call(c);
            return true;
        case Kind::Key:
            Keyboard::Press(c.key);
            // Held for the rest of this frame and released by the next EarlyUpdate. KeyDown below
            // does not join this list, so its key stays down until a KeyUp.
            keysToRelease_.push_back(c.key);
            return true;
        case Kind::KeyDown:
            Keyboard::Press(c.key);
            return true;
        case Kind::KeyUp:
            Keyboard::Release(c.key);
            return true;
        case Kind::Type:
            if (!Input::State().textInputActive())
                throw ScriptError(c.line, "nothing takes typed text (click a text box first)");
            Input::State().AddText(c.text);
            return true;
        case Kind::Move:
            TestInputState::move = c.vector;
            return true;
        case Kind::Aim:
            TestInputState::aim = c.vector;
            return true;
        case Kind::Pointer:
            Pointer(c);
            return true;
        case Kind::Dump:
            Dump(c);
            return true;
        case Kind::Screenshot:
            if (!screenshot_)
                throw ScriptError(c.line, "screenshot needs the window mode (this run is --headless)");
            screenshot_(c.file);
            return true;
        case Kind::Quit:
            // RunCommands checks quit_ before the next command, so whatever follows in the script
            // is not run.
            quit_ = true;
            return true;
    }
    return true;
}

// The paths are alternatives, tried in order, and the first one in the wanted state ends the wait.
// A path that finds no object is neither active nor inactive: waiting for it to become inactive
// goes on until the timeout. An ambiguous path is an error at once, since waiting would not tell
// which object was meant.
bool ScriptDriver::WaitUntilHolds(const ScriptCommand& c) const {
    for (const std::string& path : c.paths) {
        const ObjectFinder::Match match = ObjectFinder::Find(world_, path);
        if (match.count > 1) throw ScriptError(c.line, ObjectFinder::Problem(path, match));
        if (match.object && match.object->activeInHierarchy() == c.active) return true;
    }
    return false;
}

// Calls the target itself instead of placing a pointer over it, so the object's active state and
// the target's readiness have to be checked here. Each refusal has its own message.
void ScriptDriver::Click(const ScriptCommand& c) {
    const ObjectFinder::Match match = ObjectFinder::Find(world_, c.path, true);
    if (!match.object) throw ScriptError(c.line, ObjectFinder::Problem(c.path, match, true));
    GameObject& go = *match.object;
    if (!go.activeInHierarchy()) throw ScriptError(c.line, Quote(c.path) + " is inactive");
    auto* target = go.GetComponent<ClickTarget>();
    if (!target) throw ScriptError(c.line, Quote(c.path) + " has nothing to click");
    if (!target->IsInteractable()) throw ScriptError(c.line, Quote(c.path) + " is not interactable");
    target->OnScriptClick();
}

void ScriptDriver::Call(const ScriptCommand& c) {
    const ObjectFinder::Match match = ObjectFinder::Find(world_, c.path, true);
    if (!match.object) throw ScriptError(c.line, ObjectFinder::Problem(c.path, match, true));
    // Asked first so that an unknown action name is told apart from an object lacking the needed
    // component, which is what a false Invoke is reported as. It also means TargetType has a name
    // to give in that second message.
    if (!ActionRegistry::TargetType(c.method))
        throw ScriptError(c.line, Quote(c.method) + " is not a known action");
    if (!ActionRegistry::Invoke(c.method, *match.object))
        throw ScriptError(c.line, Quote(c.path) + " has no " + ActionRegistry::TargetType(c.method));
}

void ScriptDriver::Dump(const ScriptCommand& c) {
    const GameObject* object = nullptr;
    // An empty path means no object was asked for. A path that is given must resolve, or the dump
    // fails without writing a file.
    if (!c.path.empty()) {
        const ObjectFinder::Match match = ObjectFinder::Find(world_, c.path);
        if (!match.object) throw ScriptError(c.line, ObjectFinder::Problem(c.path, match));
        object = match.object;
    }
    const std::vector<std::string> views = activeViews ? activeViews() : std::vector<std::string>{};
    ScriptDump::Write(c.file, ScriptDump::Text(views, object));
}

void ScriptDriver::Pointer(const ScriptCommand& c) {
    using Action = ScriptCommand::PointerAction;
    PointerSet& pointers = Input::State().pointers;
    // Each finger gets an id of its own below the base: finger 0 is -1099511627776 and finger 3 is
    // -1099511627779.
    const std::int64_t source = kScriptFingerSource - c.finger;
    const Vector2 at = CanvasPointToScreen(world_, c.vector);
    // Press needs a finger that is up; drag and release need one that is down. fingersDown_ is the
    // record both checks rely on, so it must change together with the FingerDown and FingerUp
    // calls.
    const bool held = fingersDown_.count(c.finger) > 0;
    const std::string finger = "finger " + std::to_string(c.finger);
    if (c.pointerAction == Action::Press) {
        if (held) throw ScriptError(c.line, finger + " is already down");
        fingersDown_.insert(c.finger);
        pointers.FingerDown(source, at);
        return;
    }
    if (!held) throw ScriptError(c.line, finger + " is not down (press it first with \"down\": true)");
    if (c.pointerAction == Action::Drag) {
        pointers.FingerMoved(source, at);
        return;
    }
    fingersDown_.erase(c.finger);
    pointers.FingerUp(source, at);
}

void ScriptDriver::ReleasePendingKeys() {
    for (int key : keysToRelease_) Keyboard::Release(key);
    // Without this a later frame would release the key again, even while a keyDown is holding it.
    keysToRelease_.clear();
}

}  // namespace platform
