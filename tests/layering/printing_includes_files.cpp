// The printing room stands on the files room: its errors and whole writes.
#include "files/system_error.h"
