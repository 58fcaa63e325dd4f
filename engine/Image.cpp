/*
 * Turns a sprite and its fill settings into the draw item a canvas asks for through Describe, and
 * derives native and preferred sizes from the sprite's size times PixelsPerUnit.
 */
#include "engine/Image.h"

#include "engine/RectTransform.h"

#include <algorithm>

namespace Engine {

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize()
{
    RectTransform* rect = rectTransform();
    if (!sprite_ || rect == nullptr)
        return;
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(sprite_->size * PixelsPerUnit);
}

// Without a sprite this is 0, not the -1 by which the base class says it has no preference.
float Image::PreferredWidth() const { return sprite_ ? sprite_->size.x * PixelsPerUnit : 0.0f; }
float Image::PreferredHeight() const { return sprite_ ? sprite_->size.y * PixelsPerUnit : 0.0f; }

bool Image::Describe(UiDraw& item) const
{
    item.kind = UiDraw::Kind::Image;
    item.sprite = sprite_;
    if (ImageType == Type::Filled) {
        item.fill = Method == FillMethod::Vertical    ? UiDraw::Fill::Vertical
                    : Method == FillMethod::Radial360 ? UiDraw::Fill::Radial360
                                                      : UiDraw::Fill::Horizontal;
        item.fillAmount = fillAmount_;
        item.fillOrigin = FillOrigin;
        item.fillClockwise = FillClockwise;
        if (fillAmount_ <= 0.0f)
            return false;
    }
    // Shrinks the longer side and centres the result. A 200x100 sprite (aspect 2) in a 300x100
    // rectangle has 3 > 2, so the width becomes 200 and x moves right by 50.
    if (PreserveAspect && sprite_ && sprite_->size.x > 0.0f && sprite_->size.y > 0.0f) {
        float aspect = sprite_->size.x / sprite_->size.y;
        Rect& r = item.screenRect;
        if (r.width / std::max(r.height, 1e-6f) > aspect) {
            float w = r.height * aspect;
            r.x += (r.width - w) * 0.5f;
            r.width = w;
        } else {
            float h = r.width / aspect;
            r.y += (r.height - h) * 0.5f;
            r.height = h;
        }
    }
    return true;
}

} // namespace Engine
