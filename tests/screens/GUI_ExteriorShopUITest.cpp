// The skin shop: which skins a tab lists and in what order, buying after a
// confirmation, wearing, the effect descriptions and the detail tip under a
// resting finger, and the effect templates of fly and dash skins.
#include "ShopSupport.h"

#include "engine/LayerMask.h"
#include "engine/ScrollRect.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace shoptest {
namespace {

using uidriver::CentreOf;
using uidriver::FindBound;
using uidriver::TapBound;

// Skins 2, 3, 4, 7 and 9 of the characters, and 5 that is not for sale.
std::vector<Skin> FiveCharacters()
{
    std::vector<Skin> skins;
    for (int id : {2, 3, 4, 5, 7, 9}) {
        Skin s;
        s.id = id;
        s.cost = id == 5 ? -1 : id * 100;
        s.name = "角色" + std::to_string(id);
        skins.push_back(s);
    }
    Skin balloon;
    balloon.id = 20;
    balloon.type = 2;
    skins.push_back(balloon);
    return skins;
}

class ExteriorShopTest : public ShopFixture {
protected:
    void SetUp() override
    {
        ShopFixture::SetUp();
        WriteSkins(FiveCharacters());
        Own({3, 7});
        Unlock({3, 7, 9, 4});
        DataCenter::MetaData().SetGoldCoin(5000);
    }
};

TEST_F(ExteriorShopTest, ATabListsOwnedThenUnlockedThenLockedSkinsAndNotForSaleOnesOnlyWhenOwned)
{
    struct Case {
        bool ownFive;
        std::vector<int> listed;
    };
    for (const Case& c : {Case{false, {3, 7, 4, 9, 2}}, Case{true, {3, 5, 7, 4, 9, 2}}}) {
        SCOPED_TRACE(c.ownFive ? "5 owned" : "5 not owned");
        if (c.ownFive)
            Own({5});
        GUI_ExteriorShopUI* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(Listed(*shop), c.listed);
        Windows().HideWindowWithName("ExteriorShopUI");
        Frame();
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ExteriorShopTest, EachEntryShowsItsPriceItsLockOrItsWearButton)
{
    // The locked skin 2 needs level 6.
    WriteSkins([] {
        auto skins = FiveCharacters();
        skins[0].unlockType = PbCommon::E_Unlock_Level;
        skins[0].unlockValue = 6;
        return skins;
    }());
    Own({3, 7});
    Unlock({3, 7, 9, 4});
    Wear(PbCommon::E_Character, 3);
    DataCenter::MetaData().SetGoldCoin(5000);
    GUI_ExteriorShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    struct Case {
        int id;
        bool price, lock, wear, worn;
    };
    for (const Case& c : {Case{3, false, false, false, true}, Case{7, false, false, true, false},
                          Case{9, true, false, false, false}, Case{2, false, true, false, false}}) {
        SCOPED_TRACE(c.id);
        GUI_ExteriorShopItem* item = Entry(*shop, c.id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(Showing(item->ItemPriceRoot), c.price);
        EXPECT_EQ(Showing(item->ItemLock), c.lock);
        EXPECT_EQ(Showing(item->SelectButton), c.wear);
        EXPECT_EQ(Showing(item->DressingTag), c.worn);
        EXPECT_EQ(item->IsSelect(), c.worn);
        EXPECT_EQ(item->ItemName->GetText(), "角色" + std::to_string(c.id));
    }
    EXPECT_EQ(Entry(*shop, 9)->ItemPriceText->GetText(), "900");
    EXPECT_EQ(Entry(*shop, 2)->UnlockCondition->GetText(), "达到6级解锁");
    EXPECT_EQ(shop->PlayerGoldCoin->GetText(), "5000");
}

TEST_F(ExteriorShopTest, BuyingNineMovesItAmongTheOwnedWithoutScrollingAndShowsTheNewBalance)
{
    GUI_ExteriorShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // A grid taller than its view, scrolled to the bottom.
    Engine::RectTransform* content = shop->GridHelper->ContentRect();
    content->SetSizeDelta({content->SizeDelta().x, 1400.0f});
    Engine::ScrollRect* scroll = shop->GridHelper->ScrollRectComponent();
    scroll->SetVerticalNormalizedPosition(0.0f);
    Frame();
    ASSERT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-4f);

    scroll->SetVerticalNormalizedPosition(1.0f);
    Frame();
    ASSERT_TRUE(TapBound(*Entry(*shop, 9)->gameObject(), "OnBuyButtonClicked"));
    EXPECT_EQ(BoxText(), "确定购买这个角色吗？");
    scroll->SetVerticalNormalizedPosition(0.0f);
    Frame();
    ASSERT_TRUE(TapBound(*Shown("GUI_MessageBox")->gameObject(), "Confirm"));
    const auto bought = Sent<gateproto::BuySkinReq>();
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].skin_id(), 9u);
    EXPECT_EQ(bought[0].session_id(), "shop-session");

    BuyAnswer(9);
    Frame();
    EXPECT_EQ(Listed(*shop), (std::vector<int>{3, 7, 9, 4, 2}));
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-4f);
    EXPECT_EQ(shop->PlayerGoldCoin->GetText(), "4100");
}

TEST_F(ExteriorShopTest, RefusedBuyAndWearAnswersChangeNothing)
{
    Wear(PbCommon::E_Character, 3);
    GUI_ExteriorShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    BuyAnswer(9, 10520);
    WearAnswer(7, 10521);
    Frame();
    EXPECT_EQ(Listed(*shop), (std::vector<int>{3, 7, 4, 9, 2}));
    EXPECT_EQ(shop->PlayerGoldCoin->GetText(), "5000");
    EXPECT_TRUE(Showing(Entry(*shop, 9)->ItemPriceRoot));
    EXPECT_TRUE(Entry(*shop, 3)->IsSelect());
    EXPECT_TRUE(Showing(Entry(*shop, 3)->DressingTag));
    EXPECT_TRUE(Showing(Entry(*shop, 7)->SelectButton));
    EXPECT_FALSE(Entry(*shop, 7)->IsSelect());
}

TEST_F(ShopFixture, TheUnlockConditionNamesTheLevelOrTheDivision)
{
    struct Case {
        int unlockType;
        int unlockValue;
        std::string condition;
    };
    const std::vector<Case> cases{
        {PbCommon::E_No_Lock, 5, ""},
        {PbCommon::E_Unlock_Level, 6, "达到6级解锁"},
        {PbCommon::E_Unlock_Division, 2, "达到青铜 II段位解锁"},
        // No division row: the name is left out.
        {PbCommon::E_Unlock_Division, 999, "达到段位解锁"},
        {7, 3, ""},
    };
    std::vector<Skin> skins;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Skin s;
        s.id = 10 + static_cast<int>(i);
        s.unlockType = cases[i].unlockType;
        s.unlockValue = cases[i].unlockValue;
        skins.push_back(s);
    }
    WriteSkins(skins);
    GUI_ExteriorShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        GUI_ExteriorShopItem* item = Entry(*shop, 10 + static_cast<int>(i));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->UnlockCondition->GetText(), cases[i].condition);
    }
    Windows().HideWindowWithName("ExteriorShopUI");
    Frame();

    // Without the texts in the text table no condition shows.
    std::string texts;
    {
        std::ifstream in(AssetRoot() / "Configs/Csv/C_csv/c_text_config.csv", std::ios::binary);
        std::string line;
        while (std::getline(in, line))
            if (line.rfind("Exterior_Unlock_", 0) != 0)
                texts += line + "\n";
    }
    WriteTable("Configs/Csv/C_csv/c_text_config", texts);
    Engine::Resources::UnloadUnusedAssets();
    shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    for (int id : {11, 12, 13}) {
        GUI_ExteriorShopItem* item = Entry(*shop, id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->UnlockCondition->GetText(), "") << id;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ExteriorShopTest, WearingSelectsTheEntryAndGivesThePreviousOneItsWearButtonBack)
{
    Wear(PbCommon::E_Character, 3);
    GUI_ExteriorShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // The worn skin asks for nothing.
    Entry(*shop, 3)->OnSelectedButtonClicked();
    EXPECT_TRUE(Sent<gateproto::ChangeSkinReq>().empty());

    ASSERT_TRUE(TapBound(*Entry(*shop, 7)->gameObject(), "OnSelectedButtonClicked"));
    const auto asked = Sent<gateproto::ChangeSkinReq>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].skin_id(), 7u);
    EXPECT_EQ(asked[0].session_id(), "shop-session");
    // Nothing changes before the answer.
    EXPECT_TRUE(Entry(*shop, 3)->IsSelect());
    EXPECT_TRUE(Showing(Entry(*shop, 7)->SelectButton));

    WearAnswer(7);
    Frame();
    GUI_ExteriorShopItem* now = Entry(*shop, 7);
    GUI_ExteriorShopItem* before = Entry(*shop, 3);
    EXPECT_TRUE(now->IsSelect());
    EXPECT_TRUE(Showing(now->DressingTag));
    EXPECT_FALSE(Showing(now->SelectButton));
    EXPECT_FALSE(before->IsSelect());
    EXPECT_FALSE(Showing(before->DressingTag));
    EXPECT_TRUE(Showing(before->SelectButton));
}

TEST_F(ExteriorShopTest, TheBuyQuestionNamesTheKindOfSkin)
{
    struct Case {
        int type;
        std::string question;
    };
    std::vector<Skin> skins;
    const std::vector<Case> cases{{1, "确定购买这个角色吗？"},
                                  {2, "确定购买这个气球吗？"},
                                  {3, "确定购买这个飞行特效吗？"},
                                  {4, "确定购买这个俯冲特效吗？"},
                                  {5, "Confirm buy exterior?"}};
    for (const Case& c : cases) {
        Skin s;
        s.id = 100 + c.type;
        s.type = c.type;
        skins.push_back(s);
    }
    WriteSkins(skins);
    Unlock({101, 102, 103, 104, 105});
    GUI_ExteriorShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        shop->ShowExteriorPage(c.type);
        Frame();
        GUI_ExteriorShopItem* item = Entry(*shop, 100 + c.type);
        ASSERT_NE(item, nullptr);
        item->OnBuyButtonClicked();
        Frame();
        EXPECT_EQ(BoxText(), c.question);
        ASSERT_TRUE(TapBound(*Shown("GUI_MessageBox")->gameObject(), "Cancel"));
    }
    // Cancelling sends nothing; an owned skin asks nothing.
    EXPECT_TRUE(Sent<gateproto::BuySkinReq>().empty());
    Own({105});
    Entry(*shop, 105)->OnBuyButtonClicked();
    Frame();
    EXPECT_EQ(Shown("GUI_MessageBox"), nullptr);
}

TEST_F(ExteriorShopTest, AConfirmationAfterTheShopClosedOrTheEntryMovedOnBuysTheSkinItAskedAbout)
{
    enum class Meanwhile { ShopClosed, EntryServesAnotherSkin };
    for (Meanwhile meanwhile : {Meanwhile::ShopClosed, Meanwhile::EntryServesAnotherSkin}) {
        SCOPED_TRACE(static_cast<int>(meanwhile));
        ForgetRequests();
        GUI_ExteriorShopUI* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        GUI_ExteriorShopItem* item = Entry(*shop, 9);
        ASSERT_TRUE(TapBound(*item->gameObject(), "OnBuyButtonClicked"));
        if (meanwhile == Meanwhile::ShopClosed)
            Windows().HideWindowWithName("ExteriorShopUI");
        else
            item->ShowShopItem(4);
        Frame();
        ASSERT_NE(Shown("GUI_MessageBox"), nullptr);
        ASSERT_TRUE(TapBound(*Shown("GUI_MessageBox")->gameObject(), "Confirm"));
        const auto bought = Sent<gateproto::BuySkinReq>();
        ASSERT_EQ(bought.size(), 1u);
        EXPECT_EQ(bought[0].skin_id(), 9u);
        EXPECT_EQ(bought[0].session_id(), "shop-session");
        Windows().HideWindowWithName("ExteriorShopUI");
        Frame();
    }
    // The answer after the shop has gone reaches only the store.
    BuyAnswer(9);
    Frame();
    EXPECT_TRUE(DataCenter::ExteriorData().HasExterior(9));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ExteriorShopTest, HidingTheShopTakesItsEntriesAndTheirHandlersAlong)
{
    GUI_ExteriorShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    std::vector<Engine::Ref<GUI_LogicObject>> entries;
    GUI_LogicObjectPool* pool = shop->ExteriorItemPool();
    ASSERT_NE(pool, nullptr);
    for (const auto& list : {pool->UsingList(), pool->RecycleList()})
        for (GUI_LogicObject* o : list)
            entries.emplace_back(o);
    ASSERT_FALSE(entries.empty());
    Windows().HideWindowWithName("ExteriorShopUI");
    Frame();
    for (const auto& entry : entries)
        EXPECT_FALSE(entry);
    EXPECT_TRUE(DataCenter::MetaData().OnChangeExterior.Empty());
    EXPECT_TRUE(DataCenter::MetaData().OnCoinChange.Empty());
    EXPECT_TRUE(DataCenter::ExteriorData().OnBuyExterior.Empty());
}

// The tip of an entry: the effect description while the shop shows them and
// the skin has one; otherwise the detail tip while a finger rests on the
// entry, when the skin shows an effect icon.
class ExteriorTipTest : public ShopFixture {
protected:
    void Press(const GUI_ExteriorShopItem& item, int pointerId)
    {
        Engine::Input::QueuePointerDown(pointerId, CentreOf(item));
        Frame();
    }
    void Release(const GUI_ExteriorShopItem& item, int pointerId)
    {
        Engine::Input::QueuePointerUp(pointerId, CentreOf(item));
        Frame();
    }
};

TEST_F(ExteriorTipTest, TheDescriptionTakesTheDetailTipsPlaceWhileTheShopShowsThem)
{
    struct Case {
        bool infoOn;
        std::string description;
        int showIntentIcon;
        std::string resting, pressed;
    };
    const std::vector<Case> cases{
        {true, "效果", 0, "description", "description"},
        {true, "", 0, "", "detail"},
        {true, "", -1, "", ""},
        {false, "效果", 0, "", "detail"},
        {false, "效果", -1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.infoOn << " '" << c.description << "' " << c.showIntentIcon);
        Skin s;
        s.id = 1;
        s.effectDescription = c.description;
        s.showIntentIcon = c.showIntentIcon;
        WriteSkins({s});
        GUI_ExteriorShopUI* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        EXPECT_TRUE(shop->ShowExteriorInfo());
        if (!c.infoOn) {
            ASSERT_TRUE(TapBound(*shop->gameObject(), "OnExteriorInfoButtonClicked"));
        }
        EXPECT_EQ(shop->ShowExteriorInfo(), c.infoOn);
        GUI_ExteriorShopItem* item = Entry(*shop, 1);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(Showing(item->ItemEffectIconRoot), c.showIntentIcon >= 0);
        EXPECT_EQ(TipShown(*item), c.resting);
        Press(*item, 0);
        EXPECT_EQ(TipShown(*item), c.pressed);
        Release(*item, 0);
        EXPECT_EQ(TipShown(*item), c.resting);
        Windows().HideWindowWithName("ExteriorShopUI");
        Frame();
    }
}

TEST_F(ExteriorTipTest, OnlyThePointerThatPressedEndsTheDetailTip)
{
    Skin s;
    s.id = 1;
    s.effectDescription = "";
    WriteSkins({s});
    GUI_ExteriorShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    GUI_ExteriorShopItem* item = Entry(*shop, 1);
    ASSERT_NE(item, nullptr);
    Press(*item, 3);
    EXPECT_EQ(item->TouchingId(), 3);
    Press(*item, 4);
    EXPECT_EQ(TipShown(*item), "detail");
    Release(*item, 4);
    EXPECT_EQ(TipShown(*item), "detail");
    Release(*item, 3);
    EXPECT_EQ(TipShown(*item), "");
    EXPECT_FALSE(item->TouchingEffectIcon());
}

TEST_F(ExteriorTipTest, AReleaseAfterThePageWasRefilledLeavesTheDetailTipHidden)
{
    std::vector<Skin> skins;
    for (int id : {1, 2}) {
        Skin s;
        s.id = id;
        s.effectDescription = "";
        skins.push_back(s);
    }
    WriteSkins(skins);
    Unlock({1, 2});
    GUI_ExteriorShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    GUI_ExteriorShopItem* held = Entry(*shop, 1);
    ASSERT_NE(held, nullptr);
    Press(*held, 0);
    ASSERT_EQ(TipShown(*held), "detail");
    // A second finger brings another tab and then this one back: the entries
    // are given back and handed out again while the first finger rests.
    ASSERT_TRUE(uidriver::TapNamed<Engine::Toggle>(*shop->gameObject(), "Tab_2"));
    uidriver::TapAt(CentreOf(*uidriver::FindNamed(*shop->gameObject(), "Tab_1")->GetComponent<Engine::Toggle>()), 1);
    Frame();
    Release(*held, 0);
    for (int id : {1, 2}) {
        GUI_ExteriorShopItem* item = Entry(*shop, id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(TipShown(*item), "") << id;
        EXPECT_FALSE(item->ShowDetailTip()) << id;
    }
}

TEST_F(ShopFixture, FlyAndDashSkinsShowTheirEffectOnTheEffectLayerAndAPathOutOfTheAssetsIsRefused)
{
    struct Case {
        std::string skinParam;
        bool made;
        bool logged;
        int type = PbCommon::E_Fly;
    };
    const std::vector<Case> cases{{"Effect/Fly_Star", true, false},
                                  {"Effect/Dash_Flame", true, false, PbCommon::E_Dash},
                                  {"Effect/Nothing_Here", false, false},
                                  {"", false, false},
                                  {"../Effect/Fly_Star", false, true},
                                  {"Effect/../../Effect/Fly_Star", false, true},
                                  {"/Effect/Fly_Star", false, true, PbCommon::E_Dash}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skinParam);
        errors.clear();
        Skin s;
        s.id = 3001;
        s.type = c.type;
        s.skinParam = c.skinParam;
        WriteSkins({s});
        GUI_ExteriorShopUI* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        ASSERT_TRUE(uidriver::TapNamed<Engine::Toggle>(*shop->gameObject(), "Tab_" + std::to_string(c.type)));
        GUI_ExteriorShopItem* item = Entry(*shop, 3001);
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->ItemIcon->gameObject()->ActiveSelf());
        EXPECT_TRUE(Showing(item->EffectItemRoot));
        Engine::GameObject* effect = item->EffectItem();
        EXPECT_EQ(effect != nullptr, c.made);
        if (effect != nullptr) {
            EXPECT_EQ(effect->transform()->Parent(), item->EffectItemRoot->transform());
            const int layer = Engine::LayerMask::NameToLayer("UIEffect");
            ASSERT_GE(layer, 0);
            EXPECT_EQ(effect->Layer(), layer);
            for (Engine::Transform* child : effect->transform()->Children())
                EXPECT_EQ(child->gameObject()->Layer(), layer);
        }
        EXPECT_EQ(!errors.empty(), c.logged);
        if (c.logged) {
            EXPECT_NE(errors.front().find("refused"), std::string::npos) << errors.front();
        }
        // A page change gives the effect up with its entry.
        ASSERT_TRUE(uidriver::TapNamed<Engine::Toggle>(*shop->gameObject(), "Tab_1"));
        Frame();
        if (effect != nullptr) {
            EXPECT_EQ(item->EffectItem(), nullptr);
        }
        Windows().HideWindowWithName("ExteriorShopUI");
        Frame();
    }
}

} // namespace
} // namespace shoptest
