#include "ModulInfo.h"

#include "Module.h"
#include "typen.h"

#include <array>
#include <cstddef>

namespace qvr {
namespace {

// A pin of record T, its offset taken from the record itself so the table cannot drift from
// the layout.
#define QVR_PIN(T, feld, zelle, art)                                                                         \
    TPinInfo                                                                                                 \
    {                                                                                                        \
#feld, static_cast < int>(offsetof(T, feld)), zelle, TWireFeld::art                                  \
    }

constexpr TPinInfo PinsA[] = {QVR_PIN(TAModul, In, 1, XE), QVR_PIN(TAModul, Out, 1, XA)};
constexpr TPinInfo PinsB[] = {QVR_PIN(TBModul, In1, 1, XE), QVR_PIN(TBModul, In2, 2, XE),
                              QVR_PIN(TBModul, Out, 1, XA)};
constexpr TPinInfo PinsC[] = {QVR_PIN(TCModul, In, 1, XE), QVR_PIN(TCModul, Out1, 1, XA),
                              QVR_PIN(TCModul, Out2, 2, XA), QVR_PIN(TCModul, Out3, 3, XA)};
constexpr TPinInfo PinsD[] = {QVR_PIN(TDModul, In, 1, XE), QVR_PIN(TDModul, Out, 1, XA)};
constexpr TPinInfo PinsE[] = {QVR_PIN(TEModul, Out, 1, XA)};
constexpr TPinInfo PinsF[] = {QVR_PIN(TFModul, Out, 1, XA)};
constexpr TPinInfo PinsG[] = {QVR_PIN(TGModul, In, 1, XE), QVR_PIN(TGModul, Out, 1, XA)};
constexpr TPinInfo PinsH[] = {QVR_PIN(THModul, In, 1, XE), QVR_PIN(THModul, Out, 1, XA)};
constexpr TPinInfo PinsI[] = {QVR_PIN(TIModul, Out, 1, YA)};
constexpr TPinInfo PinsJ[] = {QVR_PIN(TJModul, Soll, 1, XE),     QVR_PIN(TJModul, Ist, 2, XE),
                              QVR_PIN(TJModul, EinPlus, 3, YE),  QVR_PIN(TJModul, EinMinus, 4, YE),
                              QVR_PIN(TJModul, Reset, 5, YE),    QVR_PIN(TJModul, AusPlus, 1, YA),
                              QVR_PIN(TJModul, AusMinus, 2, YA), QVR_PIN(TJModul, Out, 3, XA)};
constexpr TPinInfo PinsK[] = {QVR_PIN(TKModul, In, 1, XE), QVR_PIN(TKModul, Out, 1, XA)};
constexpr TPinInfo PinsL[] = {QVR_PIN(TLModul, In1, 1, XE), QVR_PIN(TLModul, In2, 2, XE),
                              QVR_PIN(TLModul, Out, 1, YA)};
constexpr TPinInfo PinsM[] = {QVR_PIN(TMModul, In, 1, YE), QVR_PIN(TMModul, Out, 1, YA)};
constexpr TPinInfo PinsN[] = {QVR_PIN(TNModul, In, 1, XE), QVR_PIN(TNModul, Out1, 1, YA),
                              QVR_PIN(TNModul, Out2, 2, YA), QVR_PIN(TNModul, Out3, 3, YA),
                              QVR_PIN(TNModul, Out4, 4, YA)};
constexpr TPinInfo PinsOU[] = {QVR_PIN(TOderUndModul, In1, 1, YE), QVR_PIN(TOderUndModul, In2, 2, YE),
                               QVR_PIN(TOderUndModul, In3, 3, YE), QVR_PIN(TOderUndModul, Out, 1, YA)};
constexpr TPinInfo PinsP[] = {QVR_PIN(TPModul, In, 1, YE), QVR_PIN(TPModul, Out, 1, YA)};
constexpr TPinInfo PinsQ[] = {QVR_PIN(TQModul, In, 1, YE), QVR_PIN(TQModul, Out, 1, YA)};
constexpr TPinInfo PinsR[] = {QVR_PIN(TRModul, Soll, 1, XE), QVR_PIN(TRModul, Ist, 2, XE),
                              QVR_PIN(TRModul, Reset, 3, YE), QVR_PIN(TRModul, Out, 1, XA)};
constexpr TPinInfo PinsS[] = {QVR_PIN(TSModul, Out, 1, YA)};
constexpr TPinInfo PinsT[] = {QVR_PIN(TTModul, In, 1, YE), QVR_PIN(TTModul, Out, 1, YA)};
constexpr TPinInfo PinsV[] = {QVR_PIN(TVModul, Out, 1, XA)};
constexpr TPinInfo PinsW[] = {QVR_PIN(TWModul, RaumTemp, 1, XE), QVR_PIN(TWModul, AussenTemp, 2, XE),
                              QVR_PIN(TWModul, RaumSoll, 3, XE), QVR_PIN(TWModul, Absenkung, 4, XE),
                              QVR_PIN(TWModul, Freigabe, 5, YE), QVR_PIN(TWModul, Belegt, 1, YA),
                              QVR_PIN(TWModul, AufHeiz, 2, YA),  QVR_PIN(TWModul, Out, 3, YA),
                              QVR_PIN(TWModul, Stop, 4, YA)};
constexpr TPinInfo PinsX[] = {QVR_PIN(TXModul, In1, 1, YE), QVR_PIN(TXModul, In2, 2, YE),
                              QVR_PIN(TXModul, Out, 1, YA)};
constexpr TPinInfo PinsY[] = {QVR_PIN(TYModul, In1, 1, XE), QVR_PIN(TYModul, In2, 2, XE),
                              QVR_PIN(TYModul, Sel, 3, YE), QVR_PIN(TYModul, Out, 1, XA)};
constexpr TPinInfo PinsZ[] = {QVR_PIN(TZModul, In, 1, XE), QVR_PIN(TZModul, Out, 1, YA)};

#undef QVR_PIN

// The placement classes of the grid: height and the columns the head cell may take.
struct TKlasse
{
    int Nummer;
    int Hoehe;
    int ErsteSpalte;
    int LetzteSpalte;
};
constexpr TKlasse Klasse1{1, 1, 0, AnzahlSpalten - 2};
constexpr TKlasse Klasse2{2, 1, 0, AnzahlSpalten - 1};
constexpr TKlasse Klasse3{3, 1, 1, AnzahlSpalten - 2};
constexpr TKlasse Klasse4{4, 2, 1, AnzahlSpalten - 2};
constexpr TKlasse Klasse5{5, 3, 1, AnzahlSpalten - 2};
constexpr TKlasse Klasse6{6, 4, 1, AnzahlSpalten - 2};
constexpr TKlasse Klasse7{7, 5, 1, AnzahlSpalten - 2};

// Letters without state pass their state size as 0 and get no Speicher offset.
template <class T>
constexpr TModulInfo Info(const TKlasse& klasse, std::span<const TPinInfo> pins, int zustand = 0,
                          int speicherOffset = -1, bool nurMitAusgang = false)
{
    return {T::Typ,
            T::Nutzlast,
            ModulKopfGroesse + T::Nutzlast,
            zustand,
            speicherOffset,
            klasse.Hoehe,
            klasse.Nummer,
            klasse.ErsteSpalte,
            klasse.LetzteSpalte,
            nurMitAusgang,
            pins};
}

#define QVR_SPEICHER(T) static_cast<int>(offsetof(T, Speicher))

constexpr std::array<TModulInfo, 26> Tabelle = {
    Info<TAModul>(Klasse2, PinsA),
    Info<TBModul>(Klasse4, PinsB),
    Info<TCModul>(Klasse5, PinsC),
    Info<TDModul>(Klasse3, PinsD, 416, QVR_SPEICHER(TDModul)),
    Info<TEModul>(Klasse1, PinsE),
    Info<TFModul>(Klasse1, PinsF),
    Info<TGModul>(Klasse3, PinsG),
    Info<THModul>(Klasse2, PinsH),
    Info<TIModul>(Klasse1, PinsI, 0, -1, true),
    Info<TJModul>(Klasse7, PinsJ, 16, QVR_SPEICHER(TJModul)),
    Info<TKModul>(Klasse3, PinsK),
    Info<TLModul>(Klasse4, PinsL),
    Info<TMModul>(Klasse2, PinsM),
    Info<TNModul>(Klasse6, PinsN, 4, QVR_SPEICHER(TNModul)),
    Info<TOModul>(Klasse5, PinsOU, 0, -1, true),
    Info<TPModul>(Klasse3, PinsP, 8, QVR_SPEICHER(TPModul)),
    Info<TQModul>(Klasse2, PinsQ),
    Info<TRModul>(Klasse5, PinsR, 32, QVR_SPEICHER(TRModul)),
    Info<TSModul>(Klasse1, PinsS),
    Info<TTModul>(Klasse3, PinsT, 8, QVR_SPEICHER(TTModul)),
    Info<TUModul>(Klasse5, PinsOU, 0, -1, true),
    Info<TVModul>(Klasse1, PinsV),
    Info<TWModul>(Klasse7, PinsW, 72, QVR_SPEICHER(TWModul)),
    Info<TXModul>(Klasse4, PinsX, 0, -1, true),
    Info<TYModul>(Klasse5, PinsY),
    Info<TZModul>(Klasse3, PinsZ, 4, QVR_SPEICHER(TZModul)),
};

#undef QVR_SPEICHER

constexpr bool TabelleNachBuchstaben()
{
    for (std::size_t i = 0; i < Tabelle.size(); ++i) {
        if (Tabelle[i].Typ != static_cast<char>('A' + i)) {
            return false;
        }
    }
    return true;
}
static_assert(TabelleNachBuchstaben(), "the table is indexed by letter");

constexpr bool HoehenBegrenzt()
{
    for (const TModulInfo& info : Tabelle) {
        if (info.Hoehe < 1 || info.Hoehe > GroessteModulHoehe) {
            return false;
        }
    }
    return true;
}
static_assert(HoehenBegrenzt(), "a module covers 1 to GroessteModulHoehe cells");

} // namespace

int TModulInfo::LetzteZeile() const
{
    return AnzahlZeilen - Hoehe;
}

const TPinInfo* TModulInfo::Pin(int zelle, TWireFeld feld) const
{
    for (const TPinInfo& pin : Pins) {
        if (pin.Zelle == zelle && pin.Feld == feld) {
            return &pin;
        }
    }
    return nullptr;
}

const TModulInfo* ModulInfo(char typ)
{
    if (!IstModulBuchstabe(typ)) {
        return nullptr;
    }
    return &Tabelle[static_cast<std::size_t>(typ - 'A')];
}

} // namespace qvr
