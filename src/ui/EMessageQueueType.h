#pragma once

// What becomes of a message whose window already shows one.
enum class EMessageQueueType : int {
    MESSAGE_QUEUE_TYPE_QUEUE = 1, // waits at the end of its type's queue
    MESSAGE_QUEUE_TYPE_DROP = 2,  // is discarded
    MESSAGE_QUEUE_TYPE_SEIZE = 3, // replaces the shown message at once
    NONE = 4,                     // is discarded, like every value but 1 and 3
};
