// The printing room uses the console's files and error report.
#include "console/system_error.h"
