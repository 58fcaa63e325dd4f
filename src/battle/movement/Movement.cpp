#include "battle/movement/Movement.h"

Movement::Movement() = default;

Movement::~Movement() = default;

void Movement::InitConfig() {}

void Movement::Initialize(Player* player) { PlayerComponentBase::Initialize(player); }

void Movement::Tick() {}

DVector2 Movement::velocity() const { return {}; }

void Movement::SetVelocity(const DVector2&) {}

void Movement::AddVelocity(const DVector2&) {}

DVector2 Movement::position() const { return {}; }

void Movement::SetPosition(const DVector2&) {}

void Movement::SetCollisiontime(DFloat value) { m_collisiontime = DFloat::Clamp(value, DFloat(0), DFloat(2)); }

KestrowPhysics::Dynamics::Body* Movement::m_rigidbody() { return nullptr; }

void Movement::RandomPosition() {}

void Movement::GoFaraway() {}

std::unique_ptr<IMemento> Movement::Record() { return nullptr; }

void Movement::Restore(const IMemento&) {}

void Movement::AddToTrace(StateTrace&) const {}
