// The files room is the lowest: it cannot see the printing room.
#include "printing/printer_file.h"
