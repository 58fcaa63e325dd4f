#pragma once

// Registers the physics scene components with the engine's class registry
// (so that scene and template files can name them and their fields) and the
// engine's layer-collision table with the contact filter. Call once at
// start-up, and again after the registry has been cleared.
void RegisterPhysicsComponents();
