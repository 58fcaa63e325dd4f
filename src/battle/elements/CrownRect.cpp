/*
 * Works out a rectangle around the area's position once, at wake-up, and fills it with crowns
 * cloned from one template. Each clone gets the delay and the corners, and from then on runs its
 * own life.
 */
#include "battle/elements/CrownRect.h"

#include "battle/StateTrace.h"
#include "battle/elements/Crown.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Template.h"

#include <cmath>

void CrownRect::OnAwake()
{
    // Cleared before the base set-up, so that it already sees an area without collision.
    hasCollision = false;
    SElement::OnAwake();
    const Engine::Vector3 at = transform()->Position();
    // Ceil goes towards the larger number: 2.3 becomes 3, -2.3 becomes -2.
    const DVector2 centre(DFloat(std::ceil(at.x)), DFloat(std::ceil(at.y)));
    const DVector2 half = DVector2(DFloat(size.x), DFloat(size.y)) * DFloat::FromRaw(32768);
    m_min = centre - half;
    m_max = centre + half;

    // The corners are set by now, so an area without crowns still traces them.
    if (generateNum <= 0)
        return;
    auto source = Engine::Resources::Load<Engine::Template>(Crown::ResPath);
    if (!source) {
        Engine::Debug::LogError("CrownRect on " + gameObject()->Name() + ": the crown template \"" + Crown::ResPath +
                                "\" is missing");
        return;
    }
    const DFloat cd(cdTime);
    for (int i = 0; i < generateNum; ++i) {
        Engine::GameObject* object = Engine::Instantiate(source, transform());
        Crown* crown = object != nullptr ? object->GetComponent<Crown>() : nullptr;
        if (crown == nullptr) {
            Engine::Debug::LogError("CrownRect on " + gameObject()->Name() + ": the crown template has no Crown");
            return;
        }
        crown->CreateByRect(cd, m_min, m_max);
    }
}

void CrownRect::AddToTrace(StateTrace& trace) const
{
    SElement::AddToTrace(trace);
    trace.Field("min", m_min);
    trace.Field("max", m_max);
}
