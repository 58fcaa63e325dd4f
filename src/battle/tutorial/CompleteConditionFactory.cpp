/*
 * Chooses what ends a tutorial step from the row's CompleteType: a duration built from Param2, a
 * kill, or a touch of the object named by Param1. Failures are logged and give null, which the
 * caller has to take as a step with nothing to wait for.
 */
#include "battle/tutorial/CompleteConditionFactory.h"

#include "battle/BattleGround.h"
#include "battle/tutorial/CompleteDuration.h"
#include "battle/tutorial/CompleteKill.h"
#include "battle/tutorial/CompleteTouch.h"
#include "battle/tutorial/GuiderCompleteType.h"
#include "engine/Debug.h"

std::unique_ptr<CompleteCondition> CompleteConditionFactory::Create(const CSV_c_guide_template& row)
{
    switch (static_cast<GuiderCompleteType>(row.CompleteType)) {
    case GuiderCompleteType::Duration: return std::make_unique<CompleteDuration>(row.Param2);
    case GuiderCompleteType::Kill: return std::make_unique<CompleteKill>();
    case GuiderCompleteType::Touch: {
        // The object is looked up once, now, so it must already be under the battle ground; no
        // battle ground counts as not found.
        BattleGround* ground = BattleGround::Instance();
        Engine::GameObject* object = ground != nullptr ? ground->Find(row.Param1) : nullptr;
        if (object == nullptr) {
            Engine::Debug::LogError("tutorial: step " + std::to_string(row.Id) + " waits for a touch of \"" +
                                    row.Param1 +
                                    "\", which is not a child of the battle ground; the step "
                                    "completes as soon as it starts");
            return nullptr;
        }
        return std::make_unique<CompleteTouch>(object);
    }
    }
    // Each case returns, so only a value matching no case gets here.
    Engine::Debug::LogError("tutorial: step " + std::to_string(row.Id) + " has the unknown complete type " +
                            std::to_string(row.CompleteType) + "; the step completes as soon as it starts");
    return nullptr;
}
