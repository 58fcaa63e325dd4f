/*
 * Loads a comma-separated text, cuts it into rows of string cells and converts a cell to a type
 * only when a getter asks for it. Parsing comes first, then SetRow picks the row that the getters
 * read. One object takes one parse, since columns and rows are added without clearing earlier
 * ones. The numeric getters fall back to a default on bad input, while the text, flag and vector
 * getters throw when the row is too short.
 */
#include "data/config/CSVDataFile.h"

#include "assets/AssetManager.h"
#include "data/config/CSVSyntax.h"

#include <stdexcept>
#include <string_view>

std::string CSVDataFile::FixPath(const std::string& fileName) { return "Configs/Csv/" + fileName; }

void CSVDataFile::ParseCSVFor(const std::string& fileName)
{
    auto asset = AssetManager::Load<Engine::TextAsset>(FixPath(fileName));
    ParseCSVFor(asset.get());
}

void CSVDataFile::ParseCSVFor(const Engine::TextAsset* asset)
{
    if (asset == nullptr)
        return;
    // A byte-order mark is kept: it would become part of the first column name.
    _charArray = asset->Text();
    // Splitting at the line feed leaves a carriage return on the last cell of a line in texts with
    // two-character line ends, which is why names and cells are trimmed later.
    std::vector<std::string> lines = CSVSyntax::Split(*_charArray, '\n');
    if (lines.size() < 2)
        return;

    header = CSVSyntax::Split(lines[0], ',');
    for (std::size_t i = 0; i < header.size(); ++i) {
        std::string name(CSVSyntax::Trim(header[i]));
        // emplace leaves an existing name untouched and reports false, which exposes the
        // duplicate.
        if (!colIndex.emplace(name, static_cast<int>(i)).second)
            throw std::invalid_argument("repeated column name \"" + name + "\"");
    }
    // With fewer than three lines the columns are known but there are no rows, so RowCount stays
    // 0.
    if (lines.size() < 3)
        return;

    comment = CSVSyntax::Split(lines[1], ',');
    // Starts at the first line, not the third, so that row numbers count the header and comment
    // lines as well.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::vector<std::string> cells = CSVSyntax::Split(lines[i], ',');
        if (cells.size() < 2)
            continue; // a line without a comma, an empty line among them
        data.push_back(std::move(cells));
        _lineOfRow.push_back(static_cast<int>(i) + 1);
        ++_rowCount;
    }
}

bool CSVDataFile::SetRow(int index)
{
    if (index >= 0 && index < _rowCount) {
        _currentRow = index;
        return true;
    }
    // Falling back to row 0 keeps _currentRow a valid index whenever there are rows, which the
    // getters rely on when they index data.
    _currentRow = 0;
    return false;
}

const std::string* CSVDataFile::Cell(const std::string& col_title) const
{
    auto it = colIndex.find(col_title);
    if (it == colIndex.end())
        return nullptr;
    // Checked after the column lookup, so an unknown column reads as none even in a text without
    // rows.
    if (_rowCount == 0)
        throw std::out_of_range("no row to read column \"" + col_title + "\"");
    const auto& row = data[static_cast<std::size_t>(_currentRow)];
    if (static_cast<std::size_t>(it->second) >= row.size())
        throw std::out_of_range("row " + std::to_string(_currentRow) + " has no cell for column \"" + col_title + "\"");
    return &row[static_cast<std::size_t>(it->second)];
}

const std::string* CSVDataFile::CellOrNone(const std::string& col_title) const
{
    auto it = colIndex.find(col_title);
    if (it == colIndex.end() || _rowCount == 0)
        return nullptr;
    const auto& row = data[static_cast<std::size_t>(_currentRow)];
    if (static_cast<std::size_t>(it->second) >= row.size())
        return nullptr;
    return &row[static_cast<std::size_t>(it->second)];
}

bool CSVDataFile::HasCell(const std::string& col_title) const { return CellOrNone(col_title) != nullptr; }

// Gives -1 for an unknown column, a short row, an empty cell or text that is no 32-bit integer; a
// caller can't tell these from a cell holding -1.
int CSVDataFile::GetInt(const std::string& col_title) const
{
    const std::string* cell = CellOrNone(col_title);
    if (cell == nullptr || cell->empty())
        return -1;
    return CSVSyntax::ParseInt(*cell).value_or(-1);
}

float CSVDataFile::GetFloat(const std::string& col_title) const
{
    const std::string* cell = CellOrNone(col_title);
    if (cell == nullptr || cell->empty())
        return 0;
    // Text that is no number, or is out of range for the type, reads as 0, just like an empty
    // cell.
    return CSVSyntax::ParseFloat(*cell).value_or(0);
}

double CSVDataFile::GetDouble(const std::string& col_title) const
{
    const std::string* cell = CellOrNone(col_title);
    if (cell == nullptr || cell->empty())
        return 0;
    return CSVSyntax::ParseDouble(*cell).value_or(0);
}

std::string CSVDataFile::GetString(const std::string& col_title) const
{
    const std::string* cell = Cell(col_title);
    if (cell == nullptr)
        return {};
    // Trimming has to come first: a written \n at the end of the cell would otherwise become a
    // real line feed and be trimmed away.
    return CSVSyntax::ExpandLineFeeds(CSVSyntax::TrimEnd(*cell));
}

bool CSVDataFile::GetBool(const std::string& col_title) const
{
    const std::string* cell = Cell(col_title);
    if (cell == nullptr || cell->empty())
        return false;
    // Not trimmed: "TRUE" followed by a carriage return is neither the word
    // nor an integer, while "1" followed by one is an integer.
    if (CSVSyntax::ToUpper(*cell) == "TRUE")
        return true;
    auto value = CSVSyntax::ParseInt(*cell);
    // A nonzero integer counts as true, so "2" and "-1" do, while "yes" is false.
    return value.has_value() && *value != 0;
}

// An unknown column, an empty cell or a wrong number of parts gives the default (1, 1, 1), not
// zeros. "(1|2.5|3)" gives 1, 2.5 and 3; "(1|2)" gives the default; "(1|x|3)" throws.
CSVDataFile::Vector3 CSVDataFile::GetVector3(const std::string& col_title) const
{
    const std::string* cell = Cell(col_title);
    if (cell == nullptr)
        return {};
    std::string_view text = CSVSyntax::TrimEnd(*cell);
    while (!text.empty() && (text.front() == '(' || text.front() == ')'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == '(' || text.back() == ')'))
        text.remove_suffix(1);
    if (text.empty())
        return {};
    std::vector<std::string> parts = CSVSyntax::Split(text, '|');
    if (parts.size() != 3)
        return {};
    float values[3];
    for (int i = 0; i < 3; ++i) {
        auto value = CSVSyntax::ParseFloat(parts[static_cast<std::size_t>(i)]);
        if (!value)
            throw std::invalid_argument("\"" + parts[static_cast<std::size_t>(i)] + "\" is not a number");
        values[i] = *value;
    }
    return {values[0], values[1], values[2]};
}

const std::vector<std::string>& CSVDataFile::GetRow() const
{
    if (_rowCount == 0)
        throw std::out_of_range("the text has no rows");
    return data[static_cast<std::size_t>(_currentRow)];
}

int CSVDataFile::CurrentRowID() const
{
    const auto& row = GetRow();
    auto value = CSVSyntax::ParseInt(row.front());
    if (!value)
        throw std::invalid_argument("\"" + row.front() + "\" is not an integer");
    return *value;
}

// Walks the whole text on each call, as the length is not stored.
int CSVDataFile::FileLength() const { return _charArray ? CSVSyntax::Utf16Length(*_charArray) : 0; }

int CSVDataFile::LineOfRow(int row) const
{
    if (row < 0 || row >= _rowCount)
        return 0;
    return _lineOfRow[static_cast<std::size_t>(row)];
}

std::vector<int> CSVDataFile::ExtractIntArrayFromString(const std::string& source_string)
{
    std::vector<int> values;
    for (const std::string& part : CSVSyntax::Split(source_string, '|')) {
        // Doubled or trailing separators are harmless: "3||7|" gives 3 and 7.
        if (part.empty())
            continue;
        auto value = CSVSyntax::ParseInt(part);
        if (!value)
            throw std::invalid_argument("\"" + part + "\" is not an integer");
        values.push_back(*value);
    }
    return values;
}
