// The values of one analog signal over the rows of a measurement day, kept small.
//
// A day holds 86,400 rows per signal, and a plant logs its values as short decimals that change
// little from one second to the next ("21.474", "21.476"). Eight bytes a value would make a day of
// three analog kinds half a gigabyte, and fresh memory of that size costs more than reading the
// files. So a value is kept as its decimal mantissa at a scale of decimals shared by a block of
// rows, written as the difference to the row before: mostly one byte. Reading a row back divides
// the mantissa by the power of ten of its scale, which gives exactly the double that the text
// reads as. A value that is no such short decimal (an exponent, more digits than a double holds
// exactly, -0) turns the column into plain doubles from then on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qvr {

// A short decimal: Mantisse / 10^Stellen, with |Mantisse| at most 2^53 and Stellen at most 15.
struct TKurzeZahl
{
    std::int64_t Mantisse = 0;
    int Stellen = 0;
};

// A difference as a zigzag number: small differences of either sign give small numbers, which
// the varints of the packed form then write in few bytes.
constexpr std::uint64_t Zickzack(std::int64_t differenz)
{
    return (static_cast<std::uint64_t>(differenz) << 1) ^ static_cast<std::uint64_t>(differenz >> 63);
}

class TMessspalte
{
public:
    // Rows are set in rising order; rows never set are 0.
    void Setze(std::size_t zeile, TKurzeZahl zahl)
    {
        // Most rows: the next one, inside a block, at its scale, a small step from the last.
        const std::int64_t differenz = zahl.Mantisse - letzte_;
        if (art_ == TArt::Gepackt && zeile == zeilen_ && zeile % BlockZeilen != 0 &&
            zahl.Stellen == stellen_ && differenz >= -64 && differenz < 64) {
            bytes_.push_back(static_cast<std::uint8_t>(Zickzack(differenz)));
            letzte_ = zahl.Mantisse;
            ++zeilen_;
            return;
        }
        SetzeLangsam(zeile, zahl);
    }
    void Setze(std::size_t zeile, double wert);

    // No row was set since the last Leere.
    bool Leer() const { return art_ == TArt::Leer; }
    // Value of row `zeile`; 0 for a row not set.
    double Wert(std::size_t zeile) const;
    // Values of rows 0 .. anzahl - 1 into `ziel`, in one pass.
    void Werte(std::size_t anzahl, double* ziel) const;

    // Forgets the rows but keeps the memory for the next day, which is mostly as long.
    void Leere();
    // Room for about `zeilen` rows, taken when the first value comes.
    void Erwarte(std::size_t zeilen) { erwartet_ = zeilen; }
    // Blocks start afresh every this many rows, so a single row is found quickly.
    static constexpr std::size_t BlockZeilen = 1024;

private:
    enum class TArt
    {
        Leer,
        Gepackt,
        Doubles,
    };
    struct TBlock
    {
        std::size_t Anfang; // first byte of the block
        int Stellen;        // decimals of every mantissa in the block
    };

    void SetzeLangsam(std::size_t zeile, TKurzeZahl zahl);
    // Appends the next row; false when it does not fit the packed form.
    bool Haenge(TKurzeZahl zahl);
    // Gives the current block `stellen` decimals; false when a mantissa would grow too large.
    bool Umskalieren(int stellen);
    // Calls tue(zeile, mantisse) for each row of block `b` from its first up to row `bis`
    // (exclusive): the one place that reads the packed form back.
    template <class F> void Durchlaufe(std::size_t b, std::size_t bis, F tue) const;
    void ZuDoubles();

    TArt art_ = TArt::Leer;
    std::size_t erwartet_ = 0;
    std::size_t zeilen_ = 0;  // rows packed
    std::int64_t letzte_ = 0; // mantissa of the last row packed
    int stellen_ = 0;         // decimals of the last block
    std::vector<std::uint8_t> bytes_;
    std::vector<TBlock> bloecke_;
    std::vector<double> doubles_;
};

} // namespace qvr
