#pragma once

#include "math/DVector2.h"

class Player;
namespace KestrowPhysics::Dynamics {
class Fixture;
namespace Contacts {
class Contact;
}
} // namespace KestrowPhysics::Dynamics

// What the placed elements' contact handlers share.
namespace ContactRules {

// The character whose body fixture (tag "Player") this is; none for its foot
// or pick area, for crowns and for every other fixture.
Player* BodyFixturePlayer(const KestrowPhysics::Dynamics::Fixture* fixture);

// The contact's world normal, normalised, as the physics world reports it
// (turned towards neither body).
DVector2 WorldNormal(const KestrowPhysics::Dynamics::Contacts::Contact& contact);

// The normal turned along the character's own motion across the contact:
// reversed when the velocity points against it (a dot product below 0).
DVector2 AlongMotion(DVector2 normal, DVector2 velocity);

} // namespace ContactRules
