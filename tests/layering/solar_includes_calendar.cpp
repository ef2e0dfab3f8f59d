// The sun's position is pure arithmetic on plain dates: it uses no other library.
#include "calendar/year.h"
