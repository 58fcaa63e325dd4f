#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace Network {

// A source of bytes for Connecter::Read. ReadSome reads up to count bytes,
// waiting at most timeoutMs (for ever when it is below 1); it returns the
// bytes read (0 when the stream has ended), or none when the wait ran out.
class IReadStream {
public:
    virtual ~IReadStream() = default;
    virtual std::optional<int> ReadSome(std::uint8_t* buffer, int count, int timeoutMs) = 0;
};

// Bytes already in memory: a received ENet packet or an HTTP response.
class MemoryReadStream final : public IReadStream {
public:
    explicit MemoryReadStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    std::optional<int> ReadSome(std::uint8_t* buffer, int count, int /*timeoutMs*/) override
    {
        std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), bytes_.size() - offset_);
        if (n > 0)
            std::memcpy(buffer, bytes_.data() + offset_, n);
        offset_ += n;
        return static_cast<int>(n);
    }

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

} // namespace Network
