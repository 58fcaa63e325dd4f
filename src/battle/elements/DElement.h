#pragma once

#include "battle/elements/Element.h"

// An element made during the battle (crowns): it registers itself when it
// initialises and unregisters when its object is destroyed.
class DElement : public Element {
public:
    RecordType GetRecordType() const override { return RecordType::Dynamic; }
    // Finds its body component and registers with the element registry;
    // isGenerateId false keeps the id already set. Without a body component
    // it logs the fault and stays unregistered (body stays none).
    virtual void Initialize(bool isGenerateId);

protected:
    void Awake() override {}
    // Leaves the registry, when the registry is still there.
    void OnDestroy() override;
};
