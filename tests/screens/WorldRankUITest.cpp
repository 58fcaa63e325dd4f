// The world ranking: each category asked once per opening, the rows of both
// kinds, and the retry box of a ranking request that failed to arrive.
#include "SeasonSupport.h"

#include "screens/lobby/WaitingUI.h"
#include "screens/lobby/WorldRankComItem.h"
#include "screens/lobby/WorldRankDivisionItem.h"
#include "screens/lobby/WorldRankUI.h"

#include <algorithm>

namespace {

using seasontest::Entry;
using seasontest::SpriteOf;

// Opens the ranking window against a scripted server: the helpers read the requests sent, answer
// the newest one and tap the tabs, so a test can compare what was asked with the rows and heading
// shown. Opening sends the first request by itself, which is why Open comes before Answer. The
// window keeps a successful answer under its category and asks again only where nothing is kept.
// Requests that fail to arrive come in through OnSendProtocolError and lead to the retry box,
// which also clears the waiting overlay's static count.
class WorldRankUITest : public screentest::ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        // Set after the base set-up, so nothing done there can replace it before the window puts
        // it into its requests.
        DataCenter::sessionId = "session";
    }

    // When it returns, the window's own first request has been sent. The tests check the result
    // for null before they use it.
    WorldRankUI* Open()
    {
        auto* window = Windows().ShowWindowWithName<WorldRankUI>("WorldRankUI");
        Frame(2);
        return window;
    }
    // The types in the order they were sent, repeats included: {1, 3, 3} means that the score was
    // asked for twice.
    std::vector<std::uint32_t> AskedTypes() const
    {
        std::vector<std::uint32_t> types;
        for (const auto& request : Sent<gateproto::RankInfoReq>())
            types.push_back(request.type());
        return types;
    }
    // The server's answer to the last ranking request.
    void Answer(const std::vector<Entry>& entries, std::uint16_t result = 0)
    {
        // The reply is built from the entries alone, so the request sent along with it is what
        // ties it to a category. The newest request is used; a late answer to an older one needs
        // its own Dispatch.
        const auto requests = Sent<gateproto::RankInfoReq>();
        // A failed ASSERT leaves only this helper, and the calling test goes on after it.
        ASSERT_FALSE(requests.empty());
        Dispatch(536, seasontest::RankAnswer(entries), std::make_shared<gateproto::RankInfoReq>(requests.back()),
                 result);
        Frame(2);
    }
    void TapTab(WorldRankUI* window, const std::string& name)
    {
        ASSERT_TRUE(uidriver::TapNamed<Engine::Toggle>(*window->gameObject(), name)) << name;
        Frame();
    }
    // The active rows of type T, by rank.
    template <class T>
    static std::vector<T*> Rows(WorldRankUI* window)
    {
        // The scroll's cache can hold rows of both kinds and inactive ones, so both the type and
        // the active flag are checked. Sorting by id lets the tests use index 0 for rank 1,
        // whatever the order of the cache.
        std::vector<T*> rows;
        for (ExtrScrollItem* item : window->scroll->CacheItems())
            if (auto* row = dynamic_cast<T*>(item); row != nullptr && item->gameObject()->ActiveSelf())
                rows.push_back(row);
        std::sort(rows.begin(), rows.end(), [](T* a, T* b) { return a->id() < b->id(); });
        return rows;
    }
    // A missing label reads as an empty string, so it fails a comparison with real text instead of
    // crashing the run. A comparison with "" accepts both.
    static std::string Text(const Engine::Ref<Engine::Text>& text) { return text ? text->GetText() : std::string(); }

    // Division rows 9 (Gold I: 31 stars below it) and 13 (the king row: 51).
    const std::vector<Entry> divisionTop{{1, "云端飞侠", 3, 13, 60},
                                         {2, "小熊快跑", 5, 9, 33},
                                         {3, "气球猎手", 1, 9, 32},
                                         {4, "泡泡糖", 2, 9, 31},
                                         {5, "风之子", 4, 99, 5}};
    // Rank, name, head icon and value. Six entries give three ranks with a badge and three
    // without, with both backgrounds in each group.
    const std::vector<Entry> scoreTop{{1, "星星点灯", 2, 9820}, {2, "云端飞侠", 3, 9400}, {3, "阿狸", 6, 8800},
                                      {4, "小熊快跑", 5, 8100}, {5, "气球猎手", 1, 7700}, {6, "泡泡糖", 7, 6900}};
};

TEST_F(WorldRankUITest, SwitchingFromDivisionToScoreAndBackAsksTheServerOnceForEach)
{
    WorldRankUI* window = Open();
    ASSERT_NE(window, nullptr);
    // Nothing has been tapped yet: the division, type 1, is asked for by opening alone.
    EXPECT_EQ(AskedTypes(), (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(Sent<gateproto::RankInfoReq>()[0].session_id(), "session");
    Answer(divisionTop);
    EXPECT_EQ(Rows<WorldRankDivisionItem>(window).size(), 5u);

    TapTab(window, "ScoreTab");
    EXPECT_EQ(AskedTypes(), (std::vector<std::uint32_t>{1, 3}));
    Answer(scoreTop);
    EXPECT_EQ(Text(window->valueText), "积分");
    EXPECT_EQ(Rows<WorldRankComItem>(window).size(), 6u);

    // Three more switches with both categories already answered; the list of types must stay as it
    // was.
    TapTab(window, "DivisionTab");
    TapTab(window, "ScoreTab");
    TapTab(window, "DivisionTab");
    EXPECT_EQ(AskedTypes(), (std::vector<std::uint32_t>{1, 3}));
    EXPECT_EQ(Text(window->valueText), "段位");
    EXPECT_EQ(Rows<WorldRankDivisionItem>(window).size(), 5u);
    // Score rows may remain in the cache, but none may stay active under the division list.
    EXPECT_TRUE(Rows<WorldRankComItem>(window).empty());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(WorldRankUITest, EachTabAsksForItsCategoryWithItsHeading)
{
    WorldRankUI* window = Open();
    ASSERT_NE(window, nullptr);
    // Answered before the first tap, because a request still waiting keeps the overlay up; the
    // test that switches during a request clears it first.
    Answer(divisionTop);
    struct Case {
        const char* tab;
        std::uint32_t type;
        const char* heading;
    };
    // The division is not among the cases: its rows are of the other kind, and
    // Rows<WorldRankComItem> would find none.
    for (const Case& c : {Case{"BreakTab", 2, "戳破"}, Case{"ScoreTab", 3, "积分"}, Case{"CrownTab", 4, "皇冠"},
                          Case{"KillTab", 5, "击败"}}) {
        TapTab(window, c.tab);
        EXPECT_EQ(AskedTypes().back(), c.type) << c.tab;
        // With one entry per answer, a row left active from the tab before would make the count 2.
        Answer({{1, "阿狸", 6, 42}});
        EXPECT_EQ(Text(window->valueText), c.heading) << c.tab;
        const auto rows = Rows<WorldRankComItem>(window);
        ASSERT_EQ(rows.size(), 1u) << c.tab;
        EXPECT_EQ(Text(rows[0]->numtxt), "42") << c.tab;
    }
}

TEST_F(WorldRankUITest, TheFirstThreeRanksWearTheirBadgeAndRowsAlternateTheirBackground)
{
    WorldRankUI* window = Open();
    ASSERT_NE(window, nullptr);
    Answer(divisionTop);
    TapTab(window, "ScoreTab");
    Answer(scoreTop);
    const auto rows = Rows<WorldRankComItem>(window);
    ASSERT_EQ(rows.size(), 6u);
    const char* badges[] = {"Rank_01", "Rank_02", "Rank_03"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        WorldRankComItem* row = rows[i];
        const bool odd = i % 2 == 0; // ranks 1, 3, 5
        EXPECT_EQ(Text(row->ranktxt), std::to_string(i + 1));
        EXPECT_EQ(Text(row->nametxt), scoreTop[i].name);
        EXPECT_EQ(Text(row->numtxt), std::to_string(scoreTop[i].param));
        // Both backgrounds are checked, so a row with both on or both off fails. Index 3 is rank
        // 4: bg1 is off and bg2 is on.
        EXPECT_EQ(row->bg1->ActiveSelf(), odd) << i;
        EXPECT_EQ(row->bg2->ActiveSelf(), !odd) << i;
        EXPECT_EQ(row->image->gameObject()->ActiveSelf(), i < 3) << i;
        // There are only three badge names, so the sprite is compared only for indices 0 to 2.
        if (i < 3) {
            EXPECT_EQ(SpriteOf(row->image), badges[i]);
        }
        // The literal zero fits only icons of one digit: icon 2 gives Head_02.
        EXPECT_EQ(SpriteOf(row->headerIcon), "Head_0" + std::to_string(scoreTop[i].icon));
    }
    // BadgeName takes the rank, counted from 1, and not the row's index.
    EXPECT_EQ(WorldRankComItem::BadgeName(3), "Rank_03");
}

TEST_F(WorldRankUITest, DivisionRowsShowTheDivisionAndItsStarsAndStopAfterTheNameForAnUnknownDivision)
{
    WorldRankUI* window = Open();
    ASSERT_NE(window, nullptr);
    Answer(divisionTop);
    const auto rows = Rows<WorldRankDivisionItem>(window);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(Text(rows[0]->gradetxt), "王者");
    EXPECT_EQ(SpriteOf(rows[0]->dIcon), "Rank_King_1");
    EXPECT_EQ(Text(rows[1]->gradetxt), "黄金 I");
    // The label shows the stars above the start of the division and not the total: 60 - 51 = 9 for
    // the king row, 33 - 31 = 2 for Gold I.
    EXPECT_EQ(Text(rows[0]->starName), "9");
    EXPECT_EQ(Text(rows[1]->starName), "2");
    EXPECT_EQ(SpriteOf(rows[1]->image), "Rank_02");
    EXPECT_FALSE(rows[3]->image->gameObject()->ActiveSelf());
    // Division row 99 does not exist: rank and name only.
    EXPECT_EQ(Text(rows[4]->ranktxt), "5");
    EXPECT_EQ(Text(rows[4]->nametxt), "风之子");
    EXPECT_EQ(Text(rows[4]->gradetxt), "");
}

TEST_F(WorldRankUITest, AFailedAnswerLeavesTheCategoryEmptySoSwitchingBackAsksAgain)
{
    WorldRankUI* window = Open();
    ASSERT_NE(window, nullptr);
    // A result other than 0 marks the answer as failed, so nothing may be kept for the division.
    Answer({}, 9);
    EXPECT_TRUE(Rows<WorldRankDivisionItem>(window).empty());
    TapTab(window, "KillTab");
    Answer({});
    TapTab(window, "DivisionTab");
    // The second 1 comes from the switch back: the failed answer left nothing to show, so the
    // division is asked for again.
    EXPECT_EQ(AskedTypes(), (std::vector<std::uint32_t>{1, 5, 1}));
}

TEST_F(WorldRankUITest, AnAnswerForAnotherCategoryIsKeptWithoutReplacingTheShownList)
{
    WorldRankUI* window = Open();
    ASSERT_NE(window, nullptr);
    // A send failure elsewhere cleared the overlay, so the player switches
    // while the division's answer is still on its way.
    WaitingUI::ForeceRemove();
    Frame();
    TapTab(window, "ScoreTab");
    const auto requests = Sent<gateproto::RankInfoReq>();
    ASSERT_EQ(requests.size(), 2u);
    // Answers the older request, the division's, while the score tab is open. Answer() would have
    // taken the newest one.
    Dispatch(536, seasontest::RankAnswer(divisionTop), std::make_shared<gateproto::RankInfoReq>(requests[0]));
    Frame(2);
    EXPECT_TRUE(Rows<WorldRankDivisionItem>(window).empty());
    // The late answer was stored under its own category, so its five rows appear without a third
    // request.
    TapTab(window, "DivisionTab");
    EXPECT_EQ(Rows<WorldRankDivisionItem>(window).size(), 5u);
    EXPECT_EQ(AskedTypes(), (std::vector<std::uint32_t>{1, 3}));
}

TEST_F(WorldRankUITest, ARankingRequestThatFailsToArriveOffersARetryThatAsksAgain)
{
    WorldRankUI* window = Open();
    ASSERT_NE(window, nullptr);
    Answer(divisionTop);
    TapTab(window, "ScoreTab");
    // Set by hand so that the two failures can be told apart: an unrelated one leaves 2, the
    // ranking's clears it to 0. Starting from 1, a single Remove would look the same as a clear.
    WaitingUI::count = 2;
    Network::NetworkManager::OnSendProtocolError.Invoke({579});
    Frame();
    EXPECT_EQ(BoxText(), "");
    EXPECT_EQ(WaitingUI::count, 2);

    // 535 is the ranking request and stands second here, so the window has to search the whole
    // list and not just its first entry.
    Network::NetworkManager::OnSendProtocolError.Invoke({400, 535});
    Frame(2);
    EXPECT_EQ(WaitingUI::count, 0);
    EXPECT_EQ(BoxText(), "获取排行榜失败，是否重试？");
    auto* box = Shown<GUI_MessageBox>("GUI_MessageBox");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(uidriver::TapBound(*box->gameObject(), "Confirm"));
    Frame();
    // Confirm asks for the tab now open, type 3, and not for the type the window opened with.
    EXPECT_EQ(AskedTypes(), (std::vector<std::uint32_t>{1, 3, 3}));
    EXPECT_EQ(Shown<WorldRankUI>("WorldRankUI"), window);
}

TEST_F(WorldRankUITest, CancellingTheRetryClosesTheWindow)
{
    ASSERT_NE(Open(), nullptr);
    Network::NetworkManager::OnSendProtocolError.Invoke({535});
    Frame(2);
    auto* box = Shown<GUI_MessageBox>("GUI_MessageBox");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(uidriver::TapBound(*box->gameObject(), "Cancel"));
    Frame(2);
    EXPECT_EQ(Shown("WorldRankUI"), nullptr);
    // Cancelling sends nothing: the only request is still the one from opening.
    EXPECT_EQ(AskedTypes(), (std::vector<std::uint32_t>{1}));
}

TEST_F(WorldRankUITest, TheCloseButtonHidesTheWindowAndItsEventsAreLeft)
{
    WorldRankUI* window = Open();
    ASSERT_NE(window, nullptr);
    Answer(divisionTop);
    ASSERT_TRUE(uidriver::TapNamed<Engine::Button>(*window->gameObject(), "CloseButton"));
    Frame(2);
    EXPECT_EQ(Shown("WorldRankUI"), nullptr);
    // Sends the hidden window both events it listened to while open. Answer still finds the
    // opening request in the sent list, so the reply really goes out; a handler left behind would
    // open the box or log an error.
    Network::NetworkManager::OnSendProtocolError.Invoke({535});
    Answer(divisionTop);
    EXPECT_EQ(BoxText(), "");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
