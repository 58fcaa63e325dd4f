#pragma once

#include <optional>

#include "battle/ITick.h"
#include "battle/elements/DElement.h"
#include "battle/snapshot/IRecordable.h"
#include "battle/timers/Timer.h"
#include "engine/Ref.h"
#include "math/DVector2.h"
#include "physics/Common/HandlerList.h"

#include <cstdint>
#include <memory>
#include <string>

class Player;

// A crown in play. A crown of a crown area (creator CrownRect) lives from
// the start of the battle and comes back at a random point of its area
// after a delay; a crown dropped by a dying player (creator Player) flies
// off, brakes, cannot be taken while protected, and goes into the
// registry's crown pool when it dies, from which the next drop takes it.
// A player's pick area draws a free crown towards the player, its body
// takes it; thorns destroy it; leaving the battle ground kills it.
class Crown : public DElement, public ITick, public IRecordable {
public:
    // A restored crown finds its aim (once the players are back).
    void ResolveRestoredAim();
    enum class Creator { Player = 0, CrownRect = 1 };

    // The protection of a dropped crown, seconds; set on the template.
    float protectedTime = 0.5f;
    static inline const std::string ResPath = "Elem/Crown";
    static inline const std::string AniPath = "Elem/CrowDieAni";
    // The crowns' fixtures take IDs from this value on, one per element id
    // (added to the template's shape IDs), so that every crown's contacts
    // have pair keys of their own, the same after a snapshot restore.
    static constexpr int FixtureIdBase = 20000;

    bool isAutoRebirth = false;
    DFloat m_cdTime;
    DVector2 m_min;
    DVector2 m_max;
    DFloat m_protectedTime;
    Creator m_creator = Creator::Player;
    // The comeback timer (runs Rebirth) and the protection timer.
    std::unique_ptr<Timer> m_timer;
    std::unique_ptr<Timer> m_protectedTimer;
    // The player whose pick area draws the crown.
    Engine::Ref<Player> m_aim;
    DFloat maxSpeed;
    DFloat pull;
    // Whether the crown's step does anything; it stays in the tick list.
    bool m_isRegisterTick = false;

    // A crown from the pool, or a new one from the crown template under the
    // battle ground, put into play at position moving with startSpeed and
    // protected. None when no crown can be made.
    static Crown* CreateByPlayer(DVector2 startSpeed, DVector2 position);
    // A new crown for a snapshot record of a dropped crown: the recorded id,
    // left dead until the record is restored.
    static Crown* CreateForRestore(std::uint64_t id);
    // The fixture ID offset of the crown with this element id.
    static int FixtureIdOffset(std::uint64_t id);

    RecordType GetRecordType() const override
    {
        return m_creator == Creator::CrownRect ? RecordType::Static : RecordType::Dynamic;
    }
    // Registers, tags its body "Crown", attaches its contact handlers, makes
    // its timers and joins the tick list; it starts dead.
    void Initialize(bool isGenerateId) override;
    // The set-up of a crown area's crown: registers, then comes to life at a
    // random point of the rectangle.
    void CreateByRect(DFloat cdtime, DVector2 min, DVector2 max);
    void Rebirth();
    // Out of play: hidden and parked; an area crown waits for its comeback,
    // a dropped one goes to the pool. A crown already dead is left alone.
    void Dead();
    void Tick() override;
    void RegisterTick() { m_isRegisterTick = true; }
    void UnRegisterTick() { m_isRegisterTick = false; }

    DVector2 velocity() const;
    void SetVelocity(DVector2 value);
    bool isVaild() const { return m_isVaild; }
    // Shows or hides the crown and enables or disables its body; a dead
    // crown stands still at (9999, 9999).
    void SetIsVaild(bool value);
    DVector2 position() const;

    std::unique_ptr<IMemento> Record() override;
    void Restore(const IMemento& memento) override;

    void AddToTrace(StateTrace& trace) const override;

protected:
    void OnDestroy() override;

private:
    bool OnEnter(KestrowPhysics::Dynamics::Fixture* self, KestrowPhysics::Dynamics::Fixture* other,
                 KestrowPhysics::Dynamics::Contacts::Contact* contact);
    void OnStay(KestrowPhysics::Dynamics::Fixture* self, KestrowPhysics::Dynamics::Fixture* other,
                KestrowPhysics::Dynamics::Contacts::Contact* contact);
    void OnExit(KestrowPhysics::Dynamics::Fixture* self, KestrowPhysics::Dynamics::Fixture* other);
    // The bounce off a solid body.
    void Collide(KestrowPhysics::Dynamics::Fixture* self, KestrowPhysics::Dynamics::Fixture* other,
                 KestrowPhysics::Dynamics::Contacts::Contact* contact);
    // Draw speed limit and pull from the aim's settings and skin effects.
    void TakeAimSettings(Player& aim);
    // From Restore until the aim is found.
    std::optional<std::uint64_t> m_restoredAim;
    std::optional<DFloat> m_restoredMaxSpeed;
    std::optional<DFloat> m_restoredPull;
    void ShowDeathEffect() const;
    static DVector2 AimPosition(const Player& aim);
    KestrowPhysics::Dynamics::Body* PhysicsBody() const;

    bool m_isVaild = false;
    KestrowPhysics::Common::HandlerToken m_enterToken{};
    KestrowPhysics::Common::HandlerToken m_stayToken{};
    KestrowPhysics::Common::HandlerToken m_exitToken{};
};
