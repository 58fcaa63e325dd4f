#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace QuorvelServer {

// The faults and special answers a test can switch on, from the command
// line or from a control message. Every switch is off at start.
struct FaultSwitches {
    // Answers of these request commands are held back this many milliseconds.
    std::map<std::uint32_t, std::int64_t> delayAnswerMs;
    // Requests of these commands are answered with this result code at once.
    std::map<std::uint32_t, std::uint16_t> failCommand;
    // Connection attempts to the login or gate host go unanswered.
    bool refuseLoginConnects = false;
    bool refuseGateConnects = false;
    // After pushing this server frame, a battle room drops its connected
    // humans once.
    std::optional<std::uint64_t> dropAtFrame;
    // The verify answer reports maintenance (10409).
    bool maintenance = false;
    // A verify request with a version below this is answered 10408 (0: off).
    std::int32_t minVersion = 0;
    // Logons wait behind this many players in the login queue (0: no queue).
    std::uint32_t loginQueue = 0;

    // Sets one switch from "name=value" (the names of the command-line
    // options without their dashes, "clear" resets everything). False, with
    // the reason, for an unknown name or a bad value.
    bool Apply(const std::string& assignment, std::string& error);
};

// Parses a whole decimal number in [min, max]; none otherwise.
std::optional<std::int64_t> ParseInteger(const std::string& text, std::int64_t min, std::int64_t max);

} // namespace QuorvelServer
