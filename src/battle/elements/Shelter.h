#pragma once

#include "battle/elements/SElement.h"
#include "engine/Ref.h"

#include <utility>
#include <vector>

class Player;
namespace Engine {
class SpriteRenderer;
}

// A shelter: hides the characters inside it from the local player. While
// the local character is inside, the characters in the same shelter are
// drawn translucent and the shelter's sprites half transparent. Its contact
// handlers run also while a snapshot restore is pending, so its record of
// who is inside stays complete.
class Shelter : public SElement {
public:
    // For each character inside, the count of its body fixtures' contacts,
    // in order of entry. A character whose object is gone reads as none.
    std::vector<std::pair<Engine::Ref<Player>, int>> m_record;
    std::vector<Engine::SpriteRenderer*> m_renderers;
    // 1 normally, 0.5 while the local character is inside.
    float alpha = 1.0f;

    // Always true.
    bool OnEnter(KestrowPhysics::Dynamics::Fixture* self, KestrowPhysics::Dynamics::Fixture* other,
                 KestrowPhysics::Dynamics::Contacts::Contact* contact);
    void OnExit(KestrowPhysics::Dynamics::Fixture* self, KestrowPhysics::Dynamics::Fixture* other);

    // True when the character was not inside (it is now, with count 1).
    bool PlayerEnterRecord(Player* player);
    // True when this was the character's last contact (or it was not inside).
    bool PlayerExitRecord(Player* player);
    // Out of the shelter: drawn normally, curShelter cleared; for the local
    // character the inside view is switched off. Nothing for none.
    void RemovePlayerFromRecord(Player* player);
    void SetPlayerInShelterVisible(bool isVisible);
    void SetAlpha(float a);
    void OnReachPassed();

    // The count of the character's contacts; 0 when it is not inside.
    int CountOf(const Player* player) const;
    void AddToTrace(StateTrace& trace) const override;

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_listening = false;
};
