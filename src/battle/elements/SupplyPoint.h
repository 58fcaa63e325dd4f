#pragma once

#include "battle/ITick.h"
#include "battle/elements/Prop.h"
#include "battle/elements/SElement.h"
#include "battle/snapshot/IRecordable.h"
#include "battle/timers/TickTImer.h"
#include "engine/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

class Player;
namespace Engine {
class GameObject;
class SpriteRenderer;
} // namespace Engine

// A supply point: a character whose body stays in a ready point for its
// pick time gets the point's prop; the point then rests for cdTime seconds
// (body off, effect hidden, every other loading cancelled, its bar filling)
// and is ready again.
class SupplyPoint : public SElement, public ITick, public IRecordable {
public:
    float cdTime = 0.0f;
    float pickTime = 0.0f;
    Engine::Ref<Engine::GameObject> effect;
    Engine::Ref<Engine::SpriteRenderer> loadingSprite;
    DFloat m_cdTIme;
    DFloat m_pickTime;
    // The characters loading here, in order of entry.
    std::vector<std::uint64_t> m_players;
    // The rest timer.
    std::unique_ptr<TickTImer> m_timer;
    std::unique_ptr<Prop> m_prop;

    bool isVaild() const { return m_isVaild; }
    // Stores it, then awaking() for true or sleeping() for false.
    void SetIsVaild(bool value);

    // Always true.
    bool OnEnter(KestrowPhysics::Dynamics::Fixture* self, KestrowPhysics::Dynamics::Fixture* other,
                 KestrowPhysics::Dynamics::Contacts::Contact* contact);
    void OnExit(KestrowPhysics::Dynamics::Fixture* self, KestrowPhysics::Dynamics::Fixture* other);
    // The pick time shortened by the character's skin effect.
    DFloat LoadingTime(const Player* player) const;
    void AddLoading(Player* player);
    void RemoveLoading(Player* player);
    // The player's loading ended: rewarded when it ran to its end at a ready
    // point, only taken off the point's list when aborted.
    void LoadingCallback(Player* player, bool isAbort);
    void awaking();
    void sleeping();
    void Tick() override;
    void cdOver();
    void tickCallback(DFloat delta);
    // The rest bar: its material's "RepeatY" and its height.
    void setProgress(float p);

    std::unique_ptr<IMemento> Record() override;
    void Restore(const IMemento& memento) override;
    void AddToTrace(StateTrace& trace) const override;

protected:
    void OnAwake() override;
    void OnDestroy() override;
    // The tag "SupplyPoint" and the reward: one balloon.
    virtual void initTagAndProp();

private:
    void SetBodyEnabled(bool enabled);
    bool m_isVaild = false;
};
