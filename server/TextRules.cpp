/*
 * Checks text that comes from outside: DecodeUtf8 turns bytes into code points or refuses them as
 * a whole, and CheckName judges a player name on those code points. The first character that
 * breaks a rule decides the answer, before the length is looked at.
 */
#include "TextRules.h"

#include "data/config/DefaultConfig.h"

namespace QuorvelServer {

std::optional<std::vector<char32_t>> DecodeUtf8(const std::string& text)
{
    std::vector<char32_t> points;
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t point = 0;
        if (lead < 0x80) {
            point = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            point = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            point = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            point = lead & 0x07;
        } else {
            return std::nullopt;
        }
        // The last byte of the sequence sits at i + extra and must exist: a three-byte form at i =
        // 4 needs index 6, so a size of 6 is refused.
        if (extra > 0 && i + static_cast<std::size_t>(extra) >= text.size())
            return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            point = (point << 6) | (next & 0x3F);
        }
        // The smallest code point that needs each number of extra bytes. The pair C0 80 decodes to
        // 0 with one extra byte, which is below 0x80, and so is refused as overlong.
        static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        if (point < kMinimum[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return std::nullopt;
        points.push_back(point);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return points;
}

bool IsValidUtf8(const std::string& text) { return DecodeUtf8(text).has_value(); }

NameCheck CheckName(const std::string& name)
{
    auto points = DecodeUtf8(name);
    if (!points)
        return NameCheck::Invalid;
    if (points->empty())
        return NameCheck::Empty;
    std::size_t units = 0;
    for (char32_t point : *points) {
        if (point < 0x20 || point == 0x7F)
            return NameCheck::Invalid;
        // With these turned away, each counted point is exactly one UTF-16 unit.
        if (point > 0xFFFF)
            return NameCheck::Emoji;
        ++units;
    }
    // A limit of zero or less switches the length check off.
    int limit = DefaultConfig::GetInt("NameMaxNum");
    if (limit > 0 && units > static_cast<std::size_t>(limit))
        return NameCheck::TooLong;
    return NameCheck::Ok;
}

} // namespace QuorvelServer
