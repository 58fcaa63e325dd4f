#pragma once

#include "engine/Behaviour.h"

#include "gateproto/gateproto.pb.h"

#include <cstdint>
#include <vector>

// The local server emulation of practice rooms: the client folds the local
// player's entry and inputs into frames itself. The state below is set up
// when a practice room's ready notice arrives; the object that survives
// scene changes is made on first use.
//
// This build holds the set-up only: the rendered-frame production of frame
// notices and the diverted inputs come with the emulation's own work.
class NetworkSimulation : public Engine::Behaviour {
public:
    // The one instance; made on an object "NetworkSimulation", kept across
    // scene changes, when there is none.
    static NetworkSimulation* Instance();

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
    // milliseconds per inner frame, nothing collected; started.
    void Setup();
    // Adds the local player's entry with this seed to the inner frame being
    // collected.
    void SetEntry(std::uint32_t seed);
    void Shutdown() { started = false; }

protected:
    void OnDestroy() override;

private:
    static inline NetworkSimulation* _instance = nullptr;
};
