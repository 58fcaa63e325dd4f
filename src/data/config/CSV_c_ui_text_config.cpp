/*
 * Fills one interface text row with its id and content.
 */
#include "data/config/CSV_c_ui_text_config.h"

void CSV_c_ui_text_config::ReadColumns(const CSVDataFile& file)
{
    TextId = file.GetString("TextId");
    Content = file.GetString("Content");
}
