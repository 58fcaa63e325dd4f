#pragma once

#include "core/Event.h"
#include "network/MessagePtr.h"

#include "PbCommon/PbCommon.pb.h"

#include <cstdint>
#include <map>

namespace quorveldb {
class NewMessageList;
}

// The red-dot counts of the lobby, one per kind of news.
class PlayerReminderData {
public:
    using ReminderCallback = Event<PbCommon::ENewMessageType, std::uint32_t>;

    class ReminderUnit {
    public:
        explicit ReminderUnit(PbCommon::ENewMessageType type) : _ReminderType(type) {}

        PbCommon::ENewMessageType _ReminderType;
        std::uint32_t _ReminderCount = 0;
        ReminderCallback _ReminderAction;

        // Stores the count and raises the unit's own callbacks with it.
        void SetCount(std::uint32_t count);
    };

    // (kind, count), raised each time a count is set.
    ReminderCallback OnReminderDataChange;

    // The unit of that kind, made with count 0 on first use.
    ReminderUnit& GetReminderUnit(PbCommon::ENewMessageType type);
    void SetReminderData(PbCommon::ENewMessageType type, std::uint32_t count);
    // Sets each listed count in order; nothing for an absent list.
    void SetReminderData(const quorveldb::NewMessageList* list);
    bool Remind(PbCommon::ENewMessageType type);
    // The season-award dot: 1 while the current season's best award is
    // undrawn and the player's division has reached its award division.
    void RefreshSeasonRemind();
    ReminderCallback::Token RegistReminderAction(PbCommon::ENewMessageType type, ReminderCallback::Handler action);
    void UnRegistReminderAction(PbCommon::ENewMessageType type, ReminderCallback::Token token);

    // Answer handler of the new-message notice (584).
    void OnNewMessageNum(std::uint16_t result, const Network::MessagePtr& response, const Network::MessagePtr& request);

private:
    std::map<PbCommon::ENewMessageType, ReminderUnit> _ReminderDic;
};
