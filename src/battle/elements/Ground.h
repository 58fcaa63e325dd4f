#pragma once

#include "battle/elements/SElement.h"
#include "data/config/CSV_c_elem_ground.h"

// A ground the characters stand on, of a ground type of the table
// c_elem_ground (its friction, braking, acceleration and speed factors).
class Ground : public SElement {
public:
    int groundId = 1;
    CSV_c_elem_ground::RowPtr csv;

    void AddToTrace(StateTrace& trace) const override;

protected:
    // Registers, tags its body's object "Ground", becomes its body's user
    // object and takes the row of groundId (row 1 when the table has none
    // of that id).
    void OnAwake() override;
};
