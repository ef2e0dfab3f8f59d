// The console's own library is blind to the printer file and the PDF copy.
#include "printing/printer_file.h"
