#include "physics/Collision/Collision.h"
