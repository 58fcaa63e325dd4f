#include "battle/elements/DElement.h"

void DElement::Initialize(bool) {}
