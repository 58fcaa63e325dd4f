// The widgets as window templates write them: records inside a component's
// fields, references by id, the pager under a class name of its own.
#include "WidgetFixture.h"

#include "engine/ScrollRect.h"
#include "engine/Template.h"
#include "ui/GUI_HorizentalSlipAutoFocus.h"
#include "ui/GUI_PlayerMetaInfo.h"
#include "ui/GUI_RankTitleInfo.h"
#include "ui/LirnSpriteAnimation.h"

namespace WidgetTest {
namespace {

// The least a list needs to serve as the pager's type argument: an item count, settable from a
// template, and a scroll view, which is null here so that the pager has nothing to move.
class PageList : public Engine::Behaviour {
public:
    int Count = 0;
    int ItemCount() const { return Count; }
    Engine::ScrollRect* ScrollRectComponent() const { return nullptr; }
};

// A row holding the two records that friend rows carry.
class TestRankRow : public Engine::Behaviour {
public:
    GUI_RankTitleInfo Title;
    GUI_PlayerMetaInfo Player;
};

using TestPager = GUI_HorizentalSlipAutoFocusOf<PageList>;

class WidgetTemplateTest : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        // Must follow the base SetUp, which points the root at the game's assets; the base
        // TearDown sets it back.
        Engine::Resources::SetRoot(QUORVEL_UI_WIDGET_ASSETS);
        // Templates name classes and fields by these strings, so they have to be registered before
        // the first Instantiate.
        Engine::ClassRegistry::Register<PageList>("PageList").Field("Count", &PageList::Count);
        Engine::ClassRegistry::Register<TestRankRow>("TestRankRow")
            .Field("Title", &TestRankRow::Title)
            .Field("Player", &TestRankRow::Player);
        TestPager::Register("TestPager");
    }
};

TEST_F(WidgetTemplateTest, RecordsAndThePagerAreSetFromTheTemplate)
{
    Engine::GameObject* guide = Engine::Instantiate("GUI/UIPrefab/PagerTest");
    ASSERT_NE(guide, nullptr) << ::testing::PrintToString(errors);
    auto* pager = guide->transform()->Find("List")->gameObject()->GetComponent<TestPager>();
    ASSERT_NE(pager, nullptr);
    EXPECT_FLOAT_EQ(pager->SlipStep, 0.1f);
    ASSERT_EQ(pager->SlipDot.DotList.size(), 3u);
    EXPECT_EQ(pager->SlipDot.DotList[1].NegativeSide->Name(), "Off1");
    // The template gives the third dot no second side; the reference stays empty and the rest of
    // the record still loads.
    EXPECT_FALSE(pager->SlipDot.DotList[2].NegativeSide);

    pager->InitSlip();
    // InitSlip starts on the first page: its dot is lit and the second one is not.
    EXPECT_TRUE(pager->SlipDot.DotList[0].PositiveSide->ActiveSelf());
    EXPECT_FALSE(pager->SlipDot.DotList[0].NegativeSide->ActiveSelf());
    EXPECT_FALSE(pager->SlipDot.DotList[1].PositiveSide->ActiveSelf());
    // Without a scroll view there is nothing to glide.
    pager->gameObject()->SendMessage("FocusOnPostItem");
    EXPECT_FALSE(pager->_Sliping);

    auto* row = pager->gameObject()->GetComponent<TestRankRow>();
    ASSERT_NE(row, nullptr);
    // A reference inside a record, written as an id, must resolve to the object in this instance,
    // here the one that carries the pager.
    EXPECT_EQ(row->Title.TitleRoot.Get(), pager->gameObject());
    EXPECT_EQ(row->Title.TitleStarBar.Stars.size(), 1u);
    EXPECT_EQ(row->Player.Name->gameObject()->Name(), "Name");
    EXPECT_FALSE(row->Player.Level);

    auto* anim = guide->transform()->Find("Anim")->gameObject()->GetComponent<LirnSpriteAnimation>();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->FrameCount(), 2);
    Frame(3); // 30 frames a second at 60: one frame on every third
    // Frames count from 0, so this is the second of the two, and the image must already hold the
    // matching sprite.
    EXPECT_EQ(anim->mCurFrame, 1);
    EXPECT_EQ(anim->ImageSource->GetSprite()->name, "Frame_1");
}

TEST_F(WidgetTemplateTest, AnUnknownFieldOfARecordIsALoadErrorNamingIt)
{
    // One unknown field makes the whole template fail: the result is null, not a partly filled
    // object.
    EXPECT_EQ(Engine::Instantiate("GUI/UIPrefab/PagerBadDot"), nullptr);
    // Fatal, because front() on an empty list is undefined.
    ASSERT_FALSE(errors.empty());
    // The first error has to name the record's type, the field in quotes and the template, which
    // together lead to the faulty line.
    const std::string& error = errors.front();
    EXPECT_NE(error.find("GUI_MutexCouple"), std::string::npos) << error;
    EXPECT_NE(error.find("\"Lit\""), std::string::npos) << error;
    EXPECT_NE(error.find("PagerBadDot"), std::string::npos) << error;
}

} // namespace
} // namespace WidgetTest
