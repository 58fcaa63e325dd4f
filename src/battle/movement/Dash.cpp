#include "battle/movement/Dash.h"

void Dash::Initialize(Player* player) { owner = player; }

void Dash::Tick() {}

bool Dash::CanDash() const { return false; }

float Dash::GetEnergyRate() const { return 0.0f; }

void Dash::AddToTrace(StateTrace&) const {}
