/*
 * Registers the exterior shop's item class and its window with the class registry, pairing name
 * strings with member pointers. A free function takes these addresses, so the listed members have
 * to stay accessible from outside their classes; making one private would stop the build here.
 */
#include "screens/lobby/LobbyScreens.h"

#include "engine/ClassRegistry.h"
#include "screens/lobby/GUI_ExteriorShopItem.h"
#include "screens/lobby/GUI_ExteriorShopUI.h"

void RegisterShopScreens()
{
    using Engine::ClassRegistry;
    // ToggleItemFields receives the builder first, and the chain then adds the fields and the
    // three methods that belong to this item class.
    auto item = ClassRegistry::Register<GUI_ExteriorShopItem>("GUI_ExteriorShopItem");
    ToggleItemFields(item)
        .Field("ItemName", &GUI_ExteriorShopItem::ItemName)
        .Field("ItemIcon", &GUI_ExteriorShopItem::ItemIcon)
        .Field("ItemEffectIconRoot", &GUI_ExteriorShopItem::ItemEffectIconRoot)
        .Field("ItemEffectIcon", &GUI_ExteriorShopItem::ItemEffectIcon)
        .Field("ItemEffectDescription", &GUI_ExteriorShopItem::ItemEffectDescription)
        .Field("ItemDetailTip", &GUI_ExteriorShopItem::ItemDetailTip)
        .Field("TipCouple", &GUI_ExteriorShopItem::TipCouple)
        .Field("SelectButton", &GUI_ExteriorShopItem::SelectButton)
        .Field("DressingTag", &GUI_ExteriorShopItem::DressingTag)
        .Field("ItemPriceRoot", &GUI_ExteriorShopItem::ItemPriceRoot)
        .Field("ItemPriceText", &GUI_ExteriorShopItem::ItemPriceText)
        .Field("ItemLock", &GUI_ExteriorShopItem::ItemLock)
        .Field("UnlockCondition", &GUI_ExteriorShopItem::UnlockCondition)
        .Field("EffectItemRoot", &GUI_ExteriorShopItem::EffectItemRoot)
        .Method("OnSelectedButtonClicked", &GUI_ExteriorShopItem::OnSelectedButtonClicked)
        .Method("OnBuyButtonClicked", &GUI_ExteriorShopItem::OnBuyButtonClicked)
        .Method("ShowEffectInfo", &GUI_ExteriorShopItem::ShowEffectInfo);
    // The page and info handlers are registered on the window, while OnSelectedButtonClicked and
    // OnBuyButtonClicked belong to the item class above, so a handler string has to be paired with
    // the right one of the two.
    ClassRegistry::Register<GUI_ExteriorShopUI>("GUI_ExteriorShopUI")
        .Inherit<GUI_Window>()
        .Field("ExteriorGroup", &GUI_ExteriorShopUI::ExteriorGroup)
        .Field("DefaultPage", &GUI_ExteriorShopUI::DefaultPage)
        .Field("GridHelper", &GUI_ExteriorShopUI::GridHelper)
        .Field("PlayerGoldCoin", &GUI_ExteriorShopUI::PlayerGoldCoin)
        .Field("ItemGroup", &GUI_ExteriorShopUI::ItemGroup)
        .Method("OnExteriorPageSelected", &GUI_ExteriorShopUI::OnExteriorPageSelected)
        .Method("OnExteriorInfoButtonClicked", &GUI_ExteriorShopUI::OnExteriorInfoButtonClicked);
}
