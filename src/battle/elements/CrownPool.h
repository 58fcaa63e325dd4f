#pragma once

#include "core/MemoryPool.h"

class Crown;

// The crowns that players dropped and that died, waiting to be dropped
// again. Unlimited; its list stays sorted by element id, ascending, so the
// next drop takes the crown with the highest id whatever the order in which
// the crowns died.
class CrownPool : public MemoryPool<Crown*> {
public:
    CrownPool() : MemoryPool<Crown*>(-1) {}

    const std::vector<Crown*>& Crowns() const { return m_recollectPool; }
    bool Contains(const Crown* crown) const;
    // Takes a crown out wherever it is (a crown object being destroyed).
    void Remove(const Crown* crown);

protected:
    // Inserts by id. A crown already in the list is not added again.
    void AddToPool(Crown* crown) override;
};
