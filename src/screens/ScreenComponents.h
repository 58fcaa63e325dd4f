#pragma once

// Registers the window classes of the lobby and battle screens under their
// class names, so that window templates can name them.
void RegisterScreenComponents();
