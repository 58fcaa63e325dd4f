/*
 * Tracks which characters touch the shelter and sets how they and the shelter's sprites are drawn.
 * Contacts raise and lower a count per character in m_record, and visibility changes only on a
 * character's first contact and after its last. The local character's entry or exit switches the
 * view for everyone recorded, while another character's entry affects that character alone. Sprite
 * alpha is stored at once, but painting it may wait for the BattleReachPassed message.
 */
#include "battle/elements/Shelter.h"

#include "battle/StateTrace.h"
#include "battle/elements/ContactRules.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "core/Messenger.h"
#include "data/DataCenter.h"
#include "data/IDriver.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

#include <algorithm>

namespace {
Player* LocalPlayer()
{
    PlayerManager* roster = PlayerManager::Instance();
    return roster != nullptr ? roster->localPlayer : nullptr;
}
} // namespace

void Shelter::OnAwake()
{
    SElement::OnAwake();
    if (!body)
        return;
    body->gameObject()->SetTag("Shelter");
    m_renderers = GetComponentsInChildren<Engine::SpriteRenderer>(true);
    auto* physics = body->PhysicsBody();
    physics->AddOnCollision([this](auto* self, auto* other, auto* contact) { return OnEnter(self, other, contact); });
    physics->AddOnSeparation([this](auto* self, auto* other) { OnExit(self, other); });
}

void Shelter::OnEnable()
{
    // The flag pairs each AddListener with one RemoveListener, so a repeated enable or disable
    // changes nothing.
    if (m_listening)
        return;
    Messenger::AddListener(MessengerType::BattleReachPassed, this, &Shelter::OnReachPassed);
    m_listening = true;
}

void Shelter::OnDisable()
{
    if (!m_listening)
        return;
    Messenger::RemoveListener(MessengerType::BattleReachPassed, this, &Shelter::OnReachPassed);
    m_listening = false;
}

bool Shelter::OnEnter(KestrowPhysics::Dynamics::Fixture*, KestrowPhysics::Dynamics::Fixture* other,
                      KestrowPhysics::Dynamics::Contacts::Contact*)
{
    Player* player = ContactRules::BodyFixturePlayer(other);
    // Further contacts of a character already inside only raise its count and must not set its
    // visibility again.
    if (player == nullptr || !PlayerEnterRecord(player))
        return true;
    if (player->isLocalPlayer) {
        player->SetVisible(Player::VisibleState::Translucence);
        // The local character is already in m_record here, so this call covers it together with
        // those who entered earlier.
        SetPlayerInShelterVisible(true);
        return true;
    }
    Player* local = LocalPlayer();
    // Another character is drawn translucent only if the local one is in this same shelter; with
    // no local character it is hidden.
    const bool seen = local != nullptr && local->curShelter == this;
    player->SetVisible(seen ? Player::VisibleState::Translucence : Player::VisibleState::Hide);
    return true;
}

void Shelter::OnExit(KestrowPhysics::Dynamics::Fixture*, KestrowPhysics::Dynamics::Fixture* other)
{
    Player* player = ContactRules::BodyFixturePlayer(other);
    if (player != nullptr && PlayerExitRecord(player))
        RemovePlayerFromRecord(player);
}

bool Shelter::PlayerEnterRecord(Player* player)
{
    for (auto& [inside, count] : m_record)
        if (inside.Get() == player) {
            ++count;
            return false;
        }
    m_record.emplace_back(Engine::Ref<Player>(player), 1);
    player->curShelter = this;
    return true;
}

// Two contacts of one character bring its count to 2; the first separation leaves 1 and returns
// false, the second leaves 0 and returns true. The entry itself stays until RemovePlayerFromRecord
// erases it.
bool Shelter::PlayerExitRecord(Player* player)
{
    for (auto& [inside, count] : m_record)
        if (inside.Get() == player)
            return --count == 0;
    return true;
}

void Shelter::RemovePlayerFromRecord(Player* player)
{
    if (player == nullptr)
        return;
    player->SetVisible(Player::VisibleState::Normal);
    // The entry must go before SetPlayerInShelterVisible(false) below, which hides everyone still
    // recorded and would hide the leaving local character too.
    std::erase_if(m_record, [player](const auto& entry) { return entry.first.Get() == player; });
    player->curShelter = nullptr;
    if (player->isLocalPlayer)
        SetPlayerInShelterVisible(false);
}

void Shelter::SetPlayerInShelterVisible(bool isVisible)
{
    // The pointers are gathered first, so the calls to SetVisible do not run while m_record is
    // being iterated; characters whose object is gone are left out.
    std::vector<Player*> inside;
    for (const auto& entry : m_record)
        if (Player* player = entry.first.Get())
            inside.push_back(player);
    for (Player* player : inside)
        player->SetVisible(isVisible ? Player::VisibleState::Translucence : Player::VisibleState::Hide);
    alpha = isVisible ? 0.5f : 1.0f;
    // While the driver reports IsInPassed the sprites keep their old look; OnReachPassed later
    // paints them with the last alpha stored.
    const auto& driver = DataCenter::lockstepDriver;
    if (!(driver && driver->IsInPassed()))
        SetAlpha(alpha);
}

void Shelter::SetAlpha(float a)
{
    for (Engine::SpriteRenderer* renderer : m_renderers) {
        Engine::Color color = renderer->GetColor();
        color.a = a;
        renderer->SetColor(color);
    }
}

void Shelter::OnReachPassed() { SetAlpha(alpha); }

int Shelter::CountOf(const Player* player) const
{
    for (const auto& [inside, count] : m_record)
        if (inside.Get() == player)
            return count;
    return 0;
}

void Shelter::AddToTrace(StateTrace& trace) const
{
    SElement::AddToTrace(trace);
    for (std::size_t i = 0; i < m_record.size(); ++i) {
        const Player* player = m_record[i].first.Get();
        StateTrace::Scope entry(trace, StateTrace::Indexed("inside", i));
        trace.Field("player", player != nullptr ? player->id : 0u);
        trace.Field("count", m_record[i].second);
    }
}
