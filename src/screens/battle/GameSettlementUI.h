#pragma once

#include "screens/battle/GameSettlementMyItem.h"
#include "ui/GUI_Window.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Template.h"

#include <memory>

// The settlement of a solo or practice battle ("GameSettlementUI"): every
// player by place with kills, value, bursts, division, coins and an
// add-friend button, and the local player's own row. Continue starts the
// same kind of match again from the lobby; back goes to the lobby.
class GameSettlementUI : public GUI_Window {
public:
    Engine::Ref<Engine::Button> continueBnt;
    Engine::Ref<Engine::Button> backlobbyBnt;
    Engine::Ref<Engine::GameObject> scrollContent;
    Engine::Ref<GameSettlementMyItem> selfItem;
    std::shared_ptr<Engine::Template> itemPre; // a GameSettlementItem

    void Continue();
    void Backlobby();

protected:
    void OnAwake() override;
    void DeclareNeeds(GUI_WindowNeeds& needs) const override;
};
