// The two tool bars of the main window and the choice of a tool.
#include "Form1.h"

#include "Fehler.h"
#include "QtText.h"
#include "Werkzeugbilder.h"
#include "Werkzeuge.h"

#include <QPlainTextEdit>
#include <QToolButton>

namespace qvr {
namespace {

constexpr int KnopfBreite = 39;
constexpr int KnopfHoehe = 38;
constexpr int LeisteOben = 41; // height of the top bar, width of the left one is a button's

} // namespace

void TForm1::BaueWerkzeugleisten(QWidget* flaeche)
{
    ToolBar1 = new QWidget(flaeche);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setGeometry(0, 0, flaeche->width(), LeisteOben);
    ToolBar2 = new QWidget(flaeche);
    ToolBar2->setObjectName("ToolBar2");
    ToolBar2->setGeometry(0, LeisteOben, KnopfBreite, flaeche->height() - LeisteOben);

    int oben = 0;
    int links = 0;
    for (const auto& werkzeug : WerkzeugKnoepfe) {
        auto* knopf = new QToolButton(werkzeug.Oben ? ToolBar1 : ToolBar2);
        knopf->setObjectName(QString("ToolButton%1").arg(werkzeug.Nummer));
        knopf->setFixedSize(KnopfBreite, KnopfHoehe);
        knopf->setIconSize(QSize(WerkzeugBildGroesse, WerkzeugBildGroesse));
        knopf->setIcon(WerkzeugBild(werkzeug.Code));
        knopf->setCheckable(true);
        knopf->setAutoRaise(true);
        if (werkzeug.Oben) {
            knopf->move(KnopfBreite * oben++, 1);
        } else {
            knopf->move(0, KnopfHoehe * links++);
        }
        const int nummer = werkzeug.Nummer;
        connect(knopf, &QToolButton::clicked, this, [this, nummer] { ToolButtonClick(nummer); });
        ToolButton[static_cast<std::size_t>(nummer)] = knopf;
    }
}

void TForm1::ZeigeMarken()
{
    for (std::size_t nummer = 0; nummer < ToolButton.size(); ++nummer) {
        if (ToolButton[nummer] != nullptr) {
            ToolButton[nummer]->setChecked(static_cast<int>(nummer) == markierterKnopf_);
        }
    }
}

void TForm1::ToolButtonClick(int nummer)
{
    const TWerkzeugKnopf* knopf = WerkzeugKnopf(nummer);
    if (knopf == nullptr) {
        return;
    }
    // A click has toggled the button already; the marks change only when the choice succeeds.
    ZeigeMarken();
    try {
        if (nummer == VerbindenKnopf) {
            // The connect tool loads its help before it resets the connection.
            ed_.Werkzeug = knopf->Code;
            ShowHelp(knopf->Code);
            WaehleWerkzeug(ed_, *knopf);
        } else {
            WaehleWerkzeug(ed_, *knopf);
            if (knopf->Hilfe) {
                ShowHelp(knopf->Code);
            }
        }
    } catch (const EQvrFehler& fehler) {
        ZeigeFehler(fehler);
        return;
    }
    markierterKnopf_ = nummer;
    ZeigeMarken();
}

void TForm1::ShowHelp(char code)
{
    HelpMemo->clear();
    QStringList zeilen;
    for (const auto& zeile : LiesHilfe(ed_.ProgDir, code)) {
        zeilen << VonCp1252(zeile);
    }
    HelpMemo->setPlainText(zeilen.join('\n'));
}

} // namespace qvr
