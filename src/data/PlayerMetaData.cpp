/*
 * Keeps the player's profile and applies the server's answers to profile changes. Each handler
 * takes the new value from the request that was sent, stores it, and then raises its event, so
 * listeners read the updated state. Level changes reach into the skin data, and skin changes look
 * up their type there.
 */
#include "data/PlayerMetaData.h"

#include "data/DataCenter.h"

#include "gateproto/gateproto.pb.h"

void PlayerMetaData::SetLevel(std::uint32_t value)
{
    if (value == _Level)
        return;
    // Stored before the update, because the level conditions read the level back through the data
    // centre.
    _Level = value;
    DataCenter::ExteriorData().UpdateExteriorLockState();
}

void PlayerMetaData::SetGoldCoin(std::uint32_t value)
{
    _GoldCoin = value;
    OnCoinChange.Invoke();
}

std::uint32_t PlayerMetaData::GetExterior(PbCommon::ESkinType type) const
{
    auto it = EquipExterior.find(type);
    return it == EquipExterior.end() ? 0 : it->second;
}

bool PlayerMetaData::DressingExterior(PbCommon::ESkinType type, std::uint32_t id) const
{
    // An id of 0 matches when nothing is equipped for the type.
    return GetExterior(type) == id;
}

void PlayerMetaData::OnChangeIconRsp(std::uint16_t result, const Network::MessagePtr&,
                                     const Network::MessagePtr& request)
{
    const auto* req = Network::MessageAs<gateproto::ChangeIconReq>(request);
    if (result != 0 || !req)
        return;
    HeadIconId = req->icon_id();
    OnChangeIcon.Invoke();
}

void PlayerMetaData::OnChangeGameNameRsp(std::uint16_t result, const Network::MessagePtr&,
                                         const Network::MessagePtr& request)
{
    const auto* req = Network::MessageAs<gateproto::ChangeGameNameReq>(request);
    if (result != 0 || !req)
        return;
    NikeName = req->game_name();
    OnChangeNikeName.Invoke();
}

void PlayerMetaData::OnChangeSkinRsp(std::uint16_t result, const Network::MessagePtr&,
                                     const Network::MessagePtr& request)
{
    const auto* req = Network::MessageAs<gateproto::ChangeSkinReq>(request);
    if (result != 0 || !req)
        return;
    // A skin without a row has no known type to equip it for.
    auto row = DataCenter::ExteriorData().GetExteriorConfig(req->skin_id());
    if (!row)
        return;
    auto type = static_cast<PbCommon::ESkinType>(row->Type);
    // Read before SetExterior overwrites it, since the event reports both ids; a first skin of its
    // type reports 0 as the old one.
    std::uint32_t old = GetExterior(type);
    SetExterior(type, req->skin_id());
    OnChangeExterior.Invoke(old, req->skin_id());
}
