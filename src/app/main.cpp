/*
 * Starts the game client from the command line, with a window or headless. The order in main
 * matters: the number self-check, the arguments, the window, then a local server if one is wanted,
 * because the server's arguments depend on whether a window opened. RunGame then brings the engine
 * up, logs in and either runs frames until the window closes or plays one practice battle. The
 * exit code is 0 on success, 1 when the self-check, the server start or the headless run fails,
 * and 2 for bad arguments or when no server program is found.
 */
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ClientReport.h"
#include "app/HeadlessClient.h"
#include "app/HeadlessPractice.h"
#include "app/ServerProcess.h"
#include "app/TerminalText.h"
#include "battle/snapshot/Caretaker.h"
#include "core/SceneId.h"
#include "data/DataCenter.h"
#include "data/config/DefaultConfig.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/FrameLoop.h"
#include "engine/Resources.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "login/LoginHelper.h"
#include "login/LoginHelperHooks.h"
#include "math/DFloat.h"
#include "math/DVector2.h"
#include "shell/GameSceneManager.h"

namespace {

// Most expected values are raw fixed-point numbers with 65536 for one: 1 / 3 is 65536 / 3 =
// 21845.33, cut to 21845. The comparison is exact, with no tolerance.
struct Check {
    const char* name;
    int64_t (*compute)();
    int64_t expected;
};

// A few telling values of the number types: if any comes out different on
// this machine, this build cannot take part in a battle.
const Check kChecks[] = {
    {"DFloat(0.1f)", [] { return DFloat(0.1f).GetRaw(); }, 6553},
    {"DFloat(0.033333335f)", [] { return DFloat(0.033333335f).GetRaw(); }, 2184},
    {"(int)-1.5", [] { return int64_t{static_cast<int32_t>(DFloat(-1.5))}; }, -2},
    {"1 / 3", [] { return (DFloat(1) / DFloat(3)).GetRaw(); }, 21845},
    {"Sqrt(10000)", [] { return DFloat::Sqrt(DFloat(10000)).GetRaw(); }, 6554067},
    {"SinDeg(30)", [] { return DFloat::SinDeg(30).GetRaw(); }, 32768},
    {"Atan2Deg(1, 0)", [] { return DFloat::Atan2Deg(1, 0).GetRaw(); }, 5898306},
    {"Normalize(0.001, 0.001).x", [] { return DVector2(DFloat(0.001f), DFloat(0.001f)).Normalized().x.GetRaw(); },
     65536},
    {"Normalize(3, 4).y", [] { return DVector2(3, 4).Normalized().y.GetRaw(); }, 52428},
};

bool RunSelfCheck()
{
    bool allOk = true;
    for (const auto& check : kChecks) {
        int64_t actual = 0;
        bool ok = false;
        // A computation that throws counts as failed, and the loop goes on so that the remaining
        // values are still printed.
        try {
            actual = check.compute();
            ok = actual == check.expected;
        } catch (const std::exception& e) {
            std::printf("  %-28s FAIL (%s)\n", check.name, e.what());
            allOk = false;
            continue;
        }
        std::printf("  %-28s %s (raw %lld)\n", check.name, ok ? "OK" : "FAIL", static_cast<long long>(actual));
        allOk = allOk && ok;
    }
    return allOk;
}

const char kUsage[] = "usage: quorvel [--with-server PATH | --server HOST:PORT | --no-server] [--timeout-ms N]\n"
                      "               [--send-state-at STEP]\n"
                      "  With a display it opens the game's window: the start scene, the loading, the guest\n"
                      "  login and the lobby, until the window is closed. Without one it runs the same way\n"
                      "  headless, prints the player's profile and the rooms it can enter, plays a practice\n"
                      "  battle with bots to its end, prints its result and stops.\n"
                      "  --with-server PATH    start this quorvel-server on free ports and log in there\n"
                      "  --server HOST:PORT    log in at a login server that is already running\n"
                      "  --no-server           log in at the defaults file's ServerIp and UdpPort\n"
                      "  Without any of these the quorvel-server built beside this program is started.\n"
                      "  --timeout-ms N        give up the login after N milliseconds (default 20000)\n"
                      "  --send-state-at STEP  in a battle, send a snapshot of it to the gate server after\n"
                      "                        step STEP (a positive number)\n";

// The defaults mean "not given": an empty serverPath leads to the server beside this program, and
// port 0 means no address was named.
struct Options {
    std::string serverPath;
    std::string serverHost;
    std::uint16_t serverPort = 0;
    bool useDefaults = false;
    int timeoutMs = 20000;
    int sendStateAtStep = 0; // none
};

// A positive whole number of at most nine digits.
std::optional<int> PositiveNumber(const std::string& text)
{
    // Nine digits stay below the limit of int, so stoi cannot overflow; signs and spaces are
    // refused, and "000" falls to the check for zero.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int value = std::stoi(text);
    return value > 0 ? std::optional<int>(value) : std::nullopt;
}

// Goes through the arguments once, left to right; a repeated option overwrites the earlier value.
// On failure error holds the reason, and options may already be partly filled.
bool ParseArgs(const std::vector<std::string>& args, Options& options, std::string& error)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return nullptr;
            }
            // Moves i past the value, so the loop does not take it for an option of its own.
            return &args[++i];
        };
        if (arg == "--with-server") {
            const std::string* path = value();
            if (path == nullptr)
                return false;
            options.serverPath = *path;
        } else if (arg == "--server") {
            const std::string* address = value();
            if (address == nullptr)
                return false;
            // Split at the last colon, so a host that has colons itself stays whole: "::1:7000"
            // gives "::1" and 7000.
            std::size_t colon = address->rfind(':');
            std::string port = colon == std::string::npos ? "" : address->substr(colon + 1);
            // An empty host or a missing port fails here. The length and digit tests come first,
            // so stoul only ever sees one to five digits.
            if (colon == 0 || port.empty() || port.size() > 5 ||
                port.find_first_not_of("0123456789") != std::string::npos || std::stoul(port) == 0 ||
                std::stoul(port) > 65535) {
                error = "--server takes HOST:PORT";
                return false;
            }
            options.serverHost = address->substr(0, colon);
            options.serverPort = static_cast<std::uint16_t>(std::stoul(port));
        } else if (arg == "--no-server") {
            options.useDefaults = true;
        } else if (arg == "--timeout-ms") {
            const std::string* ms = value();
            if (ms == nullptr)
                return false;
            // Seven digits allow up to 9999999 ms, a little under three hours.
            if (ms->empty() || ms->size() > 7 || ms->find_first_not_of("0123456789") != std::string::npos) {
                error = "--timeout-ms takes milliseconds";
                return false;
            }
            // A 0 is accepted and becomes 1 ms.
            options.timeoutMs = std::max(1, std::stoi(*ms));
        } else if (arg == "--send-state-at") {
            const std::string* step = value();
            if (step == nullptr)
                return false;
            std::optional<int> parsed = PositiveNumber(*step);
            if (!parsed) {
                error = "--send-state-at takes a positive step number, not \"" + TerminalText::Printable(*step) + "\"";
                return false;
            }
            options.sendStateAtStep = *parsed;
        } else {
            error = "unexpected argument " + arg;
            return false;
        }
    }
    return true;
}

// The quorvel-server of the same build tree: <build>/server next to <build>/src/app.
std::string SiblingServer()
{
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    // An empty result means no server was found; main turns it into a message and exit code 2.
    if (ec)
        return {};
    // The first parent_path drops the program's name, the next two go up from <build>/src/app to
    // <build>.
    std::filesystem::path candidate = self.parent_path().parent_path().parent_path() / "server" / "quorvel-server";
    return ::access(candidate.c_str(), X_OK) == 0 ? candidate.string() : std::string();
}

// Whether a display is there to open a window on.
bool HasDisplay()
{
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as not set.
        return value != nullptr && *value != '\0';
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// The game from its start scene: the start-up, the loading run that logs in
// and the lobby. Headless (no backend) it stops in the lobby after printing
// the profile and the rooms, or when the login fails; with a window it runs
// until the window is closed.
int RunGame(const HeadlessClient::LoginServer& server, int timeoutMs, Engine::SdlBackend* window)
{
    // The windows register their hooks here: with a window the player sees
    // the login's quit box and queue window.
    HeadlessClient::Prepare(window);
    // Set by the hook below and read by the headless wait, so a quit box ends the wait even if the
    // login reports no result.
    bool quitBox = false;
    if (window == nullptr) {
        // Headless nobody sees a window: the quit box and the queue are
        // printed instead, and the quit box ends the run.
        LoginHelperHooks::ShowQuitMessageBox = [&quitBox](const std::string& text) {
            std::cout << "login: the server says: " << TerminalText::Printable(text) << "\n";
            quitBox = true;
        };
        LoginHelperHooks::ShowLoginQueue = [](std::uint32_t count) {
            std::cout << "login queue: " << count << " player(s) ahead\n";
        };
    }
    // The first end of the login (the loading run's own retry box follows a failure).
    std::optional<bool> result;
    // Add returns the token only after the handler has been built, so both share it through a
    // pointer; by the time the handler runs, it can remove itself.
    auto token = std::make_shared<std::uint64_t>(0);
    *token = LoginHelper::OnFinished.Add([&result, token](bool success) {
        LoginHelper::OnFinished.Remove(*token);
        result = success;
        std::cout << "login: " << (success ? "success" : "failed") << "\n";
        std::cout.flush();
    });

    // Called after the hooks and the login handler are in place, so nothing the start scene raises
    // is missed.
    HeadlessClient::EnterGame(server);
    int exitCode = 0;
    if (window != nullptr) {
        Engine::Clock& clock = Engine::FrameLoop::GetClock();
        while (!Engine::Application::IsQuitRequested()) {
            // The interval counts from the start of the frame, so the time spent on the frame
            // shortens the sleep and does not add to it.
            const double start = clock.Now();
            Engine::FrameLoop::Frame();
            clock.SleepUntil(start + Engine::Application::FrameInterval());
        }
    } else {
        // The return value is not needed: result and quitBox tell apart a finished login, a quit
        // box and a timeout.
        HeadlessClient::RunUntil([&] { return result.has_value() || quitBox; }, std::chrono::milliseconds(timeoutMs));
        // Headless runs count as failed until the practice battle has given an outcome.
        exitCode = 1;
        if (result.value_or(false)) {
            // The same time limit starts afresh for the login, for the lobby and for the waits in
            // the practice battle, so a whole run may take several times that long.
            if (HeadlessClient::RunUntil(HeadlessClient::InLobby, std::chrono::milliseconds(timeoutMs))) {
                std::cout << "lobby: scene Main\n";
                // The friend list is asked for right after the login.
                HeadlessClient::RunUntil([] { return DataCenter::SocialData().CurrentFriendList().has_value(); },
                                         std::chrono::seconds(5));
                // Printed even if the friend list did not come within its five seconds.
                PrintProfile(std::cout);
                PrintRooms(std::cout);
                std::cout.flush();
                if (auto outcome = HeadlessPractice::Play(std::chrono::milliseconds(timeoutMs), std::cout)) {
                    PrintBattleResult(std::cout, *outcome);
                    exitCode = 0;
                }
            } else if (GameSceneManager::IsScene(SceneId::Guide)) {
                std::cout << "lobby: the server sends this new player to the tutorial first, which a headless run "
                             "cannot play\n";
            } else {
                std::cout << "lobby: the Main scene did not load\n";
            }
        } else if (!result && !quitBox) {
            // Reached only when neither a result nor a quit box came; a failed login was already
            // printed by the handler.
            std::cout << "login: timed out\n";
        }
    }
    std::cout.flush();
    // If the login never ended the handler is still registered, and it refers to result, which
    // goes with this function.
    LoginHelper::OnFinished.Remove(*token);
    HeadlessClient::ShutDown();
    // The headless hooks refer to the local quitBox, so they must not stay behind after the
    // return.
    LoginHelperHooks::ResetToDefaults();
    return exitCode;
}

} // namespace

int main(int argc, char** argv)
{
    std::printf("quorvel %s\n", QUORVEL_VERSION);
    std::printf("number types self-check:\n");
    const bool ok = RunSelfCheck();
    std::printf("self-check %s\n", ok ? "OK" : "FAILED");
    std::fflush(stdout);
    // The check comes before the arguments are read, so even --help ends with 1 when the numbers
    // differ.
    if (!ok)
        return 1;

    if (argc > 1 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    Options options;
    std::string error;
    if (!ParseArgs(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr, "quorvel: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    // Stays 0 without the option, which stands for no snapshot.
    Caretaker::sendStateAtStep = options.sendStateAtStep;

    // The window first: a headless run's own server gives its new player the
    // tutorial as done, since nobody is there to play it.
    std::unique_ptr<Engine::SdlBackend> window;
    if (!HasDisplay()) {
        std::printf("no display: running headless\n");
    } else {
        Engine::SdlBackend::Options windowOptions;
        window = std::make_unique<Engine::SdlBackend>(windowOptions);
        // A display that cannot be used is no error: the window is dropped, and the null pointer
        // makes the rest of the run headless.
        if (!window->Ok()) {
            std::printf("no window (%s): running headless\n", window->Error().c_str());
            window.reset();
        }
    }
    std::fflush(stdout);

    std::unique_ptr<ServerProcess> server;
    std::string ip = options.serverHost;
    std::uint16_t port = options.serverPort;
    // A server is started only if neither an address nor --no-server was given; with --server, a
    // --with-server path goes unused.
    if (port == 0 && !options.useDefaults) {
        std::string path = options.serverPath.empty() ? SiblingServer() : options.serverPath;
        if (path.empty()) {
            std::fprintf(stderr, "quorvel: no quorvel-server found beside this program; use --with-server, "
                                 "--server or --no-server\n");
            return 2;
        }
        // The server gets the asset folder this client uses, so both read the same data.
        std::vector<std::string> serverArgs{"--assets", Engine::Resources::Root().string()};
        if (!window) {
            serverArgs.push_back("--new-player-guide-end");
            serverArgs.push_back("1");
        }
        // This limit is fixed; --timeout-ms does not change it.
        server = ServerProcess::Start(path, serverArgs, std::chrono::seconds(20), error);
        if (!server) {
            std::fprintf(stderr, "quorvel: %s\n", error.c_str());
            return 1;
        }
        ip = "127.0.0.1";
        // Only the login port is passed on to the game; the gate port is just printed.
        port = server->GetPorts().login;
        std::printf("started quorvel-server: login port %u, gate port %u\n", server->GetPorts().login,
                    server->GetPorts().gate);
        std::fflush(stdout);
    }
    // Only --no-server leads here, since both other ways leave a port that is not 0.
    if (port == 0) {
        // The start scene reads the defaults file's address itself.
        ip = DefaultConfig::GetString("ServerIp");
        int defaultPort = DefaultConfig::GetInt("UdpPort");
        // Checked before the cast, which would otherwise turn 70000 into 4464.
        port = static_cast<std::uint16_t>(defaultPort > 0 && defaultPort <= 65535 ? defaultPort : 0);
    }
    int netTimeout = DefaultConfig::GetInt("NetworkTimeout");
    // This is the network layer's timeout, apart from --timeout-ms, which limits the headless
    // waits.
    const HeadlessClient::LoginServer login{ip, port, netTimeout > 0 ? netTimeout : 5000};
    int exitCode = RunGame(login, options.timeoutMs, window.get());
    // RunGame has already detached the backend in ShutDown, so the window can go; the server stops
    // last, once the client's network threads have ended.
    window.reset();
    if (server)
        server->Stop();
    return exitCode;
}
