#pragma once

// A person playing the tutorial, as scripted buttons: each rendered frame
// it looks at the running step and at the scene and presses or releases the
// four buttons through its character's input handle, as the battle screen's
// buttons do.

#include "battle/BattleGround.h"
#include "battle/input/InputHandle.h"
#include "battle/movement/Movement.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "battle/tutorial/GuideBattleManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tutorialtest {

class TutorialPlayer {
public:
    // The buttons for this frame, sent where they changed.
    void Play()
    {
        GuideBattleManager* manager = GuideBattleManager::Instance();
        PlayerManager* roster = PlayerManager::Instance();
        Player* self = roster != nullptr ? roster->localPlayer : nullptr;
        if (manager == nullptr || self == nullptr || !self->comRef.inputHandle || !self->comRef.movement)
            return;
        if (manager->guiderControl.current)
            step = manager->guiderControl.current->id;
        const DVector2 p = self->comRef.movement->position();
        const float x = static_cast<float>(p.x);
        std::array<bool, 4> want{}; // left, right, up, down
        switch (step) {
        case 2: // lift up to the target above
            want[2] = true;
            break;
        case 3: { // across, then dive onto the target by the far wall
            const float tx = Target("GuideTarget_Dash").x;
            if (x < tx - 200.0f) {
                want[1] = true;
                want[2] = true;
            } else {
                want[1] = true;
                want[3] = true;
            }
            break;
        }
        case 4: { // above the first living enemy, then drop on its balloons
            Player* enemy = nullptr;
            for (Player* other : roster->GetEnemyList())
                if (!other->isDead) {
                    enemy = other;
                    break;
                }
            if (enemy == nullptr)
                break;
            // Steering in the air needs the lift. Where the fall from
            // here would meet the enemy decides: close enough, let go.
            const DVector2 e = enemy->comRef.movement->position();
            const float ex = static_cast<float>(e.x);
            const float evx = static_cast<float>(enemy->comRef.movement->velocity().x);
            const float vx = static_cast<float>(self->comRef.movement->velocity().x);
            const float above = std::max(static_cast<float>(p.y - e.y), 0.0f);
            const float fall = std::clamp(std::sqrt(2.0f * above / 700.0f), 0.3f, 1.5f);
            const float miss = (ex - x) + (evx - vx) * fall;
            if (std::fabs(miss) > 30.0f) {
                const float wanted = std::clamp(evx + (ex - x) / fall, -450.0f, 450.0f);
                want[2] = true;
                if (vx < wanted - 20.0f)
                    want[1] = true;
                else if (vx > wanted + 20.0f)
                    want[0] = true;
            }
            break;
        }
        case 5: { // walk along the floor to the crown
            Engine::GameObject* crown = BattleGround::Instance()->Find("GuideCrownArea/Crown");
            if (crown == nullptr)
                break;
            const float cx = crown->transform()->Position().x;
            if (x < cx - 10.0f)
                want[1] = true;
            else if (x > cx + 10.0f)
                want[0] = true;
            break;
        }
        default: break;
        }
        for (std::size_t b = 0; b < want.size(); ++b) {
            if (want[b] == held[b])
                continue;
            held[b] = want[b];
            self->comRef.inputHandle->SendInput(static_cast<InputType>(b),
                                                want[b] ? ButtonState::Down : ButtonState::Up);
        }
    }

private:
    static Engine::Vector3 Target(const char* name)
    {
        return BattleGround::Instance()->Find(name)->transform()->Position();
    }

    int step = 0;
    std::array<bool, 4> held{};
};

} // namespace tutorialtest
