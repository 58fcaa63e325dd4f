/*
 * Turns the command line into the fields of ServerOptions and holds the help text that main
 * prints. Parse walks the arguments once from left to right and stores each value as soon as it
 * has passed its check, so a repeated port or limit keeps its last value, and a failure leaves the
 * earlier options set. An option that is not matched by name but starts with "--" goes to the
 * fault switches, which accept or refuse it.
 */
#include "ServerOptions.h"

namespace QuorvelServer {

// The defaults quoted here are plain text, not read from the fields, so a changed initialiser in
// ServerOptions needs the same change here: 4194304, for one, is the 4 * 1024 * 1024 of
// maxQueuedBytes. The last line has to agree with what main prints once the server has started.
std::string ServerOptions::Usage()
{
    return "usage: quorvel-server [options]\n"
           "  --login-port N         ENet port of the login server on 127.0.0.1 (0: any free port)\n"
           "  --gate-port N          ENet port of the gate server on 127.0.0.1 (0: any free port)\n"
           "  --assets DIR           root of the authored content (configuration tables)\n"
           "  --new-player-guide-end 0|1  tutorial flag of new players (default 0: tutorial to do)\n"
           "  --new-player-coins N   coins of new players (default 0)\n"
           "  --room-time S          every room lasts S seconds instead of its table's RoomTime\n"
           "  --room-map N           every room plays on map N instead of its table's MapsID\n"
           "  --result-wait MS       how long a finished room waits for results (default 30000)\n"
           "  --queue-step MS        interval of the login queue's notices (default 300)\n"
           "  --token-lifetime MS    how long a logon token stays valid (default 60000)\n"
           "  --max-tokens N         unused logon tokens one login connection may hold (default 4)\n"
           "  --max-peers N          connections each host takes at once (default 256)\n"
           "  --login-timeout MS     a connection not logged in by then is dropped (default 5000)\n"
           "  --handshake-timeout MS a connection attempt not completed by then is dropped (default 2000)\n"
           "  --max-queued-bytes N   bytes that may wait to go out to one peer, else it is dropped\n"
           "                         (default 4194304)\n"
           "  --allow-control        accept control messages that set the fault switches\n"
           "  --verbose              log every request\n"
           "fault switches:\n"
           "  --delay-answer CMD:MS  hold the answers of request CMD back MS milliseconds\n"
           "  --fail-command CMD:RC  answer request CMD with result code RC\n"
           "  --refuse-connects login|gate|both|none\n"
           "  --drop-at-frame N      drop a room's connected players after server frame N (once)\n"
           "  --maintenance on|off   the verify answer reports maintenance (10409)\n"
           "  --min-version N        verify requests below version N are answered 10408\n"
           "  --login-queue N        logons wait behind N players (10411, then notices)\n"
           "On start one line goes to standard output:\n"
           "  QUORVEL_SERVER_READY login_port=<port> gate_port=<port>\n";
}

bool ServerOptions::Parse(const std::vector<std::string>& args, std::string& error)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        // Takes the argument after the option as its value and moves i onto it, so that the loop's
        // own ++i lands on the next option: with "--gate-port 7000" at i = 0 the value is read at
        // 1 and the loop goes on at 2. The value is not looked at here, so a text that starts with
        // "--" is taken as well. The name in option stays the same, since it is bound to the
        // element and not to i.
        auto next = [&](std::string& value) {
            if (i + 1 >= args.size()) {
                error = option + " needs a value";
                return false;
            }
            value = args[++i];
            return true;
        };
        std::string value;
        if (option == "--allow-control") {
            allowControl = true;
        } else if (option == "--verbose") {
            verbose = true;
        } else if (option == "--login-port" || option == "--gate-port") {
            if (!next(value))
                return false;
            // Zero is let in because it asks for any free port; the upper bound keeps the cast to
            // 16 bits lossless.
            auto port = ParseInteger(value, 0, 65535);
            if (!port) {
                error = option + " takes a port number";
                return false;
            }
            (option == "--login-port" ? loginPort : gatePort) = static_cast<std::uint16_t>(*port);
        } else if (option == "--assets") {
            // Goes straight into the field without a check. An empty text passes too, and main
            // then leaves the resource root as it is.
            if (!next(assetsDir))
                return false;
        } else if (option == "--new-player-guide-end") {
            if (!next(value))
                return false;
            // Just these two texts count; "true" or "01" ends the parse.
            if (value != "0" && value != "1") {
                error = option + " takes 0 or 1";
                return false;
            }
            newPlayerGuideEnd = value == "1";
        } else if (option == "--new-player-coins") {
            if (!next(value))
                return false;
            // The bound is the most that the 32-bit field can hold, and zero coins are allowed.
            auto coins = ParseInteger(value, 0, UINT32_MAX);
            if (!coins) {
                error = option + " takes a whole number";
                return false;
            }
            newPlayerCoins = static_cast<std::uint32_t>(*coins);
        } else if (option == "--room-time" || option == "--result-wait" || option == "--queue-step") {
            if (!next(value))
                return false;
            // One range serves three options in two units, seconds for --room-time and
            // milliseconds for the others. Its upper end fits in 32 bits, which the cast for
            // roomTimeSeconds relies on.
            auto number = ParseInteger(value, 1, 86400000);
            if (!number) {
                error = option + " takes a positive whole number";
                return false;
            }
            if (option == "--room-time")
                roomTimeSeconds = static_cast<std::int32_t>(*number);
            else if (option == "--result-wait")
                resultWaitMs = *number;
            else
                queueStepMs = *number;
        } else if (option == "--room-map") {
            if (!next(value))
                return false;
            auto map = ParseInteger(value, 1, 1000000);
            if (!map) {
                error = option + " takes a positive whole number";
                return false;
            }
            roomMapId = static_cast<std::int32_t>(*map);
        } else if (option == "--token-lifetime" || option == "--login-timeout" || option == "--handshake-timeout") {
            if (!next(value))
                return false;
            auto ms = ParseInteger(value, 1, 86400000);
            if (!ms) {
                error = option + " takes a positive whole number of milliseconds";
                return false;
            }
            (option == "--token-lifetime"  ? tokenLifetimeMs
             : option == "--login-timeout" ? loginTimeoutMs
                                           : handshakeTimeoutMs) = *ms;
        } else if (option == "--max-tokens" || option == "--max-peers" || option == "--max-queued-bytes") {
            if (!next(value))
                return false;
            // ENet numbers peers with 12 bits.
            const std::int64_t most = option == "--max-peers" ? 4095 : option == "--max-tokens" ? 1000000 : INT32_MAX;
            // Zero is refused for all three, so the command line cannot ask for a host without
            // peers or a connection without tokens.
            auto number = ParseInteger(value, 1, most);
            if (!number) {
                error = option + " takes a whole number from 1 to " + std::to_string(most);
                return false;
            }
            (option == "--max-tokens"  ? maxTokensPerConnection
             : option == "--max-peers" ? maxPeers
                                       : maxQueuedBytes) = static_cast<std::size_t>(*number);
        } else if (option.rfind("--", 0) == 0) {
            // This branch has to stay behind the named options: they start with "--" as well and
            // would be caught here.
            if (!next(value))
                return false;
            // Without its dashes, "--login-queue 5" reaches Apply as "login-queue=5", the same
            // form that the control command uses.
            if (!faults.Apply(option.substr(2) + "=" + value, error))
                return false;
        } else {
            // A "-h" that is not the first argument ends up here, since main looks for help only
            // in the first place.
            error = "unexpected argument " + option;
            return false;
        }
    }
    return true;
}

} // namespace QuorvelServer
