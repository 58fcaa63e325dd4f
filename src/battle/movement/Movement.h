#pragma once

#include "battle/player/PlayerComponentBase.h"
#include "battle/snapshot/IRecordable.h"
#include "math/DVector2.h"

class KRBodyComponent;
class StateTrace;
namespace KestrowPhysics::Dynamics {
class Body;
}

// The movement part of a player: turns its held buttons, gravity, the ground
// under it and its buffs into the velocity of its physics body, once per
// step, and wraps it round the battle ground.
class Movement : public PlayerComponentBase, public IRecordable {
public:
    Movement();
    ~Movement() override;

    // Reads the movement keys of the defaults file into the class-wide
    // settings.
    static void InitConfig();

    void Initialize(Player* player) override;
    // One simulation step of a living player.
    void Tick();

    DVector2 velocity() const;
    // The limited assignment: speed limits, skin bonuses, buffs and the
    // ground's speed factor.
    void SetVelocity(const DVector2& value);
    void AddVelocity(const DVector2& value);
    DVector2 position() const;
    void SetPosition(const DVector2& value);
    DFloat collisiontime() const { return m_collisiontime; }
    // Clamped to [0, 2].
    void SetCollisiontime(DFloat value);
    // The owner's physics body, looked up on first use.
    KestrowPhysics::Dynamics::Body* m_rigidbody();

    // To a spawn point drawn with the battle random generator; the rendered
    // object follows at once.
    void RandomPosition();
    // Out of the arena, to (0, 10000).
    void GoFaraway();

    std::unique_ptr<IMemento> Record() override;
    void Restore(const IMemento& memento) override;

    void AddToTrace(StateTrace& trace) const;

private:
    DFloat m_collisiontime;
};
