#pragma once

#include "core/Event.h"
#include "data/config/CSV_b_skin_template.h"
#include "network/MessagePtr.h"

#include <cstddef>
#include <cstdint>
#include <map>

namespace quorveldb {
class SkinList;
class UnlockedSkinList;
} // namespace quorveldb

// The player's owned and unlocked skins. Skins are never removed from either
// set once added.
class PlayerExteriorData {
public:
    // Reads every row of the skin table.
    PlayerExteriorData();

    std::map<std::uint32_t, bool> _ExteriorFastList;                      // owned skin ids
    std::map<std::uint32_t, CSV_b_skin_template::RowPtr> _ExteriorConfig; // skin rows by id
    std::map<std::uint32_t, bool> _UnlockedExteriorFastList;              // unlocked skin ids

    Event<std::uint32_t> OnBuyExterior;

    bool HasExterior(std::uint32_t id) const { return _ExteriorFastList.contains(id); }
    void AddExterior(std::uint32_t id) { _ExteriorFastList.try_emplace(id, true); }
    // Adds every listed skin not yet owned; nothing for an absent list.
    void SetExteriorData(const quorveldb::SkinList* list);
    void UnlockExterior(std::uint32_t id) { _UnlockedExteriorFastList[id] = true; }
    void SetUnlockedExteriorData(const quorveldb::UnlockedSkinList* list);
    // True while the skin is not in the unlocked set.
    bool ExteriorLocked(std::uint32_t id) const { return !_UnlockedExteriorFastList.contains(id); }
    // The unlock condition of a skin row: locked while it is not met.
    bool ExteriorLocked(const CSV_b_skin_template::RowPtr& row) const;
    // Unlocks, in table order, every skin whose condition is now met.
    void UpdateExteriorLockState();
    CSV_b_skin_template::RowPtr GetExteriorConfig(std::uint32_t id) const;
    std::size_t Count() const { return _ExteriorFastList.size(); }

    // Answer handler of a bought skin (544).
    void OnBuySkinRsp(std::uint16_t result, const Network::MessagePtr& response, const Network::MessagePtr& request);
};
