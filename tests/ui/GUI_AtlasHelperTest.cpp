/*
 * Checks how sprites are found by atlas path and name, and how icons are set on images through the
 * same lookup. Loading an atlas builds a name index that is kept in a static dictionary, so later
 * loads share it until RefreshHelper empties the dictionary. The last test builds an atlas by hand
 * to show what the index does with a repeated name.
 */
#include "WidgetFixture.h"

#include "engine/Image.h"
#include "ui/GUI_Atlas.h"
#include "ui/GUI_AtlasHelper.h"
#include "ui/GUI_Tools.h"

#include <memory>

namespace WidgetTest {
namespace {

using SpriteRef = std::shared_ptr<const Engine::Sprite>;

class AtlasHelperTest : public WidgetFixture {};

TEST_F(AtlasHelperTest, FindsASpriteByAtlasPathAndName)
{
    SpriteRef sprite;
    ASSERT_TRUE(GUI_AtlasHelper::LoadSprite("GUI/UIAtlas/Atlas_UI_Head_Icon", "Head_03", sprite));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "Head_03");
    // The path's letter case does not matter; the sprite name's does.
    EXPECT_TRUE(GUI_AtlasHelper::LoadSprite("gui/uiatlas/atlas_ui_head_icon", "Head_12", sprite));
    EXPECT_FALSE(GUI_AtlasHelper::LoadSprite("GUI/UIAtlas/Atlas_UI_Head_Icon", "head_12", sprite));
}

TEST_F(AtlasHelperTest, AMissingAtlasOrSpriteIsFalseAndNone)
{
    // Each row breaks the lookup at a different point, from the sprite name through the resource
    // to the path itself, and all of them must end in the same result.
    const struct {
        const char* path;
        const char* sprite;
    } cases[] = {
        {"GUI/UIAtlas/Atlas_UI_Head_Icon", "Head_99"},           // no such sprite
        {"GUI/UIAtlas/Atlas_Nowhere", "Head_01"},                // no such resource
        {"GUI/UIAtlas/", "Head_01"},                             // no atlas name
        {"Tools/ArtCharacter", "Head_01"},                       // a template, not an atlas
        {"../assets/GUI/UIAtlas/Atlas_UI_Head_Icon", "Head_01"}, // refused
    };
    for (const auto& c : cases) {
        // Starts with a sprite in place, so the null afterwards proves that a failed load clears
        // the output and doesn't just leave it alone.
        SpriteRef sprite = std::make_shared<Engine::Sprite>();
        EXPECT_FALSE(GUI_AtlasHelper::LoadSprite(c.path, c.sprite, sprite)) << c.path;
        EXPECT_EQ(sprite, nullptr) << c.path;
    }
    EXPECT_EQ(GUI_AtlasHelper::LoadAtlas("GUI/UIAtlas/Atlas_Nowhere"), nullptr);
}

TEST_F(AtlasHelperTest, AMissingSpriteLeavesTheImageUnchanged)
{
    auto* image = Make("Icon")->AddComponent<Engine::Image>();
    GUI_Tools::IconTool::SetIconByAtlasName(image, "Atlas_UI_Head_Icon", "Head_05");
    ASSERT_NE(image->GetSprite(), nullptr);
    // Kept to compare by pointer: the two failed calls below must leave this very sprite on the
    // image, not an equal one or none.
    const SpriteRef shown = image->GetSprite();

    GUI_Tools::IconTool::SetIconByAtlasName(image, "Atlas_UI_Head_Icon", "Head_77");
    EXPECT_EQ(image->GetSprite(), shown);
    GUI_Tools::IconTool::SetIconByAtlasName(image, "Atlas_Nowhere", "Head_05");
    EXPECT_EQ(image->GetSprite(), shown);
    // A null image must be tolerated. There is nothing to compare, so reaching the end of the test
    // is the check.
    GUI_Tools::IconTool::SetIconByAtlasName(nullptr, "Atlas_UI_Head_Icon", "Head_05");
}

TEST_F(AtlasHelperTest, TheNameIndexIsBuiltOncePerAtlasUntilTheHelperIsRefreshed)
{
    auto first = GUI_AtlasHelper::LoadAtlas("GUI/UIAtlas/Atlas_UI_Rank_Icon");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "Atlas_UI_Rank_Icon");
    auto again = GUI_AtlasHelper::LoadAtlas("GUI/UIAtlas/Atlas_UI_Rank_Icon");
    ASSERT_NE(again, nullptr);
    // Compares the index pointers, not their contents, so a second load that built an equal index
    // would fail here.
    EXPECT_EQ(again->_SpriteIndexDic, first->_SpriteIndexDic);
    EXPECT_EQ(GUI_AtlasHelper::_AtlasFastDic.at("Atlas_UI_Rank_Icon"), first->_SpriteIndexDic);

    GUI_AtlasHelper::RefreshHelper();
    EXPECT_TRUE(GUI_AtlasHelper::_AtlasFastDic.empty());
    auto rebuilt = GUI_AtlasHelper::LoadAtlas("GUI/UIAtlas/Atlas_UI_Rank_Icon");
    ASSERT_NE(rebuilt, nullptr);
    // The first atlas still uses its old index after the refresh, so emptying the dictionary must
    // not invalidate atlases already handed out. The new index is a different object with the same
    // entries.
    EXPECT_NE(rebuilt->_SpriteIndexDic, first->_SpriteIndexDic);
    EXPECT_EQ(*rebuilt->_SpriteIndexDic, *first->_SpriteIndexDic);
}

// The label tells apart two sprites that share a name, which the name index can't do.
SpriteRef Named(const std::string& name, const std::string& label)
{
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = name;
    sprite->label = label;
    return sprite;
}

TEST_F(AtlasHelperTest, ASecondSpriteOfANameIsSkippedAndTheFirstKeepsIt)
{
    GUI_Atlas atlas("Atlas_Twice", {Named("A", "first"), Named("B", "b"), Named("A", "second")});
    atlas.CreateFastDic(nullptr);
    ASSERT_NE(atlas.GetSprite("A"), nullptr);
    EXPECT_EQ(atlas.GetSprite("A")->label, "first");
    // The atlas keeps all three sprites in its list while the index has two names. The skipped one
    // can still be reached by position 2, and positions outside 0 to 2 give null.
    EXPECT_EQ(atlas.SpriteCount(), 3);
    EXPECT_EQ(atlas._SpriteIndexDic->size(), 2u);
    EXPECT_EQ(atlas.GetSprite(2)->label, "second");
    EXPECT_EQ(atlas.GetSprite(3), nullptr);
    EXPECT_EQ(atlas.GetSprite(-1), nullptr);
    EXPECT_FALSE(atlas.HasSprite("C"));
    // One warning for the one repeated name; the failed lookups above add none.
    EXPECT_EQ(warnings.size(), 1u);
}

} // namespace
} // namespace WidgetTest
