/*
 * Connects the UI classes to the class registry by giving each a name and a list of string keys. A
 * key is bound in one of two ways: Field takes a pointer to a public member, while Property takes
 * a function, used where a setter has to run or the input needs checking. Two templates hold the
 * keys that layout groups share, so the row, column and grid registrations don't repeat them. The
 * key strings are independent of the C++ names, so a member can be renamed without touching data,
 * but changing a key breaks data that uses it.
 */
#include "engine/UiComponents.h"

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasScaler.h"
#include "engine/ClassRegistry.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/LayoutElement.h"
#include "engine/LayoutGroup.h"
#include "engine/PresentationComponents.h"
#include "engine/RectMask2D.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/ToggleGroup.h"

namespace Engine {
namespace {
// Adds the keys common to the layout groups and returns the builder, so the caller can chain its
// own keys after them. It works for a T that has Padding and ChildAlignment members.
template <typename T>
ClassBuilder<T>& LayoutGroupFields(ClassBuilder<T>& b)
{
    // The template keyword is required because the builder's type depends on T; without it the
    // compiler would read the < after Property as a comparison. The list must have exactly four
    // entries: [4, 6, 8, 2] means left 4, right 6, top 8 and bottom 2, while a shorter or longer
    // one throws LoadError and leaves Padding as it was.
    return b
        .template Property<std::vector<int>>("padding",
                                             [](T& g, const std::vector<int>& v) {
                                                 // [left, right, top, bottom]
                                                 if (v.size() == 4)
                                                     g.Padding = {v[0], v[1], v[2], v[3]};
                                                 else
                                                     throw LoadError("padding is [left, right, top, bottom]");
                                             })
        .Field("childAlignment", &T::ChildAlignment);
}

// Rows and columns differ only in class and registered name, so a key added here reaches both.
template <typename T>
void RowOrColumn(const std::string& name)
{
    auto b = ClassRegistry::Register<T>(name);
    // LayoutGroupFields takes a non-const reference, which is why the builder is a named local
    // rather than a temporary.
    LayoutGroupFields(b)
        .Field("spacing", &T::Spacing)
        .Field("childForceExpandWidth", &T::ChildForceExpandWidth)
        .Field("childForceExpandHeight", &T::ChildForceExpandHeight)
        .Field("childControlWidth", &T::ChildControlWidth)
        .Field("childControlHeight", &T::ChildControlHeight);
}
} // namespace

void RegisterUiComponents()
{
    // Each key goes through its setter, so whatever the setter does besides storing the value also
    // happens for registered data.
    ClassRegistry::Register<RectTransform>("RectTransform")
        .Property<Vector2>("anchorMin", [](RectTransform& r, Vector2 v) { r.SetAnchorMin(v); })
        .Property<Vector2>("anchorMax", [](RectTransform& r, Vector2 v) { r.SetAnchorMax(v); })
        .Property<Vector2>("pivot", [](RectTransform& r, Vector2 v) { r.SetPivot(v); })
        .Property<Vector2>("sizeDelta", [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); })
        .Property<Vector2>("anchoredPosition", [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); });
    // Sorting values go through setters, while the camera reference is bound straight to its
    // member.
    ClassRegistry::Register<Canvas>("Canvas")
        .Property<int>("sortingOrder", [](Canvas& c, int v) { c.SetSortingOrder(v); })
        .Property<bool>("overrideSorting", [](Canvas& c, bool v) { c.SetOverrideSorting(v); })
        .Field("worldCamera", &Canvas::WorldCamera);
    // The scaleFactor key is bound to the member ScaleFactorValue; the other keys here follow
    // their member names.
    ClassRegistry::Register<CanvasScaler>("CanvasScaler")
        .Field("uiScaleMode", &CanvasScaler::UiScaleMode)
        .Field("referenceResolution", &CanvasScaler::ReferenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::MatchWidthOrHeight)
        .Field("scaleFactor", &CanvasScaler::ScaleFactorValue);
    // Only alpha runs a setter; the three flags are bound directly, so no CanvasGroup method runs
    // for them.
    ClassRegistry::Register<CanvasGroup>("CanvasGroup")
        .Property<float>("alpha", [](CanvasGroup& g, float v) { g.SetAlpha(v); })
        .Field("interactable", &CanvasGroup::Interactable)
        .Field("blocksRaycasts", &CanvasGroup::BlocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::IgnoreParentGroups);
    // Colour, sprite and fill amount use setters, the rest are plain members. The sprite pointer
    // arrives by value and is moved on, which saves a reference count change. The keys type and
    // fillMethod map to ImageType and Method.
    ClassRegistry::Register<Image>("Image")
        .Property<Color>("color", [](Image& g, Color v) { g.SetColor(v); })
        .Field("raycastTarget", &Image::RaycastTarget)
        .Property<std::shared_ptr<const Sprite>>(
            "sprite", [](Image& i, std::shared_ptr<const Sprite> s) { i.SetSprite(std::move(s)); })
        .Field("type", &Image::ImageType)
        .Field("fillMethod", &Image::Method)
        .Field("fillOrigin", &Image::FillOrigin)
        .Field("fillClockwise", &Image::FillClockwise)
        .Property<float>("fillAmount", [](Image& i, float v) { i.SetFillAmount(v); })
        .Field("preserveAspect", &Image::PreserveAspect);
    // Only color and text run setters. Font size, style, alignment and the other layout keys are
    // bound directly to members, and fontStyle maps to Style.
    ClassRegistry::Register<Text>("Text")
        .Property<Color>("color", [](Text& g, Color v) { g.SetColor(v); })
        .Field("raycastTarget", &Text::RaycastTarget)
        .Property<std::string>("text", [](Text& t, const std::string& v) { t.SetText(v); })
        .Field("fontSize", &Text::FontSize)
        .Field("fontStyle", &Text::Style)
        .Field("alignment", &Text::Alignment)
        .Field("supportRichText", &Text::SupportRichText)
        .Field("horizontalOverflow", &Text::HorizontalOverflow)
        .Field("lineSpacing", &Text::LineSpacing);
    // The onClick key fills the Bindings member.
    ClassRegistry::Register<Button>("Button")
        .Property<bool>("interactable", [](Button& b, bool v) { b.SetInteractable(v); })
        .Field("onClick", &Button::Bindings);
    ClassRegistry::Register<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::AllowSwitchOff);
    // The value is set without raising the value-changed event. The isOn and group keys may be
    // applied in either order: SetGroup claims the place for an active toggle that is already on,
    // and Set does so for one already in a group. An inactive toggle claims it in OnEnable. A null
    // group reference makes the toggle leave its group.
    ClassRegistry::Register<Toggle>("Toggle")
        .Property<bool>("interactable", [](Toggle& t, bool v) { t.SetInteractable(v); })
        .Property<bool>("isOn", [](Toggle& t, bool v) { t.SetIsOnWithoutNotify(v); })
        .Field("graphic", &Toggle::CheckGraphic)
        .Property<Ref<ToggleGroup>>("group", [](Toggle& t, Ref<ToggleGroup> g) { t.SetGroup(g.Get()); });
    // The value goes through SetValueWithoutNotify, whereas the range and wholeNumbers are plain
    // members, so binding them runs no slider code. The direction key maps to SlideDirection.
    ClassRegistry::Register<Slider>("Slider")
        .Property<bool>("interactable", [](Slider& s, bool v) { s.SetInteractable(v); })
        .Field("direction", &Slider::SlideDirection)
        .Field("minValue", &Slider::MinValue)
        .Field("maxValue", &Slider::MaxValue)
        .Field("wholeNumbers", &Slider::WholeNumbers)
        .Field("fillRect", &Slider::FillRect)
        .Field("handleRect", &Slider::HandleRect)
        .Property<float>("value", [](Slider& s, float v) { s.SetValueWithoutNotify(v); });
    // The limit and the text both use setters, the text through SetTextWithoutNotify. The two
    // component references are bound directly.
    ClassRegistry::Register<InputField>("InputField")
        .Property<bool>("interactable", [](InputField& f, bool v) { f.SetInteractable(v); })
        .Field("textComponent", &InputField::TextComponent)
        .Field("placeholder", &InputField::Placeholder)
        .Property<int>("characterLimit", [](InputField& f, int v) { f.SetCharacterLimit(v); })
        .Property<std::string>("text", [](InputField& f, const std::string& v) { f.SetTextWithoutNotify(v); });
    // These are all direct members; movementType maps to Movement.
    ClassRegistry::Register<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::Content)
        .Field("viewport", &ScrollRect::Viewport)
        .Field("horizontal", &ScrollRect::Horizontal)
        .Field("vertical", &ScrollRect::Vertical)
        .Field("movementType", &ScrollRect::Movement);
    // Registered without keys of its own: the name is known to the registry, but this call gives
    // it nothing to set.
    ClassRegistry::Register<RectMask2D>("RectMask2D");
    ClassRegistry::Register<LayoutElement>("LayoutElement")
        .Field("ignoreLayout", &LayoutElement::IgnoreLayout)
        .Field("minWidth", &LayoutElement::MinWidth)
        .Field("minHeight", &LayoutElement::MinHeight)
        .Field("preferredWidth", &LayoutElement::PreferredWidth)
        .Field("preferredHeight", &LayoutElement::PreferredHeight)
        .Field("flexibleWidth", &LayoutElement::FlexibleWidth)
        .Field("flexibleHeight", &LayoutElement::FlexibleHeight);
    RowOrColumn<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    RowOrColumn<VerticalLayoutGroup>("VerticalLayoutGroup");
    // The grid shares only padding and childAlignment with rows and columns. It binds its own
    // spacing and has none of the childForceExpand or childControl keys, so it skips RowOrColumn
    // and calls LayoutGroupFields directly.
    auto grid = ClassRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    LayoutGroupFields(grid)
        .Field("cellSize", &GridLayoutGroup::CellSize)
        .Field("spacing", &GridLayoutGroup::Spacing)
        .Field("startCorner", &GridLayoutGroup::StartCorner)
        .Field("startAxis", &GridLayoutGroup::StartAxis)
        .Field("constraint", &GridLayoutGroup::ConstraintType)
        .Field("constraintCount", &GridLayoutGroup::ConstraintCount);
}

} // namespace Engine
