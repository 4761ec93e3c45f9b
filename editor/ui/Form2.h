// "Ergebnisse": the one window for lists of results (the cells with an error code after a
// failed table generation, the cross-reference list). The command that fills it shows it
// modally; "Drucken" prints its lines.
#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

class QPainter;
class QPlainTextEdit;
class QPrinter;
class QPushButton;

namespace qvr {

class TDialoge;

class TForm2 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm2(TDialoge& dialoge, QWidget* parent = nullptr);

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* btDruck = nullptr;

    void ClearLines();
    void AddLine(const QString& zeile);
    // Replaces the memo's lines with these, in one step: a long list fills at once.
    void SetzeZeilen(const QStringList& zeilen);
    // The lines of the memo.
    QStringList Zeilen() const;

    // "Drucken": lets the user choose the printer (DruckerWaehlen), then prints.
    void btDruckClick();
    // Prints the memo on pages of the printer.
    void Drucke(QPrinter& drucker);
    // The memo on pages of `seite` device pixels: every line from (200, 200) down, one text
    // height apart, each page framed 200 pixels inside its edges. A line that would pass the
    // frame's right edge goes on below, indented under its first entry; a line that would pass
    // the frame's foot goes on the next page, which `neueSeite` begins. A list that fits the
    // frame takes one page.
    void ZeichneSeiten(QPainter& p, const QSize& seite, const std::function<void()>& neueSeite) const;

    // Prepares the printer and says whether to print. The program asks with the print dialog,
    // shown through the dialog port; tests put a PDF file in its place.
    std::function<bool(QPrinter&)> DruckerWaehlen;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();

    TDialoge& dialoge_;
};

} // namespace qvr
