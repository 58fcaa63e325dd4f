#pragma once

#include <cstdint>

namespace BT {

// The statuses a node's update returns: plain 32-bit integers. Values 100 to
// 999 are free for statuses of the game's own that mean still running, 1000
// and above for its own that mean done; every negative value is an error,
// which counts as done.
class BTRunningStatus {
public:
    BTRunningStatus() = delete;

    static constexpr std::int32_t EXECUTING = 0;
    static constexpr std::int32_t FINISHED = 1;
    // Defined, never produced by the library.
    static constexpr std::int32_t TRANSITION = 2;
    static constexpr std::int32_t USER_EXECUTING = 100;
    static constexpr std::int32_t USER_FINISHED = 1000;

    static constexpr bool IsOK(std::int32_t s) { return s == FINISHED || s >= USER_FINISHED; }
    static constexpr bool IsError(std::int32_t s) { return s < 0; }
    // Taken as unsigned, every negative status lies above USER_FINISHED.
    static constexpr bool IsFinished(std::int32_t s)
    {
        return s == FINISHED || static_cast<std::uint32_t>(s) >= static_cast<std::uint32_t>(USER_FINISHED);
    }
    static constexpr bool IsExecuting(std::int32_t s) { return !IsFinished(s); }
};

} // namespace BT
