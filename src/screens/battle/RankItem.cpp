/*
 * Fills one leaderboard row: SetStyle writes the rank, badge and colours, SetText the name and
 * value. RankListUI styles its list rows once and then changes only their texts, while the local
 * player's row is restyled on each refresh.
 */
#include "screens/battle/RankItem.h"

#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/GUI_Tools.h"

namespace {

void Colour(Engine::Text* text, const Engine::Color& color)
{
    if (text != nullptr)
        text->SetColor(color);
}

void ShowBadge(Engine::Image* badge, const std::shared_ptr<const Engine::Sprite>& sprite)
{
    if (badge == nullptr)
        return;
    if (sprite)
        badge->SetSprite(sprite);
    // Without a sprite the badge is switched off, so an earlier picture doesn't remain; a later
    // call with a sprite switches it on again.
    badge->SetEnabled(sprite != nullptr);
}

} // namespace

void RankItem::SetStyle(int rank, const Colors& colors, const std::shared_ptr<const Engine::Sprite>& sprite)
{
    using TextTool = GUI_Tools::TextTool;
    // Returns before the colours are touched; the next call with a real rank sets them.
    if (rank < 0) {
        TextTool::SetText(rankTxt.Get(), "");
        TextTool::SetText(nameTxt.Get(), "");
        TextTool::SetText(scoreTxt.Get(), "");
        ShowBadge(rankImage.Get(), nullptr);
        return;
    }
    ShowBadge(rankImage.Get(), sprite);
    TextTool::SetText(rankTxt.Get(), std::to_string(rank));
    Colour(rankTxt.Get(), colors.rank);
    Colour(scoreTxt.Get(), colors.score);
    Colour(nameTxt.Get(), colors.name);
}

void RankItem::SetText(const std::string& name, int score)
{
    GUI_Tools::TextTool::SetText(nameTxt.Get(), name);
    GUI_Tools::TextTool::SetText(scoreTxt.Get(), std::to_string(score));
}
