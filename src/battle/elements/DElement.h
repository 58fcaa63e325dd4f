#pragma once

#include "battle/elements/Element.h"

// An element made during the battle (crowns): it registers itself when it
// initialises and unregisters when destroyed.
class DElement : public Element {
public:
    RecordType GetRecordType() const override { return RecordType::Dynamic; }
    // Finds its body and registers; isGenerateId false keeps the id already set.
    virtual void Initialize(bool isGenerateId);
};
