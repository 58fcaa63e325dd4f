// The way into a battle against the loopback server, as the headless client
// takes it, several runs each with a fresh server and a fresh guest:
// - launch to lobby: from entering the start scene (start-up, loading run,
//   guest login) until the lobby scene has loaded and its loading ended;
// - match to first step: from the solo mode button of the main window
//   (unfinished-battle check, match, ready notice, map load) until the
//   battle has run its first step on the server's frames.
// The client runs its frame loop at about 60 frames a second, as the game
// does, so the times are whole frames. Reported: the medians in
// milliseconds and the runs.
#include <benchmark/benchmark.h>

#include "app/HeadlessClient.h"
#include "app/ServerProcess.h"
#include "battle/BattleManager.h"
#include "battle/GameTimer.h"
#include "data/DataCenter.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "screens/lobby/GUI_MainUI.h"
#include "screens/lobby/ModeGuideUI.h"
#include "ui/GUI_Manager.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 5;
constexpr auto kPatience = std::chrono::seconds(30);

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0.0 : (n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0);
}

struct Run {
    double toLobby = 0;
    double toFirstStep = 0;
};

// One run: a fresh server and guest; none when a step does not come.
std::optional<Run> OneRun(int index)
{
    const std::filesystem::path prefs =
        std::filesystem::temp_directory_path() /
        ("quorvel-flow-bench-" + std::to_string(::getpid()) + "-" + std::to_string(index));
    std::filesystem::create_directories(prefs);
    Engine::PlayerPrefs::SetStorePath(prefs / "prefs.json");
    std::string error;
    auto server =
        ServerProcess::Start(QUORVEL_SERVER_PATH,
                             {"--assets", (std::filesystem::path(QUORVEL_BENCH_SOURCE_DIR) / "assets").string(),
                              "--new-player-guide-end", "1"},
                             kPatience, error);
    if (!server) {
        std::fprintf(stderr, "game flow bench: %s\n", error.c_str());
        return std::nullopt;
    }
    DataCenter::ClearStore();
    HeadlessClient::Prepare();
    std::optional<Run> run;
    const auto start = Clock::now();
    HeadlessClient::EnterGame(HeadlessClient::LoginServer{"127.0.0.1", server->GetPorts().login, 5000});
    if (HeadlessClient::RunUntil(HeadlessClient::InLobby, kPatience)) {
        const auto lobby = Clock::now();
        GUI_Manager* windows = GUI_Manager::Instance();
        if (auto* main = windows->FindWindowWithName<GUI_MainUI>("MainUI", false)) {
            const auto pressed = Clock::now();
            main->OnP2PButtonClicked();
            const bool stepped = HeadlessClient::RunUntil(
                [windows] {
                    if (auto* guide = windows->FindWindowWithName<ModeGuideUI>(ModeGuideUI::WindowNameOfGuide, false))
                        guide->EndBrowse();
                    return BattleManager::Valid() && GameTimer::Instance().frameCount >= 1;
                },
                kPatience);
            if (stepped)
                run = Run{Milliseconds(lobby - start), Milliseconds(Clock::now() - pressed)};
        }
    }
    HeadlessClient::ShutDown();
    server->Stop();
    std::error_code ec;
    std::filesystem::remove_all(prefs, ec);
    return run;
}

void BM_LaunchToLobbyAndMatchToFirstStep(benchmark::State& state)
{
    Engine::Resources::SetRoot(std::filesystem::path(QUORVEL_BENCH_SOURCE_DIR) / "assets");
    Engine::Debug::SetEchoToStderr(false);
    std::vector<double> toLobby;
    std::vector<double> toFirstStep;
    for (auto _ : state) {
        for (int i = 0; i < kRuns; ++i) {
            if (const auto run = OneRun(i)) {
                toLobby.push_back(run->toLobby);
                toFirstStep.push_back(run->toFirstStep);
            }
        }
    }
    if (toLobby.size() < static_cast<std::size_t>(kRuns)) {
        state.SkipWithError("a run did not reach the battle's first step");
        return;
    }
    state.counters["launch_to_lobby_ms"] = Median(toLobby);
    state.counters["match_to_first_step_ms"] = Median(toFirstStep);
    state.counters["runs"] = static_cast<double>(toLobby.size());
}

BENCHMARK(BM_LaunchToLobbyAndMatchToFirstStep)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
