/*
 * Ties a row to its pool: Init joins it, Recycle returns it, and destruction withdraws it from the
 * pool's lists.
 */
#include "ui/GUI_LogicObject.h"

#include "ui/GUI_LogicObjectPool.h"

GUI_LogicObject::~GUI_LogicObject()
{
    if (_Controller != nullptr)
        _Controller->Forget(this);
}

void GUI_LogicObject::Init(GUI_LogicObjectPool* pool)
{
    _Controller = pool;
    _CachedTransform = transform();
    _CachedGameObject = gameObject();
    OnInit();
}

void GUI_LogicObject::Recycle()
{
    // OnRecycle comes first, while the row still has its parent.
    OnRecycle();
    if (_Controller != nullptr)
        _Controller->RecycleOneLogicComponent(this);
    transform()->SetParent(nullptr, true);
}

int GUI_LogicObject::GetSelfIndexInUsingList() const
{
    return _Controller != nullptr ? _Controller->GetLogicObjectUsingIndex(this) : -1;
}
