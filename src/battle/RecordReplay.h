#pragma once

#include "data/BucketMessage.h"

#include <cstdint>
#include <deque>
#include <string>

// A recorded battle: its frames, room and map.
struct RecordReplay {
    std::uint64_t roleId = 0;
    std::deque<BucketMessage::Ptr> recordList;
    std::int32_t roomId = 0;
    std::string mapName;
};
