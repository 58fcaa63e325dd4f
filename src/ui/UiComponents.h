#pragma once

// Registers the window framework's components under their class names, so
// that window templates and scene files can name them.
void RegisterUiComponents();
