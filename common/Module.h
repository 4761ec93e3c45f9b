// The parameter records of the module letters A..Z.
//
// One layout serves three places: the first bytes of a head cell's `Param`, the payload of the
// module's entry in the module table, and what the runtime's handler reads. Because the records
// lie in project, library and table files, every offset and size below is a file format.
//
// Pin fields hold 0 while the pin is unconnected; table generation writes the global wire
// number into them. `Speicher` (stateful letters only) is an index in Int32 units into the
// runtime's module state area.
//
// Viewing bytes as a record: the records are packed (alignment 1) and trivially copyable, so a
// head cell's `Param` or a payload inside a loaded table may be viewed in place with
// `ModulSicht<T>(p)`. The storage there is an array of unsigned char, which may hold objects of
// such types, and no alignment is needed. `LiesModul` / `SchreibeModul` copy instead, for callers
// that want a value independent of the buffer. Either way the caller has checked that the bytes
// belong to a module of T's letter and that T::Nutzlast bytes are there.
//
// Fields of a packed record may lie misaligned (a cell's `Param` starts at byte 28 of the cell,
// a payload at any multiple of 4), so read and write them by member access only, which the
// compiler does with unaligned-safe loads and stores. Never bind a reference or a pointer to a
// field: std::min, std::max, std::clamp and the test macros take references, so copy the field
// into a local (or write `+r.Feld`) first. The sanitizer build reports every such binding.
#pragma once

#include "typen.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

namespace qvr {

#pragma pack(push, 1)

// analog output
struct TAModul
{
    static constexpr char Typ = 'A';
    static constexpr int Nutzlast = 32;
    std::int32_t Nummer;
    std::uint8_t Reserviert1[4];
    double Skalierung;
    double Offset;
    std::int32_t In;
    std::int32_t Out;
};

// calculation
struct TBModul
{
    static constexpr char Typ = 'B';
    static constexpr int Nutzlast = 32;
    std::int32_t Funktion;
    std::uint8_t Reserviert1[4];
    double Skalierung;
    std::int32_t In1;
    std::int32_t In2;
    std::int32_t Out;
    std::uint8_t Reserviert2[4];
};

// three-segment cascade
struct TCModul
{
    static constexpr char Typ = 'C';
    static constexpr int Nutzlast = 112;
    double StartX1, StartY1, EndeX1, EndeY1;
    double StartX2, StartY2, EndeX2, EndeY2;
    double StartX3, StartY3, EndeX3, EndeY3;
    std::int32_t In;
    std::int32_t Out1;
    std::int32_t Out2;
    std::int32_t Out3;
};

// averaging
struct TDModul
{
    static constexpr char Typ = 'D';
    static constexpr int Nutzlast = 24;
    std::int32_t Funktion;
    std::int32_t Anzahl; // samples, 1..50
    std::int32_t In;
    std::int32_t Out;
    std::uint32_t Abtastzeit; // seconds, added to the runtime's unsigned second counter
    std::int32_t Speicher;
};

// analog input
struct TEModul
{
    static constexpr char Typ = 'E';
    static constexpr int Nutzlast = 32;
    std::int32_t Nummer;
    std::uint8_t Reserviert1[4];
    double Skalierung;
    double Offset;
    std::int32_t Out;
    std::uint8_t Reserviert2[4];
};

// constant
struct TFModul
{
    static constexpr char Typ = 'F';
    static constexpr int Nutzlast = 24;
    std::int32_t Nummer;
    std::uint8_t Reserviert1[4];
    double Wert;
    std::int32_t Out;
    std::uint8_t Reserviert2[4];
};

// limiter; both limits are a number or an F/H reference (DekodiereGrenze)
struct TGModul
{
    static constexpr char Typ = 'G';
    static constexpr int Nutzlast = 24;
    double Untergrenze;
    double Obergrenze;
    std::int32_t In;
    std::int32_t Out;
};

// auxiliary signal
struct THModul
{
    static constexpr char Typ = 'H';
    static constexpr int Nutzlast = 12;
    std::int32_t Nummer;
    std::int32_t In;
    std::int32_t Out;
};

// digital input
struct TIModul
{
    static constexpr char Typ = 'I';
    static constexpr int Nutzlast = 12;
    std::int32_t Nummer;
    std::uint8_t Invers;
    std::uint8_t Reserviert1[3];
    std::int32_t Out;
};

// counter and damper actuator
struct TJModul
{
    static constexpr char Typ = 'J';
    static constexpr int Nutzlast = 64;
    std::int32_t Funktion;  // 0..5
    std::uint32_t Laufzeit; // run time in seconds, or the counters' compare value
    double MaxDiff;
    double Abtastzeit; // seconds
    std::int32_t Soll;
    std::int32_t Ist;
    std::int32_t EinPlus;
    std::int32_t EinMinus;
    std::int32_t Reset;
    std::int32_t AusPlus;
    std::int32_t AusMinus;
    std::int32_t Out;
    std::int32_t Speicher;
    std::uint8_t Reserviert1[4];
};

// characteristic curve
struct TKModul
{
    static constexpr char Typ = 'K';
    static constexpr int Nutzlast = 88;
    double X1, Y1;
    double X2, Y2;
    double X3, Y3;
    double X4, Y4;
    double X5, Y5;
    std::int32_t In;
    std::int32_t Out;
};

// comparison
struct TLModul
{
    static constexpr char Typ = 'L';
    static constexpr int Nutzlast = 20;
    std::int32_t Funktion;
    std::uint8_t Invers;
    std::uint8_t Reserviert1[3];
    std::int32_t In1;
    std::int32_t In2;
    std::int32_t Out;
};

// marker
struct TMModul
{
    static constexpr char Typ = 'M';
    static constexpr int Nutzlast = 16;
    std::int32_t Nummer;
    std::uint8_t Invers;
    std::uint8_t Reserviert1[3];
    std::int32_t In;
    std::int32_t Out;
};

// limit values
struct TNModul
{
    static constexpr char Typ = 'N';
    static constexpr int Nutzlast = 64;
    double Punkt1;
    double Punkt2;
    double Punkt3;
    double Punkt4;
    double Hysterese;
    std::int32_t In;
    std::int32_t Out1;
    std::int32_t Out2;
    std::int32_t Out3;
    std::int32_t Out4;
    std::int32_t Speicher;
};

// OR and AND share one layout.
struct TOderUndModul
{
    static constexpr int Nutzlast = 20;
    std::uint8_t Invers;
    std::uint8_t Reserviert1[3];
    std::int32_t In1;
    std::int32_t In2;
    std::int32_t In3;
    std::int32_t Out;
};

// OR
struct TOModul : TOderUndModul
{
    static constexpr char Typ = 'O';
};

// pulse
struct TPModul
{
    static constexpr char Typ = 'P';
    static constexpr int Nutzlast = 20;
    std::uint8_t Invers;
    std::uint8_t Reserviert1[3];
    std::int32_t Dauer; // seconds
    std::int32_t In;
    std::int32_t Out;
    std::int32_t Speicher;
};

// digital output
struct TQModul
{
    static constexpr char Typ = 'Q';
    static constexpr int Nutzlast = 16;
    std::int32_t Nummer;
    std::uint8_t Invers;
    std::uint8_t Reserviert1[3];
    std::int32_t In;
    std::int32_t Out;
};

// PID controller
struct TRModul
{
    static constexpr char Typ = 'R';
    static constexpr int Nutzlast = 56;
    double PBand;
    double Nachstellzeit; // seconds
    double Vorhaltezeit;  // seconds
    double Verstaerkung;
    std::int32_t Soll;
    std::int32_t Ist;
    std::int32_t Reset;
    std::int32_t Out;
    std::int32_t Speicher;
    std::uint8_t Reserviert1[4];
};

// time switch
struct TSModul
{
    static constexpr char Typ = 'S';
    static constexpr int Nutzlast = 12;
    std::int32_t Kanal; // 1..32
    std::uint8_t Invers;
    std::uint8_t Reserviert1[3];
    std::int32_t Out;
};

// timer
struct TTModul
{
    static constexpr char Typ = 'T';
    static constexpr int Nutzlast = 28;
    std::int32_t Funktion;
    std::uint8_t Invers;
    std::uint8_t Reserviert1[3];
    std::int32_t Parameter1; // seconds
    std::int32_t Parameter2; // seconds
    std::int32_t In;
    std::int32_t Out;
    std::int32_t Speicher;
};

// AND
struct TUModul : TOderUndModul
{
    static constexpr char Typ = 'U';
};

// variable
struct TVModul
{
    static constexpr char Typ = 'V';
    static constexpr int Nutzlast = 32;
    std::int32_t Nummer; // 1..9216
    std::uint8_t Reserviert1[4];
    double Skalierung;
    double Offset;
    std::int32_t Out;
    std::uint8_t Reserviert2[4];
};

// optimum start and stop; fills the whole parameter area
struct TWModul
{
    static constexpr char Typ = 'W';
    static constexpr int Nutzlast = 128;
    std::int32_t Kanal; // 1..32
    std::uint8_t Reserviert1[4];
    double HeizfaktorEin; // min/°C²
    double KuehlfaktorEin;
    double HeizfaktorAus;
    double KuehlfaktorAus;
    double Wichtung;         // weight of a new measurement in %
    std::int32_t MinEinzeit; // minutes
    std::int32_t MinAuszeit; // minutes
    std::int32_t MaxOptZeit; // minutes
    std::uint8_t Reserviert2[4];
    double AuslegungMin; // °C
    double AuslegungMax; // °C
    double Komfort;      // °C
    std::int32_t RaumTemp;
    std::int32_t AussenTemp;
    std::int32_t RaumSoll;
    std::int32_t Absenkung;
    std::int32_t Freigabe;
    std::int32_t Belegt;
    std::int32_t AufHeiz;
    std::int32_t Out;
    std::int32_t Stop;
    std::int32_t Speicher;
};

// exclusive OR
struct TXModul
{
    static constexpr char Typ = 'X';
    static constexpr int Nutzlast = 16;
    std::uint8_t Invers;
    std::uint8_t Reserviert1[3];
    std::int32_t In1;
    std::int32_t In2;
    std::int32_t Out;
};

// selector
struct TYModul
{
    static constexpr char Typ = 'Y';
    static constexpr int Nutzlast = 16;
    std::int32_t In1;
    std::int32_t In2;
    std::int32_t Sel;
    std::int32_t Out;
};

// two-point controller; both thresholds are a number or an F/H reference (DekodiereGrenze)
struct TZModul
{
    static constexpr char Typ = 'Z';
    static constexpr int Nutzlast = 40;
    std::uint8_t Invers;
    std::uint8_t Reserviert1[7];
    double Einschaltpunkt;
    double Ausschaltpunkt;
    std::int32_t In;
    std::int32_t Out;
    std::int32_t Speicher;
    std::uint8_t Reserviert2[4];
};

#pragma pack(pop)

// The layouts, byte for byte.
#define QVR_FELD(T, feld, offset) static_assert(offsetof(T, feld) == (offset), #T "::" #feld)
#define QVR_GROESSE(T) static_assert(sizeof(T) == T::Nutzlast && alignof(T) == 1, #T)

QVR_FELD(TAModul, Nummer, 0);
QVR_FELD(TAModul, Reserviert1, 4);
QVR_FELD(TAModul, Skalierung, 8);
QVR_FELD(TAModul, Offset, 16);
QVR_FELD(TAModul, In, 24);
QVR_FELD(TAModul, Out, 28);
QVR_GROESSE(TAModul);

QVR_FELD(TBModul, Funktion, 0);
QVR_FELD(TBModul, Reserviert1, 4);
QVR_FELD(TBModul, Skalierung, 8);
QVR_FELD(TBModul, In1, 16);
QVR_FELD(TBModul, In2, 20);
QVR_FELD(TBModul, Out, 24);
QVR_FELD(TBModul, Reserviert2, 28);
QVR_GROESSE(TBModul);

QVR_FELD(TCModul, StartX1, 0);
QVR_FELD(TCModul, StartY1, 8);
QVR_FELD(TCModul, EndeX1, 16);
QVR_FELD(TCModul, EndeY1, 24);
QVR_FELD(TCModul, StartX2, 32);
QVR_FELD(TCModul, StartY2, 40);
QVR_FELD(TCModul, EndeX2, 48);
QVR_FELD(TCModul, EndeY2, 56);
QVR_FELD(TCModul, StartX3, 64);
QVR_FELD(TCModul, StartY3, 72);
QVR_FELD(TCModul, EndeX3, 80);
QVR_FELD(TCModul, EndeY3, 88);
QVR_FELD(TCModul, In, 96);
QVR_FELD(TCModul, Out1, 100);
QVR_FELD(TCModul, Out2, 104);
QVR_FELD(TCModul, Out3, 108);
QVR_GROESSE(TCModul);

QVR_FELD(TDModul, Funktion, 0);
QVR_FELD(TDModul, Anzahl, 4);
QVR_FELD(TDModul, In, 8);
QVR_FELD(TDModul, Out, 12);
QVR_FELD(TDModul, Abtastzeit, 16);
QVR_FELD(TDModul, Speicher, 20);
QVR_GROESSE(TDModul);

QVR_FELD(TEModul, Nummer, 0);
QVR_FELD(TEModul, Reserviert1, 4);
QVR_FELD(TEModul, Skalierung, 8);
QVR_FELD(TEModul, Offset, 16);
QVR_FELD(TEModul, Out, 24);
QVR_FELD(TEModul, Reserviert2, 28);
QVR_GROESSE(TEModul);

QVR_FELD(TFModul, Nummer, 0);
QVR_FELD(TFModul, Reserviert1, 4);
QVR_FELD(TFModul, Wert, 8);
QVR_FELD(TFModul, Out, 16);
QVR_FELD(TFModul, Reserviert2, 20);
QVR_GROESSE(TFModul);

QVR_FELD(TGModul, Untergrenze, 0);
QVR_FELD(TGModul, Obergrenze, 8);
QVR_FELD(TGModul, In, 16);
QVR_FELD(TGModul, Out, 20);
QVR_GROESSE(TGModul);

QVR_FELD(THModul, Nummer, 0);
QVR_FELD(THModul, In, 4);
QVR_FELD(THModul, Out, 8);
QVR_GROESSE(THModul);

QVR_FELD(TIModul, Nummer, 0);
QVR_FELD(TIModul, Invers, 4);
QVR_FELD(TIModul, Reserviert1, 5);
QVR_FELD(TIModul, Out, 8);
QVR_GROESSE(TIModul);

QVR_FELD(TJModul, Funktion, 0);
QVR_FELD(TJModul, Laufzeit, 4);
QVR_FELD(TJModul, MaxDiff, 8);
QVR_FELD(TJModul, Abtastzeit, 16);
QVR_FELD(TJModul, Soll, 24);
QVR_FELD(TJModul, Ist, 28);
QVR_FELD(TJModul, EinPlus, 32);
QVR_FELD(TJModul, EinMinus, 36);
QVR_FELD(TJModul, Reset, 40);
QVR_FELD(TJModul, AusPlus, 44);
QVR_FELD(TJModul, AusMinus, 48);
QVR_FELD(TJModul, Out, 52);
QVR_FELD(TJModul, Speicher, 56);
QVR_FELD(TJModul, Reserviert1, 60);
QVR_GROESSE(TJModul);

QVR_FELD(TKModul, X1, 0);
QVR_FELD(TKModul, Y1, 8);
QVR_FELD(TKModul, X2, 16);
QVR_FELD(TKModul, Y2, 24);
QVR_FELD(TKModul, X3, 32);
QVR_FELD(TKModul, Y3, 40);
QVR_FELD(TKModul, X4, 48);
QVR_FELD(TKModul, Y4, 56);
QVR_FELD(TKModul, X5, 64);
QVR_FELD(TKModul, Y5, 72);
QVR_FELD(TKModul, In, 80);
QVR_FELD(TKModul, Out, 84);
QVR_GROESSE(TKModul);

QVR_FELD(TLModul, Funktion, 0);
QVR_FELD(TLModul, Invers, 4);
QVR_FELD(TLModul, Reserviert1, 5);
QVR_FELD(TLModul, In1, 8);
QVR_FELD(TLModul, In2, 12);
QVR_FELD(TLModul, Out, 16);
QVR_GROESSE(TLModul);

QVR_FELD(TMModul, Nummer, 0);
QVR_FELD(TMModul, Invers, 4);
QVR_FELD(TMModul, Reserviert1, 5);
QVR_FELD(TMModul, In, 8);
QVR_FELD(TMModul, Out, 12);
QVR_GROESSE(TMModul);

QVR_FELD(TNModul, Punkt1, 0);
QVR_FELD(TNModul, Punkt2, 8);
QVR_FELD(TNModul, Punkt3, 16);
QVR_FELD(TNModul, Punkt4, 24);
QVR_FELD(TNModul, Hysterese, 32);
QVR_FELD(TNModul, In, 40);
QVR_FELD(TNModul, Out1, 44);
QVR_FELD(TNModul, Out2, 48);
QVR_FELD(TNModul, Out3, 52);
QVR_FELD(TNModul, Out4, 56);
QVR_FELD(TNModul, Speicher, 60);
QVR_GROESSE(TNModul);

QVR_FELD(TOderUndModul, Invers, 0);
QVR_FELD(TOderUndModul, Reserviert1, 1);
QVR_FELD(TOderUndModul, In1, 4);
QVR_FELD(TOderUndModul, In2, 8);
QVR_FELD(TOderUndModul, In3, 12);
QVR_FELD(TOderUndModul, Out, 16);
QVR_GROESSE(TOderUndModul);
QVR_GROESSE(TOModul);
QVR_GROESSE(TUModul);

QVR_FELD(TPModul, Invers, 0);
QVR_FELD(TPModul, Reserviert1, 1);
QVR_FELD(TPModul, Dauer, 4);
QVR_FELD(TPModul, In, 8);
QVR_FELD(TPModul, Out, 12);
QVR_FELD(TPModul, Speicher, 16);
QVR_GROESSE(TPModul);

QVR_FELD(TQModul, Nummer, 0);
QVR_FELD(TQModul, Invers, 4);
QVR_FELD(TQModul, Reserviert1, 5);
QVR_FELD(TQModul, In, 8);
QVR_FELD(TQModul, Out, 12);
QVR_GROESSE(TQModul);

QVR_FELD(TRModul, PBand, 0);
QVR_FELD(TRModul, Nachstellzeit, 8);
QVR_FELD(TRModul, Vorhaltezeit, 16);
QVR_FELD(TRModul, Verstaerkung, 24);
QVR_FELD(TRModul, Soll, 32);
QVR_FELD(TRModul, Ist, 36);
QVR_FELD(TRModul, Reset, 40);
QVR_FELD(TRModul, Out, 44);
QVR_FELD(TRModul, Speicher, 48);
QVR_FELD(TRModul, Reserviert1, 52);
QVR_GROESSE(TRModul);

QVR_FELD(TSModul, Kanal, 0);
QVR_FELD(TSModul, Invers, 4);
QVR_FELD(TSModul, Reserviert1, 5);
QVR_FELD(TSModul, Out, 8);
QVR_GROESSE(TSModul);

QVR_FELD(TTModul, Funktion, 0);
QVR_FELD(TTModul, Invers, 4);
QVR_FELD(TTModul, Reserviert1, 5);
QVR_FELD(TTModul, Parameter1, 8);
QVR_FELD(TTModul, Parameter2, 12);
QVR_FELD(TTModul, In, 16);
QVR_FELD(TTModul, Out, 20);
QVR_FELD(TTModul, Speicher, 24);
QVR_GROESSE(TTModul);

QVR_FELD(TVModul, Nummer, 0);
QVR_FELD(TVModul, Reserviert1, 4);
QVR_FELD(TVModul, Skalierung, 8);
QVR_FELD(TVModul, Offset, 16);
QVR_FELD(TVModul, Out, 24);
QVR_FELD(TVModul, Reserviert2, 28);
QVR_GROESSE(TVModul);

QVR_FELD(TWModul, Kanal, 0);
QVR_FELD(TWModul, Reserviert1, 4);
QVR_FELD(TWModul, HeizfaktorEin, 8);
QVR_FELD(TWModul, KuehlfaktorEin, 16);
QVR_FELD(TWModul, HeizfaktorAus, 24);
QVR_FELD(TWModul, KuehlfaktorAus, 32);
QVR_FELD(TWModul, Wichtung, 40);
QVR_FELD(TWModul, MinEinzeit, 48);
QVR_FELD(TWModul, MinAuszeit, 52);
QVR_FELD(TWModul, MaxOptZeit, 56);
QVR_FELD(TWModul, Reserviert2, 60);
QVR_FELD(TWModul, AuslegungMin, 64);
QVR_FELD(TWModul, AuslegungMax, 72);
QVR_FELD(TWModul, Komfort, 80);
QVR_FELD(TWModul, RaumTemp, 88);
QVR_FELD(TWModul, AussenTemp, 92);
QVR_FELD(TWModul, RaumSoll, 96);
QVR_FELD(TWModul, Absenkung, 100);
QVR_FELD(TWModul, Freigabe, 104);
QVR_FELD(TWModul, Belegt, 108);
QVR_FELD(TWModul, AufHeiz, 112);
QVR_FELD(TWModul, Out, 116);
QVR_FELD(TWModul, Stop, 120);
QVR_FELD(TWModul, Speicher, 124);
QVR_GROESSE(TWModul);

QVR_FELD(TXModul, Invers, 0);
QVR_FELD(TXModul, Reserviert1, 1);
QVR_FELD(TXModul, In1, 4);
QVR_FELD(TXModul, In2, 8);
QVR_FELD(TXModul, Out, 12);
QVR_GROESSE(TXModul);

QVR_FELD(TYModul, In1, 0);
QVR_FELD(TYModul, In2, 4);
QVR_FELD(TYModul, Sel, 8);
QVR_FELD(TYModul, Out, 12);
QVR_GROESSE(TYModul);

QVR_FELD(TZModul, Invers, 0);
QVR_FELD(TZModul, Reserviert1, 1);
QVR_FELD(TZModul, Einschaltpunkt, 8);
QVR_FELD(TZModul, Ausschaltpunkt, 16);
QVR_FELD(TZModul, In, 24);
QVR_FELD(TZModul, Out, 28);
QVR_FELD(TZModul, Speicher, 32);
QVR_FELD(TZModul, Reserviert2, 36);
QVR_GROESSE(TZModul);

#undef QVR_FELD
#undef QVR_GROESSE

// A record type of one module letter.
template <class T>
concept ModulRecord = std::is_trivially_copyable_v<T> && std::is_standard_layout_v<T> && alignof(T) == 1 &&
                      sizeof(T) == T::Nutzlast&& requires
{
    T::Typ;
};

// The bytes at p viewed in place as the record T (see the head of this file).
template <ModulRecord T> T& ModulSicht(void* p)
{
    return *static_cast<T*>(p);
}

template <ModulRecord T> const T& ModulSicht(const void* p)
{
    return *static_cast<const T*>(p);
}

// A copy of the record T held in the bytes at p.
template <ModulRecord T> T LiesModul(const void* p)
{
    T modul;
    std::memcpy(&modul, p, sizeof(T));
    return modul;
}

// Stores the record at p; the bytes behind its payload are left alone.
template <ModulRecord T> void SchreibeModul(void* p, const T& modul)
{
    std::memcpy(p, &modul, sizeof(T));
}

// Where a limit of a G or Z record takes its value from.
enum class TGrenzQuelle
{
    Zahl,
    F,
    H
};

// A decoded limit: a plain number, or the number of a constant F or an auxiliary signal H.
struct TGrenzwert
{
    TGrenzQuelle Quelle;
    std::int32_t Nummer; // F or H number (0 and up); 0 for a plain number
    double Zahl;         // the plain number; 0 for a reference

    // Whether the referenced signal exists (1..256). A reference decoded from a stored value
    // can name 0 (a value just above a base) or a number far beyond the signal arrays; the
    // runtime must not index its arrays with such a number.
    bool SignalGueltig() const
    {
        return Quelle != TGrenzQuelle::Zahl && Nummer >= 1 && Nummer <= AnzahlSignale;
    }
    bool operator==(const TGrenzwert&) const = default;
};

inline constexpr double GrenzBasisF = 32500.0; // 32500 + n names F n
inline constexpr double GrenzBasisH = 32600.0; // 32600 + n names H n

// Decodes a limit value v: above 32600 it names H Trunc(v) - 32600, otherwise above 32500 it
// names F Trunc(v) - 32500, otherwise it is the number v itself. So F 1..100 only can be
// referenced: 32601 already reads as H 1. A NaN reads as a plain number.
inline TGrenzwert DekodiereGrenze(double v)
{
    const auto nummer = [v](double basis) {
        const double n = std::trunc(v) - basis;
        // Huge stored values (up to infinity) must not overflow the conversion.
        constexpr double groesste = std::numeric_limits<std::int32_t>::max();
        return n >= groesste ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(n);
    };
    if (v > GrenzBasisH) {
        return {TGrenzQuelle::H, nummer(GrenzBasisH), 0.0};
    }
    if (v > GrenzBasisF) {
        return {TGrenzQuelle::F, nummer(GrenzBasisF), 0.0};
    }
    return {TGrenzQuelle::Zahl, 0, v};
}

} // namespace qvr
