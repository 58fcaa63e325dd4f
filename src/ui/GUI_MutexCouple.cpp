/*
 * Shows one of two objects or neither: each call that shows a side ends in MutexSide, which also
 * clears the mute flag. The stored choice is set before that call, and muting leaves it alone.
 */
#include "ui/GUI_MutexCouple.h"

#include "ui/GUI_RecordReader.h"
#include "ui/GUI_Tools.h"

using ObjectTool = GUI_Tools::ObjectTool;

void GUI_MutexCouple::MutexSide(bool positive)
{
    ObjectTool::ActiveObject(PositiveSide.Get(), positive);
    ObjectTool::ActiveObject(NegativeSide.Get(), !positive);
    mute_ = false;
}

void GUI_MutexCouple::PositiveSideUp()
{
    positiveUp_ = true;
    MutexSide(true);
}

void GUI_MutexCouple::DefaultSideUp() { PositiveSideUp(); }

void GUI_MutexCouple::NegativeSideUp()
{
    positiveUp_ = false;
    MutexSide(false);
}

// The choice outlives a mute, so flipping a muted couple whose positive side was chosen shows the
// negative side.
void GUI_MutexCouple::FlipCouple()
{
    positiveUp_ = !positiveUp_;
    MutexSide(positiveUp_);
}

void GUI_MutexCouple::MuteCouple()
{
    if (!mute_) {
        if (PositiveSide)
            PositiveSide->SetActive(false);
        if (NegativeSide)
            NegativeSide->SetActive(false);
    }
    mute_ = true;
}

GUI_MutexCouple Engine::FieldTraits<GUI_MutexCouple>::Read(const nlohmann::json& j, LoadContext& ctx)
{
    GUI_MutexCouple couple;
    GUI_RecordReader reader(j, ctx, "GUI_MutexCouple", {"PositiveSide", "NegativeSide"});
    reader.Read("PositiveSide", couple.PositiveSide);
    reader.Read("NegativeSide", couple.NegativeSide);
    return couple;
}
