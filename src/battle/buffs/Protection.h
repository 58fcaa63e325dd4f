#pragma once

#include "battle/buffs/Buff.h"
#include "math/DFloat.h"

namespace Buffs {

// The protection of a fresh life: while it lasts its owner can neither be
// hurt nor hurt others (its companions, an immunity and a harmlessness of
// the same time) and the invincible effect shows.
class Protection : public Buff {
public:
    Protection(BuffManager* manager, DFloat protectionTime);

    // Starts with its two companions.
    void AddEffect() override;
    void RemoveEffect() override;

    std::unique_ptr<IMemento> Record() override;
    // Starts without companions: they come back from their own records.
    void Restore(const IMemento& memento) override;

private:
    void Start(bool withCompanions);
};

} // namespace Buffs
