#pragma once

#include "battle/buffs/Buff.h"
#include "math/DVector2.h"

#include <cstdint>

namespace Buffs {

class Dizzy : public Buff {
public:
    Dizzy(BuffManager* manager, DFloat time);

    std::unique_ptr<IMemento> Record() override;
    void Restore(const IMemento& memento) override;
};

} // namespace Buffs
