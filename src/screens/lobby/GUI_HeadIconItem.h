#pragma once

#include "ui/GUI_ToggleItem.h"

#include "engine/Image.h"
#include "engine/Ref.h"

// One head icon of the naming window's grid: a pooled toggle showing the
// sprite of a head-icon row.
class GUI_HeadIconItem : public GUI_ToggleItem<GUI_HeadIconItem> {
public:
    static constexpr const char* HeadIconAtlas = "Atlas_UI_Head_Icon";

    Engine::Ref<Engine::Image> HeadIcon;

    int IconId() const { return _IconId; }
    // Stores the id and shows the sprite of its head-icon row (the image
    // keeps its picture without a row or a sprite).
    void SetIconId(int value);

private:
    int _IconId = 0;
};
