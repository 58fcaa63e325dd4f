#pragma once

#include "battle/elements/Element.h"

// An element placed in the map scene. The element registry sets it up when
// the registry wakes, in the order of its list.
class SElement : public Element {
public:
    // Whether the element has a body; set on the scene object. Without one
    // no body component is looked up or built.
    bool hasCollision = true;

    RecordType GetRecordType() const override { return RecordType::Static; }
    // OnAwake, then, with a body, its physics body is built (once).
    void init();

protected:
    // The element's own set-up; each kind extends it and calls this first.
    // With hasCollision it finds the body component (none: the fault is
    // logged and the element stays unregistered, id 0); then it registers
    // with the element registry and takes the new id.
    virtual void OnAwake();
    // Older hook, run at the end of a registering OnAwake; kinds move to
    // OnAwake.
    virtual void OnInit() {}
    // Whether OnAwake registered the element.
    bool IsRegistered() const { return m_id != 0; }
};
