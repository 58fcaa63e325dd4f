/*
 * Breaks styled runs into lines and measures them. Layout cuts the runs into pieces, puts each on
 * the current line or a new one, and splits a piece between characters only when it is wider than
 * a whole line. Widths come from the installed measurer, or from an estimate when there is none.
 * The measurer is shared by all callers, so replacing it affects later layouts but not lines
 * already returned.
 */
#include "engine/TextMetrics.h"

#include "engine/Utf8.h"

#include <algorithm>

namespace Engine {
namespace {
TextMetrics::Measurer& Current()
{
    // Created on first use and empty until SetMeasurer runs; setting an empty one brings the
    // estimate back.
    static TextMetrics::Measurer measurer;
    return measurer;
}

// Covers Hangul, CJK and full-width forms. These count as a full em in the estimate, and a line
// may break on either side of one.
bool Wide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// A piece of a run that is laid out as a whole: a word with the spaces
// after it, one wide character, or a new line.
struct Piece {
    std::string text;
    // Index into the runs given to Pieces, so the style must be looked up in that same list.
    std::size_t run;
    bool newline = false;
    bool space = false; // only spaces
};

// "ab  cd" becomes "ab  " and "cd". Each run is flushed at its end, so a word that changes style
// halfway is two pieces and may wrap between them.
std::vector<Piece> Pieces(const std::vector<TextRun>& runs)
{
    std::vector<Piece> pieces;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::string& t = runs[r].text;
        std::string word;
        bool inSpaces = false;
        auto flush = [&] {
            if (!word.empty())
                pieces.push_back({word, r, false, false});
            word.clear();
            inSpaces = false;
        };
        for (std::size_t i = 0; i < t.size();) {
            std::size_t n = Utf8::SequenceLength(t, i);
            std::string ch = t.substr(i, n);
            i += n;
            if (ch == "\n") {
                flush();
                pieces.push_back({"", r, true, false});
                continue;
            }
            char32_t cp = Utf8::Decode(ch).front();
            if (Wide(cp)) {
                // The pending word goes out first to keep the pieces in text order.
                flush();
                pieces.push_back({ch, r, false, false});
                continue;
            }
            if (ch == " ") {
                word += ch;
                inSpaces = true;
                continue;
            }
            // Spaces stay with the word before them; the next other character starts a new piece.
            if (inSpaces)
                flush();
            word += ch;
        }
        flush();
    }
    return pieces;
}
} // namespace

void TextMetrics::SetMeasurer(Measurer measurer) { Current() = std::move(measurer); }

float TextMetrics::HeadlessWidth(const std::string& text, int fontSize)
{
    float em = 0.0f;
    // Three narrow letters at size 20 give 3 * 0.55 * 20 = 33; one wide character gives 20.
    for (char32_t c : Utf8::Decode(text))
        em += Wide(c) ? 1.0f : 0.55f;
    return em * static_cast<float>(fontSize);
}

float TextMetrics::Width(const std::string& text, int fontSize, bool bold, bool italic)
{
    if (text.empty())
        return 0.0f;
    if (Current())
        return Current()(text, fontSize, bold, italic);
    return HeadlessWidth(text, fontSize);
}

std::vector<TextMetrics::Line> TextMetrics::Layout(const std::vector<TextRun>& runs, float width, bool wrap,
                                                   float lineSpacing)
{
    // Starting with one line keeps lines.back() valid and gives empty text the height of one line.
    std::vector<Line> lines(1);
    int baseSize = runs.empty() ? 14 : runs.front().fontSize;
    auto add = [&lines](const TextRun& style, const std::string& text, float w) {
        Line& line = lines.back();
        // Pieces of equal style join the last run, so a line holds one run per style change, not
        // one per word.
        if (!line.runs.empty() && line.runs.back().color == style.color &&
            line.runs.back().fontSize == style.fontSize && line.runs.back().bold == style.bold &&
            line.runs.back().italic == style.italic) {
            line.runs.back().text += text;
        } else {
            TextRun run = style;
            run.text = text;
            line.runs.push_back(run);
        }
        line.width += w;
        // The largest font on a line sets its height.
        line.height = std::max(line.height, LineHeight(style.fontSize));
    };
    for (const Piece& piece : Pieces(runs)) {
        const TextRun& style = runs[piece.run];
        if (piece.newline) {
            // A blank line takes the height of the run holding its new line, as no text has set
            // one.
            if (lines.back().height == 0.0f)
                lines.back().height = LineHeight(style.fontSize);
            lines.emplace_back();
            continue;
        }
        float w = Width(piece.text, style.fontSize, style.bold, style.italic);
        // An empty line is exempt, since moving on from it would only leave a gap.
        if (wrap && width > 0.0f && lines.back().width > 0.0f && lines.back().width + w > width) {
            // Trailing spaces of a line do not push the next word over.
            std::string trimmed = piece.text;
            while (!trimmed.empty() && trimmed.back() == ' ')
                trimmed.pop_back();
            float tw = Width(trimmed, style.fontSize, style.bold, style.italic);
            // At width 100 with 60 used, a word of 39 plus a space of 5 stays: 60 + 39 fits, and
            // the line ends up 104 wide.
            if (lines.back().width + tw > width)
                lines.emplace_back();
        }
        // Tested after the wrap above, so an overlong word starts on its own line before it is
        // split.
        if (wrap && width > 0.0f && lines.back().width == 0.0f && w > width) {
            // A word longer than the line: broken between characters.
            std::string part;
            for (std::size_t i = 0; i < piece.text.size();) {
                std::size_t n = Utf8::SequenceLength(piece.text, i);
                std::string ch = piece.text.substr(i, n);
                i += n;
                float cw = Width(part + ch, style.fontSize, style.bold, style.italic);
                // The check for an empty part gives each line at least one character, even when
                // the width is less than that character.
                if (!part.empty() && cw > width) {
                    add(style, part, Width(part, style.fontSize, style.bold, style.italic));
                    lines.emplace_back();
                    part.clear();
                }
                part += ch;
            }
            // The remainder leaves its line open, so the next piece can follow it there.
            add(style, part, Width(part, style.fontSize, style.bold, style.italic));
            continue;
        }
        add(style, piece.text, w);
    }
    for (Line& line : lines) {
        // Height 0 marks a line that got no text, such as the one after a final new line. Spacing
        // is applied afterwards so that it scales these lines too.
        if (line.height == 0.0f)
            line.height = LineHeight(baseSize);
        line.height *= lineSpacing;
    }
    return lines;
}

} // namespace Engine
