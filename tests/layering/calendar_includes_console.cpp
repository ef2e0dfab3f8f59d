// The calendar is pure arithmetic: it uses no other library.
#include "console/text.h"
