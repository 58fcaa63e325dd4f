/*
 * Keeps the stars below m_curStar lit and the rest dark, with Reset setting the whole row at once
 * and StarEffect moving the count one step and animating the star it crosses.
 */
#include "screens/battle/StarsGroup.h"

#include "engine/Transform.h"

#include <algorithm>

namespace DivisionChanges {

StarsGroup::StarsGroup(Engine::GameObject* row) : m_gameObject(row)
{
    if (row == nullptr)
        return;
    const Engine::Transform* transform = row->transform();
    for (int i = 0; i < transform->ChildCount(); ++i)
        m_stars.emplace_back(transform->GetChild(i)->gameObject());
}

void StarsGroup::Reset(int curStar)
{
    m_curStar = std::min(curStar, static_cast<int>(m_stars.size()));
    for (int i = 0; i < static_cast<int>(m_stars.size()); ++i)
        m_stars[static_cast<std::size_t>(i)].SetHight(i < m_curStar);
}

void StarsGroup::SetVisible(bool visible)
{
    if (Engine::GameObject* row = m_gameObject.Get())
        row->SetActive(visible);
}

bool StarsGroup::StarEffect(Callback callback, int dif)
{
    // Only the sign of dif matters: with 3 of 5 stars lit, a positive dif lights index 3 and a
    // negative one puts out index 2. With no star left to change, the result is false and the
    // callback is not run.
    if (dif > 0) {
        if (m_curStar < 0 || m_curStar >= static_cast<int>(m_stars.size()))
            return false;
        LeveStar& star = m_stars[static_cast<std::size_t>(m_curStar)];
        m_curStar += 1;
        star.PlayLightEffect(std::move(callback));
        return true;
    }
    if (dif < 0) {
        if (m_curStar <= 0)
            return false;
        m_curStar -= 1;
        m_stars[static_cast<std::size_t>(m_curStar)].PlayDisappearEffect(std::move(callback));
        return true;
    }
    return false;
}

} // namespace DivisionChanges
