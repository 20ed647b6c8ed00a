/*
 * Stores local position, rotation and scale and derives world values by walking up the parents.
 * Setters mark the cached world matrix of the whole subtree dirty, and the next read rebuilds it,
 * ancestors first. World setters convert into the parent's space and go through the local setters,
 * so the cache stays right. The object tree itself belongs to GameObject and World; reparenting
 * and sibling moves edit their child and root lists.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform {

// Copies the local values alone; the cached matrix starts out dirty in the copy, as it depends on
// the parent.
Transform::Transform(const Transform& o)
    : Component(o),
      localPosition_(o.localPosition_),
      localRotation_(o.localRotation_),
      localScale_(o.localScale_) {}

void Transform::Fields(FieldVisitor& v) {
    v("localPosition", localPosition_);
    v("localRotation", localRotation_);
    v("localScale", localScale_);
    // The visitor gets references and may have written through them, bypassing the setters.
    MarkDirty();
}

void Transform::MarkDirty() {
    // Holds because reading a child's matrix cleans its ancestors first, so a clean transform
    // never sits below a dirty one. Code that changes local values or parents must keep to this,
    // or descendants go stale.
    if (dirty_) return;  // everything below a dirty transform is dirty already
    dirty_ = true;
    for (auto& child : gameObject()->children_) child->transform_->MarkDirty();
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const Quaternion& q) {
    // Kept at unit length, as the conversion to a matrix expects a unit quaternion.
    localRotation_ = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkDirty();
}

const Matrix4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        // Read right to left: a point is scaled, then rotated, then moved.
        Matrix4 local = glm::translate(Matrix4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                        glm::scale(Matrix4(1.0f), localScale_);
        const Transform* p = parent();
        world_ = p ? p->localToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return world_;
}

Vector3 Transform::position() const {
    return Vector3(localToWorldMatrix()[3]);
}

// Composed from the quaternions rather than taken out of the matrix, where scale is mixed in.
Quaternion Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

// Multiplies scales axis by axis and ignores rotation, so it is approximate when a rotated child
// sits under an unevenly scaled parent. Parent (2, 2, 2) and local (3, 1, 1) give (6, 2, 2).
Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const Vector3& p) {
    const Transform* par = parent();
    SetLocalPosition(par ? par->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quaternion& q) {
    const Transform* par = parent();
    SetLocalRotation(par ? glm::inverse(par->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return Vector3(localToWorldMatrix() * Vector4(p, 1));
}

// Needs an invertible matrix, so no axis may be scaled to 0 here or in an ancestor.
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(glm::inverse(localToWorldMatrix()) * Vector4(p, 1));
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
    // Self turns the delta by the rotation but does not scale it: one unit stays one world unit on
    // an object of scale 5.
    SetPosition(position() + (relativeTo == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    const Quaternion r = math::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * r);
    else
        SetRotation(r * rotation());
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    const Vector3 dir = worldTarget - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (glm::dot(dir, dir) < 1e-12f) return;
    SetRotation(math::LookRotation(dir, worldUp));
}

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent_;
    return p ? p->transform_ : nullptr;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent()) t = t->parent();
    return const_cast<Transform*>(t);
}

// Counts the transform itself as its own child, which lets SetParent reject parenting to itself
// with the same test.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == &other) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* go = gameObject();
    if (newParent == parent()) return;
    if (newParent && newParent->IsChildOf(*this)) {
        Log::Error("Transform : cannot parent '" + go->name + "' under its own descendant");
        return;
    }
    World* world = go->world_;
    if (!newParent && !world) {
        Log::Error("Transform : '" + go->name + "' is not in a world and cannot become a root");
        return;
    }
    if (newParent && newParent->gameObject()->world_ != world) {
        Log::Error("Transform : cannot parent '" + go->name + "' under an object of another world");
        return;
    }
    // Read before detaching, since these values are computed through the old parent.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    std::unique_ptr<GameObject> self = world ? world->TakeFromOwner(go) : nullptr;
    // Covers a detached tree, where no world can hand over the object but its parent still owns
    // it.
    if (!self && go->parent_) self = go->parent_->DetachChild(go);
    if (!self) {
        Log::Error("Transform : '" + go->name + "' has no owner to move it from");
        return;
    }
    if (newParent) {
        GameObject* p = newParent->gameObject();
        go->SetScene(p->sceneId_);
        p->AttachChild(std::move(self), p->children_.size());
    } else {
        world->roots_.push_back(std::move(self));
    }
    // MarkDirty returns early on a dirty transform; clearing the flag makes it reach the children,
    // whose matrices depend on the new parent too.
    dirty_ = false;
    MarkDirty();
    if (worldPositionStays) {
        SetPositionAndRotation(worldPos, worldRot);
        const Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3(1);
        // Divides by the size of the parent's scale and puts its sign back. World scale 2 under
        // parent scale 4 gives 0.5, under -1 gives -2. The lower bound avoids dividing by 0; a
        // parent axis of 0 yields a local 0.
        SetLocalScale(worldScale / glm::max(glm::abs(parentScale), Vector3(1e-6f)) * glm::sign(parentScale));
    }
    go->RefreshActivation();
}

int Transform::childCount() const {
    return static_cast<int>(gameObject()->children_.size());
}

Transform* Transform::GetChild(int index) const {
    const auto& children = gameObject()->children_;
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return children[static_cast<std::size_t>(index)]->transform_;
}

// Goes down one path part per round. An empty path gives this transform, an unmatched part null.
// Among siblings of the same name the first is taken, with no return to the others if the rest of
// the path fails below it.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty() && t) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (auto& child : t->gameObject()->children_)
            if (child->name == part) {
                next = child->transform_;
                break;
            }
        t = next;
    }
    return const_cast<Transform*>(t);
}

namespace {
template <class V> int IndexIn(const V& list, const GameObject* go) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == go) return static_cast<int>(i);
    return -1;
}
// `to` is the index the item has afterwards. Moving A from 0 to 2 in A B C D gives B C A D: the
// erase closes the gap first, so the target needs no adjusting.
template <class V> void MoveTo(V& list, int from, int to) {
    if (from < 0) return;
    // The list cannot be empty here, since `from` is a found index, so the upper bound is at least
    // 0.
    to = std::clamp(to, 0, static_cast<int>(list.size()) - 1);
    auto item = std::move(list[static_cast<std::size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(item));
}
}  // namespace

int Transform::GetSiblingIndex() const {
    GameObject* go = gameObject();
    if (go->parent_) return IndexIn(go->parent_->children_, go);
    // Roots are ordered by the world's root list; a detached root has no siblings and reports 0.
    return go->world_ ? IndexIn(go->world_->roots_, go) : 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* go = gameObject();
    if (go->parent_)
        MoveTo(go->parent_->children_, IndexIn(go->parent_->children_, go), index);
    else if (go->world_)
        MoveTo(go->world_->roots_, IndexIn(go->world_->roots_, go), index);
}

void Transform::SetAsLastSibling() {
    // Far beyond any real child count; MoveTo clamps it to the last index.
    SetSiblingIndex(1 << 30);
}

}  // namespace platform
