/*
 * Keeps one record per key code in a single shared map and answers edge queries by comparing
 * stored frame stamps with Time::frameCount. Press and Release change a record only when the held
 * state flips; the name overloads resolve to a code, then take the same path.
 */
#include "platform/input/Keyboard.h"

#include <SDL2/SDL_keyboard.h>

#include <string>
#include <unordered_map>

#include "platform/core/Time.h"

namespace platform {
namespace {

// Must stay a value Time::frameCount does not take, or untouched keys would read as just pressed.
constexpr std::int64_t kNever = -1;

struct KeyState {
    bool held = false;
    std::int64_t downFrame = kNever;
    std::int64_t upFrame = kNever;
};

std::unordered_map<int, KeyState>& Keys() {
    static std::unordered_map<int, KeyState> keys;
    return keys;
}

// Looks up without inserting, so polling a key that was never pressed does not grow the map.
const KeyState* Find(int key) {
    auto it = Keys().find(key);
    return it == Keys().end() ? nullptr : &it->second;
}

}  // namespace

std::optional<int> Keyboard::KeyFromName(std::string_view name) {
    // The copy supplies the terminating null that a string_view does not guarantee.
    const SDL_Keycode key = SDL_GetKeyFromName(std::string(name).c_str());
    if (key == SDLK_UNKNOWN) return std::nullopt;
    return static_cast<int>(key);
}

std::string Keyboard::NameOf(int key) {
    return SDL_GetKeyName(static_cast<SDL_Keycode>(key));
}

std::optional<int> Keyboard::AnyKeyDown() {
    std::optional<int> found;
    for (const auto& [key, state] : Keys())
        if (state.downFrame == Time::frameCount && (!found || key < *found)) found = key;
    return found;
}

void Keyboard::Press(int key) {
    KeyState& state = Keys()[key];
    if (state.held) return;  // auto-repeat is not a new press
    state.held = true;
    state.downFrame = Time::frameCount;
}

void Keyboard::Release(int key) {
    KeyState& state = Keys()[key];
    if (!state.held) return;
    state.held = false;
    state.upFrame = Time::frameCount;
}

void Keyboard::ReleaseAll() {
    for (auto& [key, state] : Keys())
        if (state.held) Release(key);
}

void Keyboard::Reset() {
    // Drops held keys without an up stamp, so GetKeyUp does not report them.
    Keys().clear();
}

bool Keyboard::GetKey(int key) {
    const KeyState* s = Find(key);
    return s && s->held;
}

bool Keyboard::GetKeyDown(int key) {
    const KeyState* s = Find(key);
    // Ignores held: pressed and released within frame 10, a key reads down and up in that frame,
    // yet GetKey is false.
    return s && s->downFrame == Time::frameCount;
}

bool Keyboard::GetKeyUp(int key) {
    const KeyState* s = Find(key);
    return s && s->upFrame == Time::frameCount;
}

bool Keyboard::GetKey(std::string_view name) {
    auto key = KeyFromName(name);
    return key && GetKey(*key);
}

bool Keyboard::GetKeyDown(std::string_view name) {
    auto key = KeyFromName(name);
    return key && GetKeyDown(*key);
}

bool Keyboard::GetKeyUp(std::string_view name) {
    auto key = KeyFromName(name);
    return key && GetKeyUp(*key);
}

}  // namespace platform
