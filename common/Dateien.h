// Program folder and file names. The programs build file names whose case differs from the
// names on disk ("designs" and "Designs", "v13.bmp" and "V13.bmp"); they are looked up without
// regard to case.
#pragma once

#include <string>
#include <vector>

namespace qvr {

// Folder of the running program with a trailing "/".
std::string ProgDir();

// The settings file in the program folder, shared by the editor and the runtime (each with keys
// of its own).
inline constexpr const char* IniDatei = "QVR.INI";

// The name of an existing file or folder whose path matches `pfad` without regard to case,
// component by component; `pfad` itself when it exists or when nothing matches.
std::string FindeOhneFall(const std::string& pfad);

bool DateiExistiert(const std::string& pfad);
bool OrdnerExistiert(const std::string& pfad);
// Whether something other than a regular file stands at `pfad`: a folder, a pipe, a device. A
// free name holds nothing.
bool AnderesAlsDatei(const std::string& pfad);

// Names of the sub-folders of a folder, in the order the file system lists them; names that
// begin with "." are skipped. An unreadable or missing folder gives an empty list.
std::vector<std::string> Unterordner(const std::string& ordner);

// "dir/name.ext" -> "dir/name.neu"; `endung` includes the dot.
std::string AendereEndung(const std::string& pfad, const std::string& endung);
// The file with the name of `pfad` and another extension, as it lies on disk without regard to
// case ("Anlage.qvr" finds "ANLAGE.UHR"), or the name as built when there is none yet: reading
// finds a side file copied from another system, and saving writes over it instead of putting a
// second one beside it.
std::string Seitendatei(const std::string& pfad, const std::string& endung);
// Folder part with trailing "/", or "" for a bare name.
std::string OrdnerVon(const std::string& pfad);
std::string NameVon(const std::string& pfad);
// The name cut to at most `zeichen` characters, never inside a character: the names are the
// system's own (UTF-8), where one character may take several bytes.
std::string KuerzeName(const std::string& name, std::size_t zeichen);

} // namespace qvr
