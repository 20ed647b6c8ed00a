#pragma once
// Reflection of configured fields. Components and records list their fields once:
//   void Fields(FieldVisitor& v) override { Base::Fields(v); v("speed", speed); v("target", target); }
// and the same list serves loading from JSON, dumps, the inspector and instancing.
#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {

class GameObject;
class FieldVisitor;

struct EnumEntry {
    const char* name;
    int value;
};
struct EnumInfo {
    const char* typeName;
    std::span<const EnumEntry> entries;
    const char* NameOf(int value) const;
    bool ValueOf(std::string_view name, int& value) const;
};
// Specialise through ZINTRA_ENUM(Type, {"A", 0}, {"B", 1}) at namespace scope of Type.
template <class E> struct EnumTraits;

// Type-erased access to a list field.
class ListAccess {
public:
    virtual ~ListAccess() = default;
    virtual std::size_t Size() const = 0;
    virtual bool Resize(std::size_t n) = 0;  // false for fixed-size arrays
    virtual void VisitElement(std::size_t i, FieldVisitor& v) = 0;
};

// Type-erased access to a nested record (any type with a Fields(FieldVisitor&) member).
class RecordAccess {
public:
    virtual ~RecordAccess() = default;
    virtual void VisitFields(FieldVisitor& v) = 0;
};

// Type-erased access to a Ref<GameObject> or Ref<SomeComponent> field.
class RefAccess {
public:
    virtual ~RefAccess() = default;
    virtual Object* Get() const = 0;
    // Points the reference at `go` itself or at its first component of the field's type;
    // false when `go` has no such component.
    virtual bool SetFromObject(GameObject* go) = 0;
    virtual void SetObject(Object* o) = 0;  // o must be of the field's type (or null)
    virtual const char* ExpectedType() const = 0;
    virtual std::unique_ptr<RefAccess> Clone() const = 0;  // another handle on the same field
};

// Type-erased access to a reference to an asset: an object template or a configuration record.
class AssetRefAccess {
public:
    virtual ~AssetRefAccess() = default;
    virtual const std::string& Path() const = 0;
    virtual void Load(const std::string& path) = 0;  // throws AssetError when it cannot
    virtual const char* Kind() const = 0;
};

// The access object of any asset reference type with path(), Load(path) and a kind name.
template <class R> class AssetRefAccessFor final : public AssetRefAccess {
public:
    AssetRefAccessFor(R& r, const char* kind) : r_(r), kind_(kind) {}
    const std::string& Path() const override { return r_.path(); }
    void Load(const std::string& path) override { r_.Load(path); }
    const char* Kind() const override { return kind_; }

private:
    R& r_;
    const char* kind_;
};

// clang-format 14 and 16 lay out a one-line requires body differently; kept as written for both.
// clang-format off
template <class T>
concept HasFields = requires(T& t, FieldVisitor& v) { t.Fields(v); };

template <class T>
concept IsAssetRef = requires(T& t) { typename T::IsAssetReference; };
// clang-format on

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Value(const char* name, bool& v) = 0;
    virtual void Value(const char* name, int& v) = 0;
    virtual void Value(const char* name, float& v) = 0;
    virtual void Value(const char* name, double& v) = 0;
    virtual void Value(const char* name, std::string& v) = 0;
    virtual void Value(const char* name, Vector2& v) = 0;
    virtual void Value(const char* name, Vector3& v) = 0;
    virtual void Value(const char* name, Vector4& v) = 0;
    virtual void Value(const char* name, Quaternion& v) = 0;
    virtual void Value(const char* name, Color& v) = 0;
    virtual void Enum(const char* name, int& v, const EnumInfo& info) = 0;
    virtual void List(const char* name, ListAccess& list) = 0;
    virtual void Record(const char* name, RecordAccess& record) = 0;
    virtual void Reference(const char* name, RefAccess& ref) = 0;
    virtual void Asset(const char* name, AssetRefAccess& asset) = 0;

    // The one entry point field lists use: picks the right hook for the field's type.
    template <class T> void operator()(const char* name, T& field);
};

namespace detail {

template <class T> class VectorListAccess final : public ListAccess {
public:
    explicit VectorListAccess(std::vector<T>& v) : v_(v) {}
    std::size_t Size() const override { return v_.size(); }
    bool Resize(std::size_t n) override {
        v_.resize(n);
        return true;
    }
    void VisitElement(std::size_t i, FieldVisitor& v) override { v(nullptr, v_[i]); }

private:
    std::vector<T>& v_;
};

template <class T, std::size_t N> class ArrayListAccess final : public ListAccess {
public:
    explicit ArrayListAccess(std::array<T, N>& a) : a_(a) {}
    std::size_t Size() const override { return N; }
    bool Resize(std::size_t n) override { return n == N; }
    void VisitElement(std::size_t i, FieldVisitor& v) override { v(nullptr, a_[i]); }

private:
    std::array<T, N>& a_;
};

template <class T> class RecordAccessImpl final : public RecordAccess {
public:
    explicit RecordAccessImpl(T& r) : r_(r) {}
    void VisitFields(FieldVisitor& v) override { r_.Fields(v); }

private:
    T& r_;
};

template <class T> class RefAccessImpl final : public RefAccess {
public:
    explicit RefAccessImpl(Ref<T>& r) : r_(r) {}
    Object* Get() const override { return r_.get(); }
    bool SetFromObject(GameObject* go) override;
    void SetObject(Object* o) override { r_ = dynamic_cast<T*>(o); }
    const char* ExpectedType() const override;
    std::unique_ptr<RefAccess> Clone() const override { return std::make_unique<RefAccessImpl>(r_); }

private:
    Ref<T>& r_;
};

template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type {};
template <class T> struct IsArray : std::false_type {};
template <class T, std::size_t N> struct IsArray<std::array<T, N>> : std::true_type {};
template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type {};

}  // namespace detail

template <class T> void FieldVisitor::operator()(const char* name, T& field) {
    if constexpr (std::is_enum_v<T>) {
        int value = static_cast<int>(field);
        Enum(name, value, EnumTraits<T>::Info());
        field = static_cast<T>(value);
    } else if constexpr (detail::IsVector<T>::value) {
        if constexpr (std::is_same_v<T, std::vector<bool>>) {
            static_assert(!sizeof(T), "use std::vector<char> or a record instead of std::vector<bool>");
        } else {
            detail::VectorListAccess<typename T::value_type> access(field);
            List(name, access);
        }
    } else if constexpr (detail::IsArray<T>::value) {
        detail::ArrayListAccess<typename T::value_type, std::tuple_size_v<T>> access(field);
        List(name, access);
    } else if constexpr (detail::IsRef<T>::value) {
        detail::RefAccessImpl<std::remove_pointer_t<decltype(field.get())>> access(field);
        Reference(name, access);
    } else if constexpr (IsAssetRef<T>) {
        auto access = field.Access();
        Asset(name, access);
    } else if constexpr (HasFields<T>) {
        detail::RecordAccessImpl<T> access(field);
        Record(name, access);
    } else {
        Value(name, field);
    }
}

}  // namespace platform

#define ZINTRA_ENUM(Type, ...)                                              \
    template <> struct platform::EnumTraits<Type> {                         \
        static const platform::EnumInfo& Info() {                           \
            static constexpr platform::EnumEntry entries[] = {__VA_ARGS__}; \
            static const platform::EnumInfo info{#Type, entries};           \
            return info;                                                    \
        }                                                                   \
    }

#include "platform/core/GameObject.h"

namespace platform::detail {

template <class T> bool RefAccessImpl<T>::SetFromObject(GameObject* go) {
    if constexpr (std::is_same_v<T, GameObject>) {
        r_ = go;
        return true;
    } else {
        T* c = go ? go->GetComponent<T>() : nullptr;
        r_ = c;
        return c != nullptr || go == nullptr;
    }
}

template <class T> const char* RefAccessImpl<T>::ExpectedType() const {
    if constexpr (std::is_same_v<T, GameObject>)
        return "GameObject";
    else if constexpr (requires { T::StaticTypeName(); })
        return T::StaticTypeName();
    else
        return "Component";
}

}  // namespace platform::detail
