#pragma once

#include <cstdint>
#include <vector>

namespace KestrowPhysics::Collision {

// A stable in-place sort by the elements' own CompareTo: an ascending run is
// found (a strictly descending one is reversed), and the rest of the range is
// sorted into it by binary insertion. Equal elements keep their order. The
// cost is quadratic in moves; the broad phase's pair lists are short.
class Sorter {
public:
    Sorter() = default;

    template <typename T>
    static void Sort(std::vector<T>& array)
    {
        Sort(array.data(), 0, static_cast<int>(array.size()));
    }

    template <typename T>
    static void Sort(std::vector<T>& array, int start, int length)
    {
        Sort(array.data(), start, length);
    }

    template <typename T>
    static void Sort(T* array, int start, int length)
    {
        if (length < 2)
            return;
        int run = CountRunAndMakeAscending(array, start, start + length);
        BinarySort(array, start, start + length, start + run);
    }

    template <typename T>
    static void BinarySort(T* array, int lo, int hi, int start)
    {
        if (start == lo)
            ++start;
        for (; start < hi; ++start) {
            T pivot = array[start];
            int left = lo;
            int right = start;
            while (left < right) {
                int mid = (left + right) >> 1;
                if (pivot.CompareTo(array[mid]) < 0)
                    right = mid;
                else
                    left = mid + 1;
            }
            for (int k = start; k > left; --k)
                array[k] = array[k - 1];
            array[left] = pivot;
        }
    }

    template <typename T>
    static int CountRunAndMakeAscending(T* array, int lo, int hi)
    {
        int runHi = lo + 1;
        if (runHi >= hi)
            return 1;
        if (array[runHi++].CompareTo(array[lo]) < 0) {
            while (runHi < hi && array[runHi].CompareTo(array[runHi - 1]) < 0)
                ++runHi;
            for (int a = lo, b = runHi - 1; a < b; ++a, --b) {
                T tmp = array[a];
                array[a] = array[b];
                array[b] = tmp;
            }
        } else {
            while (runHi < hi && array[runHi].CompareTo(array[runHi - 1]) >= 0)
                ++runHi;
        }
        return runHi - lo;
    }
};

} // namespace KestrowPhysics::Collision
