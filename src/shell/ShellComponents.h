#pragma once

// Registers the shell's scene components under their class names, so that
// scene and template files can name them.
void RegisterShellComponents();
