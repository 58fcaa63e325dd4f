#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"

// Base of the rows of an ExtrScrollView: a screen derives its row class
// and fills the row in Reset.
class ExtrScrollItem : public Engine::Behaviour {
public:
    Engine::RectTransform* rect()
    {
        if (!_rect)
            _rect = GetComponent<Engine::RectTransform>();
        return _rect.Get();
    }
    int id() const { return _id; }

    virtual void SetManager(Engine::Object* manager) { (void)manager; }
    // Binds the row to a row id.
    virtual void Reset(int vId) { _id = vId; }

private:
    Engine::Ref<Engine::RectTransform> _rect;
    int _id = 0;
};
