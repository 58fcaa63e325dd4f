// A scripted battle-like scene: dozens of moving boxes, circles and turning
// polygons in a walled arena, stepped thousands of times. Contact handlers
// bounce the bodies (reading the world manifold), one kind of begin handler
// refuses its contact, bodies are disabled and enabled, change type, are
// destroyed and replaced. Every step folds the raw positions, angles and
// velocities and every contact event into one hash; the final value is a
// constant recorded here, so every build type (optimised, -O0, sanitizers)
// must arrive at the same bits.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "PhysicsTestUtil.h"
#include "core/Errors.h"
#include "physics/Dynamics/Contacts/Contact.h"

namespace PhysicsTest {
namespace {

using Contacts::Contact;

class Lcg {
public:
    explicit Lcg(std::uint64_t seed) : state_(seed) {}
    std::uint32_t Next()
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(state_ >> 33);
    }
    // A raw value in [lo, hi).
    DFloat RawIn(std::int64_t lo, std::int64_t hi)
    {
        return Raw(lo + static_cast<std::int64_t>(Next() % static_cast<std::uint32_t>(hi - lo)));
    }

private:
    std::uint64_t state_;
};

enum EventKind : std::uint64_t { kBegin = 1, kStay = 2, kEnd = 3, kFinished = 4, kError = 5 };

class Scenario {
public:
    Scenario() : world_(DVector2(0, 0)), random_(7) {}

    void Build()
    {
        // Walls of a 40 x 30 arena.
        MakeBody(world_, Box(DFloat(21), DFloat(1)), 1, V(0, -16), BodyType::Static);
        MakeBody(world_, Box(DFloat(21), DFloat(1)), 2, V(0, 16), BodyType::Static);
        MakeBody(world_, Box(DFloat(1), DFloat(16)), 3, V(-21, 0), BodyType::Static);
        MakeBody(world_, Box(DFloat(1), DFloat(16)), 4, V(21, 0), BodyType::Static);
        // A static obstacle in the middle.
        MakeBody(world_, Circle(DFloat(2)), 5, V(0, 0), BodyType::Static);

        for (int i = 0; i < 40; ++i)
            SpawnMover(i);
    }

    void SpawnMover(int i)
    {
        DVector2 position(random_.RawIn(-18 * 65536, 18 * 65536), random_.RawIn(-13 * 65536, 13 * 65536));
        Body* body = world_.CreateBody();
        // Fixture IDs repeat (as instances of one template do), so equal
        // pair keys occur all the time.
        int id = 10 + i % 4;
        switch (i % 4) {
        case 0: body->CreateFixture(Box(Raw(32768 + (i % 3) * 16384), Raw(32768)), id, 0); break;
        case 1: body->CreateFixture(Circle(Raw(26000 + (i % 5) * 6000)), id, 0); break;
        case 2: {
            Common::Vertices triangle(3);
            triangle.push_back(V(-0.6, -0.5));
            triangle.push_back(V(0.7, -0.4));
            triangle.push_back(V(0.0, 0.8));
            body->CreateFixture(PolygonShape(triangle, DFloat(0)), id, 0);
            break;
        }
        default:
            // Two fixtures: a body circle and a sensor above it.
            body->CreateFixture(Circle(Raw(30000)), id, 0);
            body->CreateFixture(Circle(Raw(20000), V(0, 0.8)), id + 10, 0)->SetIsSensor(true);
            break;
        }
        body->SetBodyType(BodyType::Dynamic);
        body->SetPosition(position);
        body->SetRotation(random_.RawIn(-200000, 200000));
        body->SetLinearVelocity(DVector2(random_.RawIn(-8 * 65536, 8 * 65536), random_.RawIn(-8 * 65536, 8 * 65536)));
        if (i % 3 == 0)
            body->SetAngularVelocity(random_.RawIn(-3 * 65536, 3 * 65536));
        if (i % 7 == 0)
            body->SetLinearVelocity(DVector2()); // some start at rest and may fall asleep
        Subscribe(body, i);
        movers_.push_back(body);
    }

    void Subscribe(Body* body, int i)
    {
        body->AddOnCollision([this, i](Fixture* self, Fixture* other, Contact* contact) {
            Record(kBegin, self, other);
            Bounce(self, contact);
            // One kind refuses contacts with the obstacle: its begin handler
            // runs again in every step of the touch.
            return !(i % 4 == 2 && other->ID == 5);
        });
        body->AddOnStay([this](Fixture* self, Fixture* other, Contact* contact) {
            Record(kStay, self, other);
            hash_.Add(contact->GetPenetration());
        });
        body->AddOnSeparation([this](Fixture* self, Fixture* other) { Record(kEnd, self, other); });
    }

    void Record(EventKind kind, Fixture* self, Fixture* other)
    {
        hash_.Add(kind);
        hash_.Add(static_cast<std::uint64_t>(self->ID));
        hash_.Add(static_cast<std::uint64_t>(self->Body()->BodyId));
        hash_.Add(static_cast<std::uint64_t>(other->ID));
        hash_.Add(static_cast<std::uint64_t>(other->Body()->BodyId));
        ++events_;
    }

    // Reflects the handler's own body off the contact normal when it moves
    // into the other body.
    void Bounce(Fixture* self, Contact* contact)
    {
        if (self->IsSensor() || contact->FixtureA->IsSensor() || contact->FixtureB->IsSensor())
            return;
        DVector2 normal;
        Common::FixedArray2<DVector2> points;
        contact->GetWorldManifold(normal, points);
        hash_.Add(normal);
        hash_.Add(points[0]);
        Body* body = self->Body();
        DVector2 v = body->LinearVelocity();
        DFloat along = DVector2::Dot(v, normal);
        bool isA = contact->FixtureA == self;
        if ((isA && along > DFloat(0)) || (!isA && along < DFloat(0)))
            body->SetLinearVelocity(v - normal * (DFloat(2) * along));
    }

    void Script(int step)
    {
        // Disable and enable a body now and then.
        if (step % 97 == 13)
            movers_[step % movers_.size()]->SetEnabled(false);
        if (step % 97 == 40)
            movers_[(step - 27) % movers_.size()]->SetEnabled(true);
        // Turn a mover static and back.
        if (step % 211 == 50)
            movers_[3]->SetBodyType(BodyType::Static);
        if (step % 211 == 120) {
            movers_[3]->SetBodyType(BodyType::Dynamic);
            movers_[3]->SetLinearVelocity(V(3, -2));
        }
        // Replace a mover: destroy it and spawn a new one.
        if (step % 150 == 75) {
            std::size_t index = static_cast<std::size_t>(step / 150) % movers_.size();
            movers_[index]->Dispose();
            movers_.erase(movers_.begin() + static_cast<std::ptrdiff_t>(index));
            SpawnMover(static_cast<int>(step % 40));
        }
        // Wake the sleepers.
        if (step % 400 == 399) {
            for (Body* body : movers_) {
                if (!body->Awake() && body->BodyType() == BodyType::Dynamic)
                    body->SetLinearVelocity(V(1.5, 2.5));
            }
        }
    }

    std::uint64_t Run(int steps)
    {
        world_.OnCollisionFinished.Add([this] { hash_.Add(kFinished); });
        Build();
        for (int step = 0; step < steps; ++step) {
            Script(step);
            try {
                world_.Step(kStep);
            } catch (const ArithmeticError&) {
                // The battle's step guard swallows it the same way.
                hash_.Add(kError);
                ++errors_;
            }
            for (Body* body : world_.BodyList()) {
                hash_.Add(static_cast<std::uint64_t>(body->BodyId));
                hash_.Add(body->Position());
                hash_.Add(body->Rotation());
                hash_.Add(body->LinearVelocity());
                hash_.Add(body->AngularVelocity());
                hash_.Add(static_cast<std::uint64_t>(body->Awake()));
            }
            hash_.Add(static_cast<std::uint64_t>(world_.ContactManager().ContactList.size()));
            CheckBookkeeping();
        }
        for (Body* body : world_.BodyList()) {
            DVector2 p = body->Position();
            if (DFloat::Abs(p.x) > DFloat(21) || DFloat::Abs(p.y) > DFloat(16))
                ++escaped_;
        }
        return hash_.Value();
    }

    // The world's caches of its contacts agree with the contacts: each
    // body's count of touching contacts with its list, the set of contact
    // pairs with the table.
    void CheckBookkeeping()
    {
        for (const Body* body : world_.BodyList()) {
            int touching = 0;
            for (const Contacts::ContactEdge* edge = body->ContactList; edge != nullptr; edge = edge->Next)
                touching += edge->Contact->IsTouching() ? 1 : 0;
            if (touching != body->TouchingContactCount)
                ++bookkeepingErrors_;
        }
        const ContactManager& contacts = world_.ContactManager();
        if (contacts.ContactPairs().size() != contacts.ContactList.size())
            ++bookkeepingErrors_;
    }

    int escaped_ = 0;
    int bookkeepingErrors_ = 0;

    int events_ = 0;
    int errors_ = 0;

private:
    World world_;
    Lcg random_;
    StateHash hash_;
    std::vector<Body*> movers_;
};

// Recorded from the default build; the -O0 and sanitizer builds must match.
constexpr std::uint64_t kExpectedHash = 0x28186d35d5aa9dc7ULL;

TEST(PhysicsDeterminism, ScriptedSceneHashIsTheSameInEveryBuild)
{
    Scenario scenario;
    std::uint64_t hash = scenario.Run(3000);
    std::printf("physics scenario hash: 0x%016llx (%d events, %d errors)\n", static_cast<unsigned long long>(hash),
                scenario.events_, scenario.errors_);
    EXPECT_GT(scenario.events_, 1000);
    // The handlers keep every body inside the arena.
    EXPECT_EQ(scenario.escaped_, 0);
    EXPECT_EQ(scenario.bookkeepingErrors_, 0);
    EXPECT_EQ(hash, kExpectedHash);
}

} // namespace
} // namespace PhysicsTest
