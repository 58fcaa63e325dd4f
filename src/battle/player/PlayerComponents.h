#pragma once

// Registers the character template's own components (PlayerPredefine) with
// the engine's class registry. Called by RegisterBattleComponents.
void RegisterPlayerComponents();
