/*
 * Copies the text table into a map on first use and serves texts from it, plain or with arguments
 * filled in. The look-ups go through GetText, which triggers the load and reports whether the id
 * exists.
 */
#include "data/config/TextLocalization.h"

#include "data/config/CSV_c_text_config.h"

#include <stdexcept>

void TextLocalization::Init()
{
    // Drops what an earlier attempt that threw may have left, which would otherwise make the first
    // id look repeated.
    _TextDic.clear();
    for (const auto& row : CSV_c_text_config::AllData()) {
        if (!_TextDic.emplace(row->TextId, row->SimplifiedChinese).second)
            throw std::invalid_argument(std::string(CSV_c_text_config::Path) + ": repeated text id \"" + row->TextId +
                                        "\"");
    }
    // Each text is held once: the table's rows go; a direct use of the table loads it again.
    CSV_c_text_config::Recycle();
    Inited = true;
}

void TextLocalization::Unload()
{
    _TextDic.clear();
    Inited = false;
}

// For an unknown id the caller's text stays as it was.
bool TextLocalization::GetText(const std::string& textId, std::string& text)
{
    if (!Inited)
        Init();
    auto it = _TextDic.find(textId);
    if (it == _TextDic.end())
        return false;
    text = it->second;
    return true;
}

std::string TextLocalization::GetLocalizationText(const std::string& textId)
{
    std::string text;
    return GetText(textId, text) ? text : std::string();
}

std::optional<std::string> TextLocalization::ReplaceLocalizationText(const std::string& textId,
                                                                     const std::vector<std::string>& objs)
{
    std::string text;
    if (!GetText(textId, text))
        return std::nullopt;
    return Format(text, objs);
}

// Scans once from left to right. With the argument "A", "{{{0}}}" becomes "{A}": the first pair
// gives a brace, {0} gives the argument and the last pair gives a brace.
std::string TextLocalization::Format(const std::string& format, const std::vector<std::string>& objs)
{
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out.push_back('}');
                ++i;
                continue;
            }
            throw std::invalid_argument("stray '}' in \"" + format + "\"");
        }
        if (c != '{') {
            out.push_back(c);
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out.push_back('{');
            ++i;
            continue;
        }
        std::size_t close = format.find('}', i + 1);
        std::string digits = close == std::string::npos ? std::string() : format.substr(i + 1, close - i - 1);
        // At most nine digits keep std::stoul within range. Signs, blanks and format suffixes such
        // as {0:x} are refused.
        bool numeric =
            !digits.empty() && digits.size() <= 9 && digits.find_first_not_of("0123456789") == std::string::npos;
        if (!numeric)
            throw std::invalid_argument("malformed placeholder in \"" + format + "\"");
        std::size_t index = std::stoul(digits);
        if (index >= objs.size())
            throw std::invalid_argument("placeholder {" + digits + "} has no argument in \"" + format + "\"");
        // The argument is copied without being scanned, so braces inside it stay as they are.
        out += objs[index];
        // Stands on the closing brace; the loop's increment then steps past it.
        i = close;
    }
    return out;
}
