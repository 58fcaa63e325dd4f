#include "Server.h"
#include "top/Top.h"
#include "engine/Base.h"
