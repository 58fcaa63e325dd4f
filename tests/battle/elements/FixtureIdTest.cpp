#include "ElementSceneSupport.h"

#include "physics/Dynamics/Contacts/Contact.h"
#include "physics/Dynamics/World.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace elementtest {
namespace {

// The fixture offset a character's body takes from its role id when the
// battle manager makes it, above every crown's.
int PlayerOffset(std::uint32_t id) { return Player::FixtureIdOffset(id); }

// One contact by what its fixtures belong to, with its pair key.
using Seen = std::tuple<int, std::string, std::string>;

std::string Owner(const Fixture* fixture)
{
    if (const Player* player = fixture->UserData.As<Player>())
        return "player" + std::to_string(player->id) + "." + fixture->UserTag;
    if (const Crown* crown = fixture->UserData.As<Crown>())
        return "crown" + std::to_string(crown->id());
    return fixture->Body()->UserTag;
}

std::vector<Seen> Contacts()
{
    std::vector<Seen> seen;
    for (const auto* contact : KRWorldComponent::PhysicsWorld().ContactManager().ContactList)
        seen.emplace_back(contact->GetHashCode(), Owner(contact->FixtureA), Owner(contact->FixtureB));
    return seen;
}

class FixtureIds : public ElementScene {
protected:
    // Two players and two crowns on one ground, every pair touching; the
    // bodies are built players first or crowns first (as a restore does).
    std::vector<Seen> Build(bool playersFirst)
    {
        MakeScene();
        MakeBox("Floor", "Ground", {0, -40, 0}, {400, 40}, 1);
        MakeRegistry();
        auto players = [this] {
            MakePlayer(1001, {-5, 0, 0}, 20, 60, PlayerOffset(1001));
            MakePlayer(77, {5, 0, 0}, 20, 60, PlayerOffset(77));
        };
        auto crowns = [] {
            for (std::uint64_t id : {7u, 8u}) {
                Crown* crown = Crown::CreateForRestore(id);
                CrownMmt record;
                record.id = id;
                record.isVaild = true;
                record.protectedRemaining = DFloat(5); // neither taken nor drawn
                record.position = DVector2(DFloat(static_cast<int>(id) - 8), DFloat(0));
                crown->Restore(record);
            }
        };
        if (playersFirst) {
            players();
            crowns();
        } else {
            crowns();
            players();
        }
        KRWorldComponent::Instance()->UpdatePhysics(KRWorldComponent::FixedDelta);
        std::vector<Seen> seen = Contacts();
        std::sort(seen.begin(), seen.end());
        return seen;
    }
};

// Every contact of template instances has a pair key of its own, and the
// same key for the same fixtures whatever order the bodies were built in.
TEST_F(FixtureIds, TemplateInstancesHaveDistinctStablePairKeys)
{
    const std::vector<Seen> first = Build(true);
    std::set<int> keys;
    for (const Seen& s : first)
        keys.insert(std::get<0>(s));
    EXPECT_EQ(keys.size(), first.size());
    // Among them each crown with each player's two fixtures.
    for (const char* crown : {"crown7", "crown8"})
        for (const char* fixture : {"player77.Player", "player77.PickArea", "player1001.Player", "player1001.PickArea"})
            EXPECT_TRUE(std::any_of(first.begin(), first.end(),
                                    [&](const Seen& s) {
                                        return (std::get<1>(s) == crown && std::get<2>(s) == fixture) ||
                                               (std::get<1>(s) == fixture && std::get<2>(s) == crown);
                                    }))
                << crown << " with " << fixture;

    Engine::FrameLoop::Reset(&clock);
    const std::vector<Seen> second = Build(false);
    EXPECT_EQ(second, first);
}

// A crown's fixtures take their IDs from its element id.
TEST_F(FixtureIds, CrownFixtureIdsFollowTheElementId)
{
    MakeScene();
    MakeRegistry();
    Crown* crown = Crown::CreateByPlayer(DVector2::Zero(), DVector2::Zero());
    ASSERT_EQ(crown->id(), 1u);
    const Fixture* fixture = BodyOf(crown)->FixtureList.front();
    EXPECT_EQ(fixture->ID, Crown::FixtureIdBase + 1);
}

} // namespace
} // namespace elementtest
