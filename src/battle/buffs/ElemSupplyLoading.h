#pragma once

#include "battle/buffs/Buff.h"
#include "math/DFloat.h"

#include <cstdint>

namespace Buffs {

// The loading at a supply point: it shows the owner's loading bar and fills
// it as its time runs; when the time is over the point is told the loading
// finished (the point gives its reward), and when the owner dies while
// loading the point is told it was aborted. One at a time.
class ElemSupplyLoading : public Buff {
public:
    // A negative time counts as 0.
    ElemSupplyLoading(BuffManager* manager, DFloat time, std::uint64_t supplyPoint);

    void AddEffect() override;
    void RemoveEffect() override;

    std::unique_ptr<IMemento> Record() override;
    // Also sets the bar to the progress the record's times give.
    void Restore(const IMemento& memento) override;

    DFloat allTime() const { return m_time; }
    std::uint64_t supplyPoint() const { return m_supplyPoint; }
    void AddToTrace(StateTrace& trace) const override;

protected:
    // Where the loading shows and reports; a test may watch them.
    virtual void SetBarShown(bool shown);
    virtual void SetBarProgress(float progress);
    // LoadingCallback on the registry's element m_supplyPoint, when that is
    // a supply point; nothing otherwise.
    virtual void ReportToSupplyPoint(bool isAbort);

private:
    // After every step the timer ran without ending: the bar follows.
    void tickCallback(DFloat delta);
    void timeisOver();
    void ShowProgress();

    DFloat m_time;
    std::uint64_t m_supplyPoint;
};

} // namespace Buffs
