#include "data/config/DefaultConfig.h"

#include "TempAssets.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

constexpr const char* kDefaults = "Configs/Csv/b_csv/b_default_config";

class DefaultConfigTest : public testing::Test {
protected:
    void SetUp() override { DefaultConfig::Unload(); }
    void TearDown() override { DefaultConfig::Unload(); }
    TempAssets assets;
};

TEST_F(DefaultConfigTest, ReadsPairsFromRowOneIncludingTheCommentLine)
{
    assets.Write(kDefaults, "Name,Value\nNote,comment value\nFramesInterval,50\nServerIp,127.0.0.1 \n");
    EXPECT_EQ(DefaultConfig::GetInt("FramesInterval"), 50);
    EXPECT_EQ(DefaultConfig::GetString("ServerIp"), "127.0.0.1");
    EXPECT_EQ(DefaultConfig::GetString("Note"), "comment value");
    EXPECT_EQ(DefaultConfig::GetInt("Missing"), 0);
    EXPECT_EQ(DefaultConfig::GetFloat("Missing"), 0);
    EXPECT_FALSE(DefaultConfig::GetBool("Missing"));
    EXPECT_EQ(DefaultConfig::GetString("Missing"), "");
}

TEST_F(DefaultConfigTest, AnOverrideTakesThePlaceOfTheFilesValueUntilCleared)
{
    assets.Write(kDefaults, "Name,Value\n#,#\nServerIp,10.0.0.1\nUdpPort,9000\n");
    DefaultConfig::SetOverride("UdpPort", "41234");
    DefaultConfig::SetOverride("NetworkTimeout", "700");
    // An unloaded file keeps the overrides.
    DefaultConfig::Unload();
    EXPECT_EQ(DefaultConfig::GetInt("UdpPort"), 41234);
    EXPECT_EQ(DefaultConfig::GetInt("NetworkTimeout"), 700);
    EXPECT_EQ(DefaultConfig::GetString("ServerIp"), "10.0.0.1");
    DefaultConfig::ClearOverrides();
    EXPECT_EQ(DefaultConfig::GetInt("UdpPort"), 9000);
    EXPECT_EQ(DefaultConfig::GetInt("NetworkTimeout"), 0);
}

TEST_F(DefaultConfigTest, ValuesMustHaveTheirGettersSyntax)
{
    assets.Write(kDefaults, "Name,Value\n#,#\n"
                            "Int,+42\nSpacedInt, 7 \nFloat,1.25\nWord,TRUE\nLower, false \nEmpty,\n"
                            "Decimal,1.5\nDigit,1\nBig,2147483648\nText,abc\n");
    EXPECT_EQ(DefaultConfig::GetInt("Int"), 42);
    EXPECT_EQ(DefaultConfig::GetInt("SpacedInt"), 7);
    EXPECT_FLOAT_EQ(DefaultConfig::GetFloat("Float"), 1.25f);
    EXPECT_FLOAT_EQ(DefaultConfig::GetFloat("Int"), 42.0f);
    EXPECT_TRUE(DefaultConfig::GetBool("Word"));
    EXPECT_FALSE(DefaultConfig::GetBool("Lower"));
    EXPECT_EQ(DefaultConfig::GetInt("Empty"), 0);
    EXPECT_FALSE(DefaultConfig::GetBool("Empty"));

    EXPECT_THROW(DefaultConfig::GetInt("Decimal"), std::invalid_argument);
    EXPECT_THROW(DefaultConfig::GetInt("Big"), std::invalid_argument);
    EXPECT_THROW(DefaultConfig::GetInt("Text"), std::invalid_argument);
    EXPECT_THROW(DefaultConfig::GetFloat("Text"), std::invalid_argument);
    EXPECT_THROW(DefaultConfig::GetBool("Digit"), std::invalid_argument);
    EXPECT_THROW(DefaultConfig::GetBool("Text"), std::invalid_argument);
}

TEST_F(DefaultConfigTest, Colour)
{
    assets.Write(kDefaults, "Name,Value\n#,#\nTint,255|0|51|255\nShort,1|2\nBad,1|2|x|4\n");
    EXPECT_EQ(DefaultConfig::GetColor("Tint"), (DefaultConfig::Color{1, 0, 0.2f, 1}));
    EXPECT_EQ(DefaultConfig::GetColor("Short"), DefaultConfig::Color{});
    EXPECT_EQ(DefaultConfig::GetColor("Missing"), DefaultConfig::Color{});
    EXPECT_THROW(DefaultConfig::GetColor("Bad"), std::invalid_argument);
}

TEST_F(DefaultConfigTest, MissingFileReadsEmptyAndIsNotLookedForAgain)
{
    EXPECT_EQ(DefaultConfig::GetInt("FramesInterval"), 0);
    assets.Write(kDefaults, "Name,Value\n#,#\nFramesInterval,50\n");
    EXPECT_EQ(DefaultConfig::GetInt("FramesInterval"), 0);
}

TEST_F(DefaultConfigTest, RepeatedKeyThrowsOnEveryLookUp)
{
    assets.Write(kDefaults, "Name,Value\n#,#\nA,1\nA,2\n");
    EXPECT_THROW(DefaultConfig::GetInt("A"), std::invalid_argument);
    // The next look-up parses again into the same table, whose names repeat now.
    EXPECT_THROW(DefaultConfig::GetInt("A"), std::invalid_argument);
}

TEST_F(DefaultConfigTest, ShortRowEndsTheFileWithALoggedError)
{
    assets.Write(kDefaults, "Name,Value,Description\n#,#,#\nA,1,x\nB\nC,3,x\n");
    EXPECT_EQ(DefaultConfig::GetInt("A"), 1);
    EXPECT_EQ(DefaultConfig::GetInt("C"), 3); // "B" has no comma: not a row at all
    ASSERT_EQ(assets.errors.size(), 0u);

    DefaultConfig::Unload();
    assets.Write(kDefaults, "Description,Name,Value\n#,#,#\nx,A,1\nx,B\nx,C,3\n");
    EXPECT_EQ(DefaultConfig::GetInt("A"), 1);
    EXPECT_EQ(DefaultConfig::GetInt("C"), 0);
    ASSERT_EQ(assets.errors.size(), 1u);
    EXPECT_NE(assets.errors[0].find("b_default_config: row 3 (line 4)"), std::string::npos) << assets.errors[0];
}

} // namespace
