#pragma once

#include "low/Low.h"
#include "pkg/pkg.pb.h"
#include "mid/Mid.h"
