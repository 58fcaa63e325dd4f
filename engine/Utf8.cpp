/*
 * Splits UTF-8 into code points by reading lead bytes, and builds on that the counting, cutting
 * and decoding of text. SequenceLength is the shared step: the other readers advance by its
 * result, which is at least 1, so their loops end on malformed input too. Encode is independent
 * and goes the other way.
 */
#include "engine/Utf8.h"

namespace Engine {

std::size_t Utf8::SequenceLength(const std::string& text, std::size_t i)
{
    auto byte = static_cast<unsigned char>(text[i]);
    std::size_t n = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
    // A sequence cut off by the end of the text counts as a single byte; this check also keeps the
    // loop below inside the string.
    if (n == 0 || i + n > text.size())
        return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
            return 1;
    return n;
}

std::vector<char32_t> Utf8::Decode(const std::string& text)
{
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = SequenceLength(text, i);
        auto byte = static_cast<unsigned char>(text[i]);
        char32_t cp = 0xFFFD;
        if (n == 1 && byte < 0x80) {
            cp = byte;
        } else if (n > 1) {
            // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for n = 2, 3 or 4.
            // E2 82 AC gives 0x2, then 0x82, then 0x20AC.
            cp = byte & (0x7F >> n);
            for (std::size_t k = 1; k < n; ++k)
                cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        out.push_back(cp);
        i += n;
    }
    return out;
}

std::string Utf8::Encode(char32_t cp)
{
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

std::size_t Utf8::Utf16Length(const std::string& text)
{
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = SequenceLength(text, i);
        units += n == 4 ? 2 : 1;
        i += n;
    }
    return units;
}

std::string Utf8::TruncateUtf16(const std::string& text, std::size_t units)
{
    std::size_t used = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t n = SequenceLength(text, i);
        std::size_t cost = n == 4 ? 2 : 1;
        // Stops before a character that would not fit whole: with units = 2, "a" plus a four-byte
        // character costs 1 + 2, so just "a" stays.
        if (used + cost > units)
            break;
        used += cost;
        i += n;
    }
    return text.substr(0, i);
}

std::string Utf8::DropLast(const std::string& text)
{
    std::size_t last = 0;
    for (std::size_t i = 0; i < text.size(); i += SequenceLength(text, i))
        last = i;
    return text.substr(0, text.empty() ? 0 : last);
}

} // namespace Engine
