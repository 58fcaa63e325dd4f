#pragma once

#include "data/RecordPool.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace gateproto {
class Entry;
}

// One player's entry into the room, carried by an inner frame. Records are
// reused through a class-wide first-in-first-out pool; a record from the pool
// keeps the values it last held, so every producer fills what it needs.
class EnterMessage : public PooledRecord<EnterMessage> {
public:
    std::uint32_t playerId = 0;
    std::int32_t teamId = -1;
    std::string nickname;
    std::uint32_t head = 0;
    std::uint32_t characterId = 0;
    std::uint32_t balloonId = 0;
    std::uint32_t flyId = 0;
    std::uint32_t dashId = 0;
    std::uint32_t seed = 0;
    std::int32_t divisionCsvId = 0;
    std::int32_t star = 0;

    // Copies the eleven fields; unsigned values go into the signed fields bit
    // for bit.
    void ConvertMessage(const gateproto::Entry& entry);
    // A new record (not from the pool) with every field but teamId, which
    // stays -1.
    Ptr Clone() const;
    std::string ToString() const;
};
