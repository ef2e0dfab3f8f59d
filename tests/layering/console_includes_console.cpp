#include "console/text.h"
