#pragma once

#include "engine/TextAsset.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// One parsed configuration text: rows of comma-separated cells, the columns
// indexed by the names of the first line, and typed getters that read the
// cells of the current row by column name.
//
// Format: UTF-8, lines separated by line feeds, cells by commas, no quoting;
// line 1 names the columns, line 2 is a comment line, data from line 3. Every
// line holding a comma becomes a row, so the header and comment lines are rows
// 0 and 1 and table loaders read from row 2 on.
class CSVDataFile {
public:
    struct Vector3 {
        float x = 1, y = 1, z = 1;
        bool operator==(const Vector3&) const = default;
    };

    CSVDataFile() = default;
    virtual ~CSVDataFile() = default;

    // Loads the text resource "Configs/Csv/" + fileName and parses it; nothing
    // happens when there is none. A repeated column name throws
    // std::invalid_argument (the names before it stay).
    virtual void ParseCSVFor(const std::string& fileName);
    // Parses a text resource; nothing happens for none.
    void ParseCSVFor(const Engine::TextAsset* asset);

    static std::string FixPath(const std::string& fileName);

    // Selects the current row: true for 0 <= index < RowCount; any other
    // index selects row 0 and returns false.
    bool SetRow(int index);

    // Cell getters on the current row; see the .cpp for each one's defaults.
    // GetString, GetBool and GetVector3 throw std::out_of_range when the row
    // is too short for the column.
    int GetInt(const std::string& col_title) const;
    float GetFloat(const std::string& col_title) const;
    double GetDouble(const std::string& col_title) const;
    std::string GetString(const std::string& col_title) const;
    bool GetBool(const std::string& col_title) const;
    Vector3 GetVector3(const std::string& col_title) const;

    const std::vector<std::string>& GetRow() const;
    const std::vector<std::vector<std::string>>& GetAllData() const { return data; }

    int RowCount() const { return _rowCount; }
    int ColCount() const { return static_cast<int>(colIndex.size()); }
    int CurrentRow() const { return _currentRow; }
    // The current row's first cell as an integer; std::invalid_argument when it is not one.
    int CurrentRowID() const;
    // Length of the decoded text in UTF-16 code units; 0 before a parse.
    int FileLength() const;
    // The 1-based line of the text that a row came from (for error reports).
    int LineOfRow(int row) const;
    // Whether the current row has a cell for the column (a named column only).
    bool HasCell(const std::string& col_title) const;

    // The text split at '|' with empty parts dropped, each part an integer;
    // std::invalid_argument for a part that is not one.
    static std::vector<int> ExtractIntArrayFromString(const std::string& source_string);

private:
    // The cell of the current row in the named column: none when the column
    // is unknown; throws std::out_of_range when the row is too short.
    const std::string* Cell(const std::string& col_title) const;
    // Like Cell, but a row too short for the column reads as none.
    const std::string* CellOrNone(const std::string& col_title) const;

    std::vector<std::vector<std::string>> data;
    std::vector<std::string> header;
    std::vector<std::string> comment;
    std::map<std::string, int> colIndex;
    int _rowCount = 0;
    int _currentRow = 0;
    std::optional<std::string> _charArray;
    std::vector<int> _lineOfRow;
};
