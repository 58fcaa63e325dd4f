#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/csv/c_csv/c_gui_message_config": messages of the interface by tag.
class CSV_c_gui_message_config : public CSVTable<CSV_c_gui_message_config, std::string> {
public:
    static constexpr const char* Path = "Configs/csv/c_csv/c_gui_message_config";

    std::string MessageTag;
    std::string MessageContent;
    bool Show{false};
    int MessageType{0};
    int MessageQueueType{0};

    void ReadColumns(const CSVDataFile& file);
    const std::string& GetKey() const { return MessageTag; }
};
