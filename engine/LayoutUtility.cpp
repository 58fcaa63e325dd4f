/*
 * Works out the size a rectangle asks for on one axis, taking a value set on an enabled layout
 * element before anything else. Failing that, it uses the totals stored in an enabled layout
 * group, and for preferred sizes the graphics as well. Those totals are read, not recomputed, so
 * the group must have run CalculateLayoutInput for that axis first.
 */
#include "engine/LayoutUtility.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/LayoutElement.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"

#include <algorithm>

namespace Engine {
namespace {
// A disabled element counts as absent, so it neither sets sizes nor makes the object ignore
// layout.
const LayoutElement* ElementOf(const RectTransform& rect)
{
    const auto* e = rect.gameObject()->GetComponent<LayoutElement>();
    return e != nullptr && e->Enabled() ? e : nullptr;
}
} // namespace

bool LayoutUtility::IgnoresLayout(const RectTransform& rect)
{
    const LayoutElement* e = ElementOf(rect);
    return e != nullptr && e->IgnoreLayout;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis)
{
    if (const LayoutElement* e = ElementOf(rect)) {
        float v = axis == 0 ? e->MinWidth : e->MinHeight;
        if (v >= 0.0f)
            return v;
    }
    const auto* group = rect.gameObject()->GetComponent<LayoutGroup>();
    return group != nullptr && group->Enabled() ? group->TotalMinSize(axis) : 0.0f;
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis)
{
    float min = GetMinSize(rect, axis);
    if (const LayoutElement* e = ElementOf(rect)) {
        float v = axis == 0 ? e->PreferredWidth : e->PreferredHeight;
        // The element's value replaces what the group and graphics want, but the minimum still
        // holds: minimum 50 and preferred 30 give 50.
        if (v >= 0.0f)
            return std::max(v, min);
    }
    float preferred = min;
    const auto* group = rect.gameObject()->GetComponent<LayoutGroup>();
    if (group != nullptr && group->Enabled())
        preferred = std::max(preferred, group->TotalPreferredSize(axis));
    // The largest request wins: a group total of 80 and a graphic preferring 120 give 120.
    for (const Graphic* g : rect.gameObject()->GetComponents<Graphic>())
        if (g->Enabled())
            preferred = std::max(preferred, axis == 0 ? g->PreferredWidth() : g->PreferredHeight());
    return preferred;
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis)
{
    if (const LayoutElement* e = ElementOf(rect)) {
        float v = axis == 0 ? e->FlexibleWidth : e->FlexibleHeight;
        if (v >= 0.0f)
            return v;
    }
    const auto* group = rect.gameObject()->GetComponent<LayoutGroup>();
    return group != nullptr && group->Enabled() ? group->TotalFlexibleSize(axis) : 0.0f;
}

} // namespace Engine
