/*
 * Turns the canvas hierarchy into one flat, sorted list of placed graphics, which drawing walks
 * forwards and hit testing walks backwards. Collect refreshes the canvases, lets Walk descend from
 * each active root canvas, and sorts the result by canvas order. Walk hands canvas and clip down
 * by value, so a branch cannot affect its siblings. Nothing is kept between calls: Render and
 * Raycast each lay everything out again.
 */
#include "engine/UiSystem.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectMask2D.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
// Bounding box of the projected corners, so a rotated rectangle yields the upright box around it.
// The starting extremes are inverted so that the first corner replaces them.
Rect ScreenRectOf(RectTransform& rect, Canvas& canvas)
{
    auto corners = rect.GetWorldCorners();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector3& c : corners) {
        Vector2 s = canvas.WorldToScreen(c);
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Disjoint inputs give size 0, never a negative one: x spans 0..10 and 20..30 give x0 = 20, x1 =
// 10 and width 0.
Rect Intersect(Rect a, Rect b)
{
    float x0 = std::max(a.x, b.x);
    float y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width);
    float y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

struct Walk {
    std::vector<std::pair<int, UiSystem::Placed>> out; // canvas order, graphic
    void Visit(Transform* t, Canvas* canvas, bool clipped, Rect clip)
    {
        GameObject* o = t->gameObject();
        if (!o->ActiveSelf())
            return;
        if (auto* c = o->GetComponent<Canvas>()) {
            if (!c->Enabled())
                return;
            // From here down this canvas supplies order and projection; a clip from above still
            // applies.
            canvas = c;
        }
        if (canvas == nullptr)
            return;
        auto* rect = o->GetComponent<RectTransform>();
        if (rect != nullptr) {
            if (auto* mask = o->GetComponent<RectMask2D>(); mask != nullptr && mask->Enabled()) {
                Rect r = ScreenRectOf(*rect, *canvas);
                // Set before the graphics loop, so a mask also clips graphics on its own object.
                clip = clipped ? Intersect(clip, r) : r;
                clipped = true;
            }
            for (Graphic* g : o->GetComponents<Graphic>()) {
                if (!g->Enabled())
                    continue;
                UiSystem::Placed placed;
                placed.graphic = g;
                UiDraw& item = placed.item;
                item.objectName = o->Name();
                item.canvasOrder = canvas->EffectiveSortingOrder();
                item.screenRect = ScreenRectOf(*rect, *canvas);
                item.clipped = clipped;
                item.clipRect = clip;
                item.color = g->GetColor();
                float alpha = CanvasGroup::AlphaOf(o) * g->FadeAlpha();
                item.color.a *= alpha;
                placed.visible = g->Describe(item) && item.color.a > 0.0f; // invisible ones still take hits
                // Pixel height of one local unit, used to turn font sizes into pixels: size 20 at
                // 1.5 pixels per unit becomes 30. The minimum of 1 keeps tiny text from reaching
                // size 0.
                float scale = std::abs(canvas->WorldToScreen(t->TransformPoint({0, 1, 0})).y -
                                       canvas->WorldToScreen(t->TransformPoint({0, 0, 0})).y);
                for (TextRun& run : item.runs) {
                    run.color.a *= alpha;
                    run.fontSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(run.fontSize) * scale)));
                }
                out.emplace_back(item.canvasOrder, std::move(placed));
            }
        }
        for (Transform* child : t->Children())
            Visit(child, canvas, clipped, clip);
    }
};
} // namespace

std::vector<UiSystem::Placed> UiSystem::Collect()
{
    Canvas::UpdateAll();
    std::vector<Canvas*> roots;
    // Nested canvases are left out because the walk meets them on its way down; listing them too
    // would place their graphics twice. Ancestors are checked here, as Visit tests just an
    // object's own flag.
    for (Canvas* c : Canvas::All())
        if (c->gameObject() != nullptr && c->gameObject()->ActiveInHierarchy() && c->IsRootCanvas())
            roots.push_back(c);
    Walk walk;
    for (Canvas* root : roots)
        walk.Visit(root->transform(), nullptr, false, {});
    // An unstable sort could shuffle graphics of equal order and put a parent over its child.
    std::stable_sort(walk.out.begin(), walk.out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Placed> placed;
    placed.reserve(walk.out.size());
    for (auto& [order, p] : walk.out)
        placed.push_back(std::move(p));
    return placed;
}

void UiSystem::Render(Backend& backend)
{
    if (Canvas::All().empty())
        return;
    for (const Placed& p : Collect())
        if (p.visible)
            backend.DrawUi(p.item);
}

GameObject* UiSystem::Raycast(Vector2 screen)
{
    if (Canvas::All().empty())
        return nullptr;
    std::vector<Placed> placed = Collect();
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        Graphic* g = it->graphic;
        if (!g->RaycastTarget || !it->item.screenRect.Contains(screen))
            continue;
        if (it->item.clipped && !it->item.clipRect.Contains(screen))
            continue;
        if (!CanvasGroup::BlocksRaycastsOf(g->gameObject()))
            continue;
        return g->gameObject();
    }
    return nullptr;
}

} // namespace Engine
