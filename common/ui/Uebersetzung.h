// The standard dialogs of Qt (file, folder, colour, print and message boxes) speak the
// programs' language: German.
#pragma once

class QCoreApplication;
class QTranslator;

namespace qvr {

// Installs Qt's own German texts of its standard dialogs ("qtbase" for "de" from Qt's
// translations folder) into the application, which owns the translator. Returns it, or nullptr
// when the translations are not installed: the dialogs then stay English.
QTranslator* LadeQtUebersetzung(QCoreApplication& app);

} // namespace qvr
