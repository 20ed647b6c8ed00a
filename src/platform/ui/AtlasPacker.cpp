/*
 * Fills shelves from left to right in order of falling height, then rounds the height used up to a
 * power of two.
 */
#include "platform/ui/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace platform {

std::vector<AtlasPacker::Place> AtlasPacker::Pack(const std::vector<std::pair<int, int>>& sizes, int width,
                                                  int gap, int& outHeight) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indexes instead of the sizes, so that places can be returned in the caller's order.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return sizes[a].second > sizes[b].second; });
    std::vector<Place> places(sizes.size());
    int x = gap, y = gap, shelf = 0;
    for (std::size_t i : order) {
        const auto [w, h] = sizes[i];
        // With width 64, gap 2 and two rectangles 30 wide, the second would start at 34; 34 + 30 +
        // 2 is 66, so it opens a new shelf.
        if (x + w + gap > width) {
            x = gap;
            y += shelf + gap;
            shelf = 0;
        }
        places[i] = {x, y};
        x += w + gap;
        shelf = std::max(shelf, h);
    }
    const int used = y + shelf + gap;
    outHeight = 1;
    while (outHeight < used) outHeight *= 2;
    return places;
}

}  // namespace platform
