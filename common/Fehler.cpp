/*
 * Builds the German messages of the platform layer's errors. SystemFehlerText turns an errno value
 * into a reason, and each file error constructor puts the file name and that reason behind a fixed
 * sentence. EFOpenError and EFCreateError also keep the errno value for callers that decide by it.
 */
#include "Fehler.h"

#include <cerrno>
#include <cstring>

namespace qvr {

std::string SystemFehlerText(int errnoWert)
{
    // Common errno values get fixed German texts. Any other value falls back to the C library's
    // strerror text, which follows the process locale and need not be German.
    switch (errnoWert) {
    case ENOENT:
        return "Das System kann die angegebene Datei nicht finden";
    case ENOTDIR:
        return "Das System kann den angegebenen Pfad nicht finden";
    case EACCES:
    case EPERM:
        return "Zugriff verweigert";
    case EISDIR:
        return "Der Pfad ist ein Verzeichnis";
    case ESPIPE: // what a reader makes of a FIFO, a socket or a device
        return "Der Pfad ist keine Datei";
    case ENOSPC:
        return "Auf dem Datenträger ist nicht genügend Speicherplatz vorhanden";
    case EROFS:
        return "Der Datenträger ist schreibgeschützt";
    case EMFILE:
    case ENFILE:
        return "Das System kann die Datei nicht öffnen";
    default:
        return std::strerror(errnoWert);
    }
}

EFOpenError::EFOpenError(const std::string& datei, int errnoWert)
    : EQvrFehler("Datei " + datei + " kann nicht geöffnet werden. " + SystemFehlerText(errnoWert)),
      errno_(errnoWert)
{
}

EFCreateError::EFCreateError(const std::string& datei, int errnoWert)
    : EQvrFehler("Datei " + datei + " kann nicht erstellt werden. " + SystemFehlerText(errnoWert)),
      errno_(errnoWert)
{
}

// Unlike the open and create errors, this one keeps no errno value.
EInOutError::EInOutError(const std::string& datei, int errnoWert)
    : EQvrFehler("E/A-Fehler in Datei " + datei + ". " + SystemFehlerText(errnoWert))
{
}

// The index is printed as given, so a negative index shows its minus sign.
EStringListError::EStringListError(long long index)
    : EQvrFehler("Listenindex überschreitet das Maximum (" + std::to_string(index) + ")")
{
}

EReadError::EReadError() : EQvrFehler("Stream-Lesefehler") {}

EWriteError::EWriteError() : EQvrFehler("Stream-Schreibfehler") {}

} // namespace qvr
