#include "battle/elements/Crown.h"

Crown* Crown::CreateByPlayer(DVector2, DVector2) { return nullptr; }
