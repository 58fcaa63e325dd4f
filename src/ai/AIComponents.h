#pragma once

// Registers the bot layer's scene components with the engine's class
// registry (the bot spawner's object). Call once at start-up.
void RegisterAIComponents();
