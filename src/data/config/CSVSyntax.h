#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The number and text rules of the configuration texts, written out by hand
// so that they accept exactly the configured syntax (std::from_chars and
// strtof each accept or refuse different things):
// - integer: optional white space, an optional '+' or '-', decimal digits,
//   optional white space; the value fits 32 bits signed;
// - number: optional white space and sign, digits with an optional fraction
//   after '.', an optional exponent, optional white space.
// White space in numbers is the space and the characters 9 to 13 (a trailing
// carriage return included).
struct CSVSyntax {
    static bool IsNumberSpace(char c);

    static std::optional<std::int32_t> ParseInt(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);

    // The text without its trailing white space (every Unicode white-space
    // character of the UTF-8 text, not only ASCII).
    static std::string_view TrimEnd(std::string_view text);
    // The text without leading and trailing Unicode white space.
    static std::string_view Trim(std::string_view text);
    // The text without leading and trailing number white space.
    static std::string_view TrimNumberSpace(std::string_view text);

    // Every backslash followed by the letter n replaced by a line feed.
    static std::string ExpandLineFeeds(std::string_view text);

    // The parts between separators, empty parts included.
    static std::vector<std::string> Split(std::string_view text, char separator);

    // ASCII upper case.
    static std::string ToUpper(std::string_view text);

    // Length of UTF-8 text in UTF-16 code units (an undecodable byte counts as one).
    static int Utf16Length(std::string_view text);
};
