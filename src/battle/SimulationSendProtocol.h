#pragma once

#include "network/ISendProtocol.h"

// A send hook that answers every request locally, through the emulation's
// fixed answers, and sends nothing to the network. Nothing installs it; it
// lets the client run its lobby without any server.
class SimulationSendProtocol : public ISendProtocol {
public:
    void SendRequest(const Network::NetworkReqData& reqData) override;
};
