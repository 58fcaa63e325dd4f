#pragma once

// Registers the bot layer with the rest of the game: the bot spawner's scene
// component, the bot brain's factory (every bot made from then on gets a
// brain) and the bot layer's snapshot records. Call once at start-up.
void RegisterAIComponents();
