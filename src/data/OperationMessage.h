#pragma once

#include "data/RecordPool.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace gateproto {
class Input;
}

// One input of one player inside an inner frame: the player's role id and the
// input code (a direction button as button x 2 + state, 100 revive, 201 to 205
// quick chat). Records are reused through a class-wide first-in-first-out
// pool; a record from the pool keeps its old values until it is filled.
class OperationMessage : public PooledRecord<OperationMessage> {
public:
    std::uint64_t playerId = 0;
    std::uint32_t operation = 0;

    // playerId = roleid (zero-extended), operation = input.
    void ConvertMessage(const gateproto::Input& input);
    Ptr Clone() const;
    std::string ToString() const;
};
