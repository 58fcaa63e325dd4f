#pragma once

#include "battle/tutorial/GuiderBehaviour.h"

#include <string>

// Hides an object of the user interface, named below the window root.
class GuiderHideUI : public GuiderBehaviour {
public:
    explicit GuiderHideUI(std::string name) : target(std::move(name)) {}
    std::string target;
    void Execute() override;
};
