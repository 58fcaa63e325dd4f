#pragma once

// Registers the character template's own components (PlayerPredefine,
// DigitSprites) with
// the engine's class registry. Called by RegisterBattleComponents.
void RegisterPlayerComponents();
