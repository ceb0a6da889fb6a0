#pragma once
// The word processor behind the report commands.
#include <QString>
#include <memory>

#include "common/platform.h"

/// A new application object of the system's word processor (LibreOffice
/// Writer), or nullptr when none is installed or it cannot be started.
std::unique_ptr<WordProcessor> createSystemWordProcessor();

/// What drives Writer: the interpreter, the bridge script run by it, and the
/// Writer program handed to the bridge.
struct WriterLaunch {
    QString python, bridge, soffice;
};

/// An application object through the given bridge; nullptr when a part is
/// missing or the bridge does not report Writer ready.
std::unique_ptr<WordProcessor> createWriterProcessor(const WriterLaunch& launch);
