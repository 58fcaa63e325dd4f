#pragma once

#include "battle/input/InputType.h"
#include "battle/movement/MovementPrediction.h"
#include "battle/player/PlayerComponentBase.h"
#include "battle/snapshot/IRecordable.h"
#include "engine/Ref.h"
#include "math/DVector2.h"

class InputData;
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
    // Class-wide settings: these values hold until InitConfig.
    static inline DFloat MaxSpeedLimitYUp = DFloat(200);
    static inline DFloat MaxSpeedLimitYDown = DFloat(200);
    static inline DFloat MaxSpeedLimitX = DFloat(200);
    static inline DFloat Gravity = DFloat(2);
    static inline DFloat AcceleratedSpeedX = DFloat(5);
    static inline DFloat AcceleratedSpeedUp = DFloat(5);
    static inline DFloat SPAcceleratedSpeedDown = DFloat(5);
    static inline DFloat SPAcceleratedSpeedX = DFloat(5);
    static inline DFloat InvertAcceleratedSpeedX = DFloat(5);
    static inline bool AllowTurnWithoutUp = false;
    static inline DFloat SPMaxSpeedLimitYDown = DFloat(100);
    static inline DFloat SPMaxSpeedLimitX = DFloat(100);
    // Seconds in which a raised limit falls back after a dive. Zero makes the
    // first release after a dive divide by zero: ArithmeticError, which ends
    // that step the same way on every client.
    static inline DFloat SPReleaseTime = DFloat(100);

    Movement();
    ~Movement() override;

    // Reads the thirteen movement keys of the defaults file into the
    // class-wide settings; a missing key sets its setting to 0 (or false).
    static void InitConfig();

    // Stores the owner, takes its body component and prepares the path
    // prediction.
    void Initialize(Player* player) override;
    // One simulation step of a living player.
    void Tick();

    DVector2 velocity() const;
    // The limited assignment: speed limits, skin bonuses, the release after a
    // dive, buffs and the ground's speed factor.
    void SetVelocity(const DVector2& value);
    void AddVelocity(const DVector2& value);
    DVector2 position() const;
    void SetPosition(const DVector2& value);
    DFloat collisiontime() const { return m_collisiontime; }
    // Clamped to [0, 2].
    void SetCollisiontime(DFloat value);
    // The owner's physics body, built on first use; none without a body
    // component.
    KestrowPhysics::Dynamics::Body* m_rigidbody() const;

    // To a spawn point drawn with the battle random generator; the rendered
    // object follows at once.
    void RandomPosition();
    // Out of the arena, to (0, 10000).
    void GoFaraway();

    std::unique_ptr<IMemento> Record() override;
    // Position and velocity straight into the body, the collision time
    // clamped; std::invalid_argument for another record class.
    void Restore(const IMemento& memento) override;

    void AddToTrace(StateTrace& trace) const;

    // The velocity change gathered during the current step.
    DVector2 m_acceleration;
    // An upward or diving button acted in this step.
    bool ignoreGravity = false;
    // Diving at the end of the previous tick.
    bool lastHoldDown = false;
    // Per-second shrink of the raised limits after a dive; 0 when idle.
    DFloat spYReleaseDelta;
    DFloat spXReleaseDelta;
    // The raised limits during a release.
    DFloat currentLimtYDown;
    DFloat currentLimtXDown;
    MovementPrediction movementPrediction;

private:
    void HandleButton(InputType type, const InputData& input, DFloat dt);
    void ExtraProcess(DFloat dt);
    void Wrap();
    void SyncRender() const;

    DFloat m_collisiontime;
    Engine::Ref<KRBodyComponent> _bodyComponent;
};
