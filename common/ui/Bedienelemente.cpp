/*
 * Gives the windows the locale's decimal separator as one ASCII character, and a control's "Tag"
 * number.
 */
#include "Bedienelemente.h"

#include <QLocale>
#include <QObject>
#include <QVariant>

namespace qvr {

char Dezimaltrenner()
{
    const QString punkt = QLocale().decimalPoint();
    // A separator longer than one character or outside ASCII falls back to "."; a comma locale
    // gives ','.
    return punkt.size() == 1 && punkt.at(0).unicode() < 128 ? punkt.at(0).toLatin1() : '.';
}

int TagVon(const QObject* sender)
{
    // A control without a "Tag" property also yields 0, since an invalid QVariant converts to 0.
    return sender != nullptr ? sender->property("Tag").toInt() : 0;
}

} // namespace qvr
