// The print dialog of every print, as Qt shows it offscreen: a PDF file in whose place a pipe, a
// device or a folder stands is refused before anything opens it, and the dialog stays open.
#include "Druckdialog.h"

#include "Form2.h"
#include "Form3.h"
#include "Form5.h"
#include "Form7.h"
#include "Hauptfenster.h"
#include "ModalAktion.h"
#include "PdfDruck.h"
#include "QtDruck.h"
#include "Wachhund.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

using namespace qvr;
using namespace qvr::test;
namespace fs = std::filesystem;

namespace {

QString KeineDatei(const std::string& name)
{
    return QString::fromStdString("Datei " + name + " kann nicht erstellt werden. Der Pfad ist keine Datei");
}

// What a user does in the dialog: choose the PDF printer, type the file's name, click "Print".
void DruckeInDatei(QPrintDialog& dialog, const std::string& datei)
{
    auto* drucker = dialog.findChild<QComboBox*>("printers");
    ASSERT_NE(drucker, nullptr);
    drucker->setCurrentIndex(drucker->count() - 1); // "Print to File (PDF)"
    auto* feld = dialog.findChild<QLineEdit*>("filename");
    ASSERT_NE(feld, nullptr);
    ASSERT_TRUE(feld->isEnabled());
    feld->setText(QString::fromStdString(datei));
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

bool IstPdf(const std::string& datei)
{
    std::ifstream f(datei, std::ios::binary);
    std::string kopf(4, '\0');
    f.read(kopf.data(), 4);
    return fs::is_regular_file(datei) && kopf == "%PDF";
}

class DruckdialogTest : public THauptfensterTest
{
protected:
    void Einrichten() override
    {
        THauptfensterTest::Einrichten();
        ASSERT_EQ(::mkfifo((ordner / "Rohr.pdf").c_str(), 0600), 0);
        fs::create_directory(ordner / "Ordner.pdf");
    }
    // The chosen names that are no file, each refused with the same message.
    std::vector<std::string> KeineDateien() const
    {
        return {ordner / "Rohr.pdf", "/dev/null", ordner / "Ordner.pdf"};
    }
};

TEST_F(DruckdialogTest, ANameThatIsNoFileKeepsTheDialogOpenAndAFileIsTaken)
{
    QPrinter drucker(QPrinter::HighResolution);
    TDruckdialog dialog(drucker, dialoge);
    dialog.show();
    for (const std::string& name : KeineDateien()) {
        SCOPED_TRACE(name);
        dialoge.Protokoll.clear();
        {
            TWachhund wachhund("the print dialog on " + name);
            DruckeInDatei(dialog, name);
        }
        EXPECT_EQ(dialoge.Fehlermeldungen(), QStringList{KeineDatei(name)});
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_NE(dialog.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(fs::is_fifo(ordner / "Rohr.pdf"));

    dialoge.Protokoll.clear();
    DruckeInDatei(dialog, ordner / "doku.pdf");
    EXPECT_TRUE(dialoge.Protokoll.empty());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(drucker.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(drucker.outputFileName(), QString::fromStdString(ordner / "doku.pdf"));
    EXPECT_FALSE(fs::exists(ordner / "doku.pdf")) << "the dialog only chose it";
}

// Closing the dialog with "Accepted" (as a window manager's or a test's script would) takes the
// printer's file on the same terms.
TEST_F(DruckdialogTest, AcceptingTakesThePrintersFileOnlyWhenItIsOne)
{
    QPrinter drucker(QPrinter::HighResolution);
    DruckeInPdf(drucker, QString::fromStdString(ordner / "Rohr.pdf"));
    TDruckdialog dialog(drucker, dialoge);
    dialog.show();
    dialog.done(QDialog::Accepted);
    EXPECT_EQ(dialoge.Fehlermeldungen(), QStringList{KeineDatei(ordner / "Rohr.pdf")});
    EXPECT_TRUE(dialog.isVisible());

    dialoge.Protokoll.clear();
    DruckeInPdf(drucker, QString::fromStdString(ordner / "doku.pdf"));
    dialog.done(QDialog::Accepted);
    EXPECT_TRUE(dialoge.Protokoll.empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// Every print of the editor asks with this dialog: the documentation ("Drucken "), the trend
// graph ("Grafik") and the results ("Ergebnisse"). A pipe chosen first is refused with the
// dialog open; the file chosen then is printed.
TEST_F(DruckdialogTest, EveryPrintRefusesAPipeAndPrintsIntoTheFileChosenThen)
{
    auto form3 = std::make_unique<TForm3>(Ed(), form.get());
    auto form7 = std::make_unique<TForm7>(Ed(), dialoge, *form, form3.get(), form.get());
    form->Form7 = form7.get();
    auto form5 = std::make_unique<TForm5>(Ed(), dialoge, 1080);
    auto form2 = std::make_unique<TForm2>(dialoge);
    form2->AddLine("eins");
    struct TFall
    {
        const char* Druck;
        std::function<void()> Vorher; // the windows shown before the print dialog
        std::function<void()> Drucke;
    };
    const TFall faelle[] = {
        {"Drucken ", [&] { Waehrend<TForm7>(dialoge, [](TForm7& f) { f.btDruck->click(); }); },
         [&] { form->Print->trigger(); }},
        {"Grafik", [] {}, [&] { form5->btDruck->click(); }},
        {"Ergebnisse", [] {}, [&] { form2->btDruck->click(); }},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Druck);
        dialoge.Protokoll.clear();
        const std::string pdf = ordner / (std::string(fall.Druck) + ".pdf");
        bool offen = false;
        fall.Vorher();
        Waehrend<QPrintDialog>(dialoge, [&](QPrintDialog& dialog) {
            DruckeInDatei(dialog, ordner / "Rohr.pdf");
            offen = dialog.isVisible();
            DruckeInDatei(dialog, pdf);
        });
        {
            TWachhund wachhund(std::string("printing \"") + fall.Druck + "\" into a pipe");
            fall.Drucke();
        }
        EXPECT_EQ(dialoge.Fehlermeldungen(), QStringList{KeineDatei(ordner / "Rohr.pdf")});
        EXPECT_TRUE(offen);
        EXPECT_TRUE(IstPdf(pdf));
    }
    EXPECT_TRUE(fs::is_fifo(ordner / "Rohr.pdf"));
}

} // namespace
