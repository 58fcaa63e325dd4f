#pragma once

#include <string>
#include <string_view>

// Text for the terminal: texts that come from the server (player names) or
// the content may carry control characters, which a terminal would act on
// (escape sequences, a carriage return or line feed faking a status line).
class TerminalText {
public:
    TerminalText() = delete;

    // The text with every control character (C0, DEL and the UTF-8 encoded
    // C1 range U+0080..U+009F) replaced by '?'; everything else is kept.
    static std::string Printable(std::string_view text);
};
