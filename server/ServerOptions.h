#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FaultSwitches.h"

namespace QuorvelServer {

// How the server runs, from its command line.
struct ServerOptions {
    // 0: any free port.
    std::uint16_t loginPort = 0;
    std::uint16_t gatePort = 0;
    // Root of the authored content (the configuration tables).
    std::string assetsDir;
    // The tutorial flag of a new player's data.
    bool newPlayerGuideEnd = false;
    // The coins of a new player.
    std::uint32_t newPlayerCoins = 0;
    // Accept control messages (they come only over loopback anyway).
    bool allowControl = false;
    // Replaces every room's "RoomTime" (seconds), for short test battles.
    std::optional<std::int32_t> roomTimeSeconds;
    // Replaces every room's "MapsID", for test battles on another map.
    std::optional<std::int32_t> roomMapId;
    // How long a room waits for result reports after its last frame.
    std::int64_t resultWaitMs = 30000;
    // Interval of the login queue's waiting-count notices.
    std::int64_t queueStepMs = 300;
    // How long a logon token stays valid.
    std::int64_t tokenLifetimeMs = 60000;
    // Logon tokens one login connection may hold unused at once.
    std::size_t maxTokensPerConnection = 4;
    // Connections each host takes at once.
    std::size_t maxPeers = 256;
    // A connection that has not logged in (login host: verified; gate host:
    // the gate login) this long after it connected is disconnected.
    std::int64_t loginTimeoutMs = 5000;
    // A connection attempt whose handshake has not completed this long after
    // the host first saw it is dropped.
    std::int64_t handshakeTimeoutMs = 2000;
    // Bytes (with ENet's bookkeeping per packet) that may wait to go out to
    // one peer; a peer past it is disconnected.
    std::size_t maxQueuedBytes = 4 * 1024 * 1024;
    bool verbose = false;
    FaultSwitches faults;

    static std::string Usage();
    // False, with the reason, for an unknown option or a bad value.
    bool Parse(const std::vector<std::string>& args, std::string& error);
};

} // namespace QuorvelServer
