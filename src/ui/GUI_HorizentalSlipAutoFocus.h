#pragma once

#include "engine/Behaviour.h"
#include "engine/ClassRegistry.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ScrollRect.h"
#include "engine/Vector2.h"
#include "ui/GUI_GroupLayoutHelper.h"
#include "ui/GUI_SlipDot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

// The glide's pace and bound, shared by every pager.
struct GUI_SlipPace {
    static constexpr float DefaultSlipStep = 0.04f;
    // The step a glide uses: the given one, or the default when it would
    // never move (zero, negative, not a number).
    static float StepOf(float slipStep)
    {
        return (std::isfinite(slipStep) && slipStep > 0.0f) ? slipStep : DefaultSlipStep;
    }
    // The most steps a glide takes before it snaps: ceil(1 / step) + 1.
    static int MaxSteps(float step)
    {
        const double steps = std::ceil(1.0 / static_cast<double>(step)) + 1.0;
        return steps >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                             : static_cast<int>(steps);
    }
};

// Turns a horizontal pooled list into a pager, one page per slot: a swipe
// moves one page left or right, the list glides to that page (a share
// SlipStep of the way more each rendered frame) and stops exactly on it, and
// the page dots mark the current page. One finger is followed at a time.
//
// TList is the list whose slots are the pages: it has ItemCount() and
// ScrollRectComponent() (its scroll view, or none).
template <typename TList>
class GUI_HorizentalSlipAutoFocusOf : public Engine::Behaviour,
                                      public Engine::IBeginDragHandler,
                                      public Engine::IDragHandler,
                                      public Engine::IEndDragHandler {
public:
    Engine::Ref<TList> GroupLayoutHelper;
    GUI_SlipDot SlipDot;
    float SlipStep = GUI_SlipPace::DefaultSlipStep;
    int _CurrentFocusIndex = 0;
    int _TargetFocusIndex = 0;
    float _CurrentPos = 0.0f;
    float _TargetPos = 0.0f;
    bool _Sliping = false;
    bool _Touching = false;
    int _TouchEventId = std::numeric_limits<int>::min();
    Engine::Vector2 StartPos;

    // Makes the pager known to template files under that class name, with
    // its fields and the page methods the page buttons call.
    static void Register(const std::string& className)
    {
        Engine::ClassRegistry::Register<GUI_HorizentalSlipAutoFocusOf>(className)
            .Field("GroupLayoutHelper", &GUI_HorizentalSlipAutoFocusOf::GroupLayoutHelper)
            .Field("SlipDot", &GUI_HorizentalSlipAutoFocusOf::SlipDot)
            .Field("SlipStep", &GUI_HorizentalSlipAutoFocusOf::SlipStep)
            .Method("InitSlip", &GUI_HorizentalSlipAutoFocusOf::InitSlip)
            .Method("FocusOnPreItem", &GUI_HorizentalSlipAutoFocusOf::FocusOnPreItem)
            .Method("FocusOnPostItem", &GUI_HorizentalSlipAutoFocusOf::FocusOnPostItem);
    }

    // Shows the dots for the list's current slot count; the current page
    // stays.
    void InitSlip()
    {
        const int count = SlotCount();
        SlipDot.SlipDot(count >= 1 ? 0 : -1, count);
    }

    void FocusOnPreItem()
    {
        if (_Sliping)
            return;
        _TargetFocusIndex = GetPreIndex();
        if (_CurrentFocusIndex > 0)
            FocusOnItem(_TargetFocusIndex);
    }

    void FocusOnPostItem()
    {
        if (_Sliping)
            return;
        _TargetFocusIndex = GetPostIndex();
        if (_TargetFocusIndex != _CurrentFocusIndex)
            FocusOnItem(_TargetFocusIndex);
    }

    // Glides to that page; nothing when the list has no such slot. A glide
    // under way is given up and the new one starts from where it was.
    void FocusOnItem(int itemIndex)
    {
        const int count = SlotCount();
        Engine::ScrollRect* view = ScrollView();
        if (itemIndex < 0 || itemIndex >= count || view == nullptr)
            return;
        if (slipRoutine_) {
            StopRoutine(slipRoutine_);
            slipRoutine_ = {};
        }
        _CurrentPos = view->HorizontalNormalizedPosition();
        _TargetPos = count > 1 ? static_cast<float>(itemIndex) / static_cast<float>(count - 1) : 0.0f;
        slipRoutine_ = StartRoutine(SlipFocus());
    }

    int GetPreIndex() const { return std::max(_CurrentFocusIndex - 1, 0); }
    int GetPostIndex() const
    {
        return _CurrentFocusIndex < SlotCount() - 1 ? _CurrentFocusIndex + 1 : _CurrentFocusIndex;
    }

    // A finger that moved right shows the page before, else the page after.
    void OnScrollDrag(Engine::Vector2 delta)
    {
        if (delta.x > 0.0f)
            FocusOnPreItem();
        else
            FocusOnPostItem();
    }

    void OnBeginDrag(const Engine::PointerEventData& data) override
    {
        if (_Touching)
            return;
        _Touching = true;
        _TouchEventId = data.pointerId;
        StartPos = data.position;
        if (Engine::ScrollRect* view = ScrollView())
            view->OnBeginDrag(data);
    }

    void OnDrag(const Engine::PointerEventData& data) override
    {
        if (Engine::ScrollRect* view = ScrollView())
            view->OnDrag(data);
    }

    void OnEndDrag(const Engine::PointerEventData& data) override
    {
        if (!_Touching || data.pointerId != _TouchEventId)
            return;
        _Touching = false;
        OnScrollDrag(data.position - StartPos);
        if (Engine::ScrollRect* view = ScrollView())
            view->OnEndDrag(data);
    }

protected:
    // Routines end with the object's activation; a glide or a drag cut off
    // that way must not keep the pager from paging when it is shown again.
    // The current page stays where the last finished glide left it.
    void OnDisable() override
    {
        _Sliping = false;
        _Touching = false;
        slipRoutine_ = {};
    }

private:
    int SlotCount() const { return GroupLayoutHelper ? GroupLayoutHelper->ItemCount() : 0; }
    Engine::ScrollRect* ScrollView() const
    {
        return GroupLayoutHelper ? GroupLayoutHelper->ScrollRectComponent() : nullptr;
    }

    // Steps once in the frame it starts and once a rendered frame after,
    // until the position is within 0.001 of the target; then it is set to
    // the target exactly. A position the scroll view will not take (the
    // content no wider than the view) ends the glide once the progress is
    // complete, after ceil(1 / step) + 1 steps at the most.
    Engine::Routine SlipFocus()
    {
        _Sliping = true;
        const float step = GUI_SlipPace::StepOf(SlipStep);
        const int maxSteps = GUI_SlipPace::MaxSteps(step);
        float progress = 0.0f;
        int steps = 0;
        for (;;) {
            Engine::ScrollRect* view = ScrollView();
            if (view == nullptr || view->HorizontalNormalizedPosition() == _TargetPos)
                break;
            progress = std::clamp(progress + step, 0.0f, 1.0f);
            view->SetHorizontalNormalizedPosition(_CurrentPos + (_TargetPos - _CurrentPos) * progress);
            ++steps;
            const bool near = std::fabs(view->HorizontalNormalizedPosition() - _TargetPos) < 0.001f;
            if (near || progress >= 1.0f || steps >= maxSteps) {
                view->SetHorizontalNormalizedPosition(_TargetPos);
                break;
            }
            co_await nullptr;
        }
        _Sliping = false;
        slipRoutine_ = {};
        _CurrentFocusIndex = _TargetFocusIndex;
        SlipDot.SlipDot(_CurrentFocusIndex, SlotCount());
    }

    Engine::RoutineHandle slipRoutine_;
};

// The pager of the game's windows: over the pooled list helper.
using GUI_HorizentalSlipAutoFocus = GUI_HorizentalSlipAutoFocusOf<GUI_GroupLayoutHelper>;
