// Turns a UTF-8 text file of the repository into the code page 1252 file with CRLF lines that
// the programs read. A character the code page lacks, or a line longer than the limit the
// programs cut at, stops the build instead of reaching the program folder spoilt.
//
//   qvr_text1252 [--max <characters per line>] <target folder> <UTF-8 source>...
//
// Each source is written under its own name into the target folder.
#include "Cp1252.h"
#include "Datei.h"
#include "Dateien.h"
#include "Fehler.h"

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

// False, with the reason on stderr, when the source cannot become a program file.
bool Wandle(const std::string& quelle, const std::string& ziel, std::size_t grenze)
{
    auto zeilen = qvr::LiesZeilen(quelle);
    if (!zeilen.empty() && zeilen.front().starts_with("\xEF\xBB\xBF")) {
        zeilen.front().erase(0, 3);
    }
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const std::string text = qvr::Utf8NachCp1252(zeilen[i]);
        if (qvr::Cp1252NachUtf8(text) != zeilen[i]) {
            std::cerr << quelle << ":" << i + 1 << ": character outside code page 1252\n";
            return false;
        }
        if (text.size() > grenze) {
            std::cerr << quelle << ":" << i + 1 << ": longer than " << grenze << " characters\n";
            return false;
        }
        zeilen[i] = text;
    }
    qvr::SchreibeZeilen(ziel, zeilen);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    int arg = 1;
    std::size_t grenze = std::string::npos;
    if (argc > 2 && std::string(argv[1]) == "--max") {
        grenze = static_cast<std::size_t>(std::atoi(argv[2]));
        arg = 3;
    }
    if (argc - arg < 2) {
        std::cerr << "usage: qvr_text1252 [--max <characters>] <target folder> <source>...\n";
        return 2;
    }
    const std::string ordner = std::string(argv[arg++]) + "/";
    try {
        for (; arg < argc; ++arg) {
            const std::string quelle = argv[arg];
            if (!Wandle(quelle, ordner + qvr::NameVon(quelle), grenze)) {
                return 1;
            }
        }
    } catch (const qvr::EQvrFehler& fehler) {
        std::cerr << fehler.what() << "\n";
        return 1;
    }
    return 0;
}
