/*
 * Checks the shared constants, how InitConfig fills them from the defaults file, and two contact
 * predicates. The constants are static, so values set by one test are still there in the next.
 * DefaultConfig likewise holds what it loaded until Unload, so the tests that call InitConfig
 * unload first and again at the end.
 */
#include "data/config/Constants.h"

#include "data/config/DefaultConfig.h"

#include "TempAssets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs first in this suite, before any test calls InitConfig.
TEST(ConstantsTest, InitialValuesHoldUntilInitConfig)
{
    // gtest keeps the order of definition within a suite unless shuffling is switched on, and this
    // test depends on that order.
    EXPECT_EQ(Constants::PlayerMaxHp, 3);
    // Raw values count units of 1/65536: 196608 is 3 * 65536, and 655 is 0.01 * 65536 = 655.36
    // with the fraction cut.
    EXPECT_EQ(Constants::BornInvincibleTime.GetRaw(), 196608);
    EXPECT_EQ(Constants::DamageInterval.GetRaw(), 655);
    EXPECT_EQ(Constants::NameMaxNum, 14);
    EXPECT_EQ(Constants::CrownDrag, 2000);
    EXPECT_EQ(Constants::NumericConst.size(), 11u);
    EXPECT_EQ(Constants::NumericConst[10], "0");
}

TEST(ConstantsTest, InitConfigReadsTheDefaults)
{
    TempAssets assets;
    DefaultConfig::Unload();
    assets.Write("Configs/Csv/b_csv/b_default_config",
                 "Name,Value\n#,#\nPlayerMaxHp,5\nBornInvincibleTime,2\nDamageInterval,100\nNameMaxNum,12\n"
                 "BurstBalloonScore,10\nKillPlayerScore,5\nKilledBySpecialObj,10\nCrownDrag,1500\n");
    Constants::InitConfig();
    EXPECT_EQ(Constants::PlayerMaxHp, 5);
    EXPECT_EQ(Constants::BornInvincibleTime.GetRaw(), 2 * 65536);
    // The file gives thousandths: 100 / 1000 * 65536 = 6553.6 is cut to 6553, and the 500 further
    // down gives exactly 32768.
    EXPECT_EQ(Constants::DamageInterval.GetRaw(), 6553);
    EXPECT_EQ(Constants::NameMaxNum, 12);
    EXPECT_EQ(Constants::CrownDrag, 1500);
    EXPECT_EQ(Constants::CrownStartSpeedLimit, 0); // missing key

    // Drops the values held from the first file, so that InitConfig sees the new text.
    DefaultConfig::Unload();
    assets.Write("Configs/Csv/b_csv/b_default_config", "Name,Value\n#,#\nDamageInterval,500\n");
    Constants::InitConfig();
    EXPECT_EQ(Constants::DamageInterval.GetRaw(), 32768);
    DefaultConfig::Unload();
}

TEST(ConstantsTest, NoDefaultsFileSetsEveryValueToZero)
{
    TempAssets assets;
    DefaultConfig::Unload();
    Constants::InitConfig();
    // The earlier values are not kept: without a file each key reads as 0 and overwrites its
    // constant.
    EXPECT_EQ(Constants::PlayerMaxHp, 0);
    EXPECT_EQ(Constants::DamageInterval.GetRaw(), 0);
    EXPECT_EQ(Constants::BornInvincibleTime.GetRaw(), 0);
    DefaultConfig::Unload();
}

TEST(ConstantsTest, ContactPredicates)
{
    struct Case {
        std::string body, fixture;
        bool effect;
    };
    // Either side can rule out an effect: the first five bodies do, and the fixtures "PickArea"
    // and "Foot" do so even for the body "Player".
    const std::vector<Case> cases = {
        {"GuideTarget", "Player", false},
        {"Shelter", "Player", false},
        {"PowerGrid", "Player", false},
        {"Crown", "Player", false},
        {"SupplyPoint", "", false},
        {"Player", "PickArea", false},
        {"Player", "Foot", false},
        {"Player", "Player", true},
        {"Ground", "", true},
        {"Thorns", "", true},
        {"Windmill", "", true},
        {"Marshmallow", "", true},
        {"Element", "", true},
        {"Untagged", "", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Constants::hasCollistionEffect(c.body, c.fixture), c.effect) << c.body << "/" << c.fixture;

    EXPECT_TRUE(Constants::isCollisionHandleAtElem(true, "Marshmallow"));
    EXPECT_FALSE(Constants::isCollisionHandleAtElem(false, "Marshmallow"));
    EXPECT_FALSE(Constants::isCollisionHandleAtElem(true, "Ground"));
}

} // namespace
