#include "Ausduennen.h"

#include <algorithm>
#include <cmath>

namespace qvr {

void TAusduennung::TSpalte::Gib(std::vector<std::size_t>& indizes) const
{
    std::size_t vier[] = {Erster, Tiefster, Hoechster, Letzter};
    std::sort(std::begin(vier), std::end(vier));
    for (const std::size_t i : vier) {
        if (indizes.empty() || indizes.back() < i) {
            indizes.push_back(i);
        }
    }
}

bool TAusduennung::Duennbar() const
{
    // A range so narrow that its columns per unit overflow is drawn whole.
    return spalten_ >= 1 && std::isfinite(x0_) && std::isfinite(x1_) && x0_ < x1_ &&
           std::isfinite(proSpalte_);
}

bool TAusduennung::AlleZeigen() const
{
    return !Duennbar() || !geordnet_ || zeigbar_ <= Schwelle();
}

void TAusduennung::Neu(const std::vector<TGraphPunkt>& punkte, double x0, double x1, int spalten)
{
    *this = TAusduennung();
    x0_ = x0;
    x1_ = x1;
    spalten_ = spalten;
    proSpalte_ = spalten / (x1 - x0);
    Dazu(punkte);
}

std::size_t TAusduennung::Dazu(const std::vector<TGraphPunkt>& punkte)
{
    if (punkte.size() < gelesen_) {
        // Points were taken away: what is drawn is found anew.
        Neu(punkte, x0_, x1_, spalten_);
        return 0;
    }
    const bool alleVorher = AlleZeigen();
    const std::size_t alleLaenge = alle_.size();
    duennAb_ = duenn_.size();
    const bool duennbar = Duennbar();
    while (gelesen_ < punkte.size()) {
        if (duennbar && geordnet_ && offen_ && !nachher_ && zeigbar_ > Schwelle()) {
            gelesen_ = InDerSpalte(punkte);
            if (gelesen_ == punkte.size()) {
                break;
            }
        }
        Nimm(punkte, gelesen_, duennbar);
        ++gelesen_;
    }
    if (AlleZeigen() != alleVorher) {
        if (!AlleZeigen()) {
            Ausgeben();
        }
        return 0;
    }
    if (alleVorher) {
        return alleLaenge; // drawing all, points are only added
    }
    Ausgeben();
    return duennAb_;
}

void TAusduennung::Nimm(const std::vector<TGraphPunkt>& punkte, std::size_t i, bool duennbar)
{
    const TGraphPunkt& p = punkte[i];
    if (!Zeigbar(p)) {
        if (AlleZeigen()) {
            NimmInAlle(punkte, i);
        }
        if (geordnet_ && duennbar) {
            BrichDuenn(i);
        }
        return;
    }
    ++zeigbar_;
    if (geordnet_ && zeigbar_ > 1 && p.X < letztesX_) {
        // Out of x order from here on: every point is drawn.
        geordnet_ = false;
        alle_.clear();
        for (std::size_t k = 0; k < i; ++k) {
            NimmInAlle(punkte, k);
        }
        duenn_ = {};
    }
    letztesX_ = p.X;
    if (AlleZeigen()) {
        NimmInAlle(punkte, i);
    } else if (!alle_.empty()) {
        alle_ = {}; // thinned from now on
    }
    if (geordnet_ && duennbar) {
        Duenne(punkte, i);
    }
}

void TAusduennung::NimmInAlle(const std::vector<TGraphPunkt>& punkte, std::size_t k)
{
    // A gap is kept once, after the drawn point it breaks off.
    if (Zeigbar(punkte[k]) || (!alle_.empty() && Zeigbar(punkte[alle_.back()]))) {
        alle_.push_back(k);
    }
}

std::size_t TAusduennung::InDerSpalte(const std::vector<TGraphPunkt>& punkte)
{
    // The state in locals, which the compiler keeps in registers.
    TSpalte spalte = spalte_;
    double letztesX = letztesX_;
    const double x0 = x0_;
    const double x1 = x1_;
    const double proSpalte = proSpalte_;
    const long long letzteSpalte = spalten_ - 1LL;
    std::size_t i = gelesen_;
    for (; i < punkte.size(); ++i) {
        const TGraphPunkt& p = punkte[i];
        if (!Zeigbar(p) || p.X < letztesX || p.X > x1 ||
            std::min(static_cast<long long>((p.X - x0) * proSpalte), letzteSpalte) != aktuelle_) {
            break;
        }
        letztesX = p.X;
        spalte.Dazu(i, p.Y);
    }
    zeigbar_ += i - gelesen_;
    if (i > gelesen_) {
        duennAb_ = std::min(duennAb_, festeEnde_);
    }
    spalte_ = spalte;
    letztesX_ = letztesX;
    return i;
}

void TAusduennung::Duenne(const std::vector<TGraphPunkt>& punkte, std::size_t i)
{
    const TGraphPunkt& p = punkte[i];
    // In x order, the points before the range all come first and those after it last.
    if (p.X < x0_) {
        vor_ = i;
        vorher_ = true;
        duennAb_ = 0;
        return;
    }
    if (p.X > x1_) {
        if (!nachher_) {
            nach_ = i;
            nachher_ = true;
            duennAb_ = std::min(duennAb_, festeEnde_);
        }
        return;
    }
    // At most a little over spalten for a point in the range, as proSpalte_ is finite.
    const auto nummer = std::min(static_cast<long long>((p.X - x0_) * proSpalte_), spalten_ - 1LL);
    if (!imBereich_) {
        // The first point in the range: the one before it is drawn for good.
        imBereich_ = true;
        duenn_.clear();
        if (vorher_) {
            duenn_.push_back(vor_);
        }
        festeEnde_ = duenn_.size();
    } else if (offen_ && nummer != aktuelle_) {
        SchliesseSpalte();
    }
    if (offen_) {
        spalte_.Dazu(i, p.Y);
    } else {
        // A new column, also one that goes on after a gap in the same pixels.
        spalte_.Beginne(i, p.Y);
        aktuelle_ = nummer;
        offen_ = true;
    }
    duennAb_ = std::min(duennAb_, festeEnde_);
}

void TAusduennung::BrichDuenn(std::size_t i)
{
    if (nachher_) {
        return; // the line has left the range for good
    }
    if (!imBereich_) {
        // No line enters the range from the point before the gap.
        if (vorher_) {
            vorher_ = false;
            duennAb_ = 0;
        }
        return;
    }
    if (!offen_) {
        return; // broken already
    }
    duennAb_ = std::min(duennAb_, festeEnde_);
    SchliesseSpalte();
    duenn_.push_back(i);
    festeEnde_ = duenn_.size();
}

void TAusduennung::SchliesseSpalte()
{
    duenn_.resize(festeEnde_);
    spalte_.Gib(duenn_);
    festeEnde_ = duenn_.size();
    offen_ = false;
}

void TAusduennung::Ausgeben()
{
    if (!imBereich_) {
        duenn_.clear();
        if (vorher_) {
            duenn_.push_back(vor_);
        }
    } else {
        duenn_.resize(festeEnde_);
        if (offen_) {
            spalte_.Gib(duenn_);
        }
    }
    if (nachher_) {
        duenn_.push_back(nach_);
    }
}

std::vector<std::size_t> SichtbarePunkte(const std::vector<TGraphPunkt>& punkte, double x0, double x1,
                                         int spalten)
{
    TAusduennung auswahl;
    auswahl.Neu(punkte, x0, x1, spalten);
    return auswahl.Indizes();
}

} // namespace qvr
