#include "pdf/pdf.h"

int main(int argc, char** argv) { return pdf::runFilter(argc, argv); }
