/*
 * Fills one reward place and runs its press-and-hold tip. ShowAwardItem starts every fill: it
 * resets the tip, and for a skin it looks up the table row, which supplies both the tip text and
 * the picture. Pointer presses and releases then switch the tip through ShowItemEffectInfo, which
 * consults the flag set during the fill, so a fill has to come before a press can show anything.
 */
#include "screens/lobby/GUI_SeasonKingAwardItem.h"

#include "assets/AssetManager.h"
#include "ui/GUI_Root.h"
#include "ui/GUI_Tools.h"

#include "engine/RectTransformUtility.h"
#include "engine/Template.h"

#include "PbCommon/PbCommon.pb.h"

// idOrCount is read only for a skin, as the skin's id. For other types the tip is barred and the
// picture stays as it is.
void GUI_SeasonKingAwardItem::ShowAwardItem(int type, int idOrCount)
{
    gameObject()->SetActive(true);
    ShowItemEffectInfo(false);
    if (type == PbCommon::E_Award_Type_Skin) {
        SetShowEffectTip(true);
        ShowExteriorAward(idOrCount);
    } else {
        SetShowEffectTip(false);
    }
}

void GUI_SeasonKingAwardItem::HideAwardItem() { gameObject()->SetActive(false); }

// An id without a table row hides the whole place again, although ShowAwardItem has just activated
// it, and empties the tip text.
void GUI_SeasonKingAwardItem::ShowExteriorAward(int skinId)
{
    const auto skin = CSV_b_skin_template::FindData(skinId);
    gameObject()->SetActive(skin != nullptr);
    FillTipContent(skin ? skin->EffectDescription : std::string());
    if (skin)
        SetExteriorIcon(*skin);
}

void GUI_SeasonKingAwardItem::SetExteriorIcon(const CSV_b_skin_template& skin)
{
    // Two kinds are drawn as a sprite from the icon atlas; the other two have no sprite and hang a
    // live copy of an effect template under the icon. Other kinds leave the icon untouched.
    switch (skin.Type) {
    case PbCommon::E_Character:
    case PbCommon::E_Balloon:
        GUI_Tools::IconTool::SetIconByAtlasName(KingAwardIcon.Get(), "Atlas_Player_Icon", skin.Icon);
        break;
    case PbCommon::E_Fly:
    case PbCommon::E_Dash: {
        Engine::Image* icon = KingAwardIcon.Get();
        auto effect = AssetManager::Load<Engine::Template>(skin.SkinParam);
        if (icon == nullptr || !effect)
            break;
        Engine::GameObject* copy = effect->Instantiate();
        if (copy == nullptr)
            break;
        GUI_Tools::ObjectTool::AddUIEffectChild(icon->gameObject(), copy);
        // The copy comes with its template's layers, so it and its children take the layer of this
        // place.
        GUI_Tools::LayerTool::SetLayerRecursive(copy, gameObject()->Layer());
        break;
    }
    default: break;
    }
}

void GUI_SeasonKingAwardItem::FillTipContent(const std::string& text)
{
    GUI_Tools::TextTool::SetText(EffectContent.Get(), text);
}

// Hiding works regardless of the flag, while showing needs ShowEffectTip() to be true.
void GUI_SeasonKingAwardItem::ShowItemEffectInfo(bool show)
{
    if (Engine::GameObject* tip = EffectTipObject.Get())
        tip->SetActive(show && ShowEffectTip());
}

// If pointer 0 presses and pointer 1 follows, the second press returns here. Lifting pointer 1
// then fails the id check in OnPointerUp, and the tip stays until pointer 0 lifts.
void GUI_SeasonKingAwardItem::OnPointerDown(const Engine::PointerEventData& eventData)
{
    if (TouchingAwardItem())
        return;
    // With no touch area assigned, the object's own rectangle is used and kept for later presses.
    if (!TouchArea)
        TouchArea = GetComponent<Engine::RectTransform>();
    Engine::RectTransform* area = TouchArea.Get();
    if (area == nullptr)
        return;
    const GUI_Root* root = GUI_Root::Instance();
    Engine::Vector2 local;
    // Only the success of the conversion counts; the local point is not used. A failed conversion
    // leaves the place free for another press.
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *area, eventData.position, root != nullptr ? root->UICamera() : nullptr, local))
        return;
    _TouchingAwardItem = true;
    _TouchingId = eventData.pointerId;
    ShowItemEffectInfo(true);
}

void GUI_SeasonKingAwardItem::OnPointerUp(const Engine::PointerEventData& eventData)
{
    if (!TouchingAwardItem() || eventData.pointerId != TouchingId())
        return;
    _TouchingAwardItem = false;
    _TouchingId = NoTouch;
    ShowItemEffectInfo(false);
}
