/*
 * Each struct stores its elements as separate named members and maps an index to one of them
 * through a switch, so no heap memory is involved. The const operator forwards to the mutable one,
 * which keeps a single mapping per struct.
 */
#pragma once

#include <stdexcept>

namespace KestrowPhysics::Common {

// Inline arrays of two, three, four and eight elements. Any index outside
// the array raises std::out_of_range.

template <typename T>
struct FixedArray2 {
    // The empty braces value-initialize the elements, so numbers and pointers start at zero.
    T _value0{};
    T _value1{};

    // Returns a reference to the member itself, so assigning through the result changes the array.
    T& operator[](int index)
    {
        switch (index) {
        case 0: return _value0;
        case 1: return _value1;
        default: throw std::out_of_range("FixedArray2 index");
        }
    }
    // Casting const away is harmless here because the mutable operator only selects a member, and
    // the result is const again.
    const T& operator[](int index) const { return const_cast<FixedArray2&>(*this)[index]; }
};

template <typename T>
struct FixedArray3 {
    T _value0{};
    T _value1{};
    T _value2{};

    T& operator[](int index)
    {
        switch (index) {
        case 0: return _value0;
        case 1: return _value1;
        case 2: return _value2;
        default: throw std::out_of_range("FixedArray3 index");
        }
    }
    const T& operator[](int index) const { return const_cast<FixedArray3&>(*this)[index]; }
};

template <typename T>
struct FixedArray4 {
    T _value0{};
    T _value1{};
    T _value2{};
    T _value3{};

    T& operator[](int index)
    {
        switch (index) {
        case 0: return _value0;
        case 1: return _value1;
        case 2: return _value2;
        case 3: return _value3;
        // Negative indices land here as well as 4 and above.
        default: throw std::out_of_range("FixedArray4 index");
        }
    }
    const T& operator[](int index) const { return const_cast<FixedArray4&>(*this)[index]; }
};

template <typename T>
struct FixedArray8 {
    T _value0{};
    T _value1{};
    T _value2{};
    T _value3{};
    T _value4{};
    T _value5{};
    T _value6{};
    T _value7{};

    T& operator[](int index)
    {
        switch (index) {
        case 0: return _value0;
        case 1: return _value1;
        case 2: return _value2;
        case 3: return _value3;
        case 4: return _value4;
        case 5: return _value5;
        case 6: return _value6;
        case 7: return _value7;
        // The last valid index is 7, so 8 throws.
        default: throw std::out_of_range("FixedArray8 index");
        }
    }
    const T& operator[](int index) const { return const_cast<FixedArray8&>(*this)[index]; }
};

} // namespace KestrowPhysics::Common
