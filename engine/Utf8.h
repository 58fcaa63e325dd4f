#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

// UTF-8 helpers for texts whose lengths are counted in UTF-16 units (input
// field limits): a code point above U+FFFF counts two units, any other one.
// Invalid bytes count as one unit each and are kept as they are.
class Utf8 {
public:
    // Code points of the text (an invalid byte becomes U+FFFD).
    static std::vector<char32_t> Decode(const std::string& text);
    static std::string Encode(char32_t codePoint);
    static std::size_t Utf16Length(const std::string& text);
    // The longest prefix of at most `units` UTF-16 units that ends on a
    // code point boundary.
    static std::string TruncateUtf16(const std::string& text, std::size_t units);
    // The text without its last code point.
    static std::string DropLast(const std::string& text);
    // Byte length of the code point starting at `text[i]` (1 for an invalid byte).
    static std::size_t SequenceLength(const std::string& text, std::size_t i);
};

} // namespace Engine
