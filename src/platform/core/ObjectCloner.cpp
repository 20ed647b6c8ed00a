/*
 * Deep-copies a game object with its subtree in two passes. CloneInto builds the copies and
 * records each original and its copy in a table; RemapReferences then walks the new tree and
 * redirects references through that table.
 */
#include "platform/core/ObjectCloner.h"

#include "platform/core/NoOpFieldVisitor.h"
#include "platform/core/Transform.h"

namespace platform {

namespace {

// Visits only references; leaves every value field alone.
class RemapVisitor final : public NoOpFieldVisitor {
public:
    explicit RemapVisitor(const ObjectCloner::RemapTable& table) : table_(table) {}
    void List(const char*, ListAccess& list) override {
        for (std::size_t i = 0; i < list.Size(); ++i) list.VisitElement(i, *this);
    }
    void Record(const char*, RecordAccess& record) override { record.VisitFields(*this); }
    void Reference(const char*, RefAccess& ref) override {
        Object* target = ref.Get();
        if (!target) return;
        auto it = table_.find(target);
        // A target outside the cloned tree is not in the table, so the copy goes on referring to
        // the original object.
        if (it != table_.end()) ref.SetObject(it->second);
    }

private:
    const ObjectCloner::RemapTable& table_;
};

}  // namespace

std::unique_ptr<GameObject> ObjectCloner::CloneInto(const GameObject& src, RemapTable& table) {
    auto copy = std::make_unique<GameObject>(src.name);
    copy->SetTag(src.tag());
    copy->SetLayer(src.layer());
    // The copy has no world yet, so this only stores the switch and sends no hooks.
    copy->SetActive(src.activeSelf());
    Transform* t = copy->transform();
    t->SetLocalPosition(src.transform()->localPosition());
    t->SetLocalRotation(src.transform()->localRotation());
    t->SetLocalScale(src.transform()->localScale());
    // Game objects and components both get entries, since a reference may point at either.
    table[&src] = copy.get();
    table[src.transform()] = t;
    for (const auto& c : src.components()) {
        // The constructor already gave the copy its Transform, filled in above; cloning it would
        // add a second.
        if (c.get() == src.transform()) continue;
        auto clone = c->Clone();
        // The pointer has to be taken before the move on the next line empties clone.
        table[c.get()] = clone.get();
        copy->AddComponent(std::move(clone));
    }
    for (const auto& child : src.children())
        copy->AttachChild(CloneInto(*child, table), copy->children().size());
    return copy;
}

std::unique_ptr<GameObject> ObjectCloner::Clone(const GameObject& original) {
    RemapTable table;
    auto copy = CloneInto(original, table);
    // Runs only once the whole tree exists, so a reference from the first child to a later sibling
    // also finds its copy.
    RemapReferences(*copy, table);
    return copy;
}

void ObjectCloner::RemapReferences(GameObject& tree, const RemapTable& table) {
    RemapVisitor visitor(table);
    tree.ForEachInTree([&](GameObject& go) {
        for (const auto& c : go.components())
            if (c.get() != go.transform()) c->Fields(visitor);
    });
}

}  // namespace platform
