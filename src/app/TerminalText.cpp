/*
 * Makes text fit for printing by replacing control characters in one pass over its bytes.
 */
#include "app/TerminalText.h"

std::string TerminalText::Printable(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F) {
            out += '?';
            continue;
        }
        // U+0080..U+009F: 0xC2 followed by 0x80..0x9F.
        if (byte == 0xC2 && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0x80 && next <= 0x9F) {
                out += '?';
                // Skips the second byte, so the pair 0xC2 0x9B gives one '?' and not two.
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}
