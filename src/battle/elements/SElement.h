#pragma once

#include "battle/elements/Element.h"

// An element placed in the map scene. The element registry sets it up when
// the registry wakes, in the order of its list.
//
// The least form: it finds its body, takes its id and lets the element set
// itself up; the placed elements' records and contact rules come with them.
class SElement : public Element {
public:
    // Whether the element has a body; set on the scene object.
    bool hasCollision = true;

    RecordType GetRecordType() const override { return RecordType::Static; }
    // OnAwake, then, with a body, its physics body is built.
    void init();

protected:
    // The element's own set-up; each kind extends it. The base finds the
    // body and registers with the element registry (a new id).
    virtual void OnAwake();
    // Older hook, run at the end of the base OnAwake; kinds move to OnAwake.
    virtual void OnInit() {}
};
