/*
 * Checks how sprite atlases are loaded from JSON files, how sprites are looked up in them, and
 * what is logged when either goes wrong. Most tests read small atlases made for testing, and the
 * last one switches the root to the game's assets and loads each atlas found there. Failures show
 * up as null results plus entries in the fixture's errors and warnings, so tests clear those lists
 * between steps when they count them.
 */
#include "PresentationFixture.h"

#include "engine/Atlas.h"
#include "engine/SpriteRenderer.h"

#include <filesystem>

namespace EngineTest {
namespace {

using Engine::Atlas;
using Engine::Sprite;

class AtlasTest : public PresentationFixture {};

TEST_F(AtlasTest, SpritesAreFoundByAtlasAndSpriteName)
{
    auto atlas = Atlas::Load("Atlas_Test");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->Name(), "Atlas_Test");
    EXPECT_EQ(atlas->Path(), "GUI/UIAtlas/Atlas_Test");
    // Fatal on a mismatch, because the next line dereferences sprite 2. Valid indices are 0 to 2;
    // one past the end and -1 both give null.
    ASSERT_EQ(atlas->SpriteCount(), 3);
    EXPECT_EQ(atlas->GetSprite(2)->name, "Flag");
    EXPECT_EQ(atlas->GetSprite(3), nullptr);
    EXPECT_EQ(atlas->GetSprite(-1), nullptr);

    auto dot = Atlas::FindSprite("atlas_test", "Dot"); // the file's case does not matter
    ASSERT_NE(dot, nullptr);
    // The sprite carries the atlas's own spelling, not the lower-case one used in the lookup.
    EXPECT_EQ(dot->atlas, "Atlas_Test");
    EXPECT_EQ(dot->shape, Sprite::Shape::Circle);
    EXPECT_EQ(dot->pivot, Engine::Vector2(0.5f, 0));
    EXPECT_EQ(dot->fill, Engine::Color(1, 0, 0, 0.5f));
    EXPECT_EQ(dot->label, "7");

    auto panel = atlas->GetSprite("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->shape, Sprite::Shape::RoundedRect);
    EXPECT_EQ(panel->size, Engine::Vector2(2, 1));
    EXPECT_EQ(panel->pivot, Engine::Vector2(0.5f, 0.5f));
    // 0x66 is 102, so green is 102 / 255 = 0.4; the float comparison leaves room for rounding in
    // the division.
    EXPECT_FLOAT_EQ(panel->fill.g, 0x66 / 255.0f);
    EXPECT_EQ(panel->outline, Engine::Color(1, 1, 1, 1));
    EXPECT_EQ(atlas->GetSprite("Flag")->points.size(), 3u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(AtlasTest, AMissingSpriteIsNoneAndLoggedOnce)
{
    auto atlas = Atlas::Load("Atlas_Test");
    ASSERT_NE(atlas, nullptr);
    EXPECT_FALSE(atlas->HasSprite("Nope"));
    EXPECT_EQ(atlas->GetSprite("Nope"), nullptr);
    EXPECT_EQ(Atlas::FindSprite("Atlas_Test", "Nope"), nullptr);
    // Three lookups of the same missing name, by two routes, add up to a single warning.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Atlas_Test has no sprite \"Nope\""), std::string::npos);
    EXPECT_EQ(Atlas::FindSprite("Atlas_Missing", "Dot"), nullptr); // no atlas: none, quietly
    EXPECT_TRUE(errors.empty());
}

TEST_F(AtlasTest, AFaultyAtlasFileIsNoneWithAnErrorNamingIt)
{
    // The fault is matched as a part of the logged message, so the wording around it may change.
    struct Case {
        const char* atlas;
        const char* fault;
    };
    const Case cases[] = {
        {"Atlas_Broken", "not valid JSON"},
        {"Atlas_BadShape", "unknown shape \"star\""},
        {"Atlas_Twice", "sprite \"A\" is listed twice"},
        {"Atlas_Triangle", "a polygon needs at least 3 points"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.atlas);
        // Cleared on each pass, so that the count of one below belongs to this file alone.
        errors.clear();
        EXPECT_EQ(Atlas::Load(c.atlas), nullptr);
        ASSERT_EQ(errors.size(), 1u);
        // The message must hold both the resource path and the file name, so that the faulty file
        // can be found from the log.
        EXPECT_NE(errors[0].find(std::string("GUI/UIAtlas/") + c.atlas), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(std::string(c.atlas) + ".json"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.fault), std::string::npos) << errors[0];
    }
    errors.clear();
    EXPECT_EQ(Atlas::Load("../Templates/Panel"), nullptr);
    EXPECT_EQ(errors.size(), 1u); // a name is never a path
}

TEST_F(AtlasTest, TemplatesNameSpritesByAtlasAndName)
{
    // A missing atlas fails the template; a missing sprite leaves the renderer empty.
    EXPECT_EQ(Engine::Instantiate("Templates/BadSprite"), nullptr);
    // Fatal when empty, since errors[0] is read next. That one message must name the template, the
    // object's path inside it and the missing atlas.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("Templates/BadSprite"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Card/Face"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("no atlas at \"GUI/UIAtlas/Atlas_Gone\""), std::string::npos) << errors[0];

    errors.clear();
    Engine::GameObject* card = Engine::Instantiate("Templates/MissingSprite");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetComponent<Engine::SpriteRenderer>()->GetSprite(), nullptr);
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(AtlasTest, TheGamesAtlasesLoad)
{
    Engine::Resources::SetRoot(QUORVEL_ASSETS_DIR);
    int loaded = 0;
    // Each directory entry is taken for an atlas: Atlas_X.json is loaded as Atlas_X. A file of
    // another kind placed here would therefore fail the test.
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(QUORVEL_ASSETS_DIR) / "GUI" / "UIAtlas")) {
        SCOPED_TRACE(entry.path().string());
        auto atlas = Atlas::Load(entry.path().stem().string());
        ASSERT_NE(atlas, nullptr);
        EXPECT_GT(atlas->SpriteCount(), 0);
        ++loaded;
    }
    // Keeps the loop from passing when the directory holds next to nothing.
    EXPECT_GE(loaded, 2);
    EXPECT_NE(Atlas::FindSprite("Atlas_UI_Head_Icon", "Head_01"), nullptr);
    EXPECT_NE(Atlas::FindSprite("Atlas_UI_Rank_Icon", "Rank_Bronze_1"), nullptr);
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace EngineTest
