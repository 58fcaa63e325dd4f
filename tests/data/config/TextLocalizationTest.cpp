/*
 * Checks text look-ups by id, the filling of labels and the placeholder formatter against small
 * tables written for each test. The look-up tests share process-wide state, the text map and the
 * CSV table, so their fixture clears both before and after each test. The formatter tests need no
 * table and run without the fixture.
 */
#include "data/config/TextLocalization.h"

#include "data/config/CSV_c_text_config.h"

#include "TempAssets.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

constexpr const char* kTexts = "Configs/Csv/C_csv/c_text_config";

struct FakeLabel {
    std::string text = "before";
    void SetText(const std::string& t) { text = t; }
};

class TextLocalizationTest : public testing::Test {
protected:
    void SetUp() override
    {
        TextLocalization::Unload();
        CSV_c_text_config::Recycle();
    }
    void TearDown() override
    {
        TextLocalization::Unload();
        CSV_c_text_config::Recycle();
    }
    // Built before SetUp and destroyed after TearDown, so both clean-ups run while the temporary
    // resource root is still set.
    TempAssets assets;
};

TEST_F(TextLocalizationTest, LooksTextsUpAndReleasesTheTable)
{
    assets.Write(kTexts, "TextId,SimplifiedChinese\nid,text\nConfirm,\xE7\xA1\xAE\xE5\xAE\x9A\nTwoLines,a\\nb\n");
    EXPECT_EQ(TextLocalization::GetLocalizationText("Confirm"), "\xE7\xA1\xAE\xE5\xAE\x9A");
    // The file holds a backslash and an n as two characters; the look-up returns one real line
    // break.
    EXPECT_EQ(TextLocalization::GetLocalizationText("TwoLines"), "a\nb");
    EXPECT_EQ(TextLocalization::GetLocalizationText("Missing"), "");
    std::string text = "unchanged";
    EXPECT_FALSE(TextLocalization::GetText("Missing", text));
    EXPECT_EQ(text, "unchanged");
    // The look-ups above have already let go of the CSV table, yet they kept answering.
    EXPECT_FALSE(CSV_c_text_config::IsInited());
    EXPECT_TRUE(CSV_c_text_config::FindData("Confirm") != nullptr); // a direct use loads it again
}

TEST_F(TextLocalizationTest, RepeatedIdThrowsFromEveryLookUp)
{
    assets.Write(kTexts, "TextId,SimplifiedChinese\nid,text\nA,1\nA,2\n");
    EXPECT_THROW(TextLocalization::GetLocalizationText("A"), std::invalid_argument);
    // B is not in the table, so an empty string here would mean the first failure had been kept as
    // an empty map.
    EXPECT_THROW(TextLocalization::GetLocalizationText("B"), std::invalid_argument);
}

TEST_F(TextLocalizationTest, SetTextByIdFormatsOrLeavesTheLabel)
{
    assets.Write(kTexts, "TextId,SimplifiedChinese\nid,text\nBeKilledByOther,{0} got you\n");
    FakeLabel label;
    TextLocalization::SetTextById(&label, "Missing", {"x"});
    EXPECT_EQ(label.text, "before");
    TextLocalization::SetTextById(&label, "BeKilledByOther", {"Bob"});
    EXPECT_EQ(label.text, "Bob got you");
    // A null pointer gives no label type to deduce, hence the explicit one; the call must simply
    // return.
    TextLocalization::SetTextById<FakeLabel>(nullptr, "BeKilledByOther", {"Bob"});
    EXPECT_EQ(TextLocalization::ReplaceLocalizationText("BeKilledByOther", {"Al"}), "Al got you");
    EXPECT_FALSE(TextLocalization::ReplaceLocalizationText("Missing", {}).has_value());
}

TEST(TextFormatTest, CompositeFormatting)
{
    EXPECT_EQ(TextLocalization::Format("({0}/{1})", {"3", "5"}), "(3/5)");
    EXPECT_EQ(TextLocalization::Format("{1}{0}{1}", {"a", "b"}), "bab");
    // Doubled braces become single ones, so {{0}} gives the literal {0} and needs no argument.
    EXPECT_EQ(TextLocalization::Format("{{0}} }}", {}), "{0} }");
    EXPECT_EQ(TextLocalization::Format("no placeholder", {"x"}), "no placeholder");
    EXPECT_THROW(TextLocalization::Format("{1}", {"a"}), std::invalid_argument);
    EXPECT_THROW(TextLocalization::Format("a}b", {}), std::invalid_argument);
    EXPECT_THROW(TextLocalization::Format("{x}", {"a"}), std::invalid_argument);
    EXPECT_THROW(TextLocalization::Format("{0", {"a"}), std::invalid_argument);
}

} // namespace
