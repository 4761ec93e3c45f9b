#include "Schriften.h"

#include <QApplication>

namespace qvr {

void SetzeFensterschrift()
{
    QApplication::setFont(QFont(Fensterschrift, FensterschriftPunkte));
}

QFont SchriftOderErsatz(const QString& familie, int punkte, const char* ersatz)
{
    QFont schrift(familie, punkte);
    // Qt tries the families in order before it asks the font configuration for a substitute.
    schrift.setFamilies({familie, ersatz});
    return schrift;
}

} // namespace qvr
