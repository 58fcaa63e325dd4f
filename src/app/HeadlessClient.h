#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Engine {
class Backend;
}

// The client without windows: the installs that tie the layers together,
// then the game's own path (the start scene, whose start-up components bring
// the services up and whose loading run logs in and loads the lobby), a
// frame loop to run it, and a clean shut-down. Main thread only.
class HeadlessClient {
public:
    HeadlessClient() = delete;

    // The login server the start scene's network settings name in place of
    // the defaults file's "ServerIp", "UdpPort" and "NetworkTimeout".
    struct LoginServer {
        std::string ip;
        std::uint16_t udpPort = 0;
        int timeoutMs = 5000;
    };

    // What ties the layers together, done once per engine: the text table
    // behind the network layer's tips, the battle's side of the data
    // hand-over, the practice rooms' route to the local server emulation,
    // the scene components of every layer, the window layer's hooks and the
    // audio manager behind the battle's and the characters' sounds.
    static void Install();
    // A fresh engine (drawing and sounding through the backend when one is
    // given: a window), Install, and the characters' view, through which
    // the battle screen learns the local player.
    static void Prepare(Engine::Backend* presentation = nullptr);
    // The start scene (build index 0): the start-up in its order, then the
    // loading run that logs in (at the given server, else at the defaults
    // file's) and loads the lobby scene.
    static void EnterGame(const std::optional<LoginServer>& server = std::nullopt);
    // Prepare, then EnterGame.
    static void StartUp(const std::optional<LoginServer>& server = std::nullopt,
                        Engine::Backend* presentation = nullptr);
    // Stops the network threads (the application's quitting event) and
    // destroys every object.
    static void ShutDown();

    // Whether the start scene's loading run has ended in the lobby scene.
    static bool InLobby();

    // Points the login sequence at a login server.
    static void InitLogin(const std::string& serverIp, std::uint16_t udpPort, int timeoutMs);
    // The platform login, then the server login, outside a loading run (a
    // login again after the start scene's); done gets the result of this
    // login once (later OnFinished raises are not passed on).
    static void BeginLogin(std::function<void(bool success)> done);

    // Runs frames, about 60 a second, until the condition holds or the
    // patience runs out; whether it held.
    static bool RunUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience);
    // Runs frames for this long.
    static void RunFor(std::chrono::milliseconds duration);
};
