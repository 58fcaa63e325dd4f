/*
 * Checks that text is made printable for a terminal: control characters become question marks and
 * other text, UTF-8 included, passes unchanged.
 */
#include "app/TerminalText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TextCase {
    const char* name;
    std::string text;
    std::string shown;
    // Makes a failure print the case's name instead of its text, which holds raw control bytes.
    friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }
};

class TerminalTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TerminalTextTest, ControlCharactersAreReplaced)
{
    EXPECT_EQ(TerminalText::Printable(GetParam().text), GetParam().shown);
}

// The explicit length 6 keeps the text going past its NUL. The two bytes of an encoded C1
// character give one question mark, and its literal is split because "31" would otherwise be read
// as part of the hex escape. A lead byte with nothing after it stays.
INSTANTIATE_TEST_SUITE_P(Texts, TerminalTextTest,
                         ::testing::Values(TextCase{"Plain", "Dee 42", "Dee 42"},
                                           TextCase{"Chinese", "\xe6\x96\xb0\xe6\x89\x8b", "\xe6\x96\xb0\xe6\x89\x8b"},
                                           TextCase{"EscapeSequence", "a\x1b[2Jb", "a?[2Jb"},
                                           TextCase{"FakeStatusLine", "x\r\nlogin: success", "x??login: success"},
                                           TextCase{"NulTabAndDelete", std::string("a\0b\tc\x7f", 6), "a?b?c?"},
                                           TextCase{"EncodedC1",
                                                    "a\xc2\x9b"
                                                    "31mb",
                                                    "a?31mb"},
                                           TextCase{"LatinAboveC1", "\xc2\xa0\xc3\xa9", "\xc2\xa0\xc3\xa9"},
                                           TextCase{"TrailingLeadByte", "a\xc2", "a\xc2"}),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
