#pragma once

#include <stdexcept>
#include <string>

// A snapshot that cannot be read: bytes that are not gzip or inflate too far,
// XML that is not a record container, a record type nobody registered, or a
// record of the wrong class handed to a restore.
class SnapshotError : public std::runtime_error {
public:
    explicit SnapshotError(const std::string& what) : std::runtime_error("snapshot: " + what) {}
};
