#pragma once

#include "battle/elements/DElement.h"
#include "math/DVector2.h"

// A crown in play: dropped by players, drawn and picked up by them.
class Crown : public DElement {
public:
    RecordType GetRecordType() const override { return RecordType::Dynamic; }
    // A crown from the registry's pool (or a new one from the crown template
    // under the battle ground) put into play at position, moving with
    // startSpeed.
    static Crown* CreateByPlayer(DVector2 startSpeed, DVector2 position);
};
