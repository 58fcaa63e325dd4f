#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace KestrowPhysics::Collision {

// A set of unordered pairs of proxy ids in one open-addressed table (linear
// probing, deletion by shifting the following entries back), so that asking
// whether a pair is known reads one or two cache lines and, once the table
// has grown to the world's size, nothing allocates. Nothing iterates it: its
// order never matters.
class ProxyPairSet {
public:
    ProxyPairSet() : slots_(kMinCapacity, kEmpty), mask_(kMinCapacity - 1) {}

    std::size_t size() const { return count_; }

    bool Contains(int proxyIdA, int proxyIdB) const
    {
        const std::uint64_t key = Key(proxyIdA, proxyIdB);
        for (std::size_t i = Home(key);; i = (i + 1) & mask_) {
            if (slots_[i] == key)
                return true;
            if (slots_[i] == kEmpty)
                return false;
        }
    }

    void Insert(int proxyIdA, int proxyIdB)
    {
        if ((count_ + 1) * 4 > slots_.size() * 3)
            Grow();
        Place(Key(proxyIdA, proxyIdB));
    }

    void Erase(int proxyIdA, int proxyIdB)
    {
        const std::uint64_t key = Key(proxyIdA, proxyIdB);
        std::size_t i = Home(key);
        while (slots_[i] != key) {
            if (slots_[i] == kEmpty)
                return;
            i = (i + 1) & mask_;
        }
        // Close the gap: move back every following entry of the run whose
        // home does not lie between the gap and the entry.
        std::size_t gap = i;
        for (std::size_t j = (i + 1) & mask_; slots_[j] != kEmpty; j = (j + 1) & mask_) {
            const std::size_t home = Home(slots_[j]);
            const bool homeInGap = gap <= j ? (home <= gap || home > j) : (home <= gap && home > j);
            if (homeInGap) {
                slots_[gap] = slots_[j];
                gap = j;
            }
        }
        slots_[gap] = kEmpty;
        --count_;
    }

private:
    static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
    static constexpr std::size_t kMinCapacity = 256;

    // The smaller id in the high half; ids are never negative, so no key is
    // kEmpty.
    static std::uint64_t Key(int a, int b)
    {
        const auto lo = static_cast<std::uint32_t>(a < b ? a : b);
        const auto hi = static_cast<std::uint32_t>(a < b ? b : a);
        return (static_cast<std::uint64_t>(lo) << 32) | hi;
    }

    std::size_t Home(std::uint64_t key) const
    {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 32) & mask_;
    }

    void Place(std::uint64_t key)
    {
        std::size_t i = Home(key);
        while (slots_[i] != kEmpty) {
            if (slots_[i] == key)
                return;
            i = (i + 1) & mask_;
        }
        slots_[i] = key;
        ++count_;
    }

    void Grow()
    {
        std::vector<std::uint64_t> old(slots_.size() * 2, kEmpty);
        old.swap(slots_);
        mask_ = slots_.size() - 1;
        count_ = 0;
        for (std::uint64_t key : old) {
            if (key != kEmpty)
                Place(key);
        }
    }

    std::vector<std::uint64_t> slots_;
    std::size_t mask_;
    std::size_t count_ = 0;
};

} // namespace KestrowPhysics::Collision
