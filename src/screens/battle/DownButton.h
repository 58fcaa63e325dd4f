#pragma once

#include "engine/Image.h"
#include "engine/Ref.h"
#include "screens/battle/InputButton.h"

// The down (dive) button: an input button that also shows the local
// player's dash energy in its fill image.
class DownButton : public InputButton {
public:
    // Set on the template.
    Engine::Ref<Engine::Image> progress;

protected:
    // Every rendered frame: the fill follows the local player's dash energy
    // (0 to 1) while the roster has a local player.
    void Update() override;
};
