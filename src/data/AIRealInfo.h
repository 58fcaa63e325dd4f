#pragma once

#include "data/AIReal.h"

#include <google/protobuf/repeated_ptr_field.h>

#include <deque>
#include <optional>

namespace gateproto {
class AIInfo;
}

// The bot profiles of a battle, in the server's order.
class AIRealInfo {
public:
    std::deque<AIReal> dataQueue;

    void Clear() { dataQueue.clear(); }
    // Appends one profile per entry, in order.
    void SetData(const google::protobuf::RepeatedPtrField<gateproto::AIInfo>& list);
    // Takes profiles from the front until one whose id is not yet a player of
    // the roster and returns it; none when the queue runs out.
    std::optional<AIReal> GetOneData();
};
