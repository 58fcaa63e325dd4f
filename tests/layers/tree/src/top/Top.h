#pragma once

// #include "server/Server.h"
/* a comment that mentions #include "server/Server.h" */
#include "top/Missing.h"
#  include "server/Server.h"
#include <server/Server.h>
