#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Compression of a whole byte buffer, both ways.
class ICompress {
public:
    virtual ~ICompress() = default;
    virtual std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> data) = 0;
    virtual std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> data) = 0;
};
