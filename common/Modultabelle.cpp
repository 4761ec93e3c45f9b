/*
 * Builds and checks the module table: a checksum over the body, a writer that lays out the head,
 * loop blocks and entries in a fixed buffer, and a check of a loaded body. The writer needs
 * SchreibeKopf once, then for each loop BeginneBlock, its SchreibeEintrag calls and BeendeBlock.
 * The first failure is kept in fehler_ through Scheitern, so every later call returns false at
 * once.
 */
#include "Modultabelle.h"

#include <cstring>

namespace qvr {

TChecksum RumpfChecksum(std::span<const std::uint8_t> rumpf)
{
    TChecksum summe{};
    const std::uint8_t* p = rumpf.data();
    const std::size_t n = rumpf.size();
    std::size_t i = 0;
    // Testing n - i instead of i + 4 <= n keeps the bound free of overflow; i stays a multiple of
    // 4 here.
    for (; n - i >= 4; i += 4) {
        summe[0] += p[i];
        summe[1] += p[i + 1];
        summe[2] += p[i + 2];
        summe[3] += p[i + 3];
    }
    for (; i < n; ++i) {
        // The tail keeps the same lanes as the loop above: for 6 bytes, bytes 4 and 5 go to sums 0
        // and 1.
        summe[i % 4] += p[i];
    }
    return summe;
}

bool TTabellenSchreiber::Scheitern(TFehler fehler)
{
    fehler_ = fehler;
    return false;
}

bool TTabellenSchreiber::SchreibeKopf(const TSchaltprogramm& programm)
{
    if (!Ok()) {
        return false;
    }
    // The head must be the first and only write; once it is written, laenge_ is never 0 again.
    if (kopf_ || laenge_ != 0) {
        return Scheitern(TFehler::Reihenfolge);
    }
    if (!Platz(TabellenKopfGroesse)) {
        return Scheitern(TFehler::PasstNicht);
    }
    std::uint8_t* ziel = puffer_.data();
    for (const auto& kanal : programm.Punkte) {
        for (const TSchaltpunkt& punkt : kanal) {
            ziel[offsetof(TSchaltpunkt, Ein)] = punkt.Ein;
            std::memset(ziel + offsetof(TSchaltpunkt, Reserviert), 0, sizeof punkt.Reserviert);
            SchreibeLE(ziel + offsetof(TSchaltpunkt, Wochentage), punkt.Wochentage);
            SchreibeLE(ziel + offsetof(TSchaltpunkt, Stunde), punkt.Stunde);
            SchreibeLE(ziel + offsetof(TSchaltpunkt, Minute), punkt.Minute);
            ziel += sizeof(TSchaltpunkt);
        }
    }
    // The length is set to the head size whatever the loop wrote.
    laenge_ = TabellenKopfGroesse;
    kopf_ = true;
    return true;
}

bool TTabellenSchreiber::BeginneBlock(std::int32_t nummer, std::int32_t abtastzeit)
{
    if (!Ok()) {
        return false;
    }
    if (!kopf_ || blockOffen_) {
        return Scheitern(TFehler::Reihenfolge);
    }
    if (!Platz(RegelkreisKopfGroesse)) {
        return Scheitern(TFehler::PasstNicht);
    }
    TRegelkreisKopf kopf{};
    kopf.Nummer = nummer;
    kopf.Abtastzeit = abtastzeit;
    // A placeholder; the block's real size is known only when it is closed.
    kopf.Laenge = RegelkreisKopfGroesse; // completed by BeendeBlock
    std::memcpy(puffer_.data() + laenge_, &kopf, sizeof kopf);
    // Kept so that BeendeBlock can find this header and patch its Laenge.
    blockStart_ = laenge_;
    laenge_ += sizeof kopf;
    blockOffen_ = true;
    return true;
}

bool TTabellenSchreiber::SchreibeEintrag(char typ, std::int32_t position, const void* record)
{
    if (!Ok()) {
        return false;
    }
    if (!blockOffen_) {
        return Scheitern(TFehler::Reihenfolge);
    }
    const TModulInfo* info = ModulInfo(typ);
    if (info == nullptr) {
        return Scheitern(TFehler::UnbekannterTyp);
    }
    const auto eintrag = static_cast<std::size_t>(info->Eintrag);
    // The block, counted with this entry, must fit its 16-bit Laenge: with 65530 bytes already in
    // the block, a 12-byte entry gives 65542 and fails. This test comes before the test for space.
    if (laenge_ + eintrag - blockStart_ > UINT16_MAX) {
        return Scheitern(TFehler::BlockZuLang);
    }
    if (!Platz(eintrag)) {
        return Scheitern(TFehler::PasstNicht);
    }
    TModulKopf kopf{};
    kopf.Typ = typ;
    kopf.Position = position;
    kopf.Laenge = info->Eintrag;
    std::uint8_t* ziel = puffer_.data() + laenge_;
    std::memcpy(ziel, &kopf, sizeof kopf);
    // Only the payload bytes of the letter are read from record.
    std::memcpy(ziel + sizeof kopf, record, static_cast<std::size_t>(info->Nutzlast));
    laenge_ += eintrag;
    return true;
}

bool TTabellenSchreiber::BeendeBlock()
{
    if (!Ok()) {
        return false;
    }
    if (!blockOffen_) {
        return Scheitern(TFehler::Reihenfolge);
    }
    // This fits 16 bits because SchreibeEintrag refused any entry that would push the block past
    // UINT16_MAX.
    SchreibeLE(puffer_.data() + blockStart_ + offsetof(TRegelkreisKopf, Laenge),
               static_cast<std::uint16_t>(laenge_ - blockStart_));
    blockOffen_ = false;
    return true;
}

std::span<const std::uint8_t> TTabellenSchreiber::Rumpf() const
{
    if (laenge_ < TabellenKopfGroesse) {
        // Before the head is written there is no body, so an empty span is returned.
        return {};
    }
    return Tabelle().subspan(TabellenKopfGroesse);
}

TLeseStand PruefeRumpf(std::span<const std::uint8_t> rumpf)
{
    // Every block is accepted, so each entry is checked; the entries themselves are ignored.
    return LiesRumpf(
        rumpf, [](const TBlock&) { return true; }, [](const TEintrag&) {});
}

} // namespace qvr
