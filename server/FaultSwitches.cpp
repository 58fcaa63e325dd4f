/*
 * Turns text of the form name=value into the fields of one FaultSwitches object. Apply splits the
 * text at the first equals sign, picks the branch for the name and lets the small parsers check
 * the value against that switch's range. Values are written only after they have parsed, so a
 * false return leaves every switch as it was and only sets the error text.
 */
#include "FaultSwitches.h"

#include <charconv>

namespace QuorvelServer {

namespace {

// "A:B" into two whole numbers within their ranges.
bool ParsePair(const std::string& text, std::int64_t maxFirst, std::int64_t maxSecond, std::int64_t& first,
               std::int64_t& second)
{
    // The first colon splits the text, so "300:1500" gives 300 and 1500, while "300:15:2" fails
    // because "15:2" is not a whole number.
    std::size_t colon = text.find(':');
    if (colon == std::string::npos)
        return false;
    auto a = ParseInteger(text.substr(0, colon), 0, maxFirst);
    auto b = ParseInteger(text.substr(colon + 1), 0, maxSecond);
    if (!a || !b)
        return false;
    // Both outputs are written only once both halves are valid, so a failed call leaves the
    // caller's values alone.
    first = *a;
    second = *b;
    return true;
}

bool ParseFlag(const std::string& text, bool& flag)
{
    if (text == "1" || text == "on" || text == "true") {
        flag = true;
        return true;
    }
    if (text == "0" || text == "off" || text == "false") {
        flag = false;
        return true;
    }
    // Spelling and case must match exactly: "On" ends here, and flag keeps its old value.
    return false;
}

} // namespace

std::optional<std::int64_t> ParseInteger(const std::string& text, std::int64_t min, std::int64_t max)
{
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Parsing must use up the whole text: "12x" stops before the x and is refused, as are an empty
    // text, a leading plus sign or space, and a number too big for 64 bits.
    if (text.empty() || ec != std::errc() || ptr != end || value < min || value > max)
        return std::nullopt;
    return value;
}

bool FaultSwitches::Apply(const std::string& assignment, std::string& error)
{
    // This has to come before the search for an equals sign, since the word has none and would be
    // refused there.
    if (assignment == "clear") {
        *this = FaultSwitches{};
        return true;
    }
    std::size_t eq = assignment.find('=');
    if (eq == std::string::npos) {
        error = "expected name=value";
        return false;
    }
    const std::string name = assignment.substr(0, eq);
    const std::string value = assignment.substr(eq + 1);
    std::int64_t first = 0;
    std::int64_t second = 0;
    if (name == "delay-answer") {
        if (!ParsePair(value, UINT32_MAX, 3600000, first, second)) {
            error = "delay-answer takes COMMAND:MILLISECONDS";
            return false;
        }
        // Zero removes the entry, so the map holds only real delays: "300:1500" stores 1500 for
        // command 300 and "300:0" takes it out again. The cast loses nothing because ParsePair
        // capped the first number at UINT32_MAX.
        if (second == 0)
            delayAnswerMs.erase(static_cast<std::uint32_t>(first));
        else
            delayAnswerMs[static_cast<std::uint32_t>(first)] = second;
        return true;
    }
    if (name == "fail-command") {
        if (!ParsePair(value, UINT32_MAX, UINT16_MAX, first, second)) {
            error = "fail-command takes COMMAND:RESULT";
            return false;
        }
        // As zero removes the entry, a result code of 0 can't be forced on a command.
        if (second == 0)
            failCommand.erase(static_cast<std::uint32_t>(first));
        else
            failCommand[static_cast<std::uint32_t>(first)] = static_cast<std::uint16_t>(second);
        return true;
    }
    if (name == "refuse-connects") {
        if (value == "login" || value == "gate" || value == "both" || value == "none") {
            // Both flags are set on each call, so the last value wins: "login" followed by "gate"
            // refuses only the gate.
            refuseLoginConnects = value == "login" || value == "both";
            refuseGateConnects = value == "gate" || value == "both";
            return true;
        }
        error = "refuse-connects takes login, gate, both or none";
        return false;
    }
    if (name == "drop-at-frame") {
        auto frame = ParseInteger(value, 0, INT64_MAX);
        if (!frame) {
            error = "drop-at-frame takes a server frame number (0: off)";
            return false;
        }
        // Zero becomes an empty optional, so frame 0 itself can't be chosen.
        dropAtFrame = *frame == 0 ? std::nullopt : std::optional<std::uint64_t>(*frame);
        return true;
    }
    if (name == "maintenance") {
        if (!ParseFlag(value, maintenance)) {
            error = "maintenance takes on or off";
            return false;
        }
        return true;
    }
    if (name == "min-version") {
        auto version = ParseInteger(value, 0, INT32_MAX);
        if (!version) {
            error = "min-version takes a whole number";
            return false;
        }
        minVersion = static_cast<std::int32_t>(*version);
        return true;
    }
    if (name == "login-queue") {
        auto count = ParseInteger(value, 0, 100000);
        if (!count) {
            error = "login-queue takes a player count";
            return false;
        }
        loginQueue = static_cast<std::uint32_t>(*count);
        return true;
    }
    error = "unknown switch " + name;
    return false;
}

} // namespace QuorvelServer
