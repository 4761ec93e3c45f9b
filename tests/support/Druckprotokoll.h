// A printer canvas that only records: every text with its position and page, every rectangle,
// font and page break. Its font has letters of a fixed width and height, so that positions in
// a test follow from the texts alone.
#pragma once

#include "Druckrahmen.h"
#include "Projektdaten.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qvr::test {

class TDruckprotokoll : public TDruckflaeche
{
public:
    struct TText
    {
        int Seite; // counted from 1
        std::int32_t X;
        std::int32_t Y;
        std::string Text;
        bool Beschnitten; // cut off at a rectangle
    };
    struct TRechteck
    {
        int Seite;
        std::int32_t Links, Oben, Rechts, Unten;
        TFarbe Fuellung;
        std::optional<TFarbe> Linie;
    };

    std::int32_t Hoehe = 100;        // of every text
    std::int32_t Zeichenbreite = 10; // of every character
    std::int32_t Dpi = 600;
    std::int32_t OffsetX = 0;
    std::int32_t OffsetY = 0;

    int Seiten = 1;
    std::vector<TText> Texte;
    std::vector<TRechteck> Rechtecke;
    std::string JobTitel;
    std::string Schrift;
    std::int32_t Punkte = 0;

    std::int32_t TextHeight(std::string_view) override { return Hoehe; }
    std::int32_t TextWidth(std::string_view text) override
    {
        return static_cast<std::int32_t>(text.size()) * Zeichenbreite;
    }
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override
    {
        Texte.push_back({Seiten, x, y, std::string(text), false});
    }
    void TextRect(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t x, std::int32_t y,
                  std::string_view text) override
    {
        Texte.push_back({Seiten, x, y, std::string(text), true});
    }
    void NewPage() override { ++Seiten; }
    void SetzeJobTitel(std::string_view titel) override { JobTitel = titel; }
    void SetzeSchrift(std::string_view name, std::int32_t punkte) override
    {
        Schrift = name;
        Punkte = punkte;
    }
    void Rechteck(std::int32_t links, std::int32_t oben, std::int32_t rechts, std::int32_t unten,
                  TFarbe fuellung, const TFarbe* linie) override
    {
        Rechtecke.push_back({Seiten, links, oben, rechts, unten, fuellung,
                             linie != nullptr ? std::optional<TFarbe>(*linie) : std::nullopt});
    }
    std::int32_t DpiX() const override { return Dpi; }
    std::int32_t DpiY() const override { return Dpi; }
    std::int32_t PhysicalOffsetX() const override { return OffsetX; }
    std::int32_t PhysicalOffsetY() const override { return OffsetY; }

    // The texts of one page in printing order.
    std::vector<std::string> TexteDerSeite(int seite) const
    {
        std::vector<std::string> texte;
        for (const auto& t : Texte) {
            if (t.Seite == seite) {
                texte.push_back(t.Text);
            }
        }
        return texte;
    }
};

// A print job on the recording canvas, begun on a page of `breite` x `hoehe`; its headers print
// the designation of `daten`, empty until a test sets it.
struct TDruckjob
{
    TDruckjob(std::int32_t breite, std::int32_t hoehe) { rahmen.PrinterInit(breite, hoehe); }

    TProjektdaten daten{};
    TDruckprotokoll flaeche;
    TDruckrahmen rahmen{flaeche, daten};
};

} // namespace qvr::test
