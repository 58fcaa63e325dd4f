// quorvel-server: the loopback login and gate server.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "LoopbackServer.h"
#include "ServerContext.h"
#include "engine/Debug.h"
#include "engine/Resources.h"

namespace {

std::atomic<bool> gStop{false};

// Only sets the flag, because logging or freeing memory is not allowed in a signal handler; the
// rest of the shutdown happens in main after Run returns.
void OnSignal(int) { gStop.store(true); }

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(QuorvelServer::ServerOptions::Usage().c_str(), stdout);
        return 0;
    }
    QuorvelServer::ServerOptions options;
    std::string error;
    if (!options.Parse(args, error)) {
        std::fprintf(stderr, "quorvel-server: %s\n%s", error.c_str(), QuorvelServer::ServerOptions::Usage().c_str());
        // Status 2 means a bad command line, while 1 below means that the server could not start.
        return 2;
    }
    Engine::Debug::SetMainThread();
    if (!options.assetsDir.empty())
        Engine::Resources::SetRoot(options.assetsDir);

    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // Set before Start, so a signal during startup sets the flag instead of killing the process.
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // Writing to a closed pipe then fails with an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    QuorvelServer::LoopbackServer server(options);
    if (!server.Start(error)) {
        std::fprintf(stderr, "quorvel-server: %s\n", error.c_str());
        return 1;
    }
    std::printf("QUORVEL_SERVER_READY login_port=%u gate_port=%u\n", static_cast<unsigned>(server.LoginPort()),
                static_cast<unsigned>(server.GatePort()));
    // Standard output is buffered when it goes to a pipe, so without the flush a program waiting
    // for the ready line would not see it.
    std::fflush(stdout);
    QuorvelServer::ServerLog("listening on 127.0.0.1, login port " + std::to_string(server.LoginPort()) +
                             ", gate port " + std::to_string(server.GatePort()));
    server.Run(gStop);
    QuorvelServer::ServerLog("stopped");
    return 0;
}
