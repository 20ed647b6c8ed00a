#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

class GameObject;
class World;

// Resolves the object names scripts use: a '/'-separated path from a root object
// ("Canvas/MainView/StartButton"), or a bare name that has to match exactly one object.
class ObjectFinder {
public:
    struct Match {
        GameObject* object = nullptr;  // set only for exactly one match
        std::size_t count = 0;
    };

    // With activeOnly, a bare name counts only objects active in the hierarchy (a path is taken
    // as it is; its activity is the caller's to check).
    static Match Find(const World& world, std::string_view path, bool activeOnly = false);
    // Why `match` is not exactly one object, for a script's error message.
    static std::string Problem(std::string_view path, const Match& match, bool activeOnly = false);
    static bool IsPath(std::string_view path) { return path.find('/') != std::string_view::npos; }
};

}  // namespace platform
