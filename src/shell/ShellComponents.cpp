#include "shell/ShellComponents.h"

#include "engine/ClassRegistry.h"

void RegisterShellComponents() {}
