#pragma once

#include "ai/bt/BTActionLeaf.h"
#include "battle/input/InputType.h"

#include <vector>

// A move of the bot: entering presses its buttons in order on the bot's own
// input (nothing while a snapshot restore is pending, the restored input
// holds the buttons then), exiting releases them in the same order, always.
// It runs until the tree leaves it.
class AIMoveAction : public BT::BTActionLeaf {
public:
    explicit AIMoveAction(std::vector<InputType> buttons_) : buttons(std::move(buttons_)) {}

    const std::vector<InputType> buttons;

protected:
    void OnEnter(BT::BTWorkingData& wData) override;
    std::int32_t OnExecute(BT::BTWorkingData& wData) override;
    void OnExit(BT::BTWorkingData& wData) override;

private:
    void Command(BT::BTWorkingData& wData, ButtonState state) const;
};

class Action_RightUp : public AIMoveAction {
public:
    Action_RightUp() : AIMoveAction({InputType::Right, InputType::Up}) {}
};

class Action_LeftUp : public AIMoveAction {
public:
    Action_LeftUp() : AIMoveAction({InputType::Left, InputType::Up}) {}
};

class Action_RightDown : public AIMoveAction {
public:
    Action_RightDown() : AIMoveAction({InputType::Right, InputType::Down}) {}
};

class Action_LeftDown : public AIMoveAction {
public:
    Action_LeftDown() : AIMoveAction({InputType::Left, InputType::Down}) {}
};

class Action_Right : public AIMoveAction {
public:
    Action_Right() : AIMoveAction({InputType::Right}) {}
};

class Action_Left : public AIMoveAction {
public:
    Action_Left() : AIMoveAction({InputType::Left}) {}
};

class Action_Idle : public AIMoveAction {
public:
    Action_Idle() : AIMoveAction({}) {}
};
