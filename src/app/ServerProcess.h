#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A quorvel-server child process, owned: it is stopped (SIGTERM, then
// SIGKILL) and reaped when the object goes, and it dies with the thread that
// started it should that end first, so no server is ever left behind.
class ServerProcess {
public:
    struct Ports {
        std::uint16_t login = 0;
        std::uint16_t gate = 0;
    };

    // Starts the executable with the arguments and waits at most patience
    // for its ready line ("QUORVEL_SERVER_READY login_port=N gate_port=M").
    // None, with the reason, when it does not come.
    static std::unique_ptr<ServerProcess> Start(const std::string& path, const std::vector<std::string>& args,
                                                std::chrono::milliseconds patience, std::string& error);

    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    const Ports& GetPorts() const { return ports_; }
    pid_t Pid() const { return pid_; }
    bool IsRunning();
    // Stops and reaps the process; its exit status (-1 when it was killed or
    // is already gone).
    int Stop();

    // Reads "QUORVEL_SERVER_READY login_port=N gate_port=M"; false otherwise.
    static bool ParseReadyLine(const std::string& line, Ports& ports);

private:
    ServerProcess() = default;

    pid_t pid_ = -1;
    Ports ports_;
    bool reaped_ = false;
};
