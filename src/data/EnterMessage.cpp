/*
 * Turns the server's entry for one player into a record of plain values, and can copy or print
 * that record.
 */
#include "data/EnterMessage.h"

#include "data/StarCount.h"
#include "gateproto/gateproto.pb.h"

void EnterMessage::ConvertMessage(const gateproto::Entry& entry)
{
    playerId = entry.roleid();
    teamId = static_cast<std::int32_t>(entry.color());
    nickname = entry.name();
    head = entry.icon();
    characterId = entry.character();
    balloonId = entry.balloon();
    flyId = entry.fly();
    dashId = entry.dash();
    seed = entry.random();
    divisionCsvId = static_cast<std::int32_t>(entry.division());
    // Holds the total passed through StarCount::Total, not the stars inside the division.
    star = StarCount::Total(entry.star(), "player entry");
}

EnterMessage::Ptr EnterMessage::Clone() const
{
    auto copy = std::make_unique<EnterMessage>(*this);
    // The copy keeps everything except the team, which has to be assigned anew.
    copy->teamId = -1;
    return copy;
}

std::string EnterMessage::ToString() const
{
    return "{playerId " + std::to_string(playerId) + " nickname " + nickname + "}";
}
