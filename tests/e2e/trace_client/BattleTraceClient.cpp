// A second client for the end-to-end battle tests, in a process of its own:
// it logs in as a guest, asks for a room, plays the battle that the ready
// notice loads (at most the given number of steps) and prints, one line
// each, the state hash of every step it traced (numbered from 1 in the order
// traced), the snapshot bytes its ready notices carried, the connections it
// lost and the battle clock's step count at the end:
//   STEP <n> <hash>
//   STATE <bytes>
//   LOST <count>
//   END <steps>
// Usage: quorvel_e2e_trace_client LOGIN_PORT ROOM_ID STEPS PREFS_FILE [SCRIPT_SLOT] [--send-state-at STEP]
// With SCRIPT_SLOT the client plays its character with the scripted buttons
// of that slot; with --send-state-at it sends a snapshot of its battle to
// the gate server after that step.
#include "ScriptedButtons.h"
#include "app/HeadlessClient.h"
#include "battle/BattleHooks.h"
#include "battle/BattleManager.h"
#include "battle/BattleStateTrace.h"
#include "battle/GameTimer.h"
#include "battle/snapshot/Caretaker.h"
#include "data/DataCenter.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "login/LoginHelper.h"
#include "network/NetworkManager.h"

#include "gateproto/gateproto.pb.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

int main(int argc, char** argv)
{
    const char* usage = "usage: %s LOGIN_PORT ROOM_ID STEPS PREFS_FILE [SCRIPT_SLOT] [--send-state-at STEP]\n";
    if (argc >= 3 && std::string(argv[argc - 2]) == "--send-state-at") {
        const std::string step = argv[argc - 1];
        const bool digits =
            !step.empty() && step.size() <= 9 && step.find_first_not_of("0123456789") == std::string::npos;
        if (!digits || std::stoi(step) <= 0) {
            std::fprintf(stderr, "--send-state-at takes a positive step number\n");
            std::fprintf(stderr, usage, argv[0]);
            return 2;
        }
        Caretaker::sendStateAtStep = std::stoi(step);
        argc -= 2;
    }
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, usage, argv[0]);
        return 2;
    }
    const auto port = static_cast<std::uint16_t>(std::stoi(argv[1]));
    const auto room = static_cast<std::uint32_t>(std::stoul(argv[2]));
    const int steps = std::stoi(argv[3]);
    Engine::PlayerPrefs::SetStorePath(argv[4]);
    std::optional<E2e::ScriptedButtons> script;
    if (argc == 6)
        script.emplace(std::stoi(argv[5]), [](std::uint32_t code) {
            auto input = std::make_shared<gateproto::SendInputReq>();
            input->set_session_id(DataCenter::sessionId);
            input->set_input(code);
            Network::NetworkManager::SendRequest(DataCenter::protocolDataType, input, false);
        });
    Engine::Debug::SetEchoToStderr(false);

    std::optional<bool> login;
    auto loginToken = LoginHelper::OnFinished.Add([&login](bool success) {
        if (!login)
            login = success;
    });
    HeadlessClient::StartUp(HeadlessClient::LoginServer{"127.0.0.1", port, 5000});
    // The server's rooms are shortened; the caretaker's place at the end of
    // the set-up is where the room's length is given.
    BattleHooks::CaretakerInitialize = [steps, restore = BattleHooks::CaretakerInitialize] {
        BattleManager::Instance()->blackboard.remainFrame = steps;
        restore();
    };
    BattleStateTrace* trace = nullptr;
    Engine::SceneManager::SceneLoaded().Add([&trace](const Engine::Scene&, Engine::LoadSceneMode) {
        if (BattleManager* manager = BattleManager::Instance())
            trace = manager->gameObject()->AddComponent<BattleStateTrace>();
    });
    int lost = 0;
    Network::NetworkManager::OnNetworkError.Add([&lost](Network::ProtocolDataType) { ++lost; });
    std::size_t stateBytes = 0;
    Network::NetworkManager::RegisterHandler(
        gateproto::NTF_READY_IN, [&stateBytes](std::uint16_t, const Network::MessagePtr& response, auto&) {
            if (const auto* notice = Network::MessageAs<gateproto::ReadyIn>(response))
                stateBytes += notice->state_bytes().size();
        });

    int code = 1;
    // The start scene's loading run logs in and ends in the lobby scene.
    if (HeadlessClient::RunUntil([&] { return login.has_value(); }, std::chrono::seconds(15)) && *login &&
        HeadlessClient::RunUntil(HeadlessClient::InLobby, std::chrono::seconds(15))) {
        LoginHelper::OnFinished.Remove(loginToken);
        auto match = std::make_shared<gateproto::PlayerMatchReq>();
        match->set_room_id(room);
        match->set_session_id(DataCenter::sessionId);
        match->set_frame_id(0);
        Network::NetworkManager::SendRequest(DataCenter::protocolDataType, match, true);
        const auto ended = [&script] {
            if (!BattleManager::Valid())
                return false;
            if (script)
                script->Update();
            return BattleManager::Instance()->battleEnd();
        };
        if (HeadlessClient::RunUntil(ended, std::chrono::seconds(60)))
            code = 0;
    }
    if (trace != nullptr) {
        const auto& hashes = trace->Hashes();
        for (std::size_t i = 0; i < hashes.size(); ++i)
            std::printf("STEP %zu %llu\n", i + 1, static_cast<unsigned long long>(hashes[i]));
    }
    std::printf("STATE %zu\nLOST %d\nEND %d\n", stateBytes, lost, GameTimer::Instance().frameCount);
    std::fflush(stdout);
    LoginHelper::OnFinished.Remove(loginToken);
    HeadlessClient::ShutDown();
    return code;
}
