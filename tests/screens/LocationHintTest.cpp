// The off-screen hints: where each arrow sits and points, which players get
// one, when they are refreshed, and the sprites by ranking position and team.
#include "RankSupport.h"

#include "engine/Image.h"
#include "engine/Sprite.h"
#include "screens/battle/ArrowsHint.h"
#include "screens/battle/LocationHint.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

using ranktest::RankFixture;

// The camera of the fixture: half height 5, aspect 16:9, so 72 UI units a
// world unit; the shown rectangle lies 50 UI units inside the screen border.
constexpr float kHalfWidthUi = 640.0f - 50.0f;
constexpr float kHalfHeightUi = 360.0f - 50.0f;

class LocationHintTest : public RankFixture {
protected:
    LocationHint* Hints()
    {
        LocationHint* hints = Place<LocationHint>("LocationHint");
        Frame();
        return hints;
    }
    // The arrow of the player's ranking position (none when not made).
    ArrowsHint* ArrowOf(const LocationHint& hints, const Player* player) const
    {
        const auto& list = roster->GetSortList();
        for (std::size_t i = 0; i < list.size() && i < hints.m_arrows.size(); ++i)
            if (list[i] == player)
                return hints.m_arrows[i].Get();
        return nullptr;
    }
    // The shown arrow's local position; NaN when hidden or missing.
    Engine::Vector2 ShownAt(const LocationHint& hints, const Player* player) const
    {
        ArrowsHint* arrow = ArrowOf(hints, player);
        if (arrow == nullptr || !arrow->IsShown())
            return {std::nanf(""), std::nanf("")};
        const Engine::Vector3 at = arrow->transform()->LocalPosition();
        return {at.x, at.y};
    }
    // Past the refresh interval: four frames of 1/60 s.
    void Refreshed() { Frame(4); }
};

TEST_F(LocationHintTest, ArrowsSitOnTheBorderOfTheShownRectangleAndPointAtThePlayer)
{
    struct Case {
        const char* name;
        Engine::Vector3 at; // world position; the camera is at (2, 1)
        float x, y;         // expected arrow position, UI units
        float degrees;      // expected turn of the arrow's up direction
    };
    const float w = kHalfWidthUi;
    const float h = kHalfHeightUi;
    const Case cases[] = {
        {"right", {22, 1, 0}, w, 0, -90},
        {"left, a little low", {-18, 0, 0}, -w, -w / 20.0f, 90 + std::atan2(1.0f, 20.0f) * 180.0f / 3.14159265f},
        {"straight above the centre", {2, 13, 0}, 0, h, 0},
        {"straight below the centre", {2, -40, 0}, 0, -h, 180},
        {"a diagonal reaches the top border first", {22, 21, 0}, h, h, -45},
    };
    camera->SetPosition({2, 1, -10});
    Make(ranktest::kLocalId, "我", 0, {2, 1, 0});
    std::vector<Player*> players;
    for (const Case& c : cases)
        players.push_back(Make(100 + static_cast<std::uint32_t>(players.size()), c.name, 0, c.at));
    LocationHint* hints = Hints();
    ASSERT_NE(hints, nullptr);
    hints->SetEnable(true);
    Refreshed();

    for (std::size_t i = 0; i < players.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const Engine::Vector2 at = ShownAt(*hints, players[i]);
        EXPECT_NEAR(at.x, c.x, 0.05f);
        EXPECT_NEAR(at.y, c.y, 0.05f);
        ArrowsHint* arrow = ArrowOf(*hints, players[i]);
        ASSERT_NE(arrow, nullptr);
        // The turn in (-180, 180].
        float turn = std::fmod(arrow->transform()->LocalEulerAngles().z, 360.0f);
        if (turn > 180.0f + 0.01f)
            turn -= 360.0f;
        else if (turn <= -180.0f + 0.01f)
            turn += 360.0f;
        EXPECT_NEAR(turn, c.degrees, 0.05f);
    }
    EXPECT_FALSE(ArrowOf(*hints, roster->localPlayer)->IsShown()) << "the local player stands in view";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LocationHintTest, PlayersInViewOrDeadHaveNoArrowUntilTheNextRefreshFindsThemOutside)
{
    Make(ranktest::kLocalId, "我", 0, {0, 0, 0});
    Player* walker = Make(5, "散步", 0, {3, 2, 0});
    Player* fallen = Make(6, "倒下", 0, {30, 0, 0});
    fallen->isDead = true;
    LocationHint* hints = Hints();
    ASSERT_NE(hints, nullptr);
    hints->SetEnable(true);
    Refreshed();
    EXPECT_FALSE(ArrowOf(*hints, walker)->IsShown());
    EXPECT_FALSE(ArrowOf(*hints, fallen)->IsShown());

    walker->transform()->SetPosition({-30, 0, 0});
    Frame(); // within the interval: nothing refreshed yet
    EXPECT_FALSE(ArrowOf(*hints, walker)->IsShown());
    Frame(3);
    EXPECT_NEAR(ShownAt(*hints, walker).x, -kHalfWidthUi, 0.05f);

    fallen->isDead = false;
    Refreshed();
    EXPECT_NEAR(ShownAt(*hints, fallen).x, kHalfWidthUi, 0.05f);

    // Switched off (the local player died): every arrow hides and stays hidden.
    hints->SetEnable(false);
    EXPECT_FALSE(ArrowOf(*hints, walker)->IsShown());
    Refreshed();
    EXPECT_FALSE(ArrowOf(*hints, walker)->IsShown());
}

TEST_F(LocationHintTest, ArrowSpritesFollowTheRankingPositionThenTheTeam)
{
    Make(ranktest::kLocalId, "我", 50, {0, 0, 0});
    Player* second = Make(5, "二", 40, {30, 0, 0});
    Player* fifth = nullptr;
    for (std::uint32_t i = 0; i < 3; ++i)
        fifth = Make(6 + i, "后", 30 - static_cast<int>(i), {0, 30, 0});
    Player* teamed = Make(20, "队友", 1, {0, -30, 0});
    Team team;
    team.SetTeamId(2);
    teamed->team = &team;

    LocationHint* hints = Hints();
    ASSERT_NE(hints, nullptr);
    hints->SetEnable(true);
    Refreshed();
    ArrowsHint* arrow = ArrowOf(*hints, second);
    ASSERT_NE(arrow, nullptr);
    ASSERT_GE(arrow->sprites.size(), 2u);
    EXPECT_EQ(arrow->image->GetSprite(), arrow->sprites[1]);
    ArrowsHint* beyond = ArrowOf(*hints, fifth);
    ASSERT_NE(beyond, nullptr);
    ASSERT_LT(arrow->sprites.size(), 5u);
    EXPECT_EQ(beyond->image->GetSprite(), beyond->defaultSprite);
    ArrowsHint* mate = ArrowOf(*hints, teamed);
    ASSERT_NE(mate, nullptr);
    ASSERT_GE(mate->teamSprites.size(), 2u);
    EXPECT_EQ(mate->image->GetSprite(), mate->teamSprites[1]);
    // The arrows made later lie below the earlier ones.
    EXPECT_EQ(mate->transform()->GetSiblingIndex(), 0);
    teamed->team = nullptr;
}

TEST_F(LocationHintTest, NothingIsShownBeforeItIsEnabled)
{
    Make(ranktest::kLocalId, "我", 0, {0, 0, 0});
    Player* far = Make(5, "远", 0, {40, 0, 0});
    LocationHint* hints = Hints();
    ASSERT_NE(hints, nullptr);
    Refreshed();
    EXPECT_EQ(ArrowOf(*hints, far), nullptr);
}

} // namespace
