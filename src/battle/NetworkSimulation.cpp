#include "battle/NetworkSimulation.h"

#include "data/DataCenter.h"
#include "data/config/DefaultConfig.h"

#include "engine/GameObject.h"

NetworkSimulation* NetworkSimulation::Instance()
{
    if (!_instance) {
        auto* object = Engine::GameObject::Create("NetworkSimulation");
        Engine::DontDestroyOnLoad(object);
        _instance = object->AddComponent<NetworkSimulation>();
    }
    return _instance;
}

void NetworkSimulation::OnDestroy()
{
    if (_instance == this)
        _instance = nullptr;
}

void NetworkSimulation::Setup()
{
    frameCount = 1;
    smallIndex = 0;
    countPerPacket = DefaultConfig::GetInt("FramesNum");
    smallInterval = static_cast<float>(DefaultConfig::GetInt("FramesInterval")) / 1000.0f;
    playerInputs.clear();
    playerEntries.clear();
    playerInnerFrames.clear();
    started = true;
}

void NetworkSimulation::SetEntry(std::uint32_t seed)
{
    const PlayerMetaData& meta = DataCenter::MetaData();
    gateproto::Entry entry;
    entry.set_roleid(meta.RoleId);
    entry.set_random(seed);
    entry.set_name(meta.NikeName);
    entry.set_character(meta.GetExterior(PbCommon::E_Character));
    entry.set_balloon(meta.GetExterior(PbCommon::E_Balloon));
    entry.set_fly(meta.GetExterior(PbCommon::E_Fly));
    entry.set_dash(meta.GetExterior(PbCommon::E_Dash));
    entry.set_division(static_cast<std::uint32_t>(DataCenter::divisionData().csvId));
    entry.set_icon(meta.HeadIconId);
    entry.set_star(static_cast<std::uint32_t>(DataCenter::totalStar));
    entry.set_color(0);
    playerEntries.push_back(std::move(entry));
}
