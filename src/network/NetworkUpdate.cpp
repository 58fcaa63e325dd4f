#include "network/NetworkUpdate.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "network/NetworkManager.h"

namespace Network {

NetworkUpdate* NetworkUpdate::CreateInstance()
{
    Engine::GameObject* object = Engine::GameObject::Create("NetworkUpdate");
    Engine::DontDestroyOnLoad(object);
    return object->AddComponent<NetworkUpdate>();
}

void NetworkUpdate::Awake() { quitToken_ = Engine::Application::Quitting().Add(&NetworkUpdate::OnApplicationQuit); }

void NetworkUpdate::Update() { NetworkManager::OnUpdate(); }

void NetworkUpdate::OnDestroy() { Engine::Application::Quitting().Remove(quitToken_); }

void NetworkUpdate::OnApplicationQuit()
{
    NetworkManager::ClearData();
    NetworkManager::ThreadAbort();
}

} // namespace Network
