#pragma once

#include "engine/Toggle.h"

class ExtrToggleGroup;

// A toggle that, inside an ExtrToggleGroup, reports each real change of its
// value to the group.
class ExtrToggle : public Engine::Toggle {
public:
    ~ExtrToggle() override;

    int id = 0;
    bool m_preIsOn = false;

    // Joins the group, switches off, remembers the resulting value and
    // listens to its own changes.
    void InitGroupCallback(Engine::ToggleGroup* group);
    void RemoveGroupCallback();
    void GroupCallback(bool isOn);

private:
    std::uint64_t token_ = 0;
};
