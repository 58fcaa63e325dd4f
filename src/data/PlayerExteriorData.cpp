/*
 * Tracks which skins the player owns and which are unlocked, as two separate sets keyed by skin
 * id. Server lists and met table conditions both feed the unlocked set, while owned skins come
 * from the server list and from purchases. Conditions read the player's division and level from
 * the data centre, and a purchase takes its price from the rows indexed at construction.
 */
#include "data/PlayerExteriorData.h"

#include "data/DataCenter.h"

#include <algorithm>
#include <cstdint>

#include "gateproto/gateproto.pb.h"
#include "quorveldb/quorveldb.pb.h"

namespace {

enum UnlockType { NoLock = 0, ByDivision = 1, ByLevel = 2 };

} // namespace

PlayerExteriorData::PlayerExteriorData()
{
    // With a repeated id the first row is kept.
    for (const auto& row : CSV_b_skin_template::AllData())
        _ExteriorConfig.try_emplace(static_cast<std::uint32_t>(row->Id), row);
}

void PlayerExteriorData::SetExteriorData(const quorveldb::SkinList* list)
{
    if (!list)
        return;
    for (std::uint32_t id : list->skin_id())
        AddExterior(id);
}

void PlayerExteriorData::SetUnlockedExteriorData(const quorveldb::UnlockedSkinList* list)
{
    if (!list)
        return;
    for (std::uint32_t id : list->skin_id())
        UnlockExterior(id);
}

bool PlayerExteriorData::ExteriorLocked(const CSV_b_skin_template::RowPtr& row) const
{
    if (!row)
        return true;
    switch (row->UnlockType) {
    case NoLock: return false;
    case ByDivision: return DataCenter::divisionData().csvId < row->UnlockValue;
    case ByLevel:
        // The level is widened to 64 bits so that the comparison is signed; a negative unlock
        // value never locks.
        return row->UnlockValue >= 0 && static_cast<std::int64_t>(DataCenter::MetaData().Level()) < row->UnlockValue;
    default: return true;
    }
}

void PlayerExteriorData::UpdateExteriorLockState()
{
    for (const auto& row : CSV_b_skin_template::AllData()) {
        auto id = static_cast<std::uint32_t>(row->Id);
        // Unlocks are only added here, so a skin unlocked by the server list stays so even if its
        // condition is not met.
        if (!_UnlockedExteriorFastList.contains(id) && !ExteriorLocked(row))
            UnlockExterior(id);
    }
}

CSV_b_skin_template::RowPtr PlayerExteriorData::GetExteriorConfig(std::uint32_t id) const
{
    auto it = _ExteriorConfig.find(id);
    return it == _ExteriorConfig.end() ? nullptr : it->second;
}

void PlayerExteriorData::OnBuySkinRsp(std::uint16_t result, const Network::MessagePtr&,
                                      const Network::MessagePtr& request)
{
    const auto* req = Network::MessageAs<gateproto::BuySkinReq>(request);
    if (result != 0 || !req)
        return;
    std::uint32_t id = req->skin_id();
    PlayerMetaData& meta = DataCenter::MetaData();
    // A skin without a row has no known price: the coins stay as they are.
    // The coins never go below 0 (an unsigned count would wrap round).
    if (auto row = GetExteriorConfig(id)) {
        // Signed 64-bit arithmetic lets the result go negative: 100 coins less a cost of 150 gives
        // -50, stored as 0.
        std::int64_t left = static_cast<std::int64_t>(meta.GoldCoin()) - row->Cost;
        meta.SetGoldCoin(static_cast<std::uint32_t>(std::clamp<std::int64_t>(left, 0, UINT32_MAX)));
    }
    AddExterior(id);
    OnBuyExterior.Invoke(id);
    // SetGoldCoin has already raised this event before the skin was owned; this raise lets coin
    // listeners see the new skin.
    meta.OnCoinChange.Invoke();
}
