// The signal modules: each binds one signal of its kind to a wire.
#include "ModulHilfen.h"
#include "Module.h"
#include "execute.h"

namespace qvr::rt {

void DoAModul(TModulUmgebung& u, const std::uint8_t* payload)
{
    const auto r = LiesModul<TAModul>(payload);
    if (!SignalIndex(r.Nummer, AnzahlSignale)) {
        return;
    }
    TProzessabbild& pa = u.Abbild;
    if (Angeschlossen(r.In)) {
        pa.A[r.Nummer] = pa.X[r.In] * r.Skalierung + r.Offset;
    }
    if (Angeschlossen(r.Out)) {
        pa.X[r.Out] = pa.A[r.Nummer];
    }
}

void DoEModul(TModulUmgebung& u, const std::uint8_t* payload)
{
    const auto r = LiesModul<TEModul>(payload);
    if (Angeschlossen(r.Out) && SignalIndex(r.Nummer, AnzahlSignale)) {
        u.Abbild.X[r.Out] = u.Abbild.E[r.Nummer] * r.Skalierung + r.Offset;
    }
}

void DoFModul(TModulUmgebung& u, const std::uint8_t* payload)
{
    const auto r = LiesModul<TFModul>(payload);
    if (!SignalIndex(r.Nummer, AnzahlSignale)) {
        return;
    }
    // Written once: afterwards the constant is what the operator or another program sets.
    if (u.FirstRun) {
        u.Abbild.F[r.Nummer] = r.Wert;
    }
    if (Angeschlossen(r.Out)) {
        u.Abbild.X[r.Out] = u.Abbild.F[r.Nummer];
    }
}

void DoHModul(TModulUmgebung& u, const std::uint8_t* payload)
{
    const auto r = LiesModul<THModul>(payload);
    if (!SignalIndex(r.Nummer, AnzahlSignale)) {
        return;
    }
    TProzessabbild& pa = u.Abbild;
    if (Angeschlossen(r.In)) {
        pa.H[r.Nummer] = pa.X[r.In];
    }
    if (Angeschlossen(r.Out)) {
        pa.X[r.Out] = pa.H[r.Nummer];
    }
}

void DoVModul(TModulUmgebung& u, const std::uint8_t* payload)
{
    const auto r = LiesModul<TVModul>(payload);
    if (Angeschlossen(r.Out) && r.Nummer > 0 && r.Nummer <= AnzahlVariablen) {
        u.Abbild.X[r.Out] = u.Abbild.V[r.Nummer];
    }
}

void DoIModul(TModulUmgebung& u, const std::uint8_t* payload)
{
    const auto r = LiesModul<TIModul>(payload);
    if (Angeschlossen(r.Out) && r.Nummer > 0 && r.Nummer <= AnzahlSignale) {
        const std::uint8_t eingang = u.Abbild.I[r.Nummer];
        // A wire carries 1 or 0: a box or an operator may leave any non-zero byte in I, and a
        // module that compares bytes (X) must see two inputs that are on as equal. Inverted,
        // the input is the opposite of its low bit.
        u.Abbild.Y[r.Out] = r.Invers != 0 ? Bit((eingang & 1) == 0) : Bit(An(eingang));
    }
}

void DoMModul(TModulUmgebung& u, const std::uint8_t* payload)
{
    const auto r = LiesModul<TMModul>(payload);
    if (!SignalIndex(r.Nummer, AnzahlSignale)) {
        return;
    }
    TProzessabbild& pa = u.Abbild;
    if (Angeschlossen(r.In)) {
        pa.M[r.Nummer] = Bit(An(pa.Y[r.In]));
    }
    if (Angeschlossen(r.Out)) {
        pa.Y[r.Out] = Ausgang(An(pa.M[r.Nummer]), r.Invers);
    }
}

void DoQModul(TModulUmgebung& u, const std::uint8_t* payload)
{
    const auto r = LiesModul<TQModul>(payload);
    if (!SignalIndex(r.Nummer, AnzahlSignale)) {
        return;
    }
    TProzessabbild& pa = u.Abbild;
    if (Angeschlossen(r.In)) {
        pa.Q[r.Nummer] = pa.Y[r.In];
    }
    if (Angeschlossen(r.Out)) {
        pa.Y[r.Out] = Ausgang(An(pa.Q[r.Nummer]), r.Invers);
    }
}

void DoSModul(TModulUmgebung& u, const std::uint8_t* payload)
{
    const auto r = LiesModul<TSModul>(payload);
    if (Angeschlossen(r.Out) && r.Kanal > 0 && r.Kanal <= AnzahlKanaele) {
        u.Abbild.Y[r.Out] = Ausgang(An(u.Abbild.S[r.Kanal]), r.Invers);
    }
}

} // namespace qvr::rt
