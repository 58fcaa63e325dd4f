#pragma once

namespace KestrowPhysics::Collision {

// Two overlapping broad-phase proxies, the smaller id first.
struct Pair {
    int ProxyIdA = 0;
    int ProxyIdB = 0;

    // Lexicographic order by (ProxyIdA, ProxyIdB).
    int CompareTo(const Pair& other) const
    {
        if (ProxyIdA < other.ProxyIdA)
            return -1;
        if (ProxyIdA > other.ProxyIdA)
            return 1;
        if (ProxyIdB < other.ProxyIdB)
            return -1;
        if (ProxyIdB > other.ProxyIdB)
            return 1;
        return 0;
    }
};

} // namespace KestrowPhysics::Collision
