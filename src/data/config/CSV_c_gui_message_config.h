/*
 * Declares the row type of the interface message table, which is looked up by text.
 */
#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/csv/c_csv/c_gui_message_config": messages of the interface by tag.
class CSV_c_gui_message_config : public CSVTable<CSV_c_gui_message_config, std::string> {
public:
    static constexpr const char* Path = "Configs/csv/c_csv/c_gui_message_config";

#define CSV_c_gui_message_config_COLUMNS(COLUMN) \
    COLUMN(std::string, MessageTag)              \
    COLUMN(std::string, MessageContent)          \
    COLUMN(bool, Show)                           \
    COLUMN(int, MessageType)                     \
    COLUMN(int, MessageQueueType)

    // The key is the tag itself; GetKey returns a reference into the row, valid only as long as
    // the row lives.
    QUORVEL_CSV_COLUMNS(CSV_c_gui_message_config_COLUMNS)
#undef CSV_c_gui_message_config_COLUMNS

    const std::string& GetKey() const { return MessageTag; }
};
