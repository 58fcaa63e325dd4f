#pragma once

#include "battle/tutorial/GuiderBehaviour.h"

#include <string>

// Shows an object of the user interface, named below the window root.
class GuiderShowUI : public GuiderBehaviour {
public:
    explicit GuiderShowUI(std::string name) : target(std::move(name)) {}
    std::string target;
    void Execute() override;
};
