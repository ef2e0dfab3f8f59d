// The files room sees its own folder.
#include "files/files.h"
