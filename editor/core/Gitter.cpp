/*
 * Keeps every cell text in one flat vector, row by row, with index zeile × column count + spalte;
 * reads and writes outside the grid are ignored instead of failing.
 */
#include "Gitter.h"

#include <algorithm>

namespace qvr {

TGitter::TGitter(std::vector<int> spaltenBreiten, int zeilen, int festeZeilen, int festeSpalten)
    : spaltenBreiten_(std::move(spaltenBreiten)), zeilen_(0), festeZeilen_(festeZeilen),
      festeSpalten_(festeSpalten)
{
    SetzeZeilen(zeilen);
}

void TGitter::SetzeZeilen(int zeilen)
{
    zeilen_ = std::max(zeilen, 0);
    // Because storage is row-major, growing keeps the leading rows in place: with 3 columns, going
    // from 2 to 4 rows keeps indices 0..5.
    zellen_.resize(static_cast<std::size_t>(zeilen_) * spaltenBreiten_.size());
}

bool TGitter::Innen(int spalte, int zeile) const
{
    return spalte >= 0 && spalte < Spalten() && zeile >= 0 && zeile < zeilen_;
}

const std::string& TGitter::Zelle(int spalte, int zeile) const
{
    static const std::string leer;
    if (!Innen(spalte, zeile)) {
        return leer;
    }
    return zellen_[static_cast<std::size_t>(zeile) * spaltenBreiten_.size() +
                   static_cast<std::size_t>(spalte)];
}

void TGitter::Setze(int spalte, int zeile, std::string_view text)
{
    if (Innen(spalte, zeile)) {
        zellen_[static_cast<std::size_t>(zeile) * spaltenBreiten_.size() + static_cast<std::size_t>(spalte)]
            .assign(text);
    }
}

} // namespace qvr
