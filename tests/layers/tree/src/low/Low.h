#pragma once

#include "engine/Base.h"
#include "mid/Mid.h"
