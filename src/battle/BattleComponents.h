#pragma once

// Registers the battle's scene components with the engine's class registry,
// so scene and template files can name them. Call once at start-up.
void RegisterBattleComponents();
