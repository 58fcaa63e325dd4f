#include "battle/player/PlayerPrepareInfo.h"

#include "data/EnterMessage.h"

PlayerPrepareInfo PlayerPrepareInfo::CreateData(const EnterMessage& message)
{
    PlayerPrepareInfo info;
    info.playerId = message.playerId;
    info.nickname = message.nickname;
    info.hp = 3;
    info.head = message.head;
    info.teamId = message.teamId;
    info.isAI = false;
    info.divisionCsvId = message.divisionCsvId;
    info.star = message.star;
    return info;
}

PlayerPrepareInfo PlayerPrepareInfo::CreateAIRealData(const AIReal&) { return {}; }

PlayerPrepareInfo PlayerPrepareInfo::CreateAIData(std::uint32_t aiId, const std::string& name)
{
    PlayerPrepareInfo info;
    info.playerId = aiId;
    info.nickname = name;
    info.isAI = true;
    info.aiType = AIType::ClientAI;
    return info;
}

void PlayerPrepareInfo::AddSkin(std::uint32_t skinId)
{
    if (skinId != 0)
        skinList.push_back(static_cast<std::int32_t>(skinId));
}

void PlayerPrepareInfo::SetBaseData() {}

std::uint32_t PlayerPrepareInfo::RandomHeadIcon() { return 0; }

std::unique_ptr<IMemento> PlayerPrepareInfo::Record() { return nullptr; }

void PlayerPrepareInfo::Restore(const IMemento&) {}

void PlayerPrepareInfo::AddToTrace(StateTrace&) const {}
