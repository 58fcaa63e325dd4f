#include "physics/Dynamics/ContactTable.h"

#include <algorithm>

namespace KestrowPhysics::Dynamics {

using Contacts::Contact;
using Contacts::ContactFlags;

namespace {

std::uint32_t Biased(int value) { return static_cast<std::uint32_t>(value) ^ 0x80000000U; }

} // namespace

ContactTable::Entry ContactTable::Entry::Of(Contact* contact)
{
    Entry entry;
    entry.keyAndBodyA = (static_cast<std::uint64_t>(Biased(contact->_hash)) << 32) | Biased(contact->_bodyIdA);
    entry.bodyB = Biased(contact->_bodyIdB);
    entry.serial = contact->_serial;
    entry.contact = contact;
    return entry;
}

void ContactTable::Settle() const
{
    if (pending_.empty() || locked_)
        return;
    if (pending_.size() == 1) {
        const Entry& entry = pending_.front();
        entries_.insert(std::upper_bound(entries_.begin(), entries_.end(), entry), entry);
    } else {
        // No two contacts compare equal, so any sort gives the one order.
        std::sort(pending_.begin(), pending_.end());
        // Each new contact's place is found by a binary search that starts
        // at the previous one's, and the runs of old contacts between them
        // are copied as blocks.
        // The merge appends to the emptied scratch array, so that its
        // entries are written once (not first cleared by a resize).
        const std::size_t merged = entries_.size() + pending_.size();
        scratch_.clear();
        if (scratch_.capacity() < merged)
            scratch_.reserve(std::max(merged, 2 * scratch_.capacity()));
        auto from = entries_.begin();
        for (const Entry& entry : pending_) {
            auto place = std::upper_bound(from, entries_.end(), entry);
            scratch_.insert(scratch_.end(), from, place);
            scratch_.push_back(entry);
            from = place;
        }
        scratch_.insert(scratch_.end(), from, entries_.end());
        entries_.swap(scratch_);
    }
    pending_.clear();
}

void ContactTable::RemoveReleased(const std::vector<Contact*>& released)
{
    Settle();
    if (released.empty())
        return;
    // The released contacts' places, found by binary search (each released
    // contact is in the table once), then one compacting pass over the
    // places only.
    scratch_.clear();
    for (Contact* contact : released)
        scratch_.push_back(Entry::Of(contact));
    std::sort(scratch_.begin(), scratch_.end());
    auto write = entries_.begin();
    auto from = entries_.begin();
    for (const Entry& entry : scratch_) {
        auto place = std::lower_bound(from, entries_.end(), entry);
        if (place == entries_.end() || place->contact != entry.contact)
            continue; // not in the sorted part (still pending)
        write = std::copy(from, place, write);
        from = place + 1;
    }
    write = std::copy(from, entries_.end(), write);
    entries_.erase(write, entries_.end());
    // Contacts still waiting for their place (added while locked).
    auto isReleased = [](const Entry& entry) { return Has(entry.contact->Flags, ContactFlags::GC); };
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), isReleased), pending_.end());
}

} // namespace KestrowPhysics::Dynamics
