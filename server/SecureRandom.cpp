/*
 * Draws random bytes from the kernel through getrandom. Hex and UInt32 both take their raw bytes
 * from Bytes, so the exception it throws when the source fails reaches their callers too.
 */
#include "SecureRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <stdexcept>

namespace QuorvelServer {

std::string SecureRandom::Bytes(std::size_t count)
{
    std::string bytes(count, '\0');
    std::size_t filled = 0;
    while (filled < count) {
        // The call may give fewer bytes than asked for, so each round goes on at the offset
        // reached so far.
        ssize_t got = getrandom(bytes.data() + filled, count - filled, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw std::runtime_error("no random source");
        }
        filled += static_cast<std::size_t>(got);
    }
    return bytes;
}

std::string SecureRandom::Hex(std::size_t byteCount)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string raw = Bytes(byteCount);
    std::string text;
    text.reserve(byteCount * 2);
    // Unsigned, so that 0xAF gives the indexes 10 and 15 ("af"); a negative char would index
    // before the table.
    for (unsigned char c : raw) {
        text.push_back(kDigits[c >> 4]);
        text.push_back(kDigits[c & 0xF]);
    }
    return text;
}

std::uint32_t SecureRandom::UInt32()
{
    std::string raw = Bytes(4);
    std::uint32_t value = 0;
    for (unsigned char c : raw)
        value = (value << 8) | c;
    return value;
}

} // namespace QuorvelServer
