// The error kinds of the platform layer. Each carries the German text the user sees (UTF-8).
#pragma once

#include <stdexcept>
#include <string>

namespace qvr {

// Base of every error the programs show in a message box.
class EQvrFehler : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A file that cannot be opened: "Datei %s kann nicht geöffnet werden. %s".
class EFOpenError : public EQvrFehler
{
public:
    EFOpenError(const std::string& datei, int errnoWert);
    int ErrnoWert() const { return errno_; }

private:
    int errno_;
};

// A file that cannot be created: "Datei %s kann nicht erstellt werden. %s".
class EFCreateError : public EQvrFehler
{
public:
    EFCreateError(const std::string& datei, int errnoWert);
    int ErrnoWert() const { return errno_; }

private:
    int errno_;
};

// A file that ends before the record that is read: "Stream-Lesefehler".
class EReadError : public EQvrFehler
{
public:
    EReadError();
};

// A record that cannot be written completely: "Stream-Schreibfehler".
class EWriteError : public EQvrFehler
{
public:
    EWriteError();
};

// A text file that cannot be opened for appending, or whose line cannot be written:
// "E/A-Fehler in Datei %s. %s".
class EInOutError : public EQvrFehler
{
public:
    EInOutError(const std::string& datei, int errnoWert);
};

// A text that is no number: "'%s' ist kein gültiger Integerwert" / "... Gleitkommawert".
class EConvertError : public EQvrFehler
{
public:
    using EQvrFehler::EQvrFehler;
};

// A line asked of a text list that has no such line: "Listenindex überschreitet das Maximum (%d)"
// with the index asked for, counted from 0.
class EStringListError : public EQvrFehler
{
public:
    explicit EStringListError(long long index);
};

// The silent exception: it ends the operation in progress like any error, but whoever catches
// it at the top shows no message.
class EAbort : public std::exception
{
public:
    const char* what() const noexcept override { return "Operation abgebrochen"; }
};

// The system's reason for an errno value, in German for the common cases.
std::string SystemFehlerText(int errnoWert);

} // namespace qvr
