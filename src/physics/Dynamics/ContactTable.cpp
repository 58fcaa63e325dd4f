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
        scratch_.resize(entries_.size() + pending_.size());
        std::merge(entries_.begin(), entries_.end(), pending_.begin(), pending_.end(), scratch_.begin(), order);
        entries_.swap(scratch_);
    }
    pending_.clear();
}

void ContactTable::RemoveReleased()
{
    Settle();
    auto released = [](const Contact* contact) { return Has(contact->Flags, ContactFlags::GC); };
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), released), entries_.end());
    // Contacts still waiting for their place (added while locked).
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), released), pending_.end());
}

} // namespace KestrowPhysics::Dynamics
