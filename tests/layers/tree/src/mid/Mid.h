#pragma once

#include "mid/nested/Nested.h"
#include "../low/Low.h"
