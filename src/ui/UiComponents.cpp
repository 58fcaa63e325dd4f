#include "ui/UiComponents.h"

#include "engine/ClassRegistry.h"

void RegisterUiComponents() {}
