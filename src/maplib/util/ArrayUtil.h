#pragma once

#include <vector>

namespace kestrin::maplib::ArrayUtil {

/// Searches a sorted array for the place of a new element; -1 means behind the last one.
/// `compare(element, index, array)` gives -1 for the elements that come before the new one.
template <typename Element, typename Comparator>
int findInsertPosition(const std::vector<Element>& array, Comparator compare)
{
    const int length = static_cast<int>(array.size());
    int low = -1;
    int high = length;
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        if (compare(array[middle], middle, array) == -1) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return high == length ? -1 : high;
}

} // namespace kestrin::maplib::ArrayUtil
