/*
 * Gives each object an id from one shared slot table. Construction takes the most recently freed
 * slot or appends a new one, and Release moves the slot's generation on before the index can be
 * reused, so an id taken earlier stops matching.
 */
#include "engine/Object.h"

#include <vector>

namespace Engine {
namespace {

struct Slot {
    std::uint32_t generation = 1;
    bool used = false;
};

struct ObjectTable {
    std::vector<Slot> slots{Slot{}}; // slot 0 is never used
    std::vector<std::uint32_t> free;
    std::size_t live = 0;
};

ObjectTable& Table()
{
    static ObjectTable table;
    return table;
}

} // namespace

Object::Object()
{
    ObjectTable& t = Table();
    std::uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    }
    t.slots[index].used = true;
    ++t.live;
    id_ = ObjectId{index, t.slots[index].generation};
}

Object::~Object() { Release(); }

void Object::Release()
{
    if (id_.generation == 0)
        return;
    ObjectTable& t = Table();
    Slot& slot = t.slots[id_.index];
    slot.used = false;
    // Past 4294967295 the count wraps to 0, which means no object, so it restarts at 1.
    if (++slot.generation == 0)
        slot.generation = 1;
    t.free.push_back(id_.index);
    --t.live;
    // Makes a later Release, such as the destructor's, return early instead of freeing the slot
    // twice.
    id_.generation = 0;
}

bool Object::IsAlive() const { return id_.generation != 0; }

bool Object::IsAlive(ObjectId id)
{
    if (id.generation == 0)
        return false;
    const ObjectTable& t = Table();
    return id.index < t.slots.size() && t.slots[id.index].used && t.slots[id.index].generation == id.generation;
}

std::size_t Object::LiveCount() { return Table().live; }

} // namespace Engine
