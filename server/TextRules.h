#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace QuorvelServer {

// The code points of well-formed UTF-8 text; none for anything else
// (overlong forms, surrogates, values above U+10FFFF, cut sequences).
std::optional<std::vector<char32_t>> DecodeUtf8(const std::string& text);
bool IsValidUtf8(const std::string& text);

enum class NameCheck { Ok, Empty, TooLong, Emoji, Invalid };

// A player name: well-formed UTF-8 without control characters, 1 to
// "NameMaxNum" UTF-16 units, and no character outside the basic plane
// (emoji and the like).
NameCheck CheckName(const std::string& name);
inline bool IsAcceptableName(const std::string& name) { return CheckName(name) == NameCheck::Ok; }

} // namespace QuorvelServer
