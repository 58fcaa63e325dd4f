#pragma once

#include <cstdint>

namespace Network {

// Monotonic milliseconds for the layer's time-outs and the connect duration.
// Wall-clock jumps never reach it; tests replace it to drive time-outs.
class INetworkClock {
public:
    virtual ~INetworkClock() = default;
    virtual std::int64_t NowMilliseconds() const = 0;
};

class SteadyNetworkClock final : public INetworkClock {
public:
    std::int64_t NowMilliseconds() const override;
};

} // namespace Network
