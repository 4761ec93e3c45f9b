/*
 * Loads the German qtbase translation from Qt's translations folder into a translator owned by the
 * application. If loading fails, the translator is deleted and nullptr is returned.
 */
#include "Uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qvr {

QTranslator* LadeQtUebersetzung(QCoreApplication& app)
{
    auto* uebersetzung = new QTranslator(&app);
    if (!uebersetzung->load(QLocale(QLocale::German), "qtbase", "_",
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete uebersetzung;
        return nullptr;
    }
    QCoreApplication::installTranslator(uebersetzung);
    return uebersetzung;
}

} // namespace qvr
