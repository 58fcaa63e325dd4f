/*
 * Cuts strings by their UTF-16 length and measures a label by adding up character advances outside
 * angle-bracket tags.
 */
#include "ui/UIHelper.h"

#include "engine/Text.h"
#include "engine/TextMetrics.h"
#include "engine/Utf8.h"

#include <cmath>

std::string UIHelper::LimitCharacter(const std::string& str, int limit)
{
    // Cast to size_t, a negative limit would become huge and let the whole string through; 0 takes
    // its place.
    if (limit < 0)
        limit = 0;
    if (Engine::Utf8::Utf16Length(str) <= static_cast<std::size_t>(limit))
        return str;
    return Engine::Utf8::TruncateUtf16(str, static_cast<std::size_t>(limit));
}

int UIHelper::GetTextLength(const Engine::Text* text, const std::string& message)
{
    int length = 5;
    if (text == nullptr)
        return length;
    const bool bold =
        text->Style == Engine::Text::FontStyle::Bold || text->Style == Engine::Text::FontStyle::BoldAndItalic;
    const bool italic =
        text->Style == Engine::Text::FontStyle::Italic || text->Style == Engine::Text::FontStyle::BoldAndItalic;
    int depth = 0;
    for (char32_t codePoint : Engine::Utf8::Decode(message)) {
        if (codePoint == U'<') {
            ++depth;
            continue;
        }
        if (codePoint == U'>') {
            --depth;
            continue;
        }
        if (depth != 0)
            continue;
        float advance = Engine::TextMetrics::Width(Engine::Utf8::Encode(codePoint), text->FontSize, bold, italic);
        // Rounded per character, not at the end: three advances of 7.4 add 21, where rounding
        // their sum of 22.2 would add 22.
        length += static_cast<int>(std::lround(advance));
    }
    return length;
}
