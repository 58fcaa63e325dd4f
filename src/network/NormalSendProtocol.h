#pragma once

#include <functional>

#include "network/ISendProtocol.h"

// The send hook the request layer installs: every request goes to the
// request queue, except a battle input (521) in a practice room, which goes
// to the local server emulation instead; a revive input (100) goes both ways,
// to the queue first. The practice-room test and the emulation belong to
// higher layers and are registered here; without them every request is
// queued.
class NormalSendProtocol : public ISendProtocol {
public:
    static constexpr unsigned kSendInputCommand = 521;
    static constexpr unsigned kReviveInput = 100;

    static std::function<bool()> IsPracticeRoom;
    static std::function<void(const Network::NetworkReqData&)> LocalServerInput;

    void SendRequest(const Network::NetworkReqData& reqData) override;
};
