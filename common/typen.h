// Shared records of the editor, the runtime and the visualisation.
//
// These structs are file and shared-memory formats: they are packed, little-endian and asserted
// byte for byte. Numbers of signals, loops, wires and channels count from 1; 0 means "nothing".
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

static_assert(std::endian::native == std::endian::little,
              "records are read and written as they lie in memory, which needs a little-endian host");

namespace qvr {

// Sizes of the project and of the signal tables.
inline constexpr int AnzahlRegelkreise = 200;
inline constexpr int AnzahlSpalten = 15;
inline constexpr int AnzahlZeilen = 15;
inline constexpr int ZellenProKreis = AnzahlSpalten * AnzahlZeilen;
inline constexpr int WiresProKreis = 100;
inline constexpr int ZieleProWire = 20;
inline constexpr int AnzahlSignale = 256;    // E, A, H, F, I, Q, M
inline constexpr int AnzahlVariablen = 9216; // V
inline constexpr int AnzahlKanaele = 32;     // S, time channels
inline constexpr int PunkteProKanal = 10;
inline constexpr int AnzahlWires = AnzahlRegelkreise * WiresProKreis; // global X and Y numbers
inline constexpr int ParamGroesse = 128;
inline constexpr int BeschreibungLaenge = 21;
inline constexpr char LeereZelle = '*';

// Whether column `spalte`, row `zeile` lies on a loop's grid. Places come from mouse positions,
// nets and files, so each is checked before it indexes the cells.
constexpr bool IstZelle(std::int32_t spalte, std::int32_t zeile)
{
    return spalte >= 0 && spalte < AnzahlSpalten && zeile >= 0 && zeile < AnzahlZeilen;
}

// Whether a loop-local wire number names a net: cells and nets read from a damaged file may hold
// any number, and only 1..100 may index the nets.
constexpr bool IstNetz(std::int32_t nr)
{
    return nr >= 1 && nr <= WiresProKreis;
}

// A short text as records hold it: a length byte followed by a fixed number of character bytes
// (code page 1252). Bytes behind the length are kept as they are.
template <int N> struct TKurzText
{
    std::uint8_t Laenge;
    char Zeichen[N];

    static constexpr int Kapazitaet = N;

    std::string Text() const
    {
        const int n = Laenge <= N ? Laenge : N;
        return std::string(Zeichen, static_cast<std::size_t>(n));
    }
    // Takes at most N bytes of the text.
    void Setze(std::string_view text)
    {
        const std::size_t n =
            text.size() < static_cast<std::size_t>(N) ? text.size() : static_cast<std::size_t>(N);
        Laenge = static_cast<std::uint8_t>(n);
        std::memcpy(Zeichen, text.data(), n);
    }
    bool Leer() const { return Laenge == 0; }
};

#pragma pack(push, 1)

// One grid cell of a loop. Copied unchanged into project and library files.
struct TCell
{
    char Typ;           // module letter 'A'..'Z', '*' = empty
    std::uint8_t Hoehe; // cells the module covers, 1..5
    std::uint8_t Teil;  // 1-based index of the cell inside its module, 1 = head cell
    TKurzText<BeschreibungLaenge> Beschreibung;
    std::uint8_t Reserviert;
    std::int16_t Fehler; // 0 = none, -n = entry n of the error texts
    std::uint8_t Param[ParamGroesse];
    std::int32_t XE; // loop-local wire numbers 1..100, 0 = not connected
    std::int32_t XA;
    std::int32_t YE;
    std::int32_t YA;

    bool IstLeer() const { return Typ == LeereZelle; }
    bool IstKopf() const { return Teil == 1; }
    // As the empty project has it. `Teil` keeps its value: it has no meaning in an empty cell.
    void Leeren()
    {
        Typ = LeereZelle;
        Hoehe = 0;
        Beschreibung.Laenge = 0;
        Fehler = 0;
        std::memset(Param, 0, sizeof(Param));
        XE = XA = YE = YA = 0;
    }
};

struct TWirePunkt
{
    std::int32_t Spalte;
    std::int32_t Zeile;

    bool IstFrei() const { return Spalte == -1 && Zeile == -1; }
    bool operator==(const TWirePunkt&) const = default;
};

constexpr bool IstZelle(const TWirePunkt& p)
{
    return IstZelle(p.Spalte, p.Zeile);
}

// One wire net: a driving cell and up to 20 fed cells; (-1, -1) marks a free entry.
struct TWire
{
    TWirePunkt Quelle;
    TWirePunkt Ziel[ZieleProWire]; // Ziel[0] is the spec's Ziel[1]

    bool InBenutzung() const { return Quelle.Spalte >= 0; }
    void Leeren()
    {
        Quelle = {-1, -1};
        for (auto& z : Ziel) {
            z = {-1, -1};
        }
    }
};

// One switching point of the time program.
struct TSchaltpunkt
{
    std::uint8_t Ein; // non-zero = switch on
    std::uint8_t Reserviert[3];
    std::int32_t Wochentage; // bit 0 = Monday .. bit 6 = Sunday; <= 0 marks a free slot
    std::int32_t Stunde;
    std::int32_t Minute;

    bool IstFrei() const { return Wochentage <= 0; }
};

// The weekly time program: 32 channels of 10 points, channel-major.
struct TSchaltprogramm
{
    TSchaltpunkt Punkte[AnzahlKanaele][PunkteProKanal];

    // kanal 1..32, punkt 1..10; callers keep both in range.
    TSchaltpunkt& Punkt(int kanal, int punkt) { return Punkte[kanal - 1][punkt - 1]; }
    const TSchaltpunkt& Punkt(int kanal, int punkt) const { return Punkte[kanal - 1][punkt - 1]; }
};

#pragma pack(pop)

static_assert(sizeof(TKurzText<21>) == 22);
static_assert(offsetof(TCell, Typ) == 0);
static_assert(offsetof(TCell, Hoehe) == 1);
static_assert(offsetof(TCell, Teil) == 2);
static_assert(offsetof(TCell, Beschreibung) == 3);
static_assert(offsetof(TCell, Reserviert) == 25);
static_assert(offsetof(TCell, Fehler) == 26);
static_assert(offsetof(TCell, Param) == 28);
static_assert(offsetof(TCell, XE) == 156);
static_assert(offsetof(TCell, XA) == 160);
static_assert(offsetof(TCell, YE) == 164);
static_assert(offsetof(TCell, YA) == 168);
static_assert(sizeof(TCell) == 172);

static_assert(sizeof(TWirePunkt) == 8);
static_assert(offsetof(TWirePunkt, Zeile) == 4);
static_assert(offsetof(TWire, Ziel) == 8);
static_assert(sizeof(TWire) == 168);

static_assert(offsetof(TSchaltpunkt, Ein) == 0);
static_assert(offsetof(TSchaltpunkt, Wochentage) == 4);
static_assert(offsetof(TSchaltpunkt, Stunde) == 8);
static_assert(offsetof(TSchaltpunkt, Minute) == 12);
static_assert(sizeof(TSchaltpunkt) == 16);
static_assert(sizeof(TSchaltprogramm) == 5120);

// The signal kinds by letter.
enum class TSignalArt : char
{
    E = 'E', // analog input
    A = 'A', // analog output
    H = 'H', // auxiliary signal
    F = 'F', // constant
    V = 'V', // variable
    I = 'I', // digital input
    Q = 'Q', // digital output
    M = 'M', // marker
    S = 'S', // time channel
    X = 'X', // analog wire value
    Y = 'Y', // digital wire value
};

// Number of signals of a kind (X and Y: global wire numbers); 0 for a letter that is no kind.
constexpr int SignalAnzahl(TSignalArt art)
{
    switch (art) {
    case TSignalArt::E:
    case TSignalArt::A:
    case TSignalArt::H:
    case TSignalArt::F:
    case TSignalArt::I:
    case TSignalArt::Q:
    case TSignalArt::M:
        return AnzahlSignale;
    case TSignalArt::V:
        return AnzahlVariablen;
    case TSignalArt::S:
        return AnzahlKanaele;
    case TSignalArt::X:
    case TSignalArt::Y:
        return AnzahlWires;
    }
    return 0;
}

constexpr bool IstModulBuchstabe(char typ)
{
    return typ >= 'A' && typ <= 'Z';
}

// Global number of local wire w of loop l, as the table and the process image count it.
constexpr std::int32_t GlobaleWireNummer(int loop, int wire)
{
    return (loop - 1) * WiresProKreis + wire;
}

} // namespace qvr
