#pragma once
// The programs' language put back to Catalan when a test ends, whether it
// passes or not, so that the next test starts in the language it expects.
#include "common/i18n.h"

struct CatalanAfter {
    ~CatalanAfter() { i18n::setLanguage("ca"); }
};
