// Signals by letter and number: reading for display and visibility, writing for the operator.
#include "Signale.h"

#include "Elemente.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>

using namespace qvr;
using namespace qvr::pano;

namespace {

class SignaleTest : public ::testing::Test
{
protected:
    // abbild is declared before pa, so it is built first. pa binds to *abbild during member
    // initialisation and would read a null pointer if the order changed.
    std::unique_ptr<TProzessabbild> abbild = std::make_unique<TProzessabbild>();
    TProzessabbild& pa = *abbild;
};

TEST_F(SignaleTest, ReadsEveryLetterInEitherCaseWithinItsRange)
{
    // E and A are read up to 256 and V up to 9216, with letters in either case. The digital I, M
    // and Q read as 1.0 or 0.0.
    pa.E[1] = 1.5;
    pa.A[256] = 2.5;
    pa.H[3] = -3.0;
    pa.F[4] = 4.0;
    pa.V[9216] = 9.0;
    pa.I[5] = 1;
    pa.M[6] = 2; // any byte but 0 is on
    pa.Q[7] = 0;
    EXPECT_EQ(SignalWert(pa, 'E', 1), 1.5);
    EXPECT_EQ(SignalWert(pa, 'a', 256), 2.5);
    EXPECT_EQ(SignalWert(pa, 'h', 3), -3.0);
    EXPECT_EQ(SignalWert(pa, 'F', 4), 4.0);
    EXPECT_EQ(SignalWert(pa, 'v', 9216), 9.0);
    EXPECT_EQ(SignalWert(pa, 'i', 5), 1.0);
    EXPECT_EQ(SignalWert(pa, 'M', 6), 1.0);
    EXPECT_EQ(SignalWert(pa, 'Q', 7), 0.0);

    // Out of range, or no signal letter at all: 0.
    pa.V[0] = 5.0;
    pa.E[0] = 5.0;
    // Index 0 reads 0.0 even though V[0] and E[0] hold 5.0, so numbering starts at 1. E stops at
    // 256 although V reaches 9216.
    EXPECT_EQ(SignalWert(pa, 'V', 0), 0.0);
    EXPECT_EQ(SignalWert(pa, 'E', 257), 0.0);
    EXPECT_EQ(SignalWert(pa, 'E', 9216), 0.0);
    EXPECT_EQ(SignalWert(pa, 'X', 1), 0.0);
    EXPECT_EQ(SignalWert(pa, 'S', 1), 0.0);
    EXPECT_EQ(SignalWert(pa, '#', 1), 0.0);

    // DigitalSignal answers only for digital letters within range. An analog letter like E gives
    // nullopt, as does an index past 256.
    EXPECT_EQ(DigitalSignal(pa, 'm', 6), std::optional<bool>(true));
    EXPECT_EQ(DigitalSignal(pa, 'Q', 7), std::optional<bool>(false));
    EXPECT_EQ(DigitalSignal(pa, 'Q', 257), std::nullopt);
    EXPECT_EQ(DigitalSignal(pa, 'E', 1), std::nullopt);
}

struct TSichtFall
{
    char Event;
    double Wert;
    double Signal;
    bool Sichtbar;
};

// The case as the test's name shows it, e.g. "'<' 20 with 19.9".
void PrintTo(const TSichtFall& f, std::ostream* os)
{
    *os << "'" << (f.Event != '\0' ? f.Event : ' ') << "' " << f.Wert << " with " << f.Signal;
}

class Sichtbarkeit : public ::testing::TestWithParam<TSichtFall>
{
};

TEST_P(Sichtbarkeit, ByOperator)
{
    const TSichtFall& f = GetParam();
    auto pa = std::make_unique<TProzessabbild>();
    // The condition signal is H9, compared with Wert by the operator in Event.
    pa->H[9] = f.Signal;
    TVar var;
    var.EventVar = 'H';
    var.Varnum = 9;
    var.Event = f.Event;
    var.Wert = f.Wert;
    EXPECT_EQ(Sichtbar(var, *pa), f.Sichtbar) << f.Event << " " << f.Wert << " with " << f.Signal;
}

// '*' always shows, '=' and '#' test equality and inequality, and '<' and '>' compare the signal
// with Wert, strictly. '!' and '\0' are no operators and hide.
INSTANTIATE_TEST_SUITE_P(
    Operatoren, Sichtbarkeit,
    ::testing::Values(TSichtFall{'*', 1.0, 0.0, true}, TSichtFall{'=', 1.0, 1.0, true},
                      TSichtFall{'=', 1.0, 1.5, false}, TSichtFall{'#', 1.0, 1.5, true},
                      TSichtFall{'#', 1.0, 1.0, false}, TSichtFall{'<', 20.0, 19.9, true},
                      TSichtFall{'<', 20.0, 20.0, false}, TSichtFall{'>', 20.0, 20.1, true},
                      TSichtFall{'>', 20.0, 20.0, false}, TSichtFall{'!', 1.0, 1.0, false},
                      TSichtFall{'\0', 0.0, 0.0, false}));

TEST_F(SignaleTest, WithoutAConditionSignalTheDefaultsHideAndTheStarShows)
{
    TVar var; // EventVar "#", Event "=", Wert 1.0
    // H[1] holds 1.0, yet the default condition letter '#' names no signal, so '=' 1.0 does not
    // hold.
    pa.H[1] = 1.0;
    EXPECT_FALSE(Sichtbar(var, pa));
    var.Event = '*';
    EXPECT_TRUE(Sichtbar(var, pa));
    // A digital condition compares its 0.0 or 1.0.
    var.EventVar = 'q';
    var.Varnum = 4;
    var.Event = '=';
    EXPECT_FALSE(Sichtbar(var, pa));
    pa.Q[4] = 1;
    EXPECT_TRUE(Sichtbar(var, pa));
}

struct TSchreibFall
{
    char Buchstabe;
    int Nummer;
    double Wert;
    bool Geschrieben;
    double Gelesen; // the signal afterwards
};

void PrintTo(const TSchreibFall& f, std::ostream* os)
{
    *os << f.Buchstabe << f.Nummer << " := " << f.Wert;
}

class Eingabe : public ::testing::TestWithParam<TSchreibFall>
{
};

TEST_P(Eingabe, WritesTheSignalOfItsLetter)
{
    const TSchreibFall& f = GetParam();
    auto pa = std::make_unique<TProzessabbild>();
    auto vorher = std::make_unique<TProzessabbild>();
    // Q7 starts at 1, so a failed write can be seen not to change it. The memcmp then demands the
    // whole image stays byte for byte as it was.
    pa->Q[7] = 1;
    *vorher = *pa;
    EXPECT_EQ(SchreibeWert(*pa, f.Buchstabe, f.Nummer, f.Wert), f.Geschrieben);
    EXPECT_EQ(SignalWert(*pa, f.Buchstabe, f.Nummer), f.Gelesen);
    if (!f.Geschrieben) {
        EXPECT_EQ(std::memcmp(pa.get(), vorher.get(), sizeof(TProzessabbild)), 0) << "nothing changed";
    }
}

// Digital letters store on or off: 0.5 becomes 1 and −2.0 and 0.0 become 0. Index 0, numbers past
// 256 or 9216, and non-signal letters are refused.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Eingabe,
    ::testing::Values(TSchreibFall{'A', 1, 12.5, true, 12.5}, TSchreibFall{'e', 256, -1.0, true, -1.0},
                      TSchreibFall{'F', 1, 55.0, true, 55.0}, TSchreibFall{'h', 2, 3.0, true, 3.0},
                      TSchreibFall{'V', 9216, 7.25, true, 7.25}, TSchreibFall{'Q', 7, 0.5, true, 1.0},
                      TSchreibFall{'q', 7, 0.0, true, 0.0}, TSchreibFall{'M', 3, -2.0, true, 0.0},
                      TSchreibFall{'i', 256, 1.0, true, 1.0}, TSchreibFall{'E', 300, 1.0, false, 0.0},
                      TSchreibFall{'V', 9217, 1.0, false, 0.0}, TSchreibFall{'M', 257, 1.0, false, 0.0},
                      TSchreibFall{'S', 1, 1.0, false, 0.0}, TSchreibFall{'X', 1, 1.0, false, 0.0}));

TEST_F(SignaleTest, ButtonsWriteOnlyDigitalSignals)
{
    // Only I, M and Q may be written this way. F is refused and left at 0.0, as is Q257 past the
    // range.
    EXPECT_TRUE(SchreibeDigital(pa, 'm', 5, true));
    EXPECT_EQ(pa.M[5], 1);
    EXPECT_TRUE(SchreibeDigital(pa, 'M', 5, false));
    EXPECT_EQ(pa.M[5], 0);
    EXPECT_FALSE(SchreibeDigital(pa, 'F', 5, true));
    EXPECT_EQ(pa.F[5], 0.0);
    EXPECT_FALSE(SchreibeDigital(pa, 'Q', 257, true));
}

} // namespace
