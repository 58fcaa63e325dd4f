#pragma once

// Registers the battle map scene's own objects with the engine's class
// registry: the battle manager, the arena, the roster, the tick list, the
// element registry and its grounds, and the state trace. Called by
// RegisterBattleComponents.
void RegisterBattleSceneComponents();
