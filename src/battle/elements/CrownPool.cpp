/*
 * Keeps the pool's list in ascending id order on every insert and lets a crown be found or taken
 * out anywhere in it.
 */
#include "battle/elements/CrownPool.h"

#include "battle/elements/Crown.h"

#include <algorithm>

bool CrownPool::Contains(const Crown* crown) const
{
    return std::find(m_recollectPool.begin(), m_recollectPool.end(), crown) != m_recollectPool.end();
}

void CrownPool::Remove(const Crown* crown) { std::erase(m_recollectPool, crown); }

void CrownPool::AddToPool(Crown* crown)
{
    if (crown == nullptr || Contains(crown))
        return;
    // With ids 4 and 9 kept, 12 goes to the end here, while 7 is put in front of 9 below.
    if (m_recollectPool.empty() || m_recollectPool.back()->id() < crown->id()) {
        m_recollectPool.push_back(crown);
        return;
    }
    auto greater = std::find_if(m_recollectPool.begin(), m_recollectPool.end(),
                                [crown](const Crown* kept) { return kept->id() > crown->id(); });
    if (greater == m_recollectPool.end())
        greater = m_recollectPool.begin();
    m_recollectPool.insert(greater, crown);
}
