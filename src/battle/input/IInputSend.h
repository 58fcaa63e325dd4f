#pragma once

// Where a player's button changes go.
class IInputSend {
public:
    virtual ~IInputSend() = default;
    virtual void InputSend(int code) = 0;
};
