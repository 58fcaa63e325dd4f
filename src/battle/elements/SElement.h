#pragma once

#include "battle/elements/Element.h"

// An element placed in the map scene. The element registry sets it up when
// the registry wakes, in the order of its list.
//
// The least form: it finds its body, takes its id and lets the element set
// itself up; the placed elements' records and contact rules come with them.
class SElement : public Element {
public:
    RecordType GetRecordType() const override { return RecordType::Static; }
    // Finds the body on the object or its children and registers with the
    // element registry (a new id); then OnInit.
    void init();

protected:
    virtual void OnInit() {}
};
