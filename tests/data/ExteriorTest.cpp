/*
 * Dispatches answers about skins, coins, icon and name to the store and checks what the player
 * blocks hold and which events were raised. The answers carry no fields here, so the ids and names
 * must be taken from the request paired with them. A code as the fourth argument of Dispatch plays
 * a failed answer. Listeners append to local lists or counters, which lets the tests check the
 * order and number of events as well as the final state.
 */
#include "StoreTestSupport.h"

#include "gateproto/gateproto.pb.h"

namespace {

using storetest::StoreTest;

// Both builders make requests with a skin id. A handler that looked for the field instead of the
// class would take one for the other.
class ExteriorTest : public StoreTest {
protected:
    static std::shared_ptr<gateproto::ChangeSkinReq> Change(std::uint32_t id)
    {
        auto req = std::make_shared<gateproto::ChangeSkinReq>();
        req->set_skin_id(id);
        return req;
    }
    static std::shared_ptr<gateproto::BuySkinReq> Buy(std::uint32_t id)
    {
        auto req = std::make_shared<gateproto::BuySkinReq>();
        req->set_skin_id(id);
        return req;
    }
};

TEST_F(ExteriorTest, EquippingReportsTheSkinWornBefore)
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> changes;
    DataCenter::MetaData().OnChangeExterior.Add(
        [&](std::uint32_t old, std::uint32_t now) { changes.emplace_back(old, now); });
    auto answer = Make<gateproto::ChangeSkinRsp>();
    Dispatch(542, answer, Change(1002));
    Dispatch(542, answer, Change(1001));
    Dispatch(542, answer, Change(2001));
    // Ignored: a skin without a row, a failed answer, a request of another class.
    Dispatch(542, answer, Change(9999));
    Dispatch(542, answer, Change(1002), 10542);
    Dispatch(542, answer, Buy(1002));
    // Skin 1002 goes into an empty character slot, so the old id is 0, and 1001 then replaces
    // 1002. Skin 2001 is a balloon with a slot of its own, so its old id is 0 again.
    EXPECT_EQ(changes, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{0, 1002}, {1002, 1001}, {0, 2001}}));
    EXPECT_EQ(DataCenter::MetaData().GetExterior(PbCommon::E_Character), 1001u);
    EXPECT_EQ(DataCenter::MetaData().GetExterior(PbCommon::E_Balloon), 2001u);
}

TEST_F(ExteriorTest, BuyingPaysTheCostAroundTheBuyEvent)
{
    struct Case {
        std::uint32_t skin;
        std::uint32_t coins;
        std::uint32_t left;
        // Both listeners write to one list, so the order between coin and buy events is checked
        // too.
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {1002, 1000, 700, {"coin", "buy 1002", "coin"}},
        {1004, 300, 0, {"coin", "buy 1004", "coin"}}, // never below 0
        {9999, 300, 300, {"buy 9999", "coin"}},       // no row: no price known
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        // The reference to the meta data is fetched after the clear, not kept across it.
        DataCenter::ClearStore();
        PlayerMetaData& meta = DataCenter::MetaData();
        // Set before the coin listener is added, so the setup itself cannot appear in the list.
        meta.SetGoldCoin(c.coins);
        std::vector<std::string> events;
        meta.OnCoinChange.Add([&] { events.push_back("coin"); });
        DataCenter::ExteriorData().OnBuyExterior.Add(
            [&](std::uint32_t id) { events.push_back("buy " + std::to_string(id)); });
        Dispatch(544, Make<gateproto::BuySkinRsp>(), Buy(c.skin));
        EXPECT_EQ(meta.GoldCoin(), c.left);
        EXPECT_EQ(events, c.events);
        // Ownership does not depend on a row: 9999 is held after the purchase although no price
        // was taken.
        EXPECT_TRUE(DataCenter::ExteriorData().HasExterior(c.skin));
    }
    Dispatch(544, Make<gateproto::BuySkinRsp>(), Buy(1001), 10544);
    EXPECT_FALSE(DataCenter::ExteriorData().HasExterior(1001));
}

TEST_F(ExteriorTest, SkinsUnlockByLevelAndDivisionAndStayUnlocked)
{
    PlayerExteriorData& skins = DataCenter::ExteriorData();
    PlayerMetaData& meta = DataCenter::MetaData();
    meta.SetLevel(9);
    EXPECT_TRUE(skins.ExteriorLocked(1002));
    EXPECT_FALSE(skins.ExteriorLocked(1001)); // no lock
    meta.SetLevel(10);
    EXPECT_FALSE(skins.ExteriorLocked(1002));
    // Level 3 is below the 10 that opened the skin, so this holds just because the unlock was
    // remembered.
    meta.SetLevel(3);
    EXPECT_FALSE(skins.ExteriorLocked(1002));

    // The rules themselves.
    struct Case {
        int unlockType, unlockValue;
        std::uint32_t level;
        int division;
        bool locked;
    };
    // Type 0 is open whatever the value. Type 1 compares the division: 3 is short of 4, and 4 is
    // enough. Type 2 compares the level: 9 is short of 10. A value of -1 is met at level 0, which
    // a comparison as unsigned numbers would get wrong. Type 3 stays locked even at level 99 in
    // division 99.
    const std::vector<Case> cases = {
        {0, 99, 0, 0, false},  {1, 4, 0, 3, true},   {1, 4, 0, 4, false},  {2, 10, 9, 0, true},
        {2, 10, 10, 0, false}, {2, -1, 0, 0, false}, {3, 0, 99, 99, true},
    };
    for (const Case& c : cases) {
        // The rows differ in their rule alone, and locked cases follow open ones, so this overload
        // must judge the rule and not a remembered unlock.
        auto row = std::make_shared<CSV_b_skin_template>();
        row->UnlockType = c.unlockType;
        row->UnlockValue = c.unlockValue;
        DataCenter::divisionData().csvId = c.division;
        meta.SetLevel(c.level);
        EXPECT_EQ(skins.ExteriorLocked(row), c.locked) << c.unlockType << " " << c.unlockValue;
    }
    EXPECT_TRUE(skins.ExteriorLocked(CSV_b_skin_template::RowPtr{}));
}

TEST_F(ExteriorTest, IconAndNameComeFromTheRequest)
{
    int icons = 0, names = 0;
    DataCenter::MetaData().OnChangeIcon.Add([&] { ++icons; });
    DataCenter::MetaData().OnChangeNikeName.Add([&] { ++names; });
    auto icon = std::make_shared<gateproto::ChangeIconReq>();
    icon->set_icon_id(12);
    auto name = std::make_shared<gateproto::ChangeGameNameReq>();
    name->set_game_name("Gus");
    Dispatch(531, Make<gateproto::ChangeIconRsp>(), icon);
    Dispatch(561, Make<gateproto::ChangeGameNameRsp>(), name);
    Dispatch(531, Make<gateproto::ChangeIconRsp>(), name); // another class
    // The failed answer repeats the name already set, so the counter is what shows that it was
    // ignored.
    Dispatch(561, Make<gateproto::ChangeGameNameRsp>(), name, 10561);
    EXPECT_EQ(DataCenter::MetaData().HeadIconId, 12u);
    EXPECT_EQ(DataCenter::MetaData().NikeName, "Gus");
    EXPECT_EQ(icons, 1);
    EXPECT_EQ(names, 1);
}

} // namespace
