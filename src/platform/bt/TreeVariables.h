#pragma once
#include <deque>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace platform {

enum class TreeVariableType { Bool = 0, Int = 1, Float = 2, Vector = 3, Object = 4 };

const char* TreeVariableTypeName(TreeVariableType type);

// One named value shared by a tree's tasks and the components around it.
struct TreeVariable {
    std::string name;
    TreeVariableType type = TreeVariableType::Bool;
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0;
    Vector3 vectorValue{0};
    Ref<Object> objectValue;

    template <class T> T& As();
    template <class T> const T& As() const { return const_cast<TreeVariable*>(this)->As<T>(); }
};

// The variable type that holds values of type T.
template <class T> struct TreeVariableTypeOf;
template <> struct TreeVariableTypeOf<bool> {
    static constexpr TreeVariableType value = TreeVariableType::Bool;
};
template <> struct TreeVariableTypeOf<int> {
    static constexpr TreeVariableType value = TreeVariableType::Int;
};
template <> struct TreeVariableTypeOf<float> {
    static constexpr TreeVariableType value = TreeVariableType::Float;
};
template <> struct TreeVariableTypeOf<Vector3> {
    static constexpr TreeVariableType value = TreeVariableType::Vector;
};
template <> struct TreeVariableTypeOf<Ref<Object>> {
    static constexpr TreeVariableType value = TreeVariableType::Object;
};

template <class T> T& TreeVariable::As() {
    if constexpr (std::is_same_v<T, bool>)
        return boolValue;
    else if constexpr (std::is_same_v<T, int>)
        return intValue;
    else if constexpr (std::is_same_v<T, float>)
        return floatValue;
    else if constexpr (std::is_same_v<T, Vector3>)
        return vectorValue;
    else
        return objectValue;
}

// A tree's variables by name. Kept in a deque so that a task field bound to a variable keeps
// pointing at it while components add more.
class TreeVariables {
public:
    TreeVariable* Find(std::string_view name);
    const TreeVariable* Find(std::string_view name) const;
    // Adds the variable with its default, or keeps the one already there when it has the same type
    // (a component may write a value before the tree's asset is loaded). False on a type clash,
    // after which the variable has the new type and default.
    bool Declare(const TreeVariable& variable);

    // False (and the value unchanged) when there is no such variable or it has another type.
    template <class T> bool Get(std::string_view name, T& out) const;
    // Writes the variable, creating it when there is none; false when it exists with another type.
    template <class T> bool Set(std::string_view name, const T& value);
    // An object variable from a plain pointer to a game object or component.
    template <class T, class = std::enable_if_t<std::is_base_of_v<Object, T>>>
    bool Set(std::string_view name, T* object) {
        return Set(name, Ref<Object>(object));
    }

    const std::deque<TreeVariable>& all() const { return variables_; }
    std::deque<TreeVariable>& all() { return variables_; }

private:
    std::deque<TreeVariable> variables_;
};

template <class T> bool TreeVariables::Get(std::string_view name, T& out) const {
    const TreeVariable* v = Find(name);
    if (!v || v->type != TreeVariableTypeOf<T>::value) return false;
    out = v->As<T>();
    return true;
}

template <class T> bool TreeVariables::Set(std::string_view name, const T& value) {
    TreeVariable* v = Find(name);
    if (!v) {
        v = &variables_.emplace_back();
        v->name = std::string(name);
        v->type = TreeVariableTypeOf<T>::value;
    }
    if (v->type != TreeVariableTypeOf<T>::value) return false;
    v->As<T>() = value;
    return true;
}

}  // namespace platform
