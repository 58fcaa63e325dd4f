#pragma once

#include <string>

namespace Engine {

// Facts about the device the game runs on.
class DeviceInfo {
public:
    // A stable identifier of this installation: a random UUID (version 4)
    // made on first use and kept in the preference store, so it survives
    // restarts. It is never derived from hardware or machine ids, and the
    // engine never writes it to the log. A stored value that is not a UUID
    // is replaced by a new one.
    static std::string DeviceUniqueIdentifier();

    // A new random version-4 UUID in its 36-character lower-case form.
    static std::string NewUuid();

    // Whether text is a UUID in that form.
    static bool IsUuid(const std::string& text);
};

} // namespace Engine
