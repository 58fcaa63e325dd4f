#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

// The client without windows: the application's start-up in its order, the
// login step of the start scene (the platform's login, then the server
// login), a frame loop to run it, and a clean shut-down. Main thread only.
class HeadlessClient {
public:
    HeadlessClient() = delete;

    // A fresh engine, then the data store's handlers and stored settings,
    // the login sequence's handlers, the network layer, the platform layer,
    // the movement and collision settings and the game constants from the
    // defaults file, the text table behind the network layer's tips, the
    // battle's side of the data hand-over, the practice rooms' route to the
    // local server emulation, the scene components of the
    // physics, the battle and the bots, the loading of a new battle's map
    // scene on its ready notice, and the collision settings read again
    // whenever a scene other than the start and main scenes has loaded.
    static void StartUp();
    // Stops the network threads (the application's quitting event) and
    // destroys every object.
    static void ShutDown();

    // Points the login sequence at a login server.
    static void InitLogin(const std::string& serverIp, std::uint16_t udpPort, int timeoutMs);
    // The platform login, then the server login; done gets the result of
    // this login once (later OnFinished raises are not passed on).
    static void BeginLogin(std::function<void(bool success)> done);

    // Runs frames, about 60 a second, until the condition holds or the
    // patience runs out; whether it held.
    static bool RunUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience);
    // Runs frames for this long.
    static void RunFor(std::chrono::milliseconds duration);
};
