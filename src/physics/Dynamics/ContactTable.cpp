#include "physics/Dynamics/ContactTable.h"

#include <algorithm>

namespace KestrowPhysics::Dynamics {

using Contacts::Contact;
using Contacts::ContactFlags;

void ContactTable::Settle() const
{
    if (pending_.empty() || locked_)
        return;
    ContactOrder order;
    if (pending_.size() == 1) {
        Contact* contact = pending_.front();
        entries_.insert(std::upper_bound(entries_.begin(), entries_.end(), contact, order), contact);
    } else {
        // No two contacts compare equal, so any sort gives the one order.
        std::sort(pending_.begin(), pending_.end(), order);
        // Each new contact's place is found by a binary search that starts
        // at the previous one's, and the runs of old contacts between them
        // are copied as blocks: the comparisons (which read the contacts)
        // grow with the new contacts, not with the table.
        scratch_.resize(entries_.size() + pending_.size());
        auto out = scratch_.begin();
        auto from = entries_.begin();
        for (Contact* contact : pending_) {
            auto place = std::upper_bound(from, entries_.end(), contact, order);
            out = std::copy(from, place, out);
            *out++ = contact;
            from = place;
        }
        std::copy(from, entries_.end(), out);
        entries_.swap(scratch_);
    }
    pending_.clear();
}

void ContactTable::RemoveReleased(std::vector<Contact*>& released)
{
    Settle();
    if (released.empty())
        return;
    // The released contacts' places, found by binary search (each released
    // contact is in the table once), then one compacting pass over the
    // places only.
    ContactOrder order;
    std::sort(released.begin(), released.end(), order);
    auto write = entries_.begin();
    auto from = entries_.begin();
    for (Contact* contact : released) {
        auto place = std::lower_bound(from, entries_.end(), contact, order);
        if (place == entries_.end() || *place != contact)
            continue; // not in the sorted part (still pending)
        write = std::copy(from, place, write);
        from = place + 1;
    }
    write = std::copy(from, entries_.end(), write);
    entries_.erase(write, entries_.end());
    auto isReleased = [](const Contact* contact) { return Has(contact->Flags, ContactFlags::GC); };
    // Contacts still waiting for their place (added while locked).
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), isReleased), pending_.end());
}

} // namespace KestrowPhysics::Dynamics
