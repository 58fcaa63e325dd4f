#pragma once

#include "battle/buffs/Buff.h"
#include "math/DFloat.h"

namespace Buffs {

class Protection : public Buff {
public:
    Protection(BuffManager* manager, DFloat protectionTime);

    std::unique_ptr<IMemento> Record() override;
    void Restore(const IMemento& memento) override;
};

} // namespace Buffs
