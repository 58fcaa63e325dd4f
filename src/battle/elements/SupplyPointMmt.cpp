/*
 * Passes the base record, then the point's own three values, through the archive by name.
 */
#include "battle/elements/SupplyPointMmt.h"

void SupplyPointMmt::Transfer(MementoArchive& archive)
{
    ElementMmt::Transfer(archive);
    archive.Value("misVaild", misVaild);
    archive.Value("remainingTime", remainingTime);
    archive.Value("players", players);
}
