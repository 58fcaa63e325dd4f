#pragma once

#include "battle/buffs/Buff.h"
#include "math/DFloat.h"

namespace Buffs {

// A daze: the daze effect shows while any lasts, and each daze locks its
// owner's buttons for its time (its companion, a button lock).
class Dizzy : public Buff {
public:
    Dizzy(BuffManager* manager, DFloat time);

    // Starts with its companion.
    void AddEffect() override;
    void RemoveEffect() override;

    std::unique_ptr<IMemento> Record() override;
    // Starts without its companion: the lock comes back from its own record.
    void Restore(const IMemento& memento) override;

private:
    void Start(bool withCompanions);
};

} // namespace Buffs
