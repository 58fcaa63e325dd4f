#include "battle/buffs/BuffManager.h"

BuffManager::BuffManager(BridgeData* bData) : m_bridgeData(bData) {}

BuffManager::~BuffManager() = default;

std::vector<Buff*> BuffManager::GetBuffs(int, bool) { return {}; }

std::vector<Buff*> BuffManager::GetBuffs(int, int, bool) { return {}; }

std::vector<Buff*> BuffManager::GetBuffs(const void*, bool) { return {}; }

void BuffManager::RemoveBuffs(int) {}

void BuffManager::RemoveBuffs(int, int) {}

void BuffManager::RemoveBuffs(const void*) {}

void BuffManager::Clear() {}

std::unique_ptr<IMemento> BuffManager::Record() { return nullptr; }

void BuffManager::Restore(const IMemento&) {}

void BuffManager::AddToTrace(StateTrace&) const {}
