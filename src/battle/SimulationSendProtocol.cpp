#include "battle/SimulationSendProtocol.h"

#include "battle/NetworkSimulation.h"

void SimulationSendProtocol::SendRequest(const Network::NetworkReqData& reqData)
{
    NetworkSimulation::Instance()->SendRequest(reqData);
}
