/*
 * Displays a star total as one lit star with a number, and plays a rise or fall as an effect.
 * StarEffect changes m_curStar at once, while the counter text follows when the effect has ended,
 * just before the caller's callback. Reset sets both directly.
 */
#include "screens/battle/LastStar.h"

#include "screens/battle/DivisionTweens.h"
#include "ui/GUI_Tools.h"

#include <string>

namespace DivisionChanges {

namespace {
// The text of an effect: on its object, else the first below it.
Engine::Text* EffectText(Engine::GameObject* effect)
{
    if (effect == nullptr)
        return nullptr;
    if (auto* text = effect->GetComponent<Engine::Text>())
        return text;
    auto texts = effect->GetComponentsInChildren<Engine::Text>(true);
    return texts.empty() ? nullptr : texts.front();
}
} // namespace

LastStar::LastStar(Engine::GameObject* parent)
    : gameObject(parent),
      addEffect(GUI_Tools::CommonTool::FindObject("CountIncrease_Effect", parent)),
      minusEffect(GUI_Tools::CommonTool::FindObject("CountReduce_Effect", parent)),
      star(GUI_Tools::CommonTool::FindObject("Star_01", parent)),
      starCountTxt(GUI_Tools::CommonTool::GetComponent<Engine::Text>("StarCount_Text", parent))
{
}

void LastStar::Reset(int curStar)
{
    m_curStar = curStar;
    GUI_Tools::TextTool::SetText(starCountTxt.Get(), std::to_string(m_curStar));
    star.SetHight(true);
}

void LastStar::SetVisible(bool visible)
{
    if (Engine::GameObject* go = gameObject.Get())
        go->SetActive(visible);
}

// A fall is refused when no star is left, and so is a dif of 0; the callback is then dropped. From
// 3, a dif of -1 stores 2 and shows "-1": to_string writes the minus itself, so only a rise needs
// its sign added.
bool LastStar::StarEffect(Callback callback, int dif)
{
    if (dif > 0) {
        m_curStar += dif;
        PlayCountEffect(addEffect.Get(), "+" + std::to_string(dif), std::move(callback));
        return true;
    }
    if (dif < 0) {
        if (m_curStar <= 0)
            return false;
        m_curStar += dif;
        PlayCountEffect(minusEffect.Get(), std::to_string(dif), std::move(callback));
        return true;
    }
    return false;
}

void LastStar::PlayCountEffect(Engine::GameObject* effect, const std::string& text, Callback callback)
{
    GUI_Tools::TextTool::SetText(EffectText(effect), text);
    Engine::Ref<Engine::Text> counter = starCountTxt;
    // Copied because the closure runs later: it holds the counter reference and this number
    // instead of the LastStar itself, so it neither needs that object to exist still nor picks up
    // later changes to m_curStar.
    const int shown = m_curStar;
    DivisionTweens::Play(
        effect,
        [counter, shown, callback = std::move(callback)] {
            GUI_Tools::TextTool::SetText(counter.Get(), std::to_string(shown));
            if (callback)
                callback();
        },
        true, false);
}

} // namespace DivisionChanges
