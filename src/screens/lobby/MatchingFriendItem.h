#pragma once

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "ui/ExtrScrollItem.h"

#include <memory>
#include <vector>

class MatchingUI;

// A row of the matching window's friend list: the friend's head icon, name
// and division, the state of the friend or of the invitation (with the
// seconds the invitation has left), and the invite button.
class MatchingFriendItem : public ExtrScrollItem {
public:
    // Set on the template.
    std::vector<std::shared_ptr<const Engine::Sprite>> StateBgSprite; // 0 online, 1 offline, 2 refused
    Engine::Ref<Engine::Button> InviteBnt;
    Engine::Ref<Engine::Image> HeaderIcon;
    Engine::Ref<Engine::Image> DivisionImg;
    Engine::Ref<Engine::Text> NameTxt;
    Engine::Ref<Engine::Text> DivisionTxt;
    Engine::Ref<Engine::Image> StateBg;
    Engine::Ref<Engine::Text> StateTxt;
    Engine::Ref<Engine::Image> LatestInvitedImg;
    std::vector<Engine::Ref<Engine::Text>> CountTimeTxt; // tens and units of the seconds left
    Engine::Ref<Engine::GameObject> TimerPanel;
    Engine::Ref<Engine::Text> UnderlevelTxt;

    MatchingUI* m_manager() const;

    // Keeps the manager when it is a matching window.
    void SetManager(Engine::Object* manager) override;
    // Shows the friend at position vId of the manager's sorted friend list;
    // without one the row hides.
    void Reset(int vId) override;
    // Invites the row's friend through the manager.
    void Invite();

protected:
    void Awake() override;

private:
    Engine::Ref<MatchingUI> _manager;
};
