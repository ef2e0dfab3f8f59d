// The calendar knows nothing of the schedules of learning built on it.
#include "learning/daf_yomi.h"
