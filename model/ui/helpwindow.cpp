#include "model/ui/helpwindow.h"

#include "model/tulvenes.h"

void syncHelpWindow(Tulvenes&) {}
