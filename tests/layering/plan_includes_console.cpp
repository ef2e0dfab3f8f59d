// The plan of the year is data and arithmetic: it cannot see the console.
#include "console/text.h"
