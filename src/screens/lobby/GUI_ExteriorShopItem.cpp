/*
 * Turns a skin row into what one shop entry shows, and turns its buttons into requests to the
 * server. ShowShopItem fills the fixed parts once, such as texts, picture and unlock condition.
 * RefreshObject then sets the parts that depend on the player's data and is run again for store
 * events that concern the skin. The buttons change nothing on screen themselves: they send a
 * request, and the entry is redrawn when the store reports the change. The methods share
 * _ExteriorConfig, and an entry without a row ignores events and clicks.
 */
#include "screens/lobby/GUI_ExteriorShopItem.h"

#include "assets/AssetManager.h"
#include "data/DataCenter.h"
#include "data/config/CSV_b_division_temlate.h"
#include "data/config/TextLocalization.h"
#include "network/NetworkManager.h"
#include "screens/lobby/GUI_ExteriorShopUI.h"
#include "ui/GUI_MessageManager.h"
#include "ui/GUI_Root.h"
#include "ui/GUI_Tools.h"

#include "engine/Debug.h"
#include "engine/LayerMask.h"
#include "engine/Object.h"
#include "engine/RectTransformUtility.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"

#include "PbCommon/PbCommon.pb.h"
#include "gateproto/gateproto.pb.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace {

void Show(const Engine::Ref<Engine::GameObject>& object, bool active)
{
    if (Engine::GameObject* go = object.Get())
        go->SetActive(active);
}

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& content)
{
    GUI_Tools::TextTool::SetText(text.Get(), content);
}

// The text of the id with {0} = value; empty when the table's text is empty
// or cannot take the value.
std::string FormatText(const std::string& textId, const std::string& value)
{
    const std::string format = TextLocalization::GetLocalizationText(textId);
    if (format.empty())
        return {};
    // Format throws when the text cannot take the value. Catching it here costs the entry only
    // this one label; otherwise the exception would leave ShowShopItem before RefreshObject has
    // set the lock, price and buttons.
    try {
        return TextLocalization::Format(format, {value});
    } catch (const std::invalid_argument& e) {
        Engine::Debug::LogError("GUI_ExteriorShopItem: the text \"" + textId + "\" is malformed: " + e.what());
        return {};
    }
}

// A skin type without a text of its own still gets a question, so the confirmation box is never
// empty for that reason.
std::string BuyConfirmText(int skinType)
{
    switch (skinType) {
    case PbCommon::E_Character: return TextLocalization::GetLocalizationText("BuyRoleConfirm");
    case PbCommon::E_Balloon: return TextLocalization::GetLocalizationText("BuyBalloonConfirm");
    case PbCommon::E_Fly: return TextLocalization::GetLocalizationText("BuyFlyConfirm");
    case PbCommon::E_Dash: return TextLocalization::GetLocalizationText("BuyDashConfirm");
    default: return "Confirm buy exterior?";
    }
}

} // namespace

// The handlers capture a raw this, so they must be gone before the object is. OnDestroy and
// OnRecycle remove them too, which means removal has to work when nothing is registered.
GUI_ExteriorShopItem::~GUI_ExteriorShopItem() { RemoveHandlers(); }

void GUI_ExteriorShopItem::OnDestroy() { RemoveHandlers(); }

// Returns 0 without a row. Because 0 could also arrive as an id in an event, callers test
// _ExteriorConfig as well as comparing ids.
std::uint32_t GUI_ExteriorShopItem::SkinId() const
{
    return _ExteriorConfig ? static_cast<std::uint32_t>(_ExteriorConfig->Id) : 0;
}

const GUI_ExteriorShopUI* GUI_ExteriorShopItem::Shop() const
{
    return gameObject()->GetComponentInParent<GUI_ExteriorShopUI>();
}

void GUI_ExteriorShopItem::AddHandlers()
{
    // A pooled entry can be shown again while still registered. Removing first keeps it to one
    // handler per event.
    RemoveHandlers();
    DataCenter::MetaData().OnChangeExterior.Add(
        [this](std::uint32_t previousId, std::uint32_t newId) { OnChangeExterior(previousId, newId); }, this);
    DataCenter::ExteriorData().OnBuyExterior.Add([this](std::uint32_t id) { OnBuyExterior(id); }, this);
}

void GUI_ExteriorShopItem::RemoveHandlers()
{
    DataCenter::MetaData().OnChangeExterior.RemoveOwner(this);
    DataCenter::ExteriorData().OnBuyExterior.RemoveOwner(this);
}

void GUI_ExteriorShopItem::ShowShopItem(int skinId)
{
    // Drops the selection left from the skin shown before; RefreshObject selects the entry again
    // if the new skin is worn.
    DeSelect();
    AddHandlers();
    _ExteriorConfig = DataCenter::ExteriorData().GetExteriorConfig(static_cast<std::uint32_t>(skinId));
    // Done before the row is checked, so the previous skin's effect disappears even when the new
    // id has no row.
    DestroyEffect();
    if (!_ExteriorConfig) {
        Engine::Debug::LogError("GUI_ExteriorShopItem: no skin row " + std::to_string(skinId));
        return;
    }
    const CSV_b_skin_template& row = *_ExteriorConfig;
    SetText(ItemName, row.Name);
    SetText(ItemEffectDescription, row.EffectDescription);
    SetText(ItemDetailTip, row.DetailDescription);
    SetText(ItemPriceText, std::to_string(row.Cost));
    GUI_Tools::IconTool::SetIconByAtlasName(ItemEffectIcon.Get(), EffectIconAtlas, row.IntentIcon);
    // Icon and effect share the same place in the entry. Each branch switches the other one off,
    // because a reused entry may last have shown the other kind.
    switch (row.Type) {
    case PbCommon::E_Character:
    case PbCommon::E_Balloon:
        if (Engine::Image* icon = ItemIcon.Get()) {
            icon->gameObject()->SetActive(true);
            GUI_Tools::IconTool::SetIconByAtlasName(icon, IconAtlas, row.Icon);
        }
        Show(EffectItemRoot, false);
        break;
    case PbCommon::E_Fly:
    case PbCommon::E_Dash:
        if (Engine::Image* icon = ItemIcon.Get())
            icon->gameObject()->SetActive(false);
        Show(EffectItemRoot, true);
        ShowEffect(row.SkinParam);
        break;
    default: break;
    }
    // UnlockText dereferences the row without a test, so it may run only after the check above.
    SetText(UnlockCondition, UnlockText());
    RefreshObject();
}

void GUI_ExteriorShopItem::ShowEffect(const std::string& path)
{
    Engine::GameObject* root = EffectItemRoot.Get();
    if (root == nullptr || path.empty())
        return;
    // The loader refuses (and logs) a path that leaves the resource folder.
    std::shared_ptr<Engine::Template> effect = AssetManager::Load<Engine::Template>(path);
    if (!effect)
        return;
    Engine::GameObject* made = nullptr;
    GUI_Tools::ObjectTool::CloneObject<Engine::Transform>(effect, made);
    if (made == nullptr)
        return;
    // Remembered before the layer is looked up, so DestroyEffect can still remove the object when
    // the layer is missing.
    _EffectItem = made;
    GUI_Tools::ObjectTool::AddUIEffectChild(root, made);
    Engine::SceneManager::BuildList(); // the build settings name the layers
    const int layer = Engine::LayerMask::NameToLayer(EffectLayer);
    // An unknown layer name gives a negative index. The effect then stays in place on the layers
    // it came with.
    if (layer < 0) {
        Engine::Debug::LogError(std::string("GUI_ExteriorShopItem: no layer \"") + EffectLayer + "\"");
        return;
    }
    GUI_Tools::LayerTool::SetLayerRecursive(made, layer);
}

void GUI_ExteriorShopItem::DestroyEffect()
{
    if (Engine::GameObject* effect = _EffectItem.Get())
        Engine::Destroy(effect);
    _EffectItem = nullptr;
}

// Needs a row. For a level lock with UnlockValue 5, a text such as "Level {0}" becomes "Level 5";
// a division lock puts the division's name there, or nothing if the division has no row. Other
// unlock types give an empty text.
std::string GUI_ExteriorShopItem::UnlockText() const
{
    const CSV_b_skin_template& row = *_ExteriorConfig;
    switch (row.UnlockType) {
    case PbCommon::E_Unlock_Level: return FormatText("Exterior_Unlock_Type2", std::to_string(row.UnlockValue));
    case PbCommon::E_Unlock_Division: {
        auto division = CSV_b_division_temlate::FindData(row.UnlockValue);
        return FormatText("Exterior_Unlock_Type1", division ? division->Name : std::string());
    }
    default: return {};
    }
}

// Chooses between the two sides of TipCouple or neither. The effect description wins while the
// shop shows descriptions and the row has one, whatever _ShowDetailTip says. Otherwise the detail
// tip needs both the flag and an effect icon: with ShowIntentIcon at -1 the icon root is hidden
// and the couple muted even if the flag is on.
void GUI_ExteriorShopItem::RefreshTipInfo()
{
    if (!_ExteriorConfig)
        return;
    const CSV_b_skin_template& row = *_ExteriorConfig;
    Show(ItemEffectIconRoot, row.ShowIntentIcon >= 0);
    const GUI_ExteriorShopUI* shop = Shop();
    if (shop != nullptr && shop->ShowExteriorInfo() && !row.EffectDescription.empty())
        TipCouple.NegativeSideUp();
    else if (!_ShowDetailTip || row.ShowIntentIcon < 0)
        TipCouple.MuteCouple();
    else
        TipCouple.PositiveSideUp();
}

// Sorts the skin into one of four states: locked, for sale, worn, or owned but not worn. Lock is
// tested first, so a locked skin shows neither price nor wear button. For example, an unlocked
// skin that is not owned shows only its price, and once bought it shows the wear button instead.
void GUI_ExteriorShopItem::RefreshObject()
{
    if (!_ExteriorConfig)
        return;
    RefreshTipInfo();
    const PlayerExteriorData& exteriors = DataCenter::ExteriorData();
    const std::uint32_t id = SkinId();
    const bool locked = exteriors.ExteriorLocked(id);
    const bool owned = exteriors.HasExterior(id);
    Show(ItemLock, locked);
    if (locked || !owned) {
        Show(ItemPriceRoot, !locked);
        Show(DressingTag, false);
        Show(SelectButton, false);
        return;
    }
    const bool worn =
        DataCenter::MetaData().DressingExterior(static_cast<PbCommon::ESkinType>(_ExteriorConfig->Type), id);
    Show(DressingTag, worn);
    Show(SelectButton, !worn);
    Show(ItemPriceRoot, false);
    // The toggle follows the worn state rather than the last click, so the selected entry matches
    // the one with the worn tag.
    if (worn)
        Select();
    else
        DeSelect();
}

// Starts following one finger and flips the tip; OnPointerUp flips it back. While a finger is
// followed, further presses are ignored, since a second flip would cancel the first.
void GUI_ExteriorShopItem::OnPointerDown(const Engine::PointerEventData& data)
{
    if (_TouchingEffectIcon)
        return;
    // The rectangle is looked up on the first press and kept for later ones.
    if (!EffectIconRect && ItemEffectIcon)
        EffectIconRect = ItemEffectIcon->gameObject()->GetComponent<Engine::RectTransform>();
    const Engine::RectTransform* rect = EffectIconRect.Get();
    if (rect == nullptr)
        return;
    const GUI_Root* root = GUI_Root::Instance();
    const Engine::Camera* camera = root != nullptr ? root->UICamera() : nullptr;
    Engine::Vector2 local;
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, data.position, camera, local))
        return;
    _TouchingEffectIcon = true;
    _TouchingId = data.pointerId;
    _ShowDetailTip = !_ShowDetailTip;
    RefreshTipInfo();
}

void GUI_ExteriorShopItem::OnPointerUp(const Engine::PointerEventData& data)
{
    // Only the finger that started the press may end it. If finger 0 presses, then finger 1
    // presses and lifts, both events of finger 1 are ignored and the tip stays until finger 0
    // lifts.
    if (!_TouchingEffectIcon || data.pointerId != _TouchingId)
        return;
    _TouchingEffectIcon = false;
    _TouchingId = NoTouch;
    _ShowDetailTip = !_ShowDetailTip;
    RefreshTipInfo();
}

// Unlike a press, this flip has no counterpart on release: it lasts until the next flip or until
// the entry is recycled.
void GUI_ExteriorShopItem::ShowEffectInfo()
{
    _ShowDetailTip = !_ShowDetailTip;
    RefreshTipInfo();
}

void GUI_ExteriorShopItem::OnSelectedButtonClicked()
{
    if (!_ExteriorConfig)
        return;
    const std::uint32_t id = SkinId();
    if (DataCenter::MetaData().DressingExterior(static_cast<PbCommon::ESkinType>(_ExteriorConfig->Type), id))
        return;
    auto request = std::make_shared<gateproto::ChangeSkinReq>();
    request->set_session_id(DataCenter::sessionId);
    request->set_skin_id(id);
    Network::NetworkManager::SendRequest(DataCenter::protocolDataType, std::move(request), true);
}

void GUI_ExteriorShopItem::OnBuyButtonClicked()
{
    if (!_ExteriorConfig)
        return;
    const std::uint32_t id = SkinId();
    if (DataCenter::ExteriorData().HasExterior(id))
        return;
    // The confirmation may come after the shop has closed or this entry
    // serves another skin: it buys the skin it asked about.
    GUI_MessageManager::Instance()->ShowMessage(
        BuyConfirmText(_ExteriorConfig->Type), MessageBoxType::ConfirmAndCancell,
        [id] {
            // The skin id was copied at the click, while the session id is read only now, so the
            // request carries the session that is current when the player confirms.
            auto request = std::make_shared<gateproto::BuySkinReq>();
            request->set_session_id(DataCenter::sessionId);
            request->set_skin_id(id);
            Network::NetworkManager::SendRequest(DataCenter::protocolDataType, std::move(request), true);
        },
        {});
}

// Changing skins affects two entries: the one taken off regains its wear button and the one put on
// gets the tag. Hence both ids are compared.
void GUI_ExteriorShopItem::OnChangeExterior(std::uint32_t previousId, std::uint32_t newId)
{
    const std::uint32_t id = SkinId();
    if (_ExteriorConfig && (id == previousId || id == newId))
        RefreshObject();
}

void GUI_ExteriorShopItem::OnBuyExterior(std::uint32_t id)
{
    if (_ExteriorConfig && id == SkinId())
        RefreshObject();
}

void GUI_ExteriorShopItem::OnRecycle()
{
    // The next skin shown by this pooled entry starts with its detail tip off.
    _ShowDetailTip = false;
    // A press that is still followed ends here: its release must not flip
    // the tip of the skin shown next.
    _TouchingEffectIcon = false;
    _TouchingId = NoTouch;
    _ExteriorConfig = nullptr;
    RemoveHandlers();
    DestroyEffect();
    GUI_ToggleItem<GUI_ExteriorShopItem>::OnRecycle();
}
