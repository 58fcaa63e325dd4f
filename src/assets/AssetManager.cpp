#include "assets/AssetManager.h"

std::shared_ptr<Engine::Asset> AssetManager::Load(const std::string& path) { return Engine::Resources::Load(path); }
