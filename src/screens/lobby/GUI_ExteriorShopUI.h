#pragma once

#include "ui/GUI_ExtendToggleItem.h"
#include "ui/GUI_GridLayoutGroupHelper.h"
#include "ui/GUI_LogicObjectPool.h"
#include "ui/GUI_ScrollItem.h"
#include "ui/GUI_Window.h"

#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/ToggleGroup.h"

#include <cstdint>
#include <memory>

// The skin shop ("ExteriorShopUI"): a tab per kind of skin fills a grid
// with that kind's skins from the skin table, the owned ones first, then
// those for sale that are unlocked, then the locked ones, each by id. It
// shows the player's coins and, while ShowExteriorInfo is on, the effect
// descriptions of the skins in place of their detail tips.
class GUI_ExteriorShopUI : public GUI_Window {
public:
    // The template of one entry, and the entry pool's first size and growth.
    static constexpr const char* ItemPrefabName = "ExteriorShop_Item";
    static constexpr int ItemPoolSize = 10;
    static constexpr int ItemPoolStep = 2;

    // Set in the template.
    Engine::Ref<Engine::ToggleGroup> ExteriorGroup;
    // The tab selected at start (may be none).
    Engine::Ref<GUI_ExtendToggleItem> DefaultPage;
    Engine::Ref<GUI_GridLayoutGroupHelper> GridHelper;
    Engine::Ref<Engine::Text> PlayerGoldCoin;
    Engine::Ref<Engine::ToggleGroup> ItemGroup;

    bool ShowExteriorInfo() const { return _ShowExteriorInfo; }
    void SetShowExteriorInfo(bool value) { _ShowExteriorInfo = value; }
    GUI_LogicObjectPool* ExteriorItemPool() const { return _ExteriorItemPool.get(); }

    // Bound on the template to each tab's selection with the tab's skin type.
    void OnExteriorPageSelected(int skinType);
    // Bound to the info button: flips ShowExteriorInfo and redraws the entries.
    void OnExteriorInfoButtonClicked();

    void ShowExteriorPage(int skinType);
    // The grid's fill callback.
    void DisplayExteriorItem(GUI_ScrollItem* scrollItem);
    // Negative when skin a comes before skin b.
    int CompareComponent(int a, int b) const;
    void RefreshGoldCoin();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyed() override;
    void DeclareNeeds(GUI_WindowNeeds& needs) const override;

private:
    void OnBuyExterior(std::uint32_t id);

    bool _ShowExteriorInfo = false;
    std::unique_ptr<GUI_LogicObjectPool> _ExteriorItemPool;
};
