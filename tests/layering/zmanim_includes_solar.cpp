// The day's times are built on the sun's position.
#include "solar/noaa.h"
