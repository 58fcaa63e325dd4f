#pragma once

// Makes the element core's scene components (crowns, crown areas, the
// crown death effect) known to scene and template files.
void RegisterElementComponents();
