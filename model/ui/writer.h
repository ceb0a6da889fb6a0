#pragma once
// The word processor behind the report commands.
#include <memory>

#include "common/platform.h"

/// A new application object of the system's word processor, or nullptr when
/// none is installed.
std::unique_ptr<WordProcessor> createSystemWordProcessor();
