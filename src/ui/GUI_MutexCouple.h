#pragma once

#include "engine/FieldTraits.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// Two objects of which one is shown: the positive side or the negative side
// (a lit and an unlit star, a lit and an unlit page dot), or neither while
// muted. The sides are set in the window template.
class GUI_MutexCouple {
public:
    Engine::Ref<Engine::GameObject> PositiveSide;
    Engine::Ref<Engine::GameObject> NegativeSide;

    // The positive side is the one chosen.
    bool PositiveUp() const { return positiveUp_; }
    void SetPositiveUp(bool value) { positiveUp_ = value; }
    // Both sides are hidden.
    bool Mute() const { return mute_; }
    void SetMute(bool value) { mute_ = value; }

    // Shows the positive or the negative side and hides the other; ends the
    // mute. The choice (PositiveUp) is left as it is.
    void MutexSide(bool positive);
    void PositiveSideUp();
    void DefaultSideUp();
    void NegativeSideUp();
    // Inverts the choice and shows the chosen side.
    void FlipCouple();
    // Hides both sides, once: a muted couple is left alone.
    void MuteCouple();

private:
    bool positiveUp_ = false;
    bool mute_ = false;
};

// {"PositiveSide": {"ref": "<id>"}, "NegativeSide": {"ref": "<id>"}}
template <>
struct Engine::FieldTraits<GUI_MutexCouple> {
    static GUI_MutexCouple Read(const nlohmann::json& j, LoadContext& ctx);
};
