/*
 * Turns the server's bot entries into a queue of profiles and hands them out one at a time,
 * passing over ids already in the roster.
 */
#include "data/AIRealInfo.h"

#include "data/IBattleHandOver.h"
#include "data/StarCount.h"

#include "gateproto/gateproto.pb.h"

void AIRealInfo::SetData(const google::protobuf::RepeatedPtrField<gateproto::AIInfo>& list)
{
    for (const gateproto::AIInfo& info : list) {
        AIReal real;
        real.playerId = info.roleid();
        real.nickname = info.name();
        real.head = info.icon();
        real.characterId = info.character();
        real.balloonId = info.balloon();
        real.flyId = info.fly();
        real.dashId = info.dash();
        real.divisionCsvId = static_cast<std::int32_t>(info.division());
        real.star = StarCount::Total(info.star(), "bot profile");
        dataQueue.push_back(std::move(real));
    }
}

std::optional<AIReal> AIRealInfo::GetOneData()
{
    while (!dataQueue.empty()) {
        AIReal real = std::move(dataQueue.front());
        // Popped before the roster check, so a skipped profile is not offered again: with ids 7
        // and 8 queued and 7 in the roster, 8 is returned and the queue is left empty.
        dataQueue.pop_front();
        if (!IBattleHandOver::Current().IsInRoster(real.playerId))
            return real;
    }
    return std::nullopt;
}
