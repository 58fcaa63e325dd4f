/*
 * Lays out a subtree by collecting its enabled groups once and running them for widths, then
 * heights. Sizes are computed walking the list backwards, because a parent group reads the totals
 * of groups below it; positions run forwards, because a parent sets the rectangle its child groups
 * divide.
 */
#include "engine/LayoutRebuilder.h"

#include "engine/GameObject.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"

#include <vector>

namespace Engine {
namespace {
// Layout groups in depth-first order, parents before children.
void Collect(Transform* t, std::vector<LayoutGroup*>& out)
{
    // An inactive object ends the descent, so groups below it are skipped too.
    if (!t->gameObject()->ActiveInHierarchy())
        return;
    for (LayoutGroup* group : t->gameObject()->GetComponents<LayoutGroup>())
        if (group->Enabled())
            out.push_back(group);
    for (Transform* child : t->Children())
        Collect(child, out);
}
} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root)
{
    if (root == nullptr || root->gameObject() == nullptr)
        return;
    std::vector<LayoutGroup*> groups;
    Collect(root->transform(), groups);
    for (int axis = 0; axis < 2; ++axis) {
        for (auto it = groups.rbegin(); it != groups.rend(); ++it)
            (*it)->CalculateLayoutInput(axis);
        for (LayoutGroup* group : groups)
            group->SetLayout(axis);
    }
    root->ApplyTree();
}

} // namespace Engine
