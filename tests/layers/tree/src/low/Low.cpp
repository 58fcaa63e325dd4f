#include "Low.h"

#include "pkg/pkg.pb.h"
