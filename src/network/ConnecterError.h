#pragma once

#include <stdexcept>
#include <string>

namespace Network {

// A transport failure ("Connect timed out!", "Receive timed out!", ...).
// It never reaches the player: the request goes down the failure path.
class ConnecterError : public std::runtime_error {
public:
    explicit ConnecterError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace Network
