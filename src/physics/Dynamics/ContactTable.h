#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "physics/Dynamics/Contacts/Contact.h"

namespace KestrowPhysics::Dynamics {

// The contact table: every contact of the world, in one flat array ordered
// by pair key (signed), then, for pairs whose key is equal (instances of one
// template share fixture IDs), by the numbers of body A and body B and
// finally by creation, so that no two live contacts compare equal and the
// visiting order is the same on every client. Each entry carries its
// contact's order beside the pointer, so that finding a place reads the
// array alone. The contacts a pair search creates are collected and merged
// into their places in one pass when the search ends (or when the table is
// next read), and the contacts released after a step leave it in one
// compacting pass, so that neither costs an allocation once the arrays have
// grown to the world's size. A flat array rather than a tree of pooled
// nodes: every step walks the whole table, and an array is walked in memory
// order, several entries a cache line, where tree nodes would lie wherever
// the pool put them.
//
// While the contacts are being updated the table is locked: a contact added
// then (only by a direct AddPair, since pair searches wait) joins the table
// after the update.
class ContactTable {
public:
    struct Entry {
        // The pair key and body A's number, each with its sign bit flipped,
        // so that the unsigned order is the signed one.
        std::uint64_t keyAndBodyA = 0;
        std::uint64_t serial = 0;
        std::uint32_t bodyB = 0;
        Contacts::Contact* contact = nullptr;

        static Entry Of(Contacts::Contact* contact);
        bool operator<(const Entry& other) const
        {
            if (keyAndBodyA != other.keyAndBodyA)
                return keyAndBodyA < other.keyAndBodyA;
            if (bodyB != other.bodyB)
                return bodyB < other.bodyB;
            return serial < other.serial;
        }
    };

    // Walks the contacts of the table in order.
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Contacts::Contact*;
        using difference_type = std::ptrdiff_t;
        using pointer = Contacts::Contact* const*;
        using reference = Contacts::Contact* const&;

        const_iterator() = default;
        explicit const_iterator(std::vector<Entry>::const_iterator at) : at_(at) {}
        reference operator*() const { return at_->contact; }
        pointer operator->() const { return &at_->contact; }
        reference operator[](difference_type n) const { return at_[n].contact; }
        const_iterator& operator++()
        {
            ++at_;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++at_;
            return before;
        }
        const_iterator& operator--()
        {
            --at_;
            return *this;
        }
        const_iterator operator--(int)
        {
            const_iterator before = *this;
            --at_;
            return before;
        }
        const_iterator& operator+=(difference_type n)
        {
            at_ += n;
            return *this;
        }
        const_iterator& operator-=(difference_type n)
        {
            at_ -= n;
            return *this;
        }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) { return a.at_ - b.at_; }
        friend bool operator==(const const_iterator& a, const const_iterator& b) = default;
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) = default;

    private:
        std::vector<Entry>::const_iterator at_;
    };

    // Room for as many contacts as the world's contact pool starts with.
    ContactTable()
    {
        entries_.reserve(256);
        pending_.reserve(256);
        scratch_.reserve(256);
    }

    const_iterator begin() const
    {
        Settle();
        return const_iterator(entries_.begin());
    }
    const_iterator end() const
    {
        Settle();
        return const_iterator(entries_.end());
    }
    std::size_t size() const { return entries_.size() + pending_.size(); }
    bool empty() const { return size() == 0; }

    // Adds a contact (its key, bodies and creation number set); it takes its
    // place at the next Settle.
    void Insert(Contacts::Contact* contact) { pending_.push_back(Entry::Of(contact)); }

    // Merges the contacts added since the last call into their places.
    void Settle() const;

    // Removes the given contacts (each destroyed, with its GC flag set).
    void RemoveReleased(const std::vector<Contacts::Contact*>& released);

    // Locks the table while the contacts are updated (see above).
    void SetLocked(bool locked) { locked_ = locked; }

    // The sorted entries, without settling (for the contact update).
    const std::vector<Entry>& Sorted() const { return entries_; }

private:
    mutable std::vector<Entry> entries_;
    mutable std::vector<Entry> pending_;
    mutable std::vector<Entry> scratch_;
    bool locked_ = false;
};

} // namespace KestrowPhysics::Dynamics
