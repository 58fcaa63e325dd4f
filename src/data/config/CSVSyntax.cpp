/*
 * Holds the text rules for configuration cells: splitting, trimming and strict number parsing that
 * reports failure as an empty optional instead of throwing. It works on UTF-8 bytes directly and
 * does not depend on the locale. Two notions of white space are kept apart: numbers allow the
 * ASCII kind around them, while Trim and TrimEnd decode whole code points and also remove Unicode
 * spaces. Both trims share LastCodePoint, which reads backwards from a given end.
 */
#include "data/config/CSVSyntax.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The numeric part of a number cell without white space: sign, mantissa and
// exponent, checked against the number syntax.
bool IsNumberCore(std::string_view s)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t intDigits = 0;
    while (i < s.size() && IsDigit(s[i])) {
        ++i;
        ++intDigits;
    }
    std::size_t fracDigits = 0;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            ++i;
            ++fracDigits;
        }
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "." and "-" do not.
    if (intDigits + fracDigits == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && IsDigit(s[i])) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    // Anything left over makes the text invalid, as in "1.5x" or "1 2".
    return i == s.size();
}

template <class T>
std::optional<T> ParseReal(std::string_view text)
{
    std::string_view s = CSVSyntax::TrimNumberSpace(text);
    // Needed before from_chars, which would also accept words such as "inf" and "nan". It also
    // guarantees that s is not empty for the front() call below.
    if (!IsNumberCore(s))
        return std::nullopt;
    // from_chars takes no leading '+'; the syntax check above has run already.
    if (s.front() == '+')
        s.remove_prefix(1);
    T value{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt; // out of the type's range
    return value;
}

// Decodes the UTF-8 code point that ends at text[end - 1]; returns its start
// and value, or none when the bytes there are not a whole sequence.
struct CodePoint {
    std::size_t start;
    char32_t value;
};

std::optional<CodePoint> LastCodePoint(std::string_view text, std::size_t end)
{
    std::size_t start = end;
    int continuation = 0;
    // Steps back over continuation bytes (10xxxxxx), at most three, as a UTF-8 sequence has no
    // more than four bytes.
    while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80 && continuation < 3) {
        --start;
        ++continuation;
    }
    if (start == 0)
        return std::nullopt;
    --start;
    auto lead = static_cast<unsigned char>(text[start]);
    int length = lead < 0x80             ? 1
                 : (lead & 0xE0) == 0xC0 ? 2
                 : (lead & 0xF0) == 0xE0 ? 3
                 : (lead & 0xF8) == 0xF0 ? 4
                                         : 0;
    // The length announced by the lead byte must match the bytes found, so cut-off sequences and
    // stray continuation bytes are refused.
    if (length != continuation + 1)
        return std::nullopt;
    char32_t value = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
    // Each continuation byte adds six bits: E3 80 80 starts as 3, becomes 0xC0 and then 0x3000,
    // the ideographic space.
    for (std::size_t i = start + 1; i < end; ++i)
        value = (value << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    return CodePoint{start, value};
}

// Includes the no-break space U+00A0 but not the byte-order mark U+FEFF, so trimming leaves such a
// mark in place.
bool IsUnicodeSpace(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

} // namespace

bool CSVSyntax::IsNumberSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view CSVSyntax::TrimNumberSpace(std::string_view text)
{
    while (!text.empty() && IsNumberSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsNumberSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<std::int32_t> CSVSyntax::ParseInt(std::string_view text)
{
    std::string_view s = TrimNumberSpace(text);
    bool negative = false;
    // Takes a single sign; in "+-5" the minus then fails the digit test.
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty())
        return std::nullopt;
    // Accumulate the magnitude in 64 bits; stop as soon as it cannot fit.
    std::int64_t magnitude = 0;
    // One more than the largest int, so that -2147483648 can be read; the check after the loop
    // refuses the same magnitude without a minus.
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    for (char c : s) {
        if (!IsDigit(c))
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        // Leaving here also keeps a very long run of digits from overflowing the 64-bit sum.
        if (magnitude > limit)
            return std::nullopt;
    }
    std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<float> CSVSyntax::ParseFloat(std::string_view text) { return ParseReal<float>(text); }

std::optional<double> CSVSyntax::ParseDouble(std::string_view text) { return ParseReal<double>(text); }

std::string_view CSVSyntax::TrimEnd(std::string_view text)
{
    std::size_t end = text.size();
    while (end > 0) {
        auto cp = LastCodePoint(text, end);
        // Malformed bytes end the trimming and stay in the text.
        if (!cp || !IsUnicodeSpace(cp->value))
            break;
        end = cp->start;
    }
    return text.substr(0, end);
}

std::string_view CSVSyntax::Trim(std::string_view text)
{
    text = TrimEnd(text);
    std::size_t start = 0;
    while (start < text.size()) {
        // The first code point: find where it ends, then decode it backwards.
        std::size_t end = start + 1;
        // Collects the bytes that could belong to one code point, up to four, so that the backward
        // decoder can be used from the front too.
        while (end < text.size() && end - start < 4 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
        auto cp = LastCodePoint(text, end);
        // The start must match as well, or the decoded code point would not be the one at the
        // front.
        if (!cp || cp->start != start || !IsUnicodeSpace(cp->value))
            break;
        start = end;
    }
    return text.substr(start);
}

std::string CSVSyntax::ExpandLineFeeds(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Replaces the two characters backslash and n by one line feed; a backslash before another
        // character, or at the very end, is copied as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// Returns one part more than there are separators, so empty parts survive and cells keep their
// column positions: "a,,b," gives "a", "", "b" and "".
std::vector<std::string> CSVSyntax::Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string CSVSyntax::ToUpper(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        // Changes ASCII letters only; the bytes of longer UTF-8 sequences lie outside a..z and
        // stay intact.
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

int CSVSyntax::Utf16Length(std::string_view text)
{
    int units = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80             ? 1
                     : (lead & 0xE0) == 0xC0 ? 2
                     : (lead & 0xF0) == 0xE0 ? 3
                     : (lead & 0xF8) == 0xF0 ? 4
                                             : 0;
        // The length is compared with the remaining bytes first, so the loop below can't read past
        // the end.
        bool whole = length > 0 && i + length <= text.size();
        for (int k = 1; whole && k < length; ++k)
            whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!whole) {
            ++units; // shown as one replacement character
            // Advances by a single byte, so counting picks up again at the next valid lead byte.
            ++i;
            continue;
        }
        // Code points above U+FFFF take four bytes in UTF-8 and a surrogate pair in UTF-16, hence
        // two units; shorter sequences count as one.
        units += length == 4 ? 2 : 1;
        i += length;
    }
    return units;
}
