#pragma once

#include <type_traits>

namespace KestrowPhysics {

// Bit operations for the flag enumerations of the collision world.
template <typename E>
struct EnableFlagOperators : std::false_type {
};

template <typename E>
concept FlagEnum = EnableFlagOperators<E>::value;

template <FlagEnum E>
constexpr E operator|(E a, E b)
{
    using U = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<U>(a) | static_cast<U>(b));
}

template <FlagEnum E>
constexpr E operator&(E a, E b)
{
    using U = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<U>(a) & static_cast<U>(b));
}

template <FlagEnum E>
constexpr E operator~(E a)
{
    using U = std::underlying_type_t<E>;
    return static_cast<E>(~static_cast<U>(a));
}

template <FlagEnum E>
constexpr E& operator|=(E& a, E b)
{
    return a = a | b;
}

template <FlagEnum E>
constexpr E& operator&=(E& a, E b)
{
    return a = a & b;
}

// Whether any bit of mask is set in value.
template <FlagEnum E>
constexpr bool Has(E value, E mask)
{
    using U = std::underlying_type_t<E>;
    return (static_cast<U>(value) & static_cast<U>(mask)) != 0;
}

} // namespace KestrowPhysics
