/*
 * Converts code page 1252 texts to and from QString through UTF-8; file names go through QFile's
 * own name encoding instead.
 */
#include "QtText.h"

#include "Cp1252.h"

#include <QFile>

namespace qvr {

QString VonCp1252(const std::string& text)
{
    return QString::fromStdString(Cp1252NachUtf8(text));
}

std::string NachCp1252(const QString& text)
{
    return Utf8NachCp1252(text.toStdString());
}

QString VonDateiname(const std::string& name)
{
    return QFile::decodeName(QByteArray::fromStdString(name));
}

std::string NachDateiname(const QString& name)
{
    return QFile::encodeName(name).toStdString();
}

} // namespace qvr
