/*
 * Fills the shop's grid for one kind of skin and keeps its order up to date. Selecting a tab
 * reaches ShowExteriorPage, which hands the grid skin ids and a comparison; the grid calls back to
 * DisplayExteriorItem, which takes an entry from the pool for the cell. The window itself listens
 * for coin changes and purchases, while each entry follows the events of its own skin.
 */
#include "screens/lobby/GUI_ExteriorShopUI.h"

#include "assets/AM_PathHelper.h"
#include "assets/AssetManager.h"
#include "data/DataCenter.h"
#include "screens/lobby/GUI_ExteriorShopItem.h"
#include "ui/GUI_Tools.h"
#include "ui/GUI_WindowNeeds.h"

#include "engine/Debug.h"
#include "engine/Template.h"

#include <string>

// DefaultPage is not declared here because the window works without it; OnStart tests it before
// use.
void GUI_ExteriorShopUI::DeclareNeeds(GUI_WindowNeeds& needs) const
{
    needs.Field("ExteriorGroup", ExteriorGroup);
    needs.Field("GridHelper", GridHelper);
    needs.Field("PlayerGoldCoin", PlayerGoldCoin);
    needs.Field("ItemGroup", ItemGroup);
}

// The pool and the scroll action are set before the default tab is selected. Selecting a tab fills
// the grid, and DisplayExteriorItem shows nothing without a pool.
void GUI_ExteriorShopUI::OnStart()
{
    const std::string path = AssetManage::AM_PathHelper::GetUIPrefabFullPathByName(ItemPrefabName);
    if (auto proto = AssetManager::Load<Engine::Template>(path))
        _ExteriorItemPool = std::make_unique<GUI_LogicObjectPool>(proto, ItemPoolSize, ItemPoolStep);
    else
        Engine::Debug::LogError("GUI_ExteriorShopUI: no entry template \"" + path + "\"");
    if (GUI_GridLayoutGroupHelper* grid = GridHelper.Get())
        grid->SetScrollAction([this](GUI_ScrollItem* scrollItem) { DisplayExteriorItem(scrollItem); });
    RefreshGoldCoin();
    if (GUI_ExtendToggleItem* page = DefaultPage.Get())
        page->Select();
    // The flag starts as false, so this call turns the effect descriptions on for the first view,
    // unless SetShowExteriorInfo was used earlier.
    OnExteriorInfoButtonClicked();
}

void GUI_ExteriorShopUI::OnEnable()
{
    DataCenter::MetaData().OnCoinChange.Add([this] { RefreshGoldCoin(); }, this);
    DataCenter::ExteriorData().OnBuyExterior.Add([this](std::uint32_t id) { OnBuyExterior(id); }, this);
}

void GUI_ExteriorShopUI::OnDisable()
{
    DataCenter::MetaData().OnCoinChange.RemoveOwner(this);
    DataCenter::ExteriorData().OnBuyExterior.RemoveOwner(this);
}

void GUI_ExteriorShopUI::OnDestroyed()
{
    // The entries waiting in the pool are outside the window: they go with it.
    if (_ExteriorItemPool)
        _ExteriorItemPool->ClearPool();
}

void GUI_ExteriorShopUI::RefreshGoldCoin()
{
    GUI_Tools::TextTool::SetText(PlayerGoldCoin.Get(), std::to_string(DataCenter::MetaData().GoldCoin()));
}

void GUI_ExteriorShopUI::OnExteriorPageSelected(int skinType) { ShowExteriorPage(skinType); }

void GUI_ExteriorShopUI::OnExteriorInfoButtonClicked()
{
    _ShowExteriorInfo = !_ShowExteriorInfo;
    // Entries read the flag only when they refresh their tips, so those already shown must be
    // drawn again.
    if (GUI_GridLayoutGroupHelper* grid = GridHelper.Get())
        grid->RefreshPageData();
}

void GUI_ExteriorShopUI::ShowExteriorPage(int skinType)
{
    GUI_GridLayoutGroupHelper* grid = GridHelper.Get();
    if (grid == nullptr)
        return;
    // Resets the scroll position so that a new tab does not open at the offset of the previous
    // one.
    if (Engine::ScrollRect* scroll = grid->ScrollRectComponent())
        scroll->SetVerticalNormalizedPosition(1.0f);
    grid->Clear();
    const PlayerExteriorData& exteriors = DataCenter::ExteriorData();
    for (const auto& row : CSV_b_skin_template::AllData()) {
        // A negative cost marks a skin that is not sold: at -1 it is listed only if the player
        // owns it, while at 0 it is listed for everyone.
        if (row->Type == skinType && (row->Cost >= 0 || exteriors.HasExterior(static_cast<std::uint32_t>(row->Id))))
            grid->FillItem(row->Id);
    }
    grid->FillItemEnd();
    grid->Sort([this](int a, int b) { return CompareComponent(a, b); }, false);
}

// Ids without a row come first and count as equal to each other. Lock state is compared only when
// neither skin is owned. With skin 7 owned, 3 for sale and 1 locked, the order is 7, 3, 1.
int GUI_ExteriorShopUI::CompareComponent(int a, int b) const
{
    const PlayerExteriorData& exteriors = DataCenter::ExteriorData();
    const auto rowA = exteriors.GetExteriorConfig(static_cast<std::uint32_t>(a));
    const auto rowB = exteriors.GetExteriorConfig(static_cast<std::uint32_t>(b));
    if (!rowA || !rowB)
        return !rowA && !rowB ? 0 : (!rowA ? -1 : 1);
    const auto idA = static_cast<std::uint32_t>(rowA->Id);
    const auto idB = static_cast<std::uint32_t>(rowB->Id);
    const bool ownedA = exteriors.HasExterior(idA);
    const bool ownedB = exteriors.HasExterior(idB);
    if (ownedA != ownedB)
        return ownedA ? -1 : 1;
    if (!ownedA) {
        const bool lockedA = exteriors.ExteriorLocked(idA);
        const bool lockedB = exteriors.ExteriorLocked(idB);
        if (lockedA != lockedB)
            return lockedA ? 1 : -1;
    }
    return rowA->Id - rowB->Id;
}

void GUI_ExteriorShopUI::DisplayExteriorItem(GUI_ScrollItem* scrollItem)
{
    if (scrollItem == nullptr || !_ExteriorItemPool)
        return;
    auto* item = dynamic_cast<GUI_ExteriorShopItem*>(_ExteriorItemPool->GetOneLogicComponent());
    if (item == nullptr)
        return;
    scrollItem->SetTarget(item);
    // The logic index is the skin id that ShowExteriorPage passed to FillItem, not a position in
    // the grid. The cell receives the entry first, as ShowShopItem looks for the shop among the
    // entry's parents.
    item->ShowShopItem(scrollItem->LogicIndex());
    item->RegistToGroup(ItemGroup.Get());
}

// Only the order is renewed here, moving the bought skin up to the owned ones; its entry redraws
// itself through its own handler.
void GUI_ExteriorShopUI::OnBuyExterior(std::uint32_t)
{
    if (GUI_GridLayoutGroupHelper* grid = GridHelper.Get())
        grid->Sort([this](int a, int b) { return CompareComponent(a, b); }, false);
}
