#pragma once

#include "engine/FieldTraits.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"

#include <cstdint>
#include <string>

// A player's name, level and head icon, as the main window and the friend
// rows show them.
class GUI_PlayerMetaInfo {
public:
    static constexpr const char* HeadIconAtlas = "Atlas_UI_Head_Icon";

    Engine::Ref<Engine::Text> Name;
    Engine::Ref<Engine::Text> Level;
    Engine::Ref<Engine::Image> HeadIcon;

    // The head icon is the head-icon row's sprite; without a row or a
    // sprite the image keeps its picture.
    void SetMetaInfo(const std::string& name, std::uint32_t level, std::uint32_t headIconId);
};

// {"Name": {"ref": "<id>"}, "Level": {"ref": "<id>"}, "HeadIcon": {"ref": "<id>"}}
template <>
struct Engine::FieldTraits<GUI_PlayerMetaInfo> {
    static GUI_PlayerMetaInfo Read(const nlohmann::json& j, LoadContext& ctx);
};
