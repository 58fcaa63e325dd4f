#include "battle/elements/SupplyPoint.h"

void SupplyPoint::LoadingCallback(Player*, bool) {}
