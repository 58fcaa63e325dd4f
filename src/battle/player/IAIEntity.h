#pragma once

#include "battle/player/PlayerComponentBase.h"
#include "battle/snapshot/IRecordable.h"

#include <functional>
#include <memory>

// A bot's brain, a part that only bots have. The bot layer installs the
// factory; without one a bot has no brain.
class IAIEntity : public PlayerComponentBase, public IRecordable {
public:
    virtual void Tick() = 0;

    using Factory = std::function<std::unique_ptr<IAIEntity>()>;
    static inline Factory factory;
};
