#include "ui/GUI_MutexCouple.h"

#include "ui/GUI_RecordReader.h"

namespace {
// Sets the object's own flag, only when its state in the hierarchy differs.
void ActiveObject(Engine::GameObject* go, bool active)
{
    if (go != nullptr && go->ActiveInHierarchy() != active)
        go->SetActive(active);
}
} // namespace

void GUI_MutexCouple::MutexSide(bool positive)
{
    ActiveObject(PositiveSide.Get(), positive);
    ActiveObject(NegativeSide.Get(), !positive);
    mute_ = false;
}

void GUI_MutexCouple::PositiveSideUp()
{
    positiveUp_ = true;
    MutexSide(true);
}

void GUI_MutexCouple::DefaultSideUp()
{
    PositiveSideUp();
}

void GUI_MutexCouple::NegativeSideUp()
{
    positiveUp_ = false;
    MutexSide(false);
}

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
