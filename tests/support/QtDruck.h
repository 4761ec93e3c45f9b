// Readable GoogleTest output for Qt texts.
#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// GoogleTest looks for PrintTo beside the printed type, so these overloads sit in Qt's namespace
// to show texts quoted in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texte, std::ostream* os)
{
    *os << "{";
    // Items are separated by ", ", so {"a", "b"} prints as {"a", "b"}.
    for (int i = 0; i < texte.size(); ++i) {
        *os << (i ? ", " : "") << '"' << texte[i].toStdString() << '"';
    }
    *os << "}";
}
QT_END_NAMESPACE
