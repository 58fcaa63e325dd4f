#pragma once

#include "data/config/CSV_b_skin_template.h"
#include "ui/GUI_MutexCouple.h"
#include "ui/GUI_ToggleItem.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PointerEvents.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Text.h"

#include <climits>
#include <cstdint>

class GUI_ExteriorShopUI;

// One skin of the shop's grid: its name, picture (an icon for characters
// and balloons, the effect template for fly and dash skins), effect
// description or detail tip, price or lock condition, and the wear button or
// worn tag. It follows the store's wear and buy events from ShowShopItem
// until it is recycled or destroyed. A finger resting on the entry shows the
// detail tip when the shop does not show the effect descriptions in its place.
class GUI_ExteriorShopItem : public GUI_ToggleItem<GUI_ExteriorShopItem>,
                             public Engine::IPointerDownHandler,
                             public Engine::IPointerUpHandler {
public:
    // The atlases of the skin icons and of the effect icons, and the layer
    // the effect objects are drawn on.
    static constexpr const char* IconAtlas = "Atlas_Player_Icon";
    static constexpr const char* EffectIconAtlas = "Atlas_Skill_Icon";
    static constexpr const char* EffectLayer = "UIEffect";
    // The pointer id of no press.
    static constexpr int NoTouch = INT_MIN;

    // Set in the template.
    Engine::Ref<Engine::Text> ItemName;
    Engine::Ref<Engine::Image> ItemIcon;
    Engine::Ref<Engine::GameObject> ItemEffectIconRoot;
    Engine::Ref<Engine::Image> ItemEffectIcon;
    Engine::Ref<Engine::Text> ItemEffectDescription;
    Engine::Ref<Engine::Text> ItemDetailTip;
    // Positive side the detail tip, negative side the effect description.
    GUI_MutexCouple TipCouple;
    Engine::Ref<Engine::GameObject> SelectButton;
    Engine::Ref<Engine::GameObject> DressingTag;
    Engine::Ref<Engine::GameObject> ItemPriceRoot;
    Engine::Ref<Engine::Text> ItemPriceText;
    Engine::Ref<Engine::GameObject> ItemLock;
    Engine::Ref<Engine::Text> UnlockCondition;
    Engine::Ref<Engine::GameObject> EffectItemRoot;

    ~GUI_ExteriorShopItem() override;

    // The skin row shown, none while pooled.
    const CSV_b_skin_template::RowPtr& ExteriorConfig() const { return _ExteriorConfig; }
    bool ShowDetailTip() const { return _ShowDetailTip; }
    bool TouchingEffectIcon() const { return _TouchingEffectIcon; }
    int TouchingId() const { return _TouchingId; }
    // The object made from the skin's effect template, none without one.
    Engine::GameObject* EffectItem() const { return _EffectItem.Get(); }

    // Shows the skin of that id and follows the store's events for it.
    void ShowShopItem(int skinId);
    // Wear: asks the gate server to wear the skin unless it is worn.
    void OnSelectedButtonClicked();
    // Buy: asks for a confirmation unless the skin is owned; the confirmation
    // asks the gate server to sell it.
    void OnBuyButtonClicked();
    // Flips the detail tip.
    void ShowEffectInfo();

    void OnRecycle() override;
    void RefreshObject() override;

    virtual void OnPointerDown(const Engine::PointerEventData& data) override;
    virtual void OnPointerUp(const Engine::PointerEventData& data) override;

protected:
    void OnDestroy() override;

private:
    void AddHandlers();
    void RemoveHandlers();
    void OnChangeExterior(std::uint32_t previousId, std::uint32_t newId);
    void OnBuyExterior(std::uint32_t id);
    void RefreshTipInfo();
    void ShowEffect(const std::string& path);
    void DestroyEffect();
    std::string UnlockText() const;
    std::uint32_t SkinId() const;
    // The shop the entry is shown in, none while pooled.
    const GUI_ExteriorShopUI* Shop() const;

    CSV_b_skin_template::RowPtr _ExteriorConfig;
    bool _ShowDetailTip = false;
    Engine::Ref<Engine::GameObject> _EffectItem;
    Engine::Ref<Engine::RectTransform> EffectIconRect;
    bool _TouchingEffectIcon = false;
    int _TouchingId = NoTouch;
};
