#pragma once
// What the autoplay bot picks up besides ammunition: items left by crates and houses lying within
// reach. Crates themselves it leaves alone (its shots break those in the way).
#include "platform/core/Math.h"

namespace AutoplayDrops {

// The nearest uncollected item within `range` of `from`: true and its place in `at`, and `range`
// narrowed to its distance.
bool NearestItem(const platform::Vector3& from, float& range, platform::Vector3& at);

}  // namespace AutoplayDrops
