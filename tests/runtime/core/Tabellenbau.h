// Builds module table bodies for tests: loop blocks with entries from parameter records, plus
// raw bytes for the malformed tables a reader must survive.
#pragma once

#include "Module.h"
#include "Modultabelle.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

class TTabellenBau
{
public:
    // Starts a loop block; its `Laenge` is set when the next block starts or the body is taken.
    TTabellenBau& Kreis(std::int32_t nummer, std::int32_t abtastzeit)
    {
        Schliesse();
        kreisAnfang_ = body_.size();
        qvr::TRegelkreisKopf kopf{};
        kopf.Nummer = nummer;
        kopf.Abtastzeit = abtastzeit;
        Haenge(&kopf, sizeof(kopf));
        return *this;
    }
    // An entry whose length is its header plus the record. A `laenge` given instead is written
    // into the header, and a shorter one cuts the record to fit.
    template <class TRecord> TTabellenBau& Modul(char typ, const TRecord& record, std::int32_t laenge = -1)
    {
        qvr::TModulKopf kopf{};
        kopf.Typ = typ;
        kopf.Laenge = laenge >= 0 ? laenge : static_cast<std::int32_t>(12 + sizeof(TRecord));
        Haenge(&kopf, sizeof(kopf));
        const auto platz = static_cast<std::size_t>(kopf.Laenge > 12 ? kopf.Laenge - 12 : 0);
        Haenge(&record, laenge >= 0 && platz < sizeof(record) ? platz : sizeof(record));
        return *this;
    }
    TTabellenBau& Roh(const std::vector<std::uint8_t>& bytes)
    {
        body_.insert(body_.end(), bytes.begin(), bytes.end());
        return *this;
    }
    // Overrides the `Laenge` of the block being built instead of computing it.
    TTabellenBau& KreisLaenge(std::uint16_t laenge)
    {
        festeLaenge_ = laenge;
        return *this;
    }

    std::vector<std::uint8_t> Body()
    {
        Schliesse();
        kreisAnfang_ = npos;
        return body_;
    }
    // The whole file: a time program of zeros and the body.
    std::string Datei()
    {
        const auto body = Body();
        std::string datei(5120, '\0');
        datei.append(body.begin(), body.end());
        return datei;
    }

private:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    void Haenge(const void* daten, std::size_t n)
    {
        const auto* bytes = static_cast<const std::uint8_t*>(daten);
        body_.insert(body_.end(), bytes, bytes + n);
    }
    void Schliesse()
    {
        if (kreisAnfang_ == npos) {
            return;
        }
        const auto laenge = festeLaenge_ >= 0 ? static_cast<std::uint16_t>(festeLaenge_)
                                              : static_cast<std::uint16_t>(body_.size() - kreisAnfang_);
        std::memcpy(body_.data() + kreisAnfang_ + 8, &laenge, sizeof(laenge));
        festeLaenge_ = -1;
    }

    std::vector<std::uint8_t> body_;
    std::size_t kreisAnfang_ = npos;
    int festeLaenge_ = -1;
};

// A B module X[w] := X[w] + X[6]: each run of its entry adds 1 to wire w while X[6] is 1, so
// the wire counts the runs of its loop.
inline qvr::TBModul Zaehler(std::int32_t wire)
{
    qvr::TBModul b{};
    b.Funktion = 0;
    b.Skalierung = 1.0;
    b.In1 = wire;
    b.In2 = 6;
    b.Out = wire;
    return b;
}
