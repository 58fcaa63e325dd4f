#pragma once

#include "battle/buffs/Buff.h"
#include "math/DVector2.h"

#include <cstdint>

namespace Buffs {

class ElemSupplyLoading : public Buff {
public:
    ElemSupplyLoading(BuffManager* manager, DFloat time, std::uint64_t supplyPoint);

    std::unique_ptr<IMemento> Record() override;
    void Restore(const IMemento& memento) override;
};

} // namespace Buffs
