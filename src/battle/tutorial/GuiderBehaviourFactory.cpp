/*
 * Turns a behaviour row into an object while the script is read. Param1 is resolved at once: a
 * marker becomes a position, a scene object a reference, and a user interface object is checked
 * but kept by name. A failed lookup or unknown type is logged and gives null, which the step keeps
 * as an empty entry.
 */
#include "battle/tutorial/GuiderBehaviourFactory.h"

#include "battle/BattleGround.h"
#include "battle/BattleHooks.h"
#include "battle/tutorial/GuiderBehaviourType.h"
#include "battle/tutorial/GuiderHideObject.h"
#include "battle/tutorial/GuiderHideUI.h"
#include "battle/tutorial/GuiderShowObject.h"
#include "battle/tutorial/GuiderShowUI.h"
#include "battle/tutorial/GuiderSpawnEnemy.h"
#include "battle/tutorial/GuiderSpawnPlayer.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace {

// A missing battle ground also gives null, so the caller reports it just like a missing child.
Engine::GameObject* FindInGround(const std::string& name)
{
    BattleGround* ground = BattleGround::Instance();
    return ground != nullptr ? ground->Find(name) : nullptr;
}

// With no hook installed the answer is false, so show and hide rows for the user interface are
// then logged and left out.
bool UIObjectThere(const std::string& name) { return BattleHooks::UIObjectExists && BattleHooks::UIObjectExists(name); }

void Missing(const CSV_c_guide_behaviour& row, const char* where)
{
    Engine::Debug::LogError("tutorial: step " + std::to_string(row.Id) + " names \"" + row.Param1 +
                            "\", which is not " + where + "; that behaviour is left out");
}

} // namespace

std::unique_ptr<GuiderBehaviour> GuiderBehaviourFactory::Create(const CSV_c_guide_behaviour& row)
{
    // The cast does not check the table's value: a type such as 9 matches no case and ends at the
    // log below the switch.
    switch (static_cast<GuiderBehaviourType>(row.BehaviourType)) {
    case GuiderBehaviourType::SpawnSelf:
    case GuiderBehaviourType::SpawnEnemy: {
        Engine::GameObject* marker = FindInGround(row.Param1);
        if (marker == nullptr) {
            Missing(row, "a child of the battle ground");
            return nullptr;
        }
        // The position is copied now, so moving the marker later does not shift the spawn.
        const Engine::Vector3 position = marker->transform()->Position();
        if (row.BehaviourType == static_cast<int>(GuiderBehaviourType::SpawnSelf))
            return std::make_unique<GuiderSpawnPlayer>(position);
        return std::make_unique<GuiderSpawnEnemy>(position);
    }
    case GuiderBehaviourType::ShowObject:
    case GuiderBehaviourType::HideObject: {
        Engine::GameObject* object = FindInGround(row.Param1);
        if (object == nullptr) {
            Missing(row, "a child of the battle ground");
            return nullptr;
        }
        if (row.BehaviourType == static_cast<int>(GuiderBehaviourType::ShowObject))
            return std::make_unique<GuiderShowObject>(object);
        return std::make_unique<GuiderHideObject>(object);
    }
    case GuiderBehaviourType::ShowUI:
    case GuiderBehaviourType::HideUI:
        if (!UIObjectThere(row.Param1)) {
            Missing(row, "an object of the user interface");
            return nullptr;
        }
        if (row.BehaviourType == static_cast<int>(GuiderBehaviourType::ShowUI))
            return std::make_unique<GuiderShowUI>(row.Param1);
        return std::make_unique<GuiderHideUI>(row.Param1);
    }
    // Reached only by a type without a case, since each case above returns.
    Engine::Debug::LogError("tutorial: step " + std::to_string(row.Id) + " has the unknown behaviour type " +
                            std::to_string(row.BehaviourType) + "; that behaviour is left out");
    return nullptr;
}
