#pragma once

#include <cstddef>
#include <vector>

#include "physics/Dynamics/Contacts/Contact.h"

namespace KestrowPhysics::Dynamics {

// Orders the contact table: by pair key (signed), then, for pairs whose key
// is equal (instances of one template share fixture IDs), by the numbers of
// body A and body B and finally by creation, so that no two live contacts
// compare equal and the visiting order is the same on every client.
struct ContactOrder {
    bool operator()(const Contacts::Contact* a, const Contacts::Contact* b) const
    {
        if (a->_hash != b->_hash)
            return a->_hash < b->_hash;
        if (a->_bodyIdA != b->_bodyIdA)
            return a->_bodyIdA < b->_bodyIdA;
        if (a->_bodyIdB != b->_bodyIdB)
            return a->_bodyIdB < b->_bodyIdB;
        return a->_serial < b->_serial;
    }
};

// The contact table: every contact of the world, in ContactOrder, in one
// flat array of pointers. The contacts a pair search creates are collected
// and merged into their places in one pass when the search ends (or when
// the table is next read), and the contacts released after a step leave it
// in one compacting pass, so that neither costs an allocation once the
// arrays have grown to the world's size.
//
// While the contacts are being updated the table is locked: a contact added
// then (only by a direct AddPair, since pair searches wait) joins the table
// after the update.
class ContactTable {
public:
    using const_iterator = std::vector<Contacts::Contact*>::const_iterator;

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
        return entries_.begin();
    }
    const_iterator end() const
    {
        Settle();
        return entries_.end();
    }
    std::size_t size() const { return entries_.size() + pending_.size(); }
    bool empty() const { return size() == 0; }

    // Adds a contact; it takes its place at the next Settle.
    void Insert(Contacts::Contact* contact) { pending_.push_back(contact); }

    // Merges the contacts added since the last call into their places.
    void Settle() const;

    // Removes the given contacts (each destroyed, with its GC flag set);
    // sorts the list it is given into the table's order.
    void RemoveReleased(std::vector<Contacts::Contact*>& released);

    // Locks the table while the contacts are updated (see above).
    void SetLocked(bool locked) { locked_ = locked; }

    // The sorted contacts, without settling (for the contact update).
    const std::vector<Contacts::Contact*>& Sorted() const { return entries_; }

private:
    mutable std::vector<Contacts::Contact*> entries_;
    mutable std::vector<Contacts::Contact*> pending_;
    mutable std::vector<Contacts::Contact*> scratch_;
    bool locked_ = false;
};

} // namespace KestrowPhysics::Dynamics
