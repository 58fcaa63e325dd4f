#pragma once

#include "core/Event.h"
#include "network/MessagePtr.h"

#include "PbCommon/PbCommon.pb.h"

#include <cstdint>
#include <map>
#include <string>

// The logged-in player's identity, level, coins, head icon, name, experience
// and equipped skins.
class PlayerMetaData {
public:
    std::uint32_t RoleId = 0;
    std::uint32_t HeadIconId = 0;
    std::string NikeName;
    std::uint32_t Experience = 0;
    // Equipped skin id per skin type.
    std::map<PbCommon::ESkinType, std::uint32_t> EquipExterior;

    Event<> OnCoinChange;
    Event<> OnChangeIcon;
    Event<> OnChangeNikeName;
    // (the id equipped before for that type, the new id)
    Event<std::uint32_t, std::uint32_t> OnChangeExterior;

    std::uint32_t Level() const { return _Level; }
    // A different level is stored and makes the skin block re-evaluate its
    // unlocks; the same level does nothing.
    void SetLevel(std::uint32_t value);
    std::uint32_t GoldCoin() const { return _GoldCoin; }
    // Stores the coins and raises OnCoinChange.
    void SetGoldCoin(std::uint32_t value);

    void SetExterior(PbCommon::ESkinType type, std::uint32_t id) { EquipExterior[type] = id; }
    // 0 when nothing is equipped for that type.
    std::uint32_t GetExterior(PbCommon::ESkinType type) const;
    bool DressingExterior(PbCommon::ESkinType type, std::uint32_t id) const;
    void RaiseOnCoinChange() { OnCoinChange.Invoke(); }

    // Answer handlers (head icon 531, name 561, equipped skin 542).
    void OnChangeIconRsp(std::uint16_t result, const Network::MessagePtr& response, const Network::MessagePtr& request);
    void OnChangeGameNameRsp(std::uint16_t result, const Network::MessagePtr& response,
                             const Network::MessagePtr& request);
    void OnChangeSkinRsp(std::uint16_t result, const Network::MessagePtr& response, const Network::MessagePtr& request);

private:
    std::uint32_t _Level = 0;
    std::uint32_t _GoldCoin = 0;
};
