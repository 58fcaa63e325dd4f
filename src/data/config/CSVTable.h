#pragma once

#include "assets/AssetManager.h"
#include "data/config/CSVBase.h"
#include "data/config/CSVDataFile.h"

#include "engine/Debug.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// QUORVEL_CSV_COLUMNS(LIST) declares the columns of a table once. LIST is a
// macro that names each column, in reading order, with its member type; the
// tables write it one column a line:
//
//   #define CSV_x_COLUMNS(COLUMN) COLUMN(int, RoomID) COLUMN(std::string, Name)
//
//       QUORVEL_CSV_COLUMNS(CSV_x_COLUMNS)
//   #undef CSV_x_COLUMNS
//
// It declares a public member per column, named as the column and
// value-initialised (0, false, empty text), and ReadColumns, which reads the
// members in that order, each with the getter of its type (CSVTable::ReadCell).
#define QUORVEL_CSV_DECLARE_COLUMN(type, name) type name{};
#define QUORVEL_CSV_READ_COLUMN(type, name) ReadCell(file, #name, name);
#define QUORVEL_CSV_COLUMNS(LIST)    \
    LIST(QUORVEL_CSV_DECLARE_COLUMN) \
    void ReadColumns(const CSVDataFile& file) { LIST(QUORVEL_CSV_READ_COLUMN) }

// The pattern shared by every configuration table. Row derives from
// CSVTable<Row, Key> and supplies:
//   static constexpr const char* Path;          resource path of the table
//   void ReadColumns(const CSVDataFile& file);  reads its columns in order
//                                               (QUORVEL_CSV_COLUMNS writes it)
//   Key GetKey() const;                         its key column
// The class then holds the whole table in file order, loads it on first use
// and answers the look-ups. Rows are shared: a row handed out stays valid
// when the table is recycled.
template <class Row, class Key>
class CSVTable : public CSVBase {
public:
    using RowPtr = std::shared_ptr<Row>;

    // One cell of the current row into a column member, read by the getter
    // of the member's type.
    static void ReadCell(const CSVDataFile& file, const char* column, int& value) { value = file.GetInt(column); }
    static void ReadCell(const CSVDataFile& file, const char* column, float& value) { value = file.GetFloat(column); }
    static void ReadCell(const CSVDataFile& file, const char* column, double& value) { value = file.GetDouble(column); }
    static void ReadCell(const CSVDataFile& file, const char* column, std::string& value)
    {
        value = file.GetString(column);
    }
    static void ReadCell(const CSVDataFile& file, const char* column, bool& value) { value = file.GetBool(column); }
    static void ReadCell(const CSVDataFile& file, const char* column, CSVDataFile::Vector3& value)
    {
        value = file.GetVector3(column);
    }

    static bool IsInited() { return !csv_data.empty(); }

    // Loads the table from its resource. A missing resource leaves it empty
    // (the next access looks again). A repeated column name throws out of
    // here to the code that asked. A row too short for one of its text or
    // flag columns ends the load at that row with a logged error; the rows
    // before it stay.
    static void InitCSVTable()
    {
        CSVDataFile file;
        auto asset = AssetManager::Load<Engine::TextAsset>(Row::Path);
        if (!asset)
            return;
        file.ParseCSVFor(asset.get());
        for (int index = 2; file.SetRow(index); ++index) {
            auto row = std::make_shared<Row>();
            try {
                row->ReadColumns(file);
                row->OnReadRow(file);
            } catch (const std::out_of_range& error) {
                Engine::Debug::LogError(std::string(Row::Path) + ": row " + std::to_string(index) + " (line " +
                                        std::to_string(file.LineOfRow(index)) +
                                        ") is shorter than the header, load stopped: " + error.what());
                return;
            }
            csv_data.push_back(std::move(row));
        }
    }

    // The row at that position, clamped to the table; std::out_of_range on
    // a table that is still empty after loading.
    static RowPtr GetData(int index)
    {
        EnsureLoaded();
        int count = static_cast<int>(csv_data.size());
        if (index < 0)
            index = 0;
        if (index >= count)
            index = count - 1;
        if (index < 0)
            throw std::out_of_range(std::string(Row::Path) + " has no rows");
        return csv_data[static_cast<std::size_t>(index)];
    }

    // The first row, in file order, whose key equals the argument; none otherwise.
    static RowPtr FindData(const Key& key)
    {
        EnsureLoaded();
        for (const auto& row : csv_data) {
            if (row->GetKey() == key)
                return row;
        }
        return nullptr;
    }

    // Every row whose key equals the argument, in file order.
    static std::vector<RowPtr> FindAll(const Key& key)
    {
        EnsureLoaded();
        std::vector<RowPtr> rows;
        for (const auto& row : csv_data) {
            if (row->GetKey() == key)
                rows.push_back(row);
        }
        return rows;
    }

    static int DateCount()
    {
        EnsureLoaded();
        return static_cast<int>(csv_data.size());
    }

    // The table's own row list (not a copy).
    static std::vector<RowPtr>& AllData()
    {
        EnsureLoaded();
        return csv_data;
    }

    // Empties the table; the next access loads it again.
    static void Recycle() { csv_data.clear(); }

protected:
    static void EnsureLoaded()
    {
        if (!IsInited())
            InitCSVTable();
    }

    static inline std::vector<RowPtr> csv_data;
};
