/*
 * Turns tagged text into runs of uniform style in one left-to-right pass. Parse gathers plain
 * characters in a pending string and keeps a stack of styles, where an accepted opening tag pushes
 * a changed copy of the current style and its closing tag pops it. Pending text is flushed at each
 * accepted tag, and ParseColor supplies the values of colour tags.
 */
#include "engine/RichText.h"

#include <cctype>
#include <cstdlib>
#include <map>

namespace Engine {
namespace {
int Hex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    // The cast matters: passing a negative char to tolower is undefined.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

std::string Unquoted(std::string v)
{
    // The length test keeps a lone quote, whose first and last characters are the same one, from
    // being stripped.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}
} // namespace

bool RichText::ParseColor(const std::string& value, Color& out)
{
    // Names match exactly, so "Red" is not found. "green" is the half-intensity shade, while
    // "lime" gets Color::Green().
    static const std::map<std::string, Color> names = {
        {"white", Color::White()},       {"black", Color::Black()},
        {"red", Color::Red()},           {"green", {0, 0.5f, 0, 1}},
        {"lime", Color::Green()},        {"blue", Color::Blue()},
        {"yellow", {1, 1, 0, 1}},        {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},       {"orange", {1, 0.647f, 0, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"purple", {0.5f, 0, 0.5f, 1}},  {"brown", {0.647f, 0.165f, 0.165f, 1}}};
    if (auto it = names.find(value); it != names.end()) {
        out = it->second;
        return true;
    }
    if (value.size() != 7 && value.size() != 9)
        return false;
    if (value[0] != '#')
        return false;
    // Alpha stays 1 when only six digits follow. "#ff8000" gives 1, 128/255 (about 0.5) and 0. The
    // output is not written until all digits have proved valid.
    float parts[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i + 1 < value.size(); i += 2) {
        int hi = Hex(value[i + 1]);
        int lo = Hex(value[i + 2]);
        if (hi < 0 || lo < 0)
            return false;
        parts[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}

std::vector<TextRun> RichText::Parse(const std::string& text, const TextRun& style, bool rich)
{
    std::vector<TextRun> runs;
    // The base style lies at the bottom with one more entry per open tag, so the stack outnumbers
    // the open names by one and back() is valid throughout.
    std::vector<TextRun> stack{style};
    stack.back().text.clear();
    std::vector<std::string> open; // tag names, innermost last
    auto push = [&runs, &stack](const std::string& piece) {
        if (piece.empty())
            return;
        const TextRun& s = stack.back();
        // Joins neighbours of equal style: "a<b></b>c" comes out as the single run "ac".
        if (!runs.empty() && runs.back().color == s.color && runs.back().fontSize == s.fontSize &&
            runs.back().bold == s.bold && runs.back().italic == s.italic) {
            runs.back().text += piece;
            return;
        }
        TextRun run = s;
        run.text = piece;
        runs.push_back(run);
    };
    if (!rich) {
        push(text);
        return runs;
    }
    std::size_t i = 0;
    std::string pending;
    while (i < text.size()) {
        if (text[i] != '<') {
            pending += text[i++];
            continue;
        }
        std::size_t close = text.find('>', i);
        if (close == std::string::npos) {
            pending += text.substr(i);
            break;
        }
        std::string tag = text.substr(i + 1, close - i - 1);
        bool taken = false;
        TextRun next = stack.back();
        if (!tag.empty() && tag[0] == '/') {
            std::string name = tag.substr(1);
            // Only the innermost tag can be closed. In "<b><i>x</b>" the closing tag does not
            // match "i" and stays as text.
            if (!open.empty() && open.back() == name) {
                push(pending);
                pending.clear();
                open.pop_back();
                stack.pop_back();
                taken = true;
            }
        } else {
            std::string name = tag;
            std::string value;
            if (auto eq = tag.find('='); eq != std::string::npos) {
                name = tag.substr(0, eq);
                value = Unquoted(tag.substr(eq + 1));
            }
            bool ok = false;
            if (name == "b" && value.empty()) {
                next.bold = ok = true;
            } else if (name == "i" && value.empty()) {
                next.italic = ok = true;
            } else if (name == "color") {
                ok = ParseColor(value, next.color);
                // The base alpha still applies, so a faded text stays faded: a colour alpha of 0.5
                // on a base alpha of 0.5 gives 0.25.
                next.color.a *= style.color.a;
            } else if (name == "size" && !value.empty()) {
                char* end = nullptr;
                long size = std::strtol(value.c_str(), &end, 10);
                // The whole value must be a number from 1 to 999; "20px" stops strtol before the
                // end and is refused.
                ok = end != nullptr && *end == '\0' && size > 0 && size < 1000;
                if (ok)
                    next.fontSize = static_cast<int>(size);
            }
            if (ok) {
                // Flushed before the new style is pushed, because push reads the top of the stack;
                // the text before the tag keeps the old style.
                push(pending);
                pending.clear();
                open.push_back(name);
                stack.push_back(next);
                taken = true;
            }
        }
        if (taken) {
            i = close + 1;
        } else {
            // Takes just the '<' as text and scans on from the next character, so in "a <
            // <b>x</b>" the real tag is still found.
            pending += '<';
            ++i;
        }
    }
    push(pending);
    return runs;
}

std::string RichText::Strip(const std::string& text)
{
    std::string out;
    for (const TextRun& run : Parse(text, TextRun{}))
        out += run.text;
    return out;
}

} // namespace Engine
