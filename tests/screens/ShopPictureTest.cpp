// Pictures of the skin shop as a player sees it, with the game's own skin
// table and art: each tab, the detail tip under a resting finger with the
// effect descriptions off, and the buy question over the shop. The PNGs are
// written beside the test binary for review.
#include "ShopSupport.h"

#include "../ui/OffscreenPicture.h"

#include "engine/Toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shoptest {
namespace {

// Saves pictures of the shop for one fixed player, driving it with taps and a held finger and
// checking what the grid and tips report. SetUp fills the store before any window exists, so
// OpenShop shows the coins, level and skins given there. The skin table is left as it is, which
// ties the listed ids to the game's own rows. No answer to a purchase is dispatched, so the
// player's skins stay the same throughout a test.
class ShopPictureTest : public uitest::OffscreenPicture<ShopFixture> {
protected:
    void SetUp() override
    {
        OffscreenPicture::SetUp();
        DataCenter::MetaData().SetGoldCoin(3260);
        DataCenter::MetaData().SetLevel(4);
        Own({1001, 1002, 2001, 3001, 3002, 4001});
        // The two lists together give three kinds of entry: 1001 is owned, 1003 is unlocked but
        // not owned, and 1004 is neither. The worn skins below are all taken from the owned ones.
        Unlock({1001, 1002, 1003, 2001, 2002, 3001, 3002, 4001, 4002});
        Wear(PbCommon::E_Character, 1002);
        Wear(PbCommon::E_Balloon, 2001);
        Wear(PbCommon::E_Fly, 3001);
        Wear(PbCommon::E_Dash, 4001);
    }

    void Save(const std::string& name)
    {
        Frame();
        // A failed assertion here leaves only Save; the calling test goes on to its next step.
        ASSERT_TRUE(backend->SavePng(std::string(QUORVEL_PICTURE_DIR) + "/" + name + ".png"));
    }

    // Every shown entry lies inside the grid's view and on the canvas.
    static void ExpectEntriesInsideTheView(const GUI_ExteriorShopUI& shop)
    {
        const ScreenBox view = ScreenBoxOf(*shop.GridHelper->ViewRect());
        EXPECT_GE(view.min.x, 0.0f);
        EXPECT_GE(view.min.y, 0.0f);
        EXPECT_LE(view.max.x, 1280.0f);
        EXPECT_LE(view.max.y, 720.0f);
        for (GUI_ScrollItem* slot : shop.GridHelper->ScrollItems()) {
            auto* item = dynamic_cast<GUI_ExteriorShopItem*>(slot->LogicObject());
            // A slot without a shop entry gives a null cast and is skipped, so an empty grid
            // passes this check; the caller compares the listed ids separately.
            if (item == nullptr)
                continue;
            SCOPED_TRACE(item->ExteriorConfig() ? item->ExteriorConfig()->Id : 0);
            const ScreenBox box = ScreenBoxOf(*item);
            // Half a pixel is allowed for rounding on each side: with a view starting at x = 100,
            // an entry at 99.5 passes and one at 99.4 fails.
            EXPECT_GE(box.min.x, view.min.x - 0.5f);
            EXPECT_LE(box.max.x, view.max.x + 0.5f);
            EXPECT_GE(box.min.y, view.min.y - 0.5f);
            EXPECT_LE(box.max.y, view.max.y + 0.5f);
        }
    }
};

TEST_F(ShopPictureTest, EachTabListsItsSkinsReadably)
{
    GUI_ExteriorShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    struct Page {
        const char* tab;
        std::vector<int> listed;
        const char* picture;
    };
    const std::vector<Page> pages{
        {"Tab_1", {1001, 1002, 1003, 1004, 1005}, "ExteriorShopUI_Character"},
        {"Tab_2", {2001, 2002, 2003, 2004}, "ExteriorShopUI_Balloon"},
        {"Tab_3", {3001, 3002, 3003}, "ExteriorShopUI_Fly"},
        {"Tab_4", {4001, 4002, 4003}, "ExteriorShopUI_Dash"},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.tab);
        // A tab that cannot be tapped ends the whole test, while a wrong list is only recorded, so
        // its picture is still saved.
        ASSERT_TRUE(uidriver::TapNamed<Engine::Toggle>(*shop->gameObject(), page.tab));
        Frame();
        // The vectors are compared element by element, so the order of the grid counts as well as
        // its content.
        EXPECT_EQ(Listed(*shop), page.listed);
        ExpectEntriesInsideTheView(*shop);
        Save(page.picture);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ShopPictureTest, AFingerOnAnEntryShowsItsDetailTipWhenTheDescriptionsAreOff)
{
    GUI_ExteriorShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // This tap turns the effect descriptions off; the touch below then has to bring up the other
    // side of the tip couple.
    ASSERT_TRUE(uidriver::TapBound(*shop->gameObject(), "OnExteriorInfoButtonClicked"));
    Frame();
    GUI_ExteriorShopItem* item = Entry(*shop, 1003);
    ASSERT_NE(item, nullptr);
    Engine::Input::QueuePointerDown(0, uidriver::CentreOf(*item));
    Frame();
    EXPECT_EQ(TipShown(*item), "detail");
    // Saved while the finger is still down; the pointer-up comes only after the picture.
    Save("ExteriorShopUI_DetailTip");
    Engine::Input::QueuePointerUp(0, uidriver::CentreOf(*item));
    Frame();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ShopPictureTest, TheBuyQuestionStandsOverTheShop)
{
    GUI_ExteriorShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    GUI_ExteriorShopItem* item = Entry(*shop, 1003);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(uidriver::TapBound(*item->gameObject(), "OnBuyButtonClicked"));
    Frame();
    EXPECT_EQ(BoxText(), "确定购买这个角色吗？");
    // The question is left unanswered, so it still stands over the shop when the picture is drawn.
    Save("ExteriorShopUI_BuyQuestion");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace shoptest
