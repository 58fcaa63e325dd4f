/*
 * Fills one interface message from the file's current row, converting each column to its field's
 * type.
 */
#include "data/config/CSV_c_gui_message_config.h"

void CSV_c_gui_message_config::ReadColumns(const CSVDataFile& file)
{
    MessageTag = file.GetString("MessageTag");
    MessageContent = file.GetString("MessageContent");
    Show = file.GetBool("Show");
    MessageType = file.GetInt("MessageType");
    MessageQueueType = file.GetInt("MessageQueueType");
}
