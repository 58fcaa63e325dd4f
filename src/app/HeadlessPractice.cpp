/*
 * Drives one practice battle through the same windows a player uses, by running frames in
 * HeadlessClient::RunUntil and doing its work inside the conditions. Play goes through three waits
 * in order: until the battle runs, until it ends, and until the division change arrives. During
 * the second wait Press is called between frames and turns the fixed pattern of Wanted into button
 * events. A wait that runs out is told on the log and ends the run without an outcome.
 */
#include "app/HeadlessPractice.h"

#include "app/HeadlessClient.h"
#include "app/TerminalText.h"
#include "battle/BattleManager.h"
#include "battle/GameTimer.h"
#include "battle/input/InputHandle.h"
#include "battle/input/InputType.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "data/DataCenter.h"
#include "data/config/CSV_b_room_template.h"
#include "screens/battle/BattleUI.h"
#include "screens/battle/ResurrectionUI.h"
#include "screens/lobby/GUI_MainUI.h"
#include "screens/lobby/ModeGuideUI.h"
#include "ui/GUI_Manager.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr const char* kMainWindow = "MainUI";
constexpr const char* kReviveWindow = "ResurrectionUI";

// The buttons (left, right, up, down) the character holds at a step: it
// turns every three seconds, lifts two thirds of the time and dives now
// and then.
std::array<bool, 4> Wanted(int step)
{
    // Steps 0 to 59 go right, 60 to 119 left, 120 to 179 right again.
    const bool right = (step / 60) % 2 == 0;
    // Steps 80 to 89 of every 90 dive. There step % 30 is 20 to 29, so the lift is off too; !dive
    // below keeps both from being held should these numbers change.
    const bool dive = step % 90 >= 80;
    const bool up = !dive && step % 30 < 20;
    // The order must match kButtons in Press, which pairs the two arrays by index.
    return {!right, right, up, dive};
}

// Presses and releases what changed, on the battle screen's input handle:
// there only while the local character lives. Counts what it sent.
void Press(std::array<bool, 4>& held, int& presses)
{
    BattleUI* screen = BattleUI::Instance();
    InputHandle* input = screen != nullptr ? screen->handler() : nullptr;
    if (input == nullptr) {
        // With no handle the buttons count as released, so the next handle gets a fresh Down for
        // each wanted button.
        held = {};
        return;
    }
    static constexpr std::array<InputType, 4> kButtons{InputType::Left, InputType::Right, InputType::Up,
                                                       InputType::Down};
    // The battle's own frame count drives the pattern, so several calls within one step want the
    // same buttons and send nothing new.
    const std::array<bool, 4> want = Wanted(GameTimer::Instance().frameCount);
    for (std::size_t button = 0; button < kButtons.size(); ++button) {
        // Only changes are sent: a button held over many steps gives one Down and later one Up.
        if (want[button] == held[button])
            continue;
        held[button] = want[button];
        input->SendInput(kButtons[button], want[button] ? ButtonState::Down : ButtonState::Up);
        ++presses;
    }
}

bool BattleRunning()
{
    const PlayerManager* roster = PlayerManager::Instance();
    // Valid is asked before Instance is used, and the local player must exist too, since the
    // result is read from it.
    return BattleManager::Valid() && BattleManager::Instance()->lockstepHeart && roster != nullptr &&
           roster->localPlayer != nullptr;
}

} // namespace

std::optional<HeadlessPractice::Outcome> HeadlessPractice::Play(std::chrono::milliseconds patience, std::ostream& log)
{
    GUI_Manager* windows = GUI_Manager::Instance();
    auto* lobby = windows->FindWindowWithName<GUI_MainUI>(kMainWindow, false);
    if (lobby == nullptr) {
        log << "practice: the main window is not shown\n";
        return std::nullopt;
    }
    std::optional<DivisionChangeInfo> change;
    // Subscribed before the button is clicked, so a result that arrives while the battle still
    // runs is kept for the last wait.
    const std::uint64_t token =
        DataCenter::OnDivisionChange.Add([&change](const DivisionChangeInfo& info) { change = info; });
    // The handler writes to the local variable change, so it must be gone on every way out of
    // Play. Being declared after change, this guard is destroyed before it.
    struct Unsubscribe {
        std::uint64_t token;
        ~Unsubscribe() { DataCenter::OnDivisionChange.Remove(token); }
    } unsubscribe{token};

    lobby->OnPracticeButtonClicked();
    const bool started = HeadlessClient::RunUntil(
        [windows] {
            // The mode guide, when it shows, is read to its end.
            if (auto* guide = windows->FindWindowWithName<ModeGuideUI>(ModeGuideUI::WindowNameOfGuide, false))
                guide->EndBrowse();
            return BattleRunning();
        },
        patience);
    if (!started) {
        log << "practice: the battle did not start\n";
        return std::nullopt;
    }
    const GUIDataBlackBoard& board = DataCenter::UIBlackBoard();
    const auto room = board.SelectedRoomCSV();
    const int seconds = room ? room->RoomTime : 0;
    log << "practice battle: room " << board.SelectedRoomId();
    if (room)
        log << " (" << TerminalText::Printable(room->Name) << "), " << seconds << " s";
    log << ", map " << TerminalText::Printable(board.MapName) << "\n";
    log.flush();

    Outcome outcome;
    std::array<bool, 4> held{};
    const bool ended = HeadlessClient::RunUntil(
        [&] {
            // A missing battle manager does not count as the end; the wait goes on until its
            // deadline.
            if (!BattleManager::Valid())
                return false;
            if (BattleManager::Instance()->battleEnd())
                return true;
            if (auto* revive = windows->FindWindowWithName<ResurrectionUI>(kReviveWindow, false)) {
                revive->Continue();
                ++outcome.revives;
            }
            Press(held, outcome.presses);
            return false;
        },
        std::chrono::seconds(std::max(seconds, 0)) + patience);
    // The limit was the room time plus the patience: a 180 s room with 20 s of patience gets 200
    // s.
    if (!ended) {
        log << "practice: the battle did not end\n";
        return std::nullopt;
    }
    // The standing is read before the next wait, which runs more frames. Without a local player
    // these fields stay 0.
    if (const PlayerManager* roster = PlayerManager::Instance(); roster != nullptr && roster->localPlayer != nullptr) {
        const Player& local = *roster->localPlayer;
        const auto& ranking = roster->GetSortList();
        const auto at = std::find(ranking.begin(), ranking.end(), &local);
        // Index 2 in the sorted list becomes place 3; 0 means the player is not in the list.
        outcome.place = at != ranking.end() ? static_cast<int>(at - ranking.begin()) + 1 : 0;
        outcome.players = static_cast<int>(ranking.size());
        outcome.score = local.sortValue();
        outcome.kills = local.killCount();
        outcome.bursts = local.breakCount();
    }
    // The condition is checked before the first frame, so a result that is already here costs no
    // wait.
    if (!HeadlessClient::RunUntil([&change] { return change.has_value(); }, patience)) {
        log << "practice: the battle's result did not come\n";
        return std::nullopt;
    }
    outcome.change = *change;
    return outcome;
}
