/*
 * Checks how CSV text becomes rows and typed cells. The tests feed literal text through an
 * in-memory asset, select a row with SetRow and read cells by column name. Row 0 is the header and
 * row 1 normally the comment line, so data usually starts at row 2. The selected row is state of
 * the file object, so SetRow has to come before the getters. On a bad or missing cell some getters
 * return a default and others throw.
 */
#include "data/config/CSVDataFile.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The asset is a local that dies on return, so later reads must rest on what the file took in
// while parsing.
CSVDataFile Parse(const std::string& text)
{
    CSVDataFile file;
    Engine::TextAsset asset("inline", text);
    file.ParseCSVFor(&asset);
    return file;
}

// A file whose data row 2 holds the cell under column "v".
CSVDataFile WithCell(const std::string& cell)
{
    // The "pad" column keeps a comma in the line, so that an empty cell still makes a row, and
    // keeps a carriage return in the cell away from the line end.
    CSVDataFile file = Parse("v,pad\ncomment,x\n" + cell + ",end\n");
    // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and does not compile
    // in a function that returns the file.
    EXPECT_TRUE(file.SetRow(2));
    return file;
}

struct ShapeCase {
    const char* name;
    std::string text;
    int rowCount;
    int colCount;
};

TEST(CSVDataFileTest, LinesColumnsAndRows)
{
    // Columns come from the first line, rows from lines that hold a comma. In
    // "Id,Name\ncomment\n1,x\n" the middle line has none, so header and data make 2 rows.
    const std::vector<ShapeCase> cases = {
        {"no line feed", "a,b", 0, 0},
        {"exactly two lines", "a,b\nc,d", 0, 2},
        {"two lines and a line feed: header and comment are rows", "a,b\nc,d\n", 2, 2},
        {"comment without a comma is skipped", "Id,Name\ncomment\n1,x\n", 2, 2},
        {"empty lines are skipped", "a,b\nc,d\n\n1,2\n\n", 3, 2},
        {"header ending in a comma names an empty column", "a,b,\nc,d,\n1,2,3\n", 3, 3},
    };
    for (const auto& c : cases) {
        CSVDataFile file = Parse(c.text);
        EXPECT_EQ(file.RowCount(), c.rowCount) << c.name;
        EXPECT_EQ(file.ColCount(), c.colCount) << c.name;
    }
}

TEST(CSVDataFileTest, EmptyAndColumnlessTextsReadDefaults)
{
    CSVDataFile none = Parse("a,b");
    EXPECT_EQ(none.GetInt("a"), -1);
    EXPECT_EQ(none.GetString("a"), "");
    EXPECT_FALSE(none.GetBool("a"));

    CSVDataFile skipped = Parse("Id,Name\ncomment\n1,x\n");
    ASSERT_TRUE(skipped.SetRow(1));
    EXPECT_EQ(skipped.GetInt("Id"), 1); // the first data line became row 1
    EXPECT_FALSE(skipped.SetRow(2));
}

TEST(CSVDataFileTest, RepeatedColumnNamesThrow)
{
    EXPECT_THROW(Parse("a,,\nc,d,e\n"), std::invalid_argument);
    EXPECT_THROW(Parse("a, a \n"), std::invalid_argument); // names are trimmed
    CSVDataFile file = Parse("a,b\nc,d\n");
    // Columns of the first parse stay in the object, so "b" collides here although neither text
    // repeats a name itself.
    Engine::TextAsset again("inline", "b,c\nx,y\n");
    EXPECT_THROW(file.ParseCSVFor(&again), std::invalid_argument);
}

TEST(CSVDataFileTest, CarriageReturnsAndByteOrderMark)
{
    CSVDataFile file = Parse("Id,Name\r\nc,d\r\n7,abc\r\n1.5,x\r\n");
    ASSERT_TRUE(file.SetRow(2));
    EXPECT_EQ(file.GetInt("Id"), 7);
    EXPECT_EQ(file.GetString("Name"), "abc"); // exact last column name, cell trimmed
    ASSERT_TRUE(file.SetRow(3));
    EXPECT_FLOAT_EQ(file.GetFloat("Id"), 1.5f);

    CSVDataFile bom = Parse("\xEF\xBB\xBFId,Name\nc,d\n7,x\n");
    ASSERT_TRUE(bom.SetRow(2));
    EXPECT_EQ(bom.GetInt("Id"), -1); // the mark is part of the first name
}

TEST(CSVDataFileTest, LineOfCommasIsARowOfEmptyCells)
{
    CSVDataFile file = Parse("a,b\nc,d\n,\n");
    ASSERT_TRUE(file.SetRow(2));
    EXPECT_EQ(file.GetInt("a"), -1);
    EXPECT_EQ(file.GetString("b"), "");
    EXPECT_FALSE(file.GetBool("a"));
}

TEST(CSVDataFileTest, GetIntSyntax)
{
    // Blanks around the number are dropped and the rest must be a decimal int. Failure gives -1,
    // which a caller cannot tell from a cell holding -1; 2147483648, one above INT_MAX, ends there
    // too.
    const std::vector<std::pair<std::string, int>> cases = {
        {"7", 7},
        {"  7  ", 7},
        {"+7", 7},
        {"-12", -12},
        {"7\r", 7},
        {"\t7", 7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", -1},
        {"-2147483649", -1},
        {"99999999999999999999", -1},
        {"1.5", -1},
        {"abc", -1},
        {"0x10", -1},
        {"1 000", -1},
        {"+-7", -1},
        {"- 7", -1},
        {"+", -1},
        {"", -1},
        {"7a", -1},
    };
    for (const auto& [cell, expected] : cases)
        EXPECT_EQ(WithCell(cell).GetInt("v"), expected) << '"' << cell << '"';
}

TEST(CSVDataFileTest, GetFloatAndGetDoubleSyntax)
{
    // Failure gives 0 for both widths. The hexadecimal, "inf" and "nan" spellings that strtod
    // takes are refused, and 1e999, too large for a double, gives 0 and not infinity.
    const std::vector<std::pair<std::string, double>> cases = {
        {"1.5", 1.5}, {" -2.25 ", -2.25}, {"+3", 3},    {"1e3", 1000}, {"2.5E-1", 0.25}, {".5", 0.5},
        {"5.", 5},    {"1.5\r", 1.5},     {"", 0},      {"abc", 0},    {"1.5.2", 0},     {"1e", 0},
        {"e3", 0},    {".", 0},           {"0x1p3", 0}, {"inf", 0},    {"nan", 0},       {"1e999", 0},
    };
    for (const auto& [cell, expected] : cases) {
        CSVDataFile file = WithCell(cell);
        EXPECT_FLOAT_EQ(file.GetFloat("v"), static_cast<float>(expected)) << '"' << cell << '"';
        EXPECT_DOUBLE_EQ(file.GetDouble("v"), expected) << '"' << cell << '"';
    }
}

TEST(CSVDataFileTest, GetBoolSyntax)
{
    // Numbers tolerate blanks around them but words do not: "1\r" is true while "TRUE\r" is false.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"true", true},   {"TRUE", true},    {"True", true},   {"1", true}, {"2", true},
        {"-1", true},     {"1\r", true},     {"0", false},     {"", false}, {"yes", false},
        {"false", false}, {"TRUE\r", false}, {" true", false},
    };
    for (const auto& [cell, expected] : cases)
        EXPECT_EQ(WithCell(cell).GetBool("v"), expected) << '"' << cell << '"';
}

TEST(CSVDataFileTest, GetStringTrimsTheEndAndExpandsLineFeeds)
{
    // Blanks at the front stay. The backslash and the n in the first cell are two characters that
    // become one line feed.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"  a\\nb ", "  a\nb"},
        {"x\r", "x"},
        {"\xE4\xB8\xAD\xE3\x80\x80", "\xE4\xB8\xAD"}, // ideographic space at the end
        {"a\\", "a\\"},
        {"", ""},
    };
    for (const auto& [cell, expected] : cases)
        EXPECT_EQ(WithCell(cell).GetString("v"), expected) << '"' << cell << '"';
}

TEST(CSVDataFileTest, GetVector3)
{
    // The expected vectors stand in parentheses because the macro would otherwise split them at
    // their commas. Two parts give the default vector, but a part that is no number throws.
    EXPECT_EQ(WithCell("(1|2.5|-3)").GetVector3("v"), (CSVDataFile::Vector3{1, 2.5f, -3}));
    EXPECT_EQ(WithCell("1|2|3 ").GetVector3("v"), (CSVDataFile::Vector3{1, 2, 3}));
    EXPECT_EQ(WithCell("1|2").GetVector3("v"), CSVDataFile::Vector3{});
    EXPECT_EQ(WithCell("()").GetVector3("v"), CSVDataFile::Vector3{});
    EXPECT_EQ(WithCell("").GetVector3("v"), CSVDataFile::Vector3{});
    EXPECT_THROW(WithCell("(a|2|3)").GetVector3("v"), std::invalid_argument);
    EXPECT_EQ(WithCell("1|2|3").GetVector3("missing"), CSVDataFile::Vector3{});
}

TEST(CSVDataFileTest, ShortRowReadsDefaultsForNumbersAndThrowsForTextAndFlags)
{
    // The data row has two cells for three columns, so "c" is a known column without a cell.
    CSVDataFile file = Parse("a,b,c\nx,y,z\n1,2\n");
    ASSERT_TRUE(file.SetRow(2));
    EXPECT_EQ(file.GetInt("c"), -1);
    EXPECT_EQ(file.GetFloat("c"), 0);
    EXPECT_EQ(file.GetDouble("c"), 0);
    EXPECT_THROW(file.GetString("c"), std::out_of_range);
    EXPECT_THROW(file.GetBool("c"), std::out_of_range);
    EXPECT_THROW(file.GetVector3("c"), std::out_of_range);
    EXPECT_EQ(file.GetString("a"), "1");
}

TEST(CSVDataFileTest, SetRowOutsideSelectsRowZero)
{
    CSVDataFile file = Parse("a,b\nc,d\n1,2\n");
    ASSERT_TRUE(file.SetRow(2));
    EXPECT_FALSE(file.SetRow(-1));
    EXPECT_EQ(file.CurrentRow(), 0);
    // Row 2 is selected again so that the fall back to row 0 shows a second time; RowCount() is 3,
    // one past the last row.
    ASSERT_TRUE(file.SetRow(2));
    EXPECT_FALSE(file.SetRow(file.RowCount()));
    EXPECT_EQ(file.CurrentRow(), 0);
    EXPECT_EQ(file.GetString("a"), "a");
}

TEST(CSVDataFileTest, SmallHelpers)
{
    CSVDataFile file = Parse("a,b\nc,d\n12,x\n");
    ASSERT_TRUE(file.SetRow(2));
    EXPECT_EQ(file.CurrentRowID(), 12);
    file.SetRow(0);
    EXPECT_THROW(file.CurrentRowID(), std::invalid_argument);

    EXPECT_EQ(CSVDataFile().FileLength(), 0);
    // One unit for the letter, two for the pair and one for the line feed make 4, though the text
    // is 6 bytes long.
    EXPECT_EQ(Parse("a\xF0\x9F\x98\x80\n").FileLength(), 4); // a surrogate pair counts twice

    EXPECT_EQ(CSVDataFile::ExtractIntArrayFromString("1||2| 3"), (std::vector<int>{1, 2, 3}));
    EXPECT_THROW(CSVDataFile::ExtractIntArrayFromString("1|x"), std::invalid_argument);
    EXPECT_EQ(CSVDataFile::FixPath("b_csv/b_default_config"), "Configs/Csv/b_csv/b_default_config");
}

} // namespace
