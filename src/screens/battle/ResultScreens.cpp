// The battle windows of this group: battle results, settlement, team ranking.
#include "screens/battle/BattleScreens.h"

#include "engine/ClassRegistry.h"
#include "engine/PresentationComponents.h"
#include "screens/battle/GameResultHoldButton.h"
#include "screens/battle/GameResultUI.h"
#include "screens/battle/GameSettlementItem.h"
#include "screens/battle/GameSettlementMyItem.h"
#include "screens/battle/GameSettlementUI.h"
#include "screens/battle/GameTeamRankItem.h"
#include "screens/battle/GameTeamRankItemAll.h"
#include "screens/battle/GameTeamRankUI.h"

namespace {

// The player columns every result row kind has: name, kills, ranking value,
// bursts, division, head icon and coins.
template <class Row>
Engine::ClassBuilder<Row>& PlayerColumns(Engine::ClassBuilder<Row>&& row)
{
    // Works for any row class that has members of these names; one that lacks a name fails to
    // compile. When the builder passed in is a temporary, the returned reference is good only
    // until the end of the caller's statement, so chain further calls on it and don't store it. A
    // column added here must exist in all the row classes that use this helper.
    return row.Field("nameTxt", &Row::nameTxt)
        .Field("killNumTxt", &Row::killNumTxt)
        .Field("scoreTxt", &Row::scoreTxt)
        .Field("breakNumTxt", &Row::breakNumTxt)
        .Field("divisionName", &Row::divisionName)
        .Field("divisionCount", &Row::divisionCount)
        .Field("divisionIcon", &Row::divisionIcon)
        .Field("headerIcon", &Row::headerIcon)
        .Field("coinTxt", &Row::coinTxt);
}

} // namespace

// Registers the result windows together with their row classes. As the names are strings, the
// compiler checks that a member exists but not that the string matches it or the data, so both
// need care when something is renamed.
void RegisterResultScreens()
{
    using Engine::ClassRegistry;
    // onDown and onUp are registered as fields, so they are values filled from outside, while the
    // press handlers of GameResultUI below, TipBtn_Down and TipBtn_Up, are registered as methods.
    ClassRegistry::Register<GameResultHoldButton>("GameResultHoldButton")
        .Field("onDown", &GameResultHoldButton::onDown)
        .Field("onUp", &GameResultHoldButton::onUp);
    using R = GameResultUI;
    // Inherit names GUI_Window as the base, as for the other two windows in this function. Each
    // text and its value are separate fields, so a template has to set both.
    ClassRegistry::Register<R>("GameResultUI")
        .Inherit<GUI_Window>()
        .Field("title", &R::title)
        .Field("ranktxt", &R::ranktxt)
        .Field("continueBnt", &R::continueBnt)
        .Field("processExpSlider", &R::processExpSlider)
        .Field("SliderExpText", &R::SliderExpText)
        .Field("ExpLevel", &R::ExpLevel)
        .Field("ExpValue", &R::ExpValue)
        .Field("DoubleText", &R::DoubleText)
        .Field("DoubleValue", &R::DoubleValue)
        .Field("NormalText", &R::NormalText)
        .Field("NormalValue", &R::NormalValue)
        .Field("ExpTimeValue", &R::ExpTimeValue)
        .Field("ExpTimeText", &R::ExpTimeText)
        .Field("AddProportionValue", &R::AddProportionValue)
        .Field("GoldValue", &R::GoldValue)
        .Field("TipObj", &R::TipObj)
        .Field("TipLevelValue", &R::TipLevelValue)
        .Field("TipExteriorValue", &R::TipExteriorValue)
        .Field("DoubleExp", &R::DoubleExp)
        .Field("NormalExp", &R::NormalExp)
        .Field("TimeExp", &R::TimeExp)
        .Field("LevelFull", &R::LevelFull)
        .Field("updateSliderSpeed", &R::updateSliderSpeed)
        .Method("Init", &R::Init)
        .Method("Continue", &R::Continue)
        .Method("Skip", &R::Skip)
        .Method("TipBtn_Down", &R::TipBtn_Down)
        .Method("TipBtn_Up", &R::TipBtn_Up);

    using S = GameSettlementItem;
    // The shared columns are registered first and the same builder then takes the extras: the
    // place and its badge, two backgrounds and the friend button with its label. Btn_Attention is
    // a method so that it can be reached by name.
    PlayerColumns(ClassRegistry::Register<S>("GameSettlementItem"))
        .Field("rankTxt", &S::rankTxt)
        .Field("rankImg", &S::rankImg)
        .Field("bg1", &S::bg1)
        .Field("bg2", &S::bg2)
        .Field("Btn_attention", &S::Btn_attention)
        .Field("Btn_text", &S::Btn_text)
        .Method("Btn_Attention", &S::Btn_Attention)
        .Method("OnApplyAddFriendReq", &S::OnApplyAddFriendReq);
    using M = GameSettlementMyItem;
    // Has the place and badge like the row above, but no backgrounds, friend button or methods.
    PlayerColumns(ClassRegistry::Register<M>("GameSettlementMyItem"))
        .Field("rankTxt", &M::rankTxt)
        .Field("rankImg", &M::rankImg);
    // selfItem is a field of its own beside itemPre and scrollContent, so that one row is set
    // apart from the template for the others.
    ClassRegistry::Register<GameSettlementUI>("GameSettlementUI")
        .Inherit<GUI_Window>()
        .Field("continueBnt", &GameSettlementUI::continueBnt)
        .Field("backlobbyBnt", &GameSettlementUI::backlobbyBnt)
        .Field("scrollContent", &GameSettlementUI::scrollContent)
        .Field("selfItem", &GameSettlementUI::selfItem)
        .Field("itemPre", &GameSettlementUI::itemPre)
        .Method("Continue", &GameSettlementUI::Continue)
        .Method("Backlobby", &GameSettlementUI::Backlobby);

    using T = GameTeamRankItem;
    // Registers no place text or badge, unlike the settlement rows; RankImg and TeamScore are
    // fields of GameTeamRankItemAll below. The friend button has the same field and method names
    // as in GameSettlementItem.
    PlayerColumns(ClassRegistry::Register<T>("GameTeamRankItem"))
        .Field("bgSprites", &T::bgSprites)
        .Field("bgImg", &T::bgImg)
        .Field("Btn_attention", &T::Btn_attention)
        .Field("Btn_text", &T::Btn_text)
        .Method("Btn_Attention", &T::Btn_Attention)
        .Method("OnApplyAddFriendReq", &T::OnApplyAddFriendReq);
    using A = GameTeamRankItemAll;
    // Doesn't go through PlayerColumns, as it registers none of the player columns. It has its own
    // itemPre, and ItemInit_Y and ItemHeight are settings here, so they can change without
    // touching the code.
    ClassRegistry::Register<A>("GameTeamRankItemAll")
        .Field("RankSprites", &A::RankSprites)
        .Field("BgSprites", &A::BgSprites)
        .Field("BgImg", &A::BgImg)
        .Field("ItemInit_Y", &A::ItemInit_Y)
        .Field("ItemHeight", &A::ItemHeight)
        .Field("itemPre", &A::itemPre)
        .Field("RankImg", &A::RankImg)
        .Field("TeamScore", &A::TeamScore);
    // Uses the same names as GameSettlementUI for its two buttons, its scroll content and the
    // methods Continue and Backlobby.
    ClassRegistry::Register<GameTeamRankUI>("GameTeamRankUI")
        .Inherit<GUI_Window>()
        .Field("continueBnt", &GameTeamRankUI::continueBnt)
        .Field("backlobbyBnt", &GameTeamRankUI::backlobbyBnt)
        .Field("scrollContent", &GameTeamRankUI::scrollContent)
        .Field("itemAll", &GameTeamRankUI::itemAll)
        .Field("TextRank", &GameTeamRankUI::TextRank)
        .Field("RankSuffixTxt", &GameTeamRankUI::RankSuffixTxt)
        .Field("AimTxt", &GameTeamRankUI::AimTxt)
        .Method("Continue", &GameTeamRankUI::Continue)
        .Method("Backlobby", &GameTeamRankUI::Backlobby);
}

// The windows registered here replace no hooks, so there is nothing to install or restore. A hook
// added to the first function needs its undoing in the second, as the pair for the rank screens
// does through one shared ReplacedHooks object.
void InstallResultHooks() {}
void UninstallResultHooks() {}
