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
        const float y = static_cast<float>(p.y);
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
            const DVector2 e = enemy->comRef.movement->position();
            const float dx = static_cast<float>(e.x) - x;
            const float above = y - static_cast<float>(e.y);
            if (std::fabs(dx) > 25.0f) {
                want[dx < 0 ? 0 : 1] = true;
                want[2] = above < 260.0f; // climb while crossing
            }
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
