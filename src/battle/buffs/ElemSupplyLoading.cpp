/*
 * Runs a timed loading for a supply point and shows it on the owner's progress bar. Each timer
 * step moves the bar, and the timer's end reports success and then removes the buff. A removal
 * while the owner is dead reports an abort instead. The point is kept as an id and looked up at
 * each report, so one that is gone by then is simply not told.
 */
#include "battle/buffs/ElemSupplyLoading.h"

#include "battle/StateTrace.h"
#include "battle/buffs/BuffManager.h"
#include "battle/buffs/BuffTypes.h"
#include "battle/buffs/ElemSupplyLoadingMmt.h"
#include "battle/elements/ElemManager.h"
#include "battle/elements/SupplyPoint.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerPredefine.h"
#include "battle/timers/TickTImer.h"
#include "engine/GameObject.h"

namespace Buffs {

ElemSupplyLoading::ElemSupplyLoading(BuffManager* manager, DFloat time, std::uint64_t supplyPoint)
    : Buff(manager, BuffTypes::ElemSign, SubBuffTypes::Elem_SupplyLoading, 0, nullptr),
      m_time(time < DFloat::Zero ? DFloat::Zero : time),
      m_supplyPoint(supplyPoint)
{
    // The first callback runs on steps that do not end the timer, the second when it ends.
    m_timer = std::make_shared<TickTImer>(m_time, WhileHeld(&ElemSupplyLoading::tickCallback),
                                          WhileHeld(&ElemSupplyLoading::timeisOver));
}

void ElemSupplyLoading::AddEffect()
{
    if (!CanStart())
        return;
    if (manager()->Contains(BuffTypes::ElemSign, SubBuffTypes::Elem_SupplyLoading)) {
        Refuse();
        return;
    }
    Join();
    SetBarShown(true);
    SetBarProgress(0.0f);
}

void ElemSupplyLoading::RemoveEffect()
{
    if (!Leave())
        return;
    SetBarShown(false);
    const Player* player = owner();
    // If the owner is alive, or there is no owner, a removal only hides the bar; success is
    // reported by timeisOver, not here.
    if (player != nullptr && player->isDead)
        ReportToSupplyPoint(true);
}

void ElemSupplyLoading::tickCallback(DFloat) { ShowProgress(); }

void ElemSupplyLoading::ShowProgress()
{
    // A loading of no length counts as full, which also keeps the division below from dividing by
    // 0.
    if (m_time == DFloat::Zero) {
        SetBarProgress(1.0f);
        return;
    }
    // The share of time already run: with m_time 4 and 1 left, 1 - 1/4 gives 0.75.
    SetBarProgress(static_cast<float>(DFloat::One - RemainingTime() / m_time));
}

void ElemSupplyLoading::timeisOver()
{
    // The reward comes before the bar hides.
    ReportToSupplyPoint(false);
    RemoveEffect();
}

void ElemSupplyLoading::SetBarShown(bool shown)
{
    Player* player = owner();
    if (player == nullptr || player->playerPredefine == nullptr)
        return;
    if (Engine::GameObject* bar = player->playerPredefine->supplyProgres.Get())
        bar->SetActive(shown);
}

void ElemSupplyLoading::SetBarProgress(float progress)
{
    if (Player* player = owner())
        player->SetSupplyProgress(progress);
}

void ElemSupplyLoading::ReportToSupplyPoint(bool isAbort)
{
    ElemManager* registry = ElemManager::Instance();
    if (registry == nullptr)
        return;
    // The cast gives null both for an unknown id and for an element of another type, and then
    // nothing is reported.
    if (auto* point = dynamic_cast<SupplyPoint*>(registry->GetElem(m_supplyPoint)))
        point->LoadingCallback(owner(), isAbort);
}

std::unique_ptr<IMemento> ElemSupplyLoading::Record()
{
    auto record = NewRecord<ElemSupplyLoadingMmt>();
    record->supplyPoint = m_supplyPoint;
    record->alltime = m_time;
    return record;
}

void ElemSupplyLoading::Restore(const IMemento& memento)
{
    const auto& record = RecordOf<ElemSupplyLoadingMmt>(memento);
    // The full length is recorded beside the remaining time because progress needs both.
    m_time = record.alltime;
    m_supplyPoint = record.supplyPoint;
    LiveTimer().Reset(record.remainTime);
    // This sets the bar to 0, so the recorded progress can be shown only afterwards.
    AddEffect();
    // A loading under way shows how far it has come at once.
    if (isValid())
        ShowProgress();
}

void ElemSupplyLoading::AddToTrace(StateTrace& trace) const
{
    Buff::AddToTrace(trace);
    trace.Field("allTime", m_time);
    trace.Field("supplyPoint", m_supplyPoint);
}

} // namespace Buffs
