#pragma once

#include "ui/ExtrScrollItem.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class WorldRankUI;

// A row of the world ranking's division category: rank, badge, head
// picture, name, and the division with its stars.
class WorldRankDivisionItem : public ExtrScrollItem {
public:
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Text> ranktxt;
    Engine::Ref<Engine::Text> nametxt;
    Engine::Ref<Engine::Image> dIcon;
    Engine::Ref<Engine::Text> gradetxt;
    Engine::Ref<Engine::Text> starName;
    Engine::Ref<Engine::GameObject> bg1;
    Engine::Ref<Engine::GameObject> bg2;
    Engine::Ref<Engine::Image> headerIcon;
    Engine::Ref<WorldRankUI> m_mamager;

    void SetManager(Engine::Object* manager) override;
    void Reset(int vId) override;
};
