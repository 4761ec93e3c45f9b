// Draws the demo plant's picture for the visualisation and writes its "QVR_PANO.INI" beside it:
// heating circuit 2 with its heat source, mixing valve (A 2, loop 3), pump (Q 4, loop 4), flow
// sensor (E 5) and the room with its radiator, and over it the live values of the demo table.
// The places of the live elements and of the symbols they belong to come from one set of
// constants, so that picture and settings cannot drift apart.
//
//   qvr_anlage <demo folder>
#include "Cp1252.h"
#include "Datei.h"
#include "Fehler.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int Breite = 820;
constexpr int Hoehe = 540;

// The pipes: supply (Vorlauf) on top, return (Rücklauf) below.
constexpr int VorlaufY = 200;
constexpr int RuecklaufY = 430;
constexpr int KesselLinks = 30;
constexpr int KesselRechts = 140;
constexpr int VentilX = 260;
constexpr int PumpeX = 400;
constexpr int PumpeRadius = 22;
constexpr int FuehlerX = 530;
constexpr int HausLinks = 620;
constexpr int HausRechts = 800;
constexpr int HeizkoerperX = 660;
constexpr int HeizkoerperBreite = 70;
constexpr int HeizkoerperOben = 270;
constexpr int HeizkoerperUnten = 360;

// The panels of live values beside their symbols.
constexpr int PumpenFeldX = 350;
constexpr int FeldOben = 88;
constexpr int FlussFeldX = 480;
constexpr int ThermometerX = 572;
constexpr int ThermometerUnten = 186;
constexpr int ThermometerHoehe = 80; // 0 .. 100 °C
constexpr int VentilFeldX = 290;
constexpr int VentilFeldOben = 236;
constexpr int VentilBalkenLaenge = 80; // 0 .. 100 %
constexpr int SollFeldOben = 326;
constexpr int AussenX = 560;

constexpr int Schrift = 14;
constexpr int ZahlSchrift = 18;
constexpr int Zeile = 22;

const QColor Papier(246, 247, 249);
const QColor Tinte(40, 40, 40);
const QColor VorlaufFarbe(200, 30, 30);
const QColor RuecklaufFarbe(30, 70, 200);
const QColor Rahmen(120, 120, 120);

// Palette indices of the visualisation.
constexpr int Schwarz = 1;
constexpr int Rot = 3;
constexpr int Gruen = 4;
constexpr int Blau = 5;
constexpr int Silber = 7;
constexpr int Grau = 12;

// ---- the picture ------------------------------------------------------------------------

QFont Font(int pixel, bool fett = false)
{
    QFont font("DejaVu Sans");
    font.setPixelSize(pixel);
    font.setBold(fett);
    return font;
}

// A text with its top left corner at (x, y), as the visualisation places its texts.
void Text(QPainter& p, int x, int y, const QString& text, int pixel = Schrift, bool fett = false)
{
    p.setFont(Font(pixel, fett));
    p.setPen(Tinte);
    p.drawText(x, y + p.fontMetrics().ascent(), text);
}

void Rohr(QPainter& p, const QColor& farbe, const QPolygon& verlauf)
{
    p.setPen(QPen(farbe, 5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(verlauf);
}

void Rohre(QPainter& p)
{
    const int heizkoerperAnschluss = HeizkoerperX + 10; // both pipes on the radiator's left
    Rohr(p, VorlaufFarbe,
         QPolygon({QPoint(KesselRechts, VorlaufY), QPoint(heizkoerperAnschluss, VorlaufY),
                   QPoint(heizkoerperAnschluss, HeizkoerperOben)}));
    Rohr(p, RuecklaufFarbe,
         QPolygon({QPoint(heizkoerperAnschluss, HeizkoerperUnten), QPoint(heizkoerperAnschluss, RuecklaufY),
                   QPoint(KesselRechts, RuecklaufY)}));
    // The bypass of the mixing valve: return water mixed into the supply.
    Rohr(p, RuecklaufFarbe, QPolygon({QPoint(VentilX, RuecklaufY), QPoint(VentilX, VorlaufY + 14)}));
}

void Kessel(QPainter& p)
{
    p.setPen(QPen(Tinte, 2));
    p.setBrush(QColor(255, 236, 220));
    p.drawRoundedRect(QRect(KesselLinks, 160, KesselRechts - KesselLinks, 300), 8, 8);
    Text(p, KesselLinks + 12, 290, QString::fromUtf8("Wärme-"));
    Text(p, KesselLinks + 12, 290 + Zeile, "erzeuger");
    // A flame.
    QPainterPath flamme;
    const int mitte = (KesselLinks + KesselRechts) / 2;
    flamme.moveTo(mitte, 380);
    flamme.cubicTo(mitte - 26, 410, mitte - 8, 440, mitte, 440);
    flamme.cubicTo(mitte + 8, 440, mitte + 26, 410, mitte, 380);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 110, 30));
    p.drawPath(flamme);
}

void Mischventil(QPainter& p)
{
    // Three triangles meeting in the middle: two in the supply line, one from the bypass.
    constexpr int s = 14;
    p.setPen(QPen(Tinte, 2));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon(
        {QPoint(VentilX - s, VorlaufY - s), QPoint(VentilX, VorlaufY), QPoint(VentilX - s, VorlaufY + s)}));
    p.drawPolygon(QPolygon(
        {QPoint(VentilX + s, VorlaufY - s), QPoint(VentilX, VorlaufY), QPoint(VentilX + s, VorlaufY + s)}));
    p.setBrush(Tinte);
    p.drawPolygon(QPolygon(
        {QPoint(VentilX - s, VorlaufY + s), QPoint(VentilX, VorlaufY), QPoint(VentilX + s, VorlaufY + s)}));
    // The actuator on top.
    p.setBrush(Qt::white);
    p.drawLine(VentilX, VorlaufY, VentilX, VorlaufY - 24);
    p.drawRect(QRect(VentilX - 10, VorlaufY - 40, 20, 16));
    Text(p, VentilX - 8, VorlaufY - 40, "M", 13, true);
    Text(p, VentilX - 40, VorlaufY - 66, "Mischventil", Schrift, true);
}

void Pumpe(QPainter& p)
{
    // The circle is filled by the visualisation: green while the pump runs.
    p.setPen(QPen(Tinte, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPoint(PumpeX, VorlaufY), PumpeRadius + 1, PumpeRadius + 1);
}

void Fuehler(QPainter& p)
{
    p.setPen(QPen(Tinte, 2));
    p.drawLine(FuehlerX, VorlaufY, FuehlerX, VorlaufY - 26);
    p.setBrush(Qt::white);
    p.drawEllipse(QPoint(FuehlerX, VorlaufY - 32), 7, 7);
    Text(p, FuehlerX - 4, VorlaufY - 40, "T", 11, true);
    // The thermometer's scale, which the live bar fills.
    p.setPen(QPen(Rahmen, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRect(ThermometerX - 1, ThermometerUnten - ThermometerHoehe - 1, 14, ThermometerHoehe + 1));
    p.setFont(Font(10));
    p.setPen(Tinte);
    p.drawText(ThermometerX + 16, ThermometerUnten - ThermometerHoehe + 8, "100");
    p.drawText(ThermometerX + 16, ThermometerUnten, "0");
}

void Haus(QPainter& p)
{
    p.setPen(QPen(Tinte, 3));
    p.setBrush(QColor(252, 250, 240));
    p.drawPolygon(QPolygon({QPoint(HausLinks, 170), QPoint((HausLinks + HausRechts) / 2, 100),
                            QPoint(HausRechts, 170), QPoint(HausRechts, 480), QPoint(HausLinks, 480)}));
    Text(p, HausLinks + 16, 180, "Raum", Schrift, true);
    // The radiator with its fins.
    p.setPen(QPen(Tinte, 2));
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(QRect(HeizkoerperX, HeizkoerperOben, HeizkoerperBreite, HeizkoerperUnten - HeizkoerperOben));
    for (int x = HeizkoerperX + 10; x < HeizkoerperX + HeizkoerperBreite; x += 10) {
        p.drawLine(x, HeizkoerperOben + 6, x, HeizkoerperUnten - 6);
    }
    Text(p, HeizkoerperX + 18, HeizkoerperUnten + 8, QString::fromUtf8("Heizkörper"));
}

void Beschriftung(QPainter& p)
{
    Text(p, 20, 14, "Heizkreis 2", 24, true);
    Text(p, 20, 48, "Vorlauftemperatur (Regelkreis 3) und Pumpe (Regelkreis 4)");
    Text(p, KesselRechts + 12, VorlaufY - 26, "Vorlauf");
    Text(p, KesselRechts + 12, RuecklaufY + 10, QString::fromUtf8("Rücklauf"));

    Text(p, PumpenFeldX, FeldOben, "Pumpe Q 4", Schrift, true);
    Text(p, FlussFeldX, FeldOben, "Vorlauf E 5", Schrift, true);
    Text(p, FlussFeldX + 64, FeldOben + Zeile + 2, QString::fromUtf8("°C"));

    Text(p, VentilFeldX, VentilFeldOben, "Ventilstellung A 2", Schrift, true);
    Text(p, VentilFeldX + 74, VentilFeldOben + Zeile + 2, "%");
    p.setPen(QPen(Rahmen, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRect(VentilFeldX - 1, VentilFeldOben + 2 * Zeile + 6 - 1, VentilBalkenLaenge + 1, 13));

    Text(p, VentilFeldX, SollFeldOben, "Sollwert Vorlauf F 1", Schrift, true);
    Text(p, VentilFeldX + 64, SollFeldOben + Zeile + 2, QString::fromUtf8("°C"));
    Text(p, VentilFeldX + 100, SollFeldOben + Zeile + 2, "neu:");
    Text(p, VentilFeldX + 216, SollFeldOben + Zeile + 2, QString::fromUtf8("°C"));

    Text(p, AussenX, 14, QString::fromUtf8("Außentemperatur E 1"), Schrift, true);
    Text(p, AussenX + 64, 14 + Zeile + 2, QString::fromUtf8("°C"));

    Text(p, 20, Hoehe - 30,
         QString::fromUtf8("Doppelklick auf das Bild: Zeitprogramm (Kanal 1 = Heizzeit HK2)"), 13);
}

QImage Anlagenbild()
{
    QImage bild(Breite, Hoehe, QImage::Format_RGB888);
    bild.fill(Papier);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    Haus(p);
    Rohre(p);
    Kessel(p);
    Mischventil(p);
    Pumpe(p);
    Fuehler(p);
    Beschriftung(p);
    return bild;
}

// ---- the elements -----------------------------------------------------------------------

using TSchluessel = std::vector<std::pair<std::string, std::string>>;

struct TElement
{
    TSchluessel Schluessel;

    TElement& operator()(const std::string& key, const std::string& wert)
    {
        Schluessel.emplace_back(key, wert);
        return *this;
    }
    TElement& operator()(const std::string& key, int wert) { return (*this)(key, std::to_string(wert)); }
    TElement& Param(std::initializer_list<int> werte)
    {
        int k = 0;
        for (int w : werte) {
            (*this)("Param" + std::to_string(++k), w);
        }
        return *this;
    }
    // Visible while the digital signal is on (true) or off (false).
    TElement& Solange(const std::string& signal, int nummer, bool an)
    {
        return (*this)("EventVar", signal)("Varnum", nummer)("Event", an ? "=" : "#")("Wert", "1");
    }
};

TElement Neu(const std::string& objekt, int x, int y, int farbe)
{
    return TElement{}("Objekt", objekt)("XPos", x)("YPos", y)("Farbe", farbe);
}

TElement Immer(const std::string& objekt, int x, int y, int farbe)
{
    return Neu(objekt, x, y, farbe)("Event", "*");
}

// A number of the signal with one decimal.
TElement Zahl(int x, int y, const std::string& signal, int nummer)
{
    return Immer("V", x, y, Schwarz)("Variable", signal)("Nummer", nummer).Param({ZahlSchrift, 6, 1});
}

std::vector<TElement> Elemente()
{
    const int pumpe = PumpeX - PumpeRadius;
    const int wertZeile = FeldOben + Zeile;
    return {
        // The pump's circle lights while it runs; its arrow shows over it either way.
        Neu("E", pumpe, VorlaufY - PumpeRadius, Gruen)
            .Solange("Q", 4, true)
            .Param({2 * PumpeRadius, 2 * PumpeRadius}),
        Neu("E", pumpe, VorlaufY - PumpeRadius, Silber)
            .Solange("Q", 4, false)
            .Param({2 * PumpeRadius, 2 * PumpeRadius}),
        Immer("P", PumpeX - 10, VorlaufY - 14, Schwarz).Param({26, 14, -26, 14}),
        Neu("T", PumpenFeldX, wertZeile + 2, Gruen)("Text", "läuft")
            .Solange("Q", 4, true)
            .Param({Schrift + 2}),
        Neu("T", PumpenFeldX, wertZeile + 2, Grau)("Text", "steht")
            .Solange("Q", 4, false)
            .Param({Schrift + 2}),
        Neu("S", PumpenFeldX + 58, wertZeile, Schwarz)("Event", "*")("Text", "Hand")("Variable",
                                                                                     "M")("Nummer", 1)
            .Param({62, 24}),
        Neu("T", PumpenFeldX, wertZeile + Zeile + 6, Rot)("Text", "Handbetrieb")
            .Solange("M", 1, true)
            .Param({Schrift}),
        // Flow temperature: number and thermometer.
        Zahl(FlussFeldX, wertZeile, "E", 5),
        Immer("B", ThermometerX, ThermometerUnten, Rot)("Variable", "E")("Nummer", 5)
            .Param({0, ThermometerHoehe, 12}),
        // Valve position: number and bar.
        Zahl(VentilFeldX, VentilFeldOben + Zeile, "A", 2),
        Immer("b", VentilFeldX, VentilFeldOben + 2 * Zeile + 6, Blau)("Variable", "A")("Nummer", 2)
            .Param({0, VentilBalkenLaenge, 12}),
        // The set point, as it is and as the operator types it.
        Zahl(VentilFeldX, SollFeldOben + Zeile, "F", 1),
        Immer("I", VentilFeldX + 136, SollFeldOben + Zeile - 1, Schwarz)("Variable", "F")("Nummer", 1)
            .Param({76, 26}),
        Zahl(AussenX, 14 + Zeile, "E", 1),
    };
}

std::vector<std::string> Einstellungen()
{
    std::vector<std::string> zeilen{"[GRAFIK]", "Bild=Anlage.bmp"};
    const std::vector<TElement> elemente = Elemente();
    for (std::size_t i = 0; i < elemente.size(); ++i) {
        zeilen.push_back("");
        zeilen.push_back("[Element" + std::to_string(i + 1) + "]");
        for (const auto& [key, wert] : elemente[i].Schluessel) {
            zeilen.push_back(qvr::Utf8NachCp1252(key + "=" + wert));
        }
    }
    return zeilen;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: qvr_anlage <demo folder>\n";
        return 2;
    }
    // A picture only: no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string ordner = std::string(argv[1]) + "/";
    if (!Anlagenbild().save(QString::fromStdString(ordner + "Anlage.bmp"), "BMP")) {
        std::cerr << "qvr_anlage: cannot write " << ordner << "Anlage.bmp\n";
        return 1;
    }
    try {
        qvr::SchreibeZeilen(ordner + "QVR_PANO.INI", Einstellungen());
    } catch (const qvr::EQvrFehler& fehler) {
        std::cerr << "qvr_anlage: " << fehler.what() << "\n";
        return 1;
    }
    return 0;
}
