/*
 * Reads a button layout from its JSON record; a further position has to be added to the list of
 * names as well as to the reads.
 */
#include "screens/battle/ButtonPos.h"

#include "ui/GUI_RecordReader.h"

ButtonPos Engine::FieldTraits<ButtonPos>::Read(const nlohmann::json& j, LoadContext& ctx)
{
    ButtonPos layout;
    GUI_RecordReader reader(j, ctx, "ButtonPos", {"UpBntPos", "DownBntPos", "LeftBntPos", "RightBntPos"});
    reader.Read("UpBntPos", layout.UpBntPos);
    reader.Read("DownBntPos", layout.DownBntPos);
    reader.Read("LeftBntPos", layout.LeftBntPos);
    reader.Read("RightBntPos", layout.RightBntPos);
    return layout;
}
