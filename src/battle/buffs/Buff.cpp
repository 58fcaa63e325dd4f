#include "battle/buffs/Buff.h"

#include "battle/buffs/BridgeData.h"
#include "battle/buffs/BuffManager.h"

bool Buff::Collection::Add(Buff* buff)
{
    if (buff->m_isValid)
        return false;
    m_buffs.push_back(buff);
    buff->m_isValid = true;
    return true;
}

void Buff::Collection::Remove(Buff* buff)
{
    buff->m_isValid = false;
    std::erase(m_buffs, buff);
}

void Buff::Collection::Clear() { m_buffs.clear(); }

bool Buff::Collection::Contains(int) const { return false; }

bool Buff::Collection::Contains(int, int) const { return false; }

void Buff::Collection::Find(int, std::vector<Buff*>& ret) const { ret.clear(); }

void Buff::Collection::Find(int, int, std::vector<Buff*>& ret) const { ret.clear(); }

void Buff::Collection::Find(const void*, std::vector<Buff*>& ret) const { ret.clear(); }

Buff::Buff(BuffManager* manager, int id, int subid, int subPriority, const void* creater)
    : m_manager(manager), m_id(id), m_subid(subid), m_subPriority(subPriority), m_creater(creater)
{
}

BridgeData& Buff::bridgeData() const { return m_manager->bridgeData(); }

Player* Buff::owner() const { return m_manager->bridgeData().owner; }

int Buff::ComparePriority(const Buff* a, const Buff* b) { return b->m_subPriority - a->m_subPriority; }

void Buff::AddEffect() {}

void Buff::RemoveEffect() {}

void Buff::EffectsCalculateHelper(bool) {}

void Buff::AddToTrace(StateTrace&) const {}
