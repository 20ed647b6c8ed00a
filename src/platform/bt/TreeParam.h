#pragma once
// A task field that holds its own value or is bound to a tree variable by name. In a tree asset:
//   "range": 12            the field's own value
//   "range": {"var": "r"}  reads and writes the tree variable "r" (declared with the same type)
#include <string>
#include <type_traits>

#include "platform/bt/TreeVariables.h"
#include "platform/core/FieldVisitor.h"

namespace platform {

// What a tree-aware visitor (the loader, the binder) sees of one parameter.
struct TreeParamAccess {
    TreeVariableType type;
    void* value;  // the field's own value, of the C++ type that `type` names
    std::string& variable;
    TreeVariable*& bound;
};

// Mixed into a FieldVisitor that knows about tree parameters; others see a record of the value and
// the variable's name.
class TreeParamVisitor {
public:
    virtual ~TreeParamVisitor() = default;
    virtual void Param(TreeParamAccess& param) = 0;
};

template <class T> class TreeParam {
public:
    TreeParam() = default;
    TreeParam(const T& value) : value_(value) {}

    const T& Get() const { return bound_ ? bound_->As<T>() : value_; }
    void Set(const T& value) {
        if (bound_)
            bound_->As<T>() = value;
        else
            value_ = value;
    }
    // Empty when the field holds its own value.
    const std::string& variableName() const { return variable_; }

    void Fields(FieldVisitor& v) {
        if (auto* tree = dynamic_cast<TreeParamVisitor*>(&v)) {
            TreeParamAccess access{TreeVariableTypeOf<T>::value, &value_, variable_, bound_};
            tree->Param(access);
            return;
        }
        // The explorer shows (and edits) the value in use, the variable's when bound.
        if constexpr (!std::is_same_v<T, Ref<Object>>) v("value", bound_ ? bound_->As<T>() : value_);
        v("var", variable_);
    }

private:
    T value_{};
    std::string variable_;
    TreeVariable* bound_ = nullptr;  // set per running tree, never copied from an asset's prototype
};

}  // namespace platform
