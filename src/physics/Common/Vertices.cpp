#include "physics/Common/Vertices.h"
