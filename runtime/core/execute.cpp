#include "execute.h"

#include "Modultabelle.h"

#include <array>

namespace qvr::rt {
namespace {

// One handler per letter 'A'..'Z'.
constexpr std::array<TModulHandler, 26> Handler{{
    /* A */ DoAModul,
    /* B */ DoBModul,
    /* C */ DoCModul,
    /* D */ DoDModul,
    /* E */ DoEModul,
    /* F */ DoFModul,
    /* G */ DoGModul,
    /* H */ DoHModul,
    /* I */ DoIModul,
    /* J */ DoJModul,
    /* K */ DoKModul,
    /* L */ DoLModul,
    /* M */ DoMModul,
    /* N */ DoNModul,
    /* O */ DoOModul,
    /* P */ DoPModul,
    /* Q */ DoQModul,
    /* R */ DoRModul,
    /* S */ DoSModul,
    /* T */ DoTModul,
    /* U */ DoUModul,
    /* V */ DoVModul,
    /* W */ DoWModul,
    /* X */ DoXModul,
    /* Y */ DoYModul,
    /* Z */ DoZModul,
}};

} // namespace

TModulHandler HandlerVon(char typ)
{
    return IstModulBuchstabe(typ) ? Handler[static_cast<std::size_t>(typ - 'A')] : nullptr;
}

void DoExecute(TModulUmgebung& umgebung, const std::uint8_t* body, std::int32_t groesse)
{
    // The walk hands on only entries whose payload holds their letter's whole record.
    LiesRumpf(
        std::span(body, static_cast<std::size_t>(groesse)),
        [&umgebung](const TBlock& block) {
            if (block.Abtastzeit <= 0 ||
                !(umgebung.FirstRun || umgebung.Uhr.MsTick % block.Abtastzeit == 0)) {
                return false;
            }
            umgebung.CurrentAbtastzeit = block.Abtastzeit;
            return true;
        },
        [&umgebung](const TEintrag& eintrag) {
            if (const TModulHandler handler = HandlerVon(eintrag.Typ)) {
                handler(umgebung, eintrag.Nutzlast.data());
            }
        });
}

} // namespace qvr::rt
