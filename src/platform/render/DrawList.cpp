#include "platform/render/DrawList.h"

#include <algorithm>
#include <tuple>

namespace platform {

void DrawList::Begin(const RenderView& view) {
    view_ = view;
    shadowing_ = false;
    items_.clear();
    instances_.clear();
    batches_.clear();
    opaqueBatches_ = 0;
    culled_ = 0;
}

void DrawList::OnlyShadowingInto(const RenderView& receiver, const Vector3& sweep) {
    shadowing_ = true;
    receiver_ = receiver;
    sweep_ = sweep;
}

bool DrawList::Add(const DrawKey& key, const DrawInstance& instance, const Vector3& centre, float radius,
                   int sortOrder) {
    if (!view_.Sees(centre, radius) || (shadowing_ && !receiver_.SeesSwept(centre, radius, sweep_))) {
        ++culled_;
        return false;
    }
    AddUnculled(key, instance, centre, sortOrder);
    return true;
}

void DrawList::AddUnculled(const DrawKey& key, const DrawInstance& instance, const Vector3& centre,
                           int sortOrder) {
    items_.push_back(
        {key, view_.Depth(centre), sortOrder, static_cast<std::uint32_t>(items_.size()), instance});
}

void DrawList::Finish() {
    opaque_.clear();
    transparent_.clear();
    for (std::uint32_t i = 0; i < items_.size(); ++i)
        (items_[i].key.transparent ? transparent_ : opaque_).push_back(i);
    // Near to far within a batch: a surface drawn first hides what lies behind it before that
    // is shaded. Creation order breaks ties so equal depths do not flicker.
    auto keyOf = [this](std::uint32_t i) {
        const DrawKey& k = items_[i].key;
        return std::make_tuple(k.mesh, k.texture, k.lit, items_[i].depth, items_[i].order);
    };
    std::sort(opaque_.begin(), opaque_.end(), [&](auto a, auto b) { return keyOf(a) < keyOf(b); });
    // Sort order first, then far to near; creation order breaks ties so equal depths do not flicker.
    std::sort(transparent_.begin(), transparent_.end(), [this](auto a, auto b) {
        if (items_[a].sortOrder != items_[b].sortOrder) return items_[a].sortOrder < items_[b].sortOrder;
        if (items_[a].depth != items_[b].depth) return items_[a].depth > items_[b].depth;
        return items_[a].order < items_[b].order;
    });
    Emit(opaque_);
    opaqueBatches_ = batches_.size();
    Emit(transparent_);
}

// Merges neighbours only, keeping the given order: keys A A B A become batches of 2, 1 and 1.
void DrawList::Emit(const std::vector<std::uint32_t>& order) {
    for (std::uint32_t index : order) {
        const Item& item = items_[index];
        // A pass starts a new batch even when its first key matches the previous pass's last.
        if (batches_.size() == opaqueBatches_ || !(batches_.back().key == item.key))
            batches_.push_back({item.key, static_cast<std::uint32_t>(instances_.size()), 0});
        instances_.push_back(item.instance);
        ++batches_.back().count;
    }
}

}  // namespace platform
