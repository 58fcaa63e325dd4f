#pragma once

#include "battle/snapshot/ICompress.h"

#include <cstddef>

// gzip (RFC 1952) of a whole buffer. Decompress takes exactly one whole gzip
// stream and refuses, with a SnapshotError, bytes that are not gzip, a
// truncated or corrupt stream, bytes after its end, and output above the cap.
class GZipCompress : public ICompress {
public:
    static constexpr std::size_t DefaultMaxInflated = 16u << 20; // 16 MiB

    explicit GZipCompress(std::size_t maxInflated_ = DefaultMaxInflated) : maxInflated(maxInflated_) {}

    std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> data) override;
    std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> data) override;

private:
    std::size_t maxInflated;
};
