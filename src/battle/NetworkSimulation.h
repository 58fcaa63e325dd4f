#pragma once

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "network/DispatchData.h"
#include "network/NetworkReqData.h"

#include "gateproto/gateproto.pb.h"

#include <cstdint>
#include <vector>

// The local server emulation of practice rooms: the gate server opens the
// room and takes the result, but the client folds the local player's entry
// and inputs into frames itself. While started, every rendered frame closes
// inner frames at "FramesInterval" and hands every "FramesNum" of them to
// the answer dispatcher as a frame notice (524) numbered from 1, as if the
// gate server had sent it; the data store and the driver cannot tell the
// difference. The object survives scene changes and is made on first use.
//
// Requests reach it through the send hook: a practice room's inputs (521)
// from NormalSendProtocol, every request from SimulationSendProtocol (which
// nothing installs). Each request is answered four rendered frames later
// with the fixed local answers below. Main thread only.
class NetworkSimulation : public Engine::Behaviour {
public:
    static constexpr std::uint32_t kSendFramesCommand = 524;
    // Rendered frames a request waits before it is answered.
    static constexpr int kAnswerDelayFrames = 4;

    // The one instance; made on an object "NetworkSimulation", kept across
    // scene changes, when there is none.
    static NetworkSimulation* Instance();
    // Points the network layer's practice-room route (the inputs that
    // NormalSendProtocol diverts) at this emulation. Start-up calls it.
    static void RegisterSendRoute();

    float smallInterval = 0.02f; // seconds per inner frame
    float accumilatedTime = 0.0f;
    std::uint64_t frameCount = 1; // number of the next frame notice
    int smallIndex = 0;           // inner frames closed since set-up
    bool started = false;
    int countPerPacket = 5; // inner frames per frame notice
    std::vector<gateproto::Input> playerInputs;
    std::vector<gateproto::Entry> playerEntries;
    std::vector<gateproto::InnerFrame> playerInnerFrames;

    // First notice 1, "FramesNum" inner frames per notice, "FramesInterval"
    // milliseconds per inner frame, nothing collected; started. The
    // accumulator keeps what is left of the previous battle.
    void Setup();
    // Adds the local player's entry with this seed to the inner frame being
    // collected.
    void SetEntry(std::uint32_t seed);
    // Frames stop at once; what was collected stays until the next Setup.
    void Shutdown() { started = false; }

    // Answers the request four rendered frames from now (see the .cpp for
    // the answers).
    void SendRequest(const Network::NetworkReqData& reqData);
    // Adds the local player's input of this request to the inner frame being
    // collected.
    void AddPlayerInput(const gateproto::SendInputReq& request);
    // Closes the inner frame being collected.
    void PacketInnerFrame();
    // Dispatches the closed inner frames as frame notice `frameId`.
    void SendPlayerInput(std::uint64_t frameId);

    // Runs the handlers registered for the data's answer command.
    static void RaiseOnDispatch(const Network::DispatchData& data);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine DoSendRequest(Network::NetworkReqData reqData);
    void Answer(std::uint32_t command, Network::MessagePtr response, const Network::NetworkReqData& reqData);
    void OnBattleEnd() { started = false; }

    static inline NetworkSimulation* _instance = nullptr;
};
