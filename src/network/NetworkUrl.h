#pragma once

#include <cstdint>
#include <string>

namespace Network {

// A server address such as "http://127.0.0.1:7000": the text as given, and
// the host and port taken from it. Valid when both were found.
struct NetworkUrl {
    std::string text;
    std::string scheme;
    std::string host;
    std::uint16_t port = 0;
    bool valid = false;

    static NetworkUrl Parse(const std::string& text);
};

} // namespace Network
