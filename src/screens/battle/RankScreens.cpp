// The battle windows of this group: leaderboard, revive window, off-screen hints.
#include "battle/BattleHooks.h"
#include "battle/player/Player.h"
#include "engine/ClassRegistry.h"
#include "engine/FieldTraits.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/PresentationComponents.h"
#include "engine/RectTransform.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "screens/battle/ArrowsHint.h"
#include "screens/battle/BattleScreens.h"
#include "screens/battle/LocationHint.h"
#include "screens/battle/RankItem.h"
#include "screens/battle/RankListUI.h"
#include "screens/battle/ResurrectionUI.h"
#include "screens/battle/UITitleAndText.h"
#include "ui/GUI_Manager.h"
#include "ui/ReplacedHooks.h"

#include <string>

namespace Engine {

// A row's colours: {"rank": [r, g, b, a], "name": [...], "score": [...]};
// a colour left out stays white.
template <>
struct FieldTraits<RankItem::Colors> {
    // Reads the keys in whatever order they come and hands each value to the Color reader. An
    // unknown key throws, so a misspelt one is reported instead of leaving its colour white
    // unnoticed. C++ requires this specialisation to be declared before the first use that would
    // instantiate it, so it has to stay above RegisterRankScreens.
    static RankItem::Colors Read(const nlohmann::json& j, LoadContext& ctx)
    {
        if (!j.is_object())
            detail::Expected("{\"rank\", \"name\", \"score\"} colours", j);
        RankItem::Colors colors;
        for (const auto& [key, value] : j.items()) {
            if (key == "rank")
                colors.rank = FieldTraits<Color>::Read(value, ctx);
            else if (key == "name")
                colors.name = FieldTraits<Color>::Read(value, ctx);
            else if (key == "score")
                colors.score = FieldTraits<Color>::Read(value, ctx);
            else
                throw LoadError("unknown colour \"" + key + "\" of a rank style");
        }
        return colors;
    }
};

// A title and its value: {"headr": {"ref": ...}, "text": {"ref": ...}}.
template <>
struct FieldTraits<UITitleAndText> {
    // Works like the colour reader above: a part left out keeps its default reference and an
    // unknown key throws. The key is spelt "headr", as the member is; "header" would be rejected.
    static UITitleAndText Read(const nlohmann::json& j, LoadContext& ctx)
    {
        if (!j.is_object())
            detail::Expected("{\"headr\", \"text\"} texts", j);
        UITitleAndText pair;
        for (const auto& [key, value] : j.items()) {
            if (key == "headr")
                pair.headr = FieldTraits<Ref<Text>>::Read(value, ctx);
            else if (key == "text")
                pair.text = FieldTraits<Ref<Text>>::Read(value, ctx);
            else
                throw LoadError("unknown part \"" + key + "\" of a title and text");
        }
        return pair;
    }
};

} // namespace Engine

namespace {

// Created on the first call and then shared, so that UninstallRankHooks restores from the same
// object in which InstallRankHooks recorded its replacement. Two separate objects would leave the
// restore with nothing to undo.
ReplacedHooks& Replaced()
{
    static ReplacedHooks replaced;
    return replaced;
}

} // namespace

// Ties names to classes and their members. The strings are separate from the C++ identifiers, so
// renaming a member doesn't rename its field, and data that uses a name depends on the string
// staying as it is.
void RegisterRankScreens()
{
    using Engine::ClassRegistry;
    ClassRegistry::Register<RankItem>("RankItem")
        .Field("nameTxt", &RankItem::nameTxt)
        .Field("scoreTxt", &RankItem::scoreTxt)
        .Field("rankTxt", &RankItem::rankTxt)
        .Field("rankImage", &RankItem::rankImage);
    // Lists the members set on the template. The state built at run time, such as m_rankItems,
    // m_itemHigh and m_switchBackGround, is left out because Awake fills it. Rankcolors and
    // DefaultColor hold RankItem::Colors, the type read by the first specialisation above.
    ClassRegistry::Register<RankListUI>("RankListUI")
        .Field("Rankcolors", &RankListUI::Rankcolors)
        .Field("DefaultColor", &RankListUI::DefaultColor)
        .Field("RankIcons", &RankListUI::RankIcons)
        .Field("RankMaxNum", &RankListUI::RankMaxNum)
        .Field("Switch", &RankListUI::Switch)
        .Field("RankPanel", &RankListUI::RankPanel)
        .Field("TodayBestName", &RankListUI::TodayBestName)
        .Field("TodayBestScore", &RankListUI::TodayBestScore)
        .Field("TodayItemTran", &RankListUI::TodayItemTran)
        .Field("RankItemPre", &RankListUI::RankItemPre)
        .Field("OwnItem", &RankListUI::OwnItem)
        .Field("layout", &RankListUI::layout);
    // The one class in this function with a window base, named through Inherit; it also registers
    // two methods, so Continue and Close can be found by name.
    ClassRegistry::Register<ResurrectionUI>("ResurrectionUI")
        .Inherit<GUI_Window>()
        .Field("KillInformation", &ResurrectionUI::KillInformation)
        .Field("CurrentScore", &ResurrectionUI::CurrentScore)
        .Field("CurrentBreak", &ResurrectionUI::CurrentBreak)
        .Field("RemainingTime", &ResurrectionUI::RemainingTime)
        .Field("AliveTime", &ResurrectionUI::AliveTime)
        .Field("scoreLabel", &ResurrectionUI::scoreLabel)
        .Method("Continue", &ResurrectionUI::Continue)
        .Method("Close", &ResurrectionUI::Close);
    // Only the three settings are registered; the rectangles, scale and camera reference are
    // worked out in Awake from the live camera.
    ClassRegistry::Register<LocationHint>("LocationHint")
        .Field("refrushInterval", &LocationHint::refrushInterval)
        .Field("offset", &LocationHint::offset)
        .Field("arrowsPre", &LocationHint::arrowsPre);
    // Needed by the class above: LocationHint::getArrows looks for this component on the object
    // made from arrowsPre and gives no arrow if it is absent.
    ClassRegistry::Register<ArrowsHint>("ArrowsHint")
        .Field("defaultSprite", &ArrowsHint::defaultSprite)
        .Field("sprites", &ArrowsHint::sprites)
        .Field("teamSprites", &ArrowsHint::teamSprites)
        .Field("image", &ArrowsHint::image);
}

// Routes the battle code's ResurrectionUISetInfo hook to the revive window. The window is looked
// up anew on each call, so no pointer to it is kept between calls. The inner function holds
// references to the players, not copies, so they must be alive when it runs.
void InstallRankHooks()
{
    Replaced().Replace(BattleHooks::ResurrectionUISetInfo, {[](Player& owner, Player* killer) {
                           GuardedHook("screens: revive window", [&owner, killer] {
                               auto* window = GUI_Manager::Instance()->FindWindowWithName<ResurrectionUI>(
                                   ResurrectionUI::WindowName);
                               // Without such a window the call does nothing. The killer is a
                               // pointer and is passed on unchecked, so SetInfo receives null if
                               // the hook did.
                               if (window != nullptr)
                                   window->SetInfo(owner, killer);
                           });
                       }});
}

// Undoes what was replaced through the shared object, so a hook added to InstallRankHooks by way
// of Replaced() needs no line of its own here.
void UninstallRankHooks() { Replaced().RestoreAll(); }
