#include "model/ui/writer.h"

std::unique_ptr<WordProcessor> createSystemWordProcessor() { return nullptr; }
