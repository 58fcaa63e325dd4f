/*
 * Creates, checks and hands out the random identifier of this installation. DeviceUniqueIdentifier
 * reads the stored record and returns it only if IsUuid accepts it; otherwise it stores and
 * returns what NewUuid makes. Reading, checking and storing happen under one lock.
 */
#include "engine/DeviceInfo.h"

#include "engine/PlayerPrefs.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <random>

namespace Engine {
namespace {

constexpr const char* kRecordName = "DeviceUniqueIdentifier";

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

} // namespace

std::string DeviceInfo::NewUuid()
{
    // std::random_device reads the kernel's random source on Linux.
    std::random_device source;
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        std::uint32_t word = source();
        for (std::size_t k = 0; k < 4; ++k)
            bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
    }
    // Keeps the low four bits and sets the high four to 4, so 0xB7 becomes 0x47.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4
    // The top two bits become 10, so 0xD5 becomes 0x95 and the fourth group starts with 8, 9, a or
    // b.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant

    static const char* kHex = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text.push_back('-');
        text.push_back(kHex[bytes[i] >> 4]);
        text.push_back(kHex[bytes[i] & 0x0F]);
    }
    return text;
}

bool DeviceInfo::IsUuid(const std::string& text)
{
    if (text.size() != 36)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // NewUuid's dashes before bytes 4, 6, 8 and 10 land here: four bytes give eight digits,
        // and each dash shifts what follows by one.
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !IsHexDigit(text[i]))
            return false;
    }
    return true;
}

std::string DeviceInfo::DeviceUniqueIdentifier()
{
    // One caller at a time, so two first calls cannot store two identifiers.
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    if (auto stored = PlayerPrefs::GetEngineRecord(kRecordName); stored && IsUuid(*stored))
        return *stored;
    std::string id = NewUuid();
    PlayerPrefs::SetEngineRecord(kRecordName, id);
    return id;
}

} // namespace Engine
