/*
 * Tests the logging side. MesszeitAusText turns text into the interval in seconds, MessDateiName
 * builds a kind's daily file name, and MessZeile formats one line of a kind. MessSchritt counts
 * half-second ticks in ed.MessTakt and appends a line per kind when the interval is reached.
 * MessungStarten stores the folder and interval before attaching to the runtime's process image,
 * and MessungBeenden ends logging. The fixture gives an editor with its own program folder and
 * logging folder, and a process image owned by the test.
 */
#include "Messung.h"

#include "Datei.h"
#include "Editor.h"
#include "Fehler.h"
#include "Fehlermeldung.h"
#include "IniFile.h"
#include "Messdateien.h"
#include "Prozessabbild.h"
#include "Schreibgrenze.h"
#include "Tabellengenerator.h"
#include "TempOrdner.h"
#include "TestAbbild.h"
#include "TestProjekt.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace qvr;
namespace fs = std::filesystem;

namespace {

// Takes the month from 1 to 12 and the full year, and converts them to tm's 0-based month and
// years since 1900.
std::tm Zeit(int tag, int monat, int jahr, int stunde, int minute, int sekunde)
{
    std::tm t{};
    t.tm_mday = tag;
    t.tm_mon = monat - 1;
    t.tm_year = jahr - 1900;
    t.tm_hour = stunde;
    t.tm_min = minute;
    t.tm_sec = sekunde;
    return t;
}

std::vector<std::string> Felder(const std::string& zeile)
{
    // Starts with one empty field, so "a;b" gives two fields and a trailing ';' gives an empty
    // last one.
    std::vector<std::string> felder(1);
    for (const char c : zeile) {
        if (c == ';') {
            felder.emplace_back();
        } else {
            felder.back() += c;
        }
    }
    return felder;
}

// The editor attached to a process image held in the test: logging into a folder of its own.
class MessungTest : public ::testing::Test
{
protected:
    MessungTest()
    {
        // The editor only points at the image; the unique_ptr member keeps ownership.
        ed.Prozessabbild = abbild.get();
        ed.MessDir = mess.Pfad();
    }

    std::string Datei(char art, const char* datum) const
    {
        return mess.Lies(std::string(1, art) + "_" + datum + ".csv");
    }

    TTempOrdner programm;
    TTempOrdner mess;
    // Members are built in declaration order, so the program folder exists before the editor is
    // given its path.
    TEditor ed{programm.Pfad()};
    std::unique_ptr<TProzessabbild> abbild = std::make_unique<TProzessabbild>();
};

} // namespace

TEST(Messzeit, ADecimalIntegerAndSixtyForZeroOrLess)
{
    struct TFall
    {
        const char* Text;
        int Messzeit;
    };
    // Surrounding spaces are accepted, and 0 or any negative number becomes 60.
    const TFall faelle[] = {{"1", 1}, {"60", 60}, {" 15 ", 15}, {"0", 60}, {"-5", 60}, {"3600", 3600}};
    for (const TFall& f : faelle) {
        EXPECT_EQ(MesszeitAusText(f.Text), f.Messzeit) << f.Text;
    }
    // An empty text, a lone sign, a fraction and letters all throw.
    for (const char* text : {"", "-", "1.5", "abc"}) {
        EXPECT_THROW(MesszeitAusText(text), EConvertError) << text;
    }
}

TEST(MessDatei, KindLetterDateAndCsvInTheFolder)
{
    // Day and month are padded to two digits, and the time of day plays no part in the name.
    EXPECT_EQ(MessDateiName("/mess/", 'E', Zeit(14, 12, 2026, 23, 59, 59)), "/mess/E_14.12.2026.csv");
    EXPECT_EQ(MessDateiName("daten/", 'Q', Zeit(1, 2, 2027, 0, 0, 0)), "daten/Q_01.02.2027.csv");
}

TEST_F(MessungTest, ALineHoldsTheTimeAndAllSignalsOfItsKindInTheGeneralFormat)
{
    struct TFall
    {
        int Nummer;
        double Wert;
        const char* Text;
    };
    // Values are written in the general format with up to 15 significant digits: small and large
    // values take the exponent form "1E-5" or "1E20", and 1/3 becomes fifteen 3s.
    const TFall faelle[] = {{1, 21.5, "21.5"},
                            {2, 20.0, "20"},
                            {3, -0.125, "-0.125"},
                            {4, 0.0001, "0.0001"},
                            {5, 0.00001, "1E-5"},
                            {6, 1e20, "1E20"},
                            {7, 1.0 / 3.0, "0.333333333333333"},
                            {256, -7.0, "-7"}};
    for (const TFall& f : faelle) {
        abbild->H[f.Nummer] = f.Wert;
    }
    const std::vector<std::string> h = Felder(MessZeile(*abbild, 'H', Zeit(14, 12, 2026, 7, 5, 9)));
    // A line has the time plus 256 signals, so 257 fields.
    ASSERT_EQ(h.size(), 257u);
    EXPECT_EQ(h[0], "07:05:09");
    for (const TFall& f : faelle) {
        EXPECT_EQ(h[static_cast<std::size_t>(f.Nummer)], f.Text) << f.Nummer;
    }
    EXPECT_EQ(h[100], "0");

    // Digital kinds: the raw bit, any non-zero byte counts as on.
    abbild->I[17] = 1;
    // A byte of 0xFF still logs as "1".
    abbild->I[256] = 0xFF;
    const std::vector<std::string> i = Felder(MessZeile(*abbild, 'I', Zeit(14, 12, 2026, 7, 5, 9)));
    ASSERT_EQ(i.size(), 257u);
    EXPECT_EQ(i[17], "1");
    EXPECT_EQ(i[256], "1");
    EXPECT_EQ(i[16], "0");
}

TEST_F(MessungTest, EverySecondTickAtOneSecondWritesTheFiveKinds)
{
    // With an interval of one second and the counter at 0, two calls are needed before a line is
    // written.
    ed.Messzeit = 1;
    ed.MessTakt = 0;
    abbild->E[5] = 21.5;
    abbild->Q[4] = 1;
    const std::tm t1 = Zeit(14, 12, 2026, 10, 0, 1);
    MessSchritt(ed, t1);
    EXPECT_FALSE(fs::exists(mess / "E_14.12.2026.csv")) << "not yet after one tick";
    MessSchritt(ed, t1);
    // After a sample the counter starts again at 0.
    EXPECT_EQ(ed.MessTakt, 0);
    for (const char art : {'E', 'A', 'I', 'Q', 'H'}) {
        EXPECT_EQ(Datei(art, "14.12.2026"), MessZeile(*abbild, art, t1) + "\r\n") << art;
    }
    EXPECT_EQ(Felder(Datei('E', "14.12.2026"))[5], "21.5");
    const std::string zeile1 = MessZeile(*abbild, 'E', t1) + "\r\n";

    // A later logging run on the same day appends; after midnight a new file begins.
    abbild->E[5] = 22.0;
    const std::tm t2 = Zeit(14, 12, 2026, 23, 59, 59);
    MessSchritt(ed, t2);
    MessSchritt(ed, t2);
    const std::tm t3 = Zeit(15, 12, 2026, 0, 0, 0);
    MessSchritt(ed, t3);
    MessSchritt(ed, t3);
    EXPECT_EQ(Datei('E', "14.12.2026"), zeile1 + MessZeile(*abbild, 'E', t2) + "\r\n");
    EXPECT_EQ(Datei('E', "15.12.2026"), MessZeile(*abbild, 'E', t3) + "\r\n");
    // Kind M is not part of a sample, so it gets no file.
    EXPECT_FALSE(fs::exists(mess / "M_14.12.2026.csv"));
}

TEST_F(MessungTest, TheIntervalCountsHalfSeconds)
{
    ed.Messzeit = 3;
    const std::tm t = Zeit(2, 1, 2027, 12, 0, 0);
    // An interval of 3 seconds takes six half-second ticks, so the first five write nothing.
    for (int tick = 1; tick <= 5; ++tick) {
        MessSchritt(ed, t);
        EXPECT_FALSE(fs::exists(mess / "H_02.01.2027.csv")) << tick;
    }
    MessSchritt(ed, t);
    // One line plus its CR LF.
    EXPECT_EQ(Datei('H', "02.01.2027").size(), MessZeile(*abbild, 'H', t).size() + 2);
}

TEST_F(MessungTest, AFileThatCannotBeWrittenEndsTheSampleThere)
{
    ed.Messzeit = 1;
    const std::tm t = Zeit(3, 3, 2027, 8, 0, 0);
    // A folder in the place of the A file: it cannot be opened for appending.
    fs::create_directory(mess / "A_03.03.2027.csv");
    MessSchritt(ed, t);
    try {
        // The second tick reaches the sample: E is written before A fails, and I, Q and H, which
        // come after A, are not written.
        MessSchritt(ed, t);
        FAIL() << "no error";
    } catch (const EInOutError& fehler) {
        EXPECT_NE(std::string(fehler.what()).find("A_03.03.2027.csv"), std::string::npos) << fehler.what();
    }
    EXPECT_TRUE(fs::exists(mess / "E_03.03.2027.csv"));
    for (const char art : {'I', 'Q', 'H'}) {
        EXPECT_FALSE(fs::exists(mess / (std::string(1, art) + "_03.03.2027.csv"))) << art;
    }
    // The next sample is tried one interval later.
    EXPECT_EQ(ed.MessTakt, 0);

    ed.MessDir = mess / "fehlt/";
    // With the counter already at 1, this single call reaches the sample, and the missing folder
    // makes it throw.
    ed.MessTakt = 1;
    EXPECT_THROW(MessSchritt(ed, t), EInOutError);
}

TEST_F(MessungTest, ASampleThatDoesNotFitIsTakenBackAndTheNextAppendsCleanly)
{
    ed.Messzeit = 1;
    abbild->E[1] = 21.5;
    const std::tm t1 = Zeit(14, 12, 2026, 9, 43, 10);
    MessSchritt(ed, t1);
    MessSchritt(ed, t1);
    const std::string ersteZeile = Datei('E', "14.12.2026");

    // The disk fills up in the middle of the next E line.
    const std::tm t2 = Zeit(14, 12, 2026, 9, 43, 20);
    {
        // While vollePlatte is in scope, writing stops about 100 bytes past the first line, so the
        // E line of t2 cannot be written whole.
        const TSchreibgrenze vollePlatte(ersteZeile.size() + 100);
        MessSchritt(ed, t2);
        EXPECT_THROW(MessSchritt(ed, t2), EInOutError);
    }
    // The cut-off line is taken back, so the file holds only the line of t1.
    EXPECT_EQ(Datei('E', "14.12.2026"), ersteZeile) << "no part of the line is left";
    EXPECT_EQ(Datei('A', "14.12.2026").size(), MessZeile(*abbild, 'A', t1).size() + 2)
        << "the kinds after the failing one are not written";

    const std::tm t3 = Zeit(14, 12, 2026, 9, 43, 30);
    MessSchritt(ed, t3);
    MessSchritt(ed, t3);
    // The next line follows the first line directly, with no remains of the failed one between
    // them.
    EXPECT_EQ(Datei('E', "14.12.2026"), ersteZeile + MessZeile(*abbild, 'E', t3) + "\r\n");

    // The day reads back whole, for every kind.
    TMessdaten daten;
    ASSERT_TRUE(LadeMesstag(mess / "E_14.12.2026.csv", daten));
    EXPECT_EQ(daten.Reihe('E').Anzahl(), 2);
    EXPECT_EQ(daten.Reihe('E').Wert(1, 1), 21.5);
    // H has its lines of t1 and t3; the failed sample of t2 left none.
    EXPECT_EQ(daten.Reihe('H').Anzahl(), 2);
}

TEST_F(MessungTest, AFolderWhoseNameHoldsALineBreakIsRefusedAndTheOldOneKept)
{
    // The image pointer is cleared, so the start has to attach on its own.
    ed.Prozessabbild = nullptr;
    const test::TTestAbbild abbild("messung");
    // With no runtime serving the image, the start reports KeinServer, but the folder is still
    // stored.
    ASSERT_EQ(MessungStarten(ed, mess / "alt", "60", abbild.Name).Status, TAnbindungsStatus::KeinServer);
    const std::string einstellungen = programm.Lies("QVR.INI");

    // A line break in the folder name could place extra keys in QVR.INI; the checks below show
    // that the file and Steuerprogramm keep their earlier values.
    const std::string ordner = mess / "x\nSteuerprogramm=/anderswo/fremd.mtb\nq=";
    ASSERT_TRUE(test::WirftMitMeldung<EQvrFehler>([&] { MessungStarten(ed, ordner, "60", abbild.Name); },
                                                  "Der Name des Ordners enthält einen Zeilenumbruch und kann "
                                                  "nicht als Ordner der Messdaten gespeichert werden."))
        << "the folder was taken";
    // MessDir keeps the earlier folder, stored with a separator added at its end.
    EXPECT_EQ(ed.MessDir, mess / "alt/");
    EXPECT_FALSE(ed.MessModus);
    EXPECT_EQ(programm.Lies("QVR.INI"), einstellungen);
    EXPECT_EQ(TIniFile(programm / "QVR.INI").ReadString("VERZEICHNISSE", "Steuerprogramm", "Control.mtb"),
              "Control.mtb");
}

TEST_F(MessungTest, StartStoresTheFolderAndTheIntervalBeforeItAttaches)
{
    ed.Prozessabbild = nullptr;
    const test::TTestAbbild abbild("messung");
    const std::string& name = abbild.Name;
    ed.MessTakt = 5;

    // "-5" gives the interval 60 and resets the counter, and both are stored even though no
    // runtime answers.
    const TAnbindung ohne = MessungStarten(ed, mess / "neu", "-5", name);
    EXPECT_EQ(ohne.Status, TAnbindungsStatus::KeinServer);
    EXPECT_FALSE(ed.MessModus);
    EXPECT_EQ(ed.MessDir, mess / "neu/");
    EXPECT_EQ(ed.Messzeit, 60);
    EXPECT_EQ(ed.MessTakt, 0);
    EXPECT_EQ(TIniFile(programm / "QVR.INI").ReadString("VERZEICHNISSE", "Messdaten", ""), mess / "neu/");

    // A text that is no integer ends the start after the folder was stored.
    ed.Messzeit = 7;
    // The folder is stored before the interval is parsed, so MessDir changes while Messzeit keeps
    // 7.
    EXPECT_THROW(MessungStarten(ed, mess / "zwei/", "x", name), EConvertError);
    EXPECT_EQ(ed.MessDir, mess / "zwei/");
    EXPECT_EQ(ed.Messzeit, 7);

    // The runtime runs the project's table.
    ed.InitRKreise([](const EQvrFehler&) {});
    test::Setze(ed.QVR, 1, 1, 1, 'E');
    BuildChecksum(ed);
    auto laufzeit = TProzessabbildSicht::OeffnenOderErzeugen(name);
    ASSERT_TRUE(laufzeit);
    std::memcpy(laufzeit->Abbild().Checksum, ed.Generator.Checksum.data(),
                sizeof(laufzeit->Abbild().Checksum));
    // With the checksums matching, the start succeeds and turns logging on and debugging off.
    const TAnbindung mit = MessungStarten(ed, mess.Pfad(), "1", name);
    EXPECT_TRUE(mit.Ok()) << mit.Meldung;
    EXPECT_TRUE(ed.MessModus);
    EXPECT_FALSE(ed.DebugModus);
    EXPECT_EQ(ed.MessDir, mess.Pfad()) << "a folder that ends with a separator keeps it";
    MessungBeenden(ed);
    EXPECT_FALSE(ed.MessModus);
}
