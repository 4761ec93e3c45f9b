/*
 * Exercises the named shared block that holds a TProzessabbild for several programs at once. The
 * tests check the byte offset of its fields, that a new block is zeroed and owner-only, and that
 * views share its data. They also check that a block whose holders all ended, cleanly or by crash,
 * comes back zeroed, that only one view at a time takes the run lock, and what happens when a
 * program opens the block while its last holder leaves. Each test gets its own block name from
 * TTestAbbild, which also reports whether the name still exists (Benannt) and where its file is.
 * The race tests call Verbinde with a hook that runs between opening the name and taking its lock,
 * and Einmal makes that hook act only once.
 */
#include "Prozessabbild.h"

#include "Dateirechte.h"
#include "TestAbbild.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

using qvr::ProzessabbildGroesse;
using qvr::TProzessabbild;
using qvr::TProzessabbildSicht;

namespace {

// A block name of its own per test.
class ProzessabbildTest : public ::testing::Test
{
protected:
    // abbild_ is declared before name_, so it is built first and name_ binds to a live string;
    // swapping the two members would bind the reference to an unconstructed object.
    const qvr::test::TTestAbbild abbild_{"pa"};
    const std::string& name_ = abbild_.Name;
};

// Runs `schritt` once, at the first call only: the hand-over hook runs again on every attempt.
std::function<void()> Einmal(std::function<void()> schritt)
{
    // The flag lives inside the lambda, and mutable lets each call change that copy, so the first
    // call runs the step and every later call does nothing.
    return [schritt = std::move(schritt), gelaufen = false]() mutable {
        if (!gelaufen) {
            gelaufen = true;
            schritt();
        }
    };
}

// Byte offset of a field from the start of the block, e.g. &a.E[1] gives 24 in the table below.
std::ptrdiff_t Abstand(const TProzessabbild& abbild, const void* feld)
{
    return static_cast<const char*>(feld) - reinterpret_cast<const char*>(&abbild);
}

} // namespace

// Expected offsets are written as start + index × element size: A[256] = 2072 + 256·8 = 4120 says
// A starts at 2072 with 8-byte elements, M[256] = 261985 + 256 says M has 1-byte elements, and
// Datenspeicher has 4-byte ones.
TEST_F(ProzessabbildTest, ElementsLieWhereTheThreeProgramsExpectThem)
{
    auto sicht = TProzessabbildSicht::OeffnenOderErzeugen(name_);
    ASSERT_TRUE(sicht);
    const TProzessabbild& a = sicht->Abbild();
    struct TFall
    {
        const char* feld;
        const void* element;
        std::ptrdiff_t offset;
    };
    const TFall faelle[] = {
        {"Checksum[3]", &a.Checksum[3], 12},
        {"E[1]", &a.E[1], 24},
        {"A[256]", &a.A[256], 2072 + 256 * 8},
        {"F[0]", &a.F[0], 6184},
        {"V[9216]", &a.V[9216], 8240 + 9216 * 8},
        {"X[20000], wire 100 of loop 200", &a.X[20000], 241976},
        {"Y[0]", &a.Y[0], 241984},
        {"M[256]", &a.M[256], 261985 + 256},
        {"Q[1]", &a.Q[1], 262500},
        {"Datenspeicher[60000]", &a.Datenspeicher[60000], 262756 + 60000 * 4},
        {"S[32]", &a.S[32], 502792},
        {"Schaltprogramm", &a.Schaltprogramm, 502796},
        {"Kommando, the last 4 bytes", &a.Kommando, 507920 - 4},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(Abstand(a, fall.element), fall.offset) << fall.feld;
    }
    // Kommando's last 4 bytes end exactly at this size, so the block has no trailing padding.
    EXPECT_EQ(ProzessabbildGroesse, 507920u);
}

// The first view creates the block; later views, whether from OeffnenOderErzeugen or Oeffnen, map
// the same bytes as long as it is held.
TEST_F(ProzessabbildTest, CreatedBlockIsZeroedOwnerOnlyAndSharedBetweenViews)
{
    auto erste = TProzessabbildSicht::OeffnenOderErzeugen(name_);
    ASSERT_TRUE(erste);
    EXPECT_TRUE(erste->Neu());
    const auto* bytes = reinterpret_cast<const unsigned char*>(&erste->Abbild());
    std::size_t nichtNull = 0;
    // Counts every non-zero byte rather than stopping at the first one, so a failure reports how
    // much was left over.
    for (std::size_t i = 0; i < ProzessabbildGroesse; ++i) {
        nichtNull += bytes[i] != 0;
    }
    EXPECT_EQ(nichtNull, 0u);

    ASSERT_TRUE(abbild_.Benannt());
    EXPECT_EQ(qvr::test::Rechte(abbild_.Datei()), 0600u);
    EXPECT_EQ(std::filesystem::file_size(abbild_.Datei()), ProzessabbildGroesse);

    erste->Abbild().X[7] = 12.5;
    auto zweite = TProzessabbildSicht::OeffnenOderErzeugen(name_);
    ASSERT_TRUE(zweite);
    EXPECT_FALSE(zweite->Neu()) << "a held block keeps its values";
    EXPECT_EQ(zweite->Abbild().X[7], 12.5);
    // Oeffnen only attaches to an existing block, and a write through it shows up in the creating
    // view.
    auto nurOffen = TProzessabbildSicht::Oeffnen(name_);
    ASSERT_TRUE(nurOffen);
    nurOffen->Abbild().Kommando = 199;
    EXPECT_EQ(erste->Abbild().Kommando, 199);
}

TEST_F(ProzessabbildTest, OpenOnlyFindsNoBlockWithoutALiveHolder)
{
    // Preset to -1 so the test sees that Oeffnen really writes 0 when the block is simply absent.
    int fehler = -1;
    EXPECT_FALSE(TProzessabbildSicht::Oeffnen(name_, &fehler));
    EXPECT_EQ(fehler, 0) << "an absent block is no error";

    // A holder that ended leaves the object behind; it still counts as absent.
    TProzessabbildSicht::OeffnenOderErzeugen(name_).reset();
    EXPECT_FALSE(TProzessabbildSicht::Oeffnen(name_));
}

// Only the scope ends between the write and the reopen, so leaving the last view must be what
// clears the values.
TEST_F(ProzessabbildTest, BlockComesBackZeroedAfterItsLastHolderEnded)
{
    {
        auto sicht = TProzessabbildSicht::OeffnenOderErzeugen(name_);
        ASSERT_TRUE(sicht);
        sicht->Abbild().E[5] = 3.0;
        sicht->Abbild().Datenspeicher[100] = 42;
    }
    auto neu = TProzessabbildSicht::OeffnenOderErzeugen(name_);
    ASSERT_TRUE(neu);
    EXPECT_TRUE(neu->Neu());
    EXPECT_EQ(neu->Abbild().E[5], 0.0);
    EXPECT_EQ(neu->Abbild().Datenspeicher[100], 0);
}

TEST_F(ProzessabbildTest, BlockOfACrashedHolderComesBackZeroed)
{
    // The child maps the block and leaves through _exit, which runs no destructors, so the view is
    // never let go in order.
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        // Ends without unmapping or closing anything, as a crash would.
        auto sicht = TProzessabbildSicht::OeffnenOderErzeugen(name_);
        if (sicht) {
            sicht->Abbild().Q[3] = 1;
            sicht->Abbild().V[9216] = -7.0;
        }
        ::_exit(sicht ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    // Exit code 1 from the child means it could not create the block; both the normal exit and
    // code 0 are required before the parent goes on.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // The name survives the crash, yet OeffnenOderErzeugen must see no live holder and hand out a
    // zeroed block with Neu true.
    ASSERT_TRUE(abbild_.Benannt()) << "a crash leaves the block behind";
    auto sicht = TProzessabbildSicht::OeffnenOderErzeugen(name_);
    ASSERT_TRUE(sicht);
    EXPECT_TRUE(sicht->Neu());
    EXPECT_EQ(sicht->Abbild().Q[3], 0);
    EXPECT_EQ(sicht->Abbild().V[9216], 0.0);
}

// A crashed creator leaves the name behind. Oeffnen then returns null with fehler 0 and removes
// that name.
TEST_F(ProzessabbildTest, OpeningOnlyRemovesTheLeftoverOfACrashedHolder)
{
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        ::_exit(TProzessabbildSicht::OeffnenOderErzeugen(name_) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(abbild_.Benannt());

    int fehler = -1;
    EXPECT_FALSE(TProzessabbildSicht::Oeffnen(name_, &fehler));
    EXPECT_EQ(fehler, 0);
    EXPECT_FALSE(abbild_.Benannt());
}

TEST_F(ProzessabbildTest, OneViewAtATimeHoldsTheRunLockWhileAnyNumberHoldTheBlock)
{
    auto erste = TProzessabbildSicht::OeffnenOderErzeugen(name_);
    auto zweite = TProzessabbildSicht::OeffnenOderErzeugen(name_);
    ASSERT_TRUE(erste && zweite);
    ASSERT_TRUE(erste->NimmLaufsperre());
    int fehler = -1;
    // A refused lock returns false with fehler 0, which tells contention apart from a failing
    // call.
    EXPECT_FALSE(zweite->NimmLaufsperre(&fehler));
    EXPECT_EQ(fehler, 0) << "held, not failed";

    // Programs that only hold the block attach as before; looking up the block's name on the
    // way closes descriptors of it, which must not free the lock.
    auto editor = TProzessabbildSicht::Oeffnen(name_);
    ASSERT_TRUE(editor);
    EXPECT_FALSE(editor->Neu());
    editor.reset();
    EXPECT_FALSE(zweite->NimmLaufsperre());

    // The lock follows the block hold: resetting the view that took it frees it for the other
    // view.
    erste.reset();
    EXPECT_TRUE(zweite->NimmLaufsperre()) << "free once its holder let go of the block";
}

TEST_F(ProzessabbildTest, TheRunLockOfAHolderThatDiedIsFree)
{
    int bereit[2];
    // The pipe makes the parent wait until the child has tried the lock, and the byte tells
    // whether it got it.
    ASSERT_EQ(::pipe(bereit), 0);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        auto sicht = TProzessabbildSicht::OeffnenOderErzeugen(name_);
        const char gesperrt = sicht && sicht->NimmLaufsperre() ? 1 : 0;
        // The write's result is kept only to silence the unused-result warning; the parent's read
        // detects a missing byte.
        [[maybe_unused]] const auto n = ::write(bereit[1], &gesperrt, 1);
        ::pause(); // until it is killed, with nothing let go in order
        ::_exit(0);
    }
    char gesperrt = 0;
    ASSERT_EQ(::read(bereit[0], &gesperrt, 1), 1);
    ::close(bereit[0]);
    ::close(bereit[1]);
    ASSERT_EQ(gesperrt, 1);
    auto sicht = TProzessabbildSicht::OeffnenOderErzeugen(name_);
    ASSERT_TRUE(sicht);
    EXPECT_FALSE(sicht->NimmLaufsperre()) << "held by the live runtime";

    // SIGKILL ends the child with nothing released in order. After waitpid the test expects its
    // lock to be free.
    ASSERT_EQ(::kill(kind, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    EXPECT_TRUE(sicht->NimmLaufsperre());
}

TEST_F(ProzessabbildTest, TheLastHolderToLeaveRemovesTheBlock)
{
    // Holders come and go in this order; the name stays while any of them is left.
    struct TSchritt
    {
        const char* was;
        int halter;    // which of the three views
        bool erzeugen; // open (true: or create) the view, or leave it (false)
        bool kommt;    // the view is opened; otherwise it leaves
        bool nameDanach;
    };
    // Trace: after "runtime leaves first" the editor and the visualisation still hold the block,
    // so the name stays. Only after the editor, the last one, leaves does Benannt turn false.
    const TSchritt schritte[] = {
        {"runtime creates", 0, true, true, true},
        {"editor opens", 1, false, true, true},
        {"visualisation opens", 2, true, true, true},
        {"runtime leaves first", 0, false, false, true},
        {"visualisation leaves", 2, false, false, true},
        {"the editor, last, leaves", 1, false, false, false},
        {"a new runtime creates it anew", 0, true, true, true},
        {"and leaves", 0, false, false, false},
    };
    std::unique_ptr<TProzessabbildSicht> sichten[3];
    for (const auto& schritt : schritte) {
        // A reference into the array, so assigning or resetting it changes the view kept for the
        // following steps.
        auto& sicht = sichten[schritt.halter];
        if (schritt.kommt) {
            sicht = schritt.erzeugen ? TProzessabbildSicht::OeffnenOderErzeugen(name_)
                                     : TProzessabbildSicht::Oeffnen(name_);
            ASSERT_TRUE(sicht) << schritt.was;
        } else {
            sicht.reset();
        }
        EXPECT_EQ(abbild_.Benannt(), schritt.nameDanach) << schritt.was;
    }
}

TEST_F(ProzessabbildTest, AProgramOpeningWhileTheLastHolderLeavesGetsTheNamedBlock)
{
    // The newcomer has opened the name; before it takes its lock the last holder leaves and
    // removes the block. The newcomer must not go on with the removed block, which no program
    // opening the name would ever find again.
    auto letzter = TProzessabbildSicht::OeffnenOderErzeugen(name_);
    ASSERT_TRUE(letzter);
    letzter->Abbild().E[1] = 5.0;
    // Verbinde(name, create, error out, hook): the hook drops the last holder after the name is
    // open, and Einmal keeps a retry from dropping it again. The newcomer must end up with a
    // fresh, zeroed block that is still named.
    auto neuer = TProzessabbildSicht::Verbinde(name_, true, nullptr, Einmal([&] { letzter.reset(); }));
    ASSERT_TRUE(neuer);
    EXPECT_TRUE(neuer->Neu()) << "the block went with its last holder";
    EXPECT_EQ(neuer->Abbild().E[1], 0.0);
    ASSERT_TRUE(abbild_.Benannt());

    auto spaeter = TProzessabbildSicht::Oeffnen(name_);
    ASSERT_TRUE(spaeter);
    // A write through the newcomer is read back through a later Oeffnen, which proves both map the
    // block that carries the name.
    neuer->Abbild().A[2] = 7.5;
    EXPECT_EQ(spaeter->Abbild().A[2], 7.5) << "both views map the one named block";
}

TEST_F(ProzessabbildTest, AProgramOpeningWhileTheBlockIsRecreatedJoinsTheNewBlock)
{
    auto letzter = TProzessabbildSicht::OeffnenOderErzeugen(name_);
    ASSERT_TRUE(letzter);
    std::unique_ptr<TProzessabbildSicht> anderer;
    // Inside the hook the block is removed and at once recreated by another view, which writes
    // H[3]. The newcomer must join that new block rather than create its own.
    auto neuer = TProzessabbildSicht::Verbinde(name_, true, nullptr, Einmal([&] {
                                                   letzter.reset();
                                                   anderer = TProzessabbildSicht::OeffnenOderErzeugen(name_);
                                                   anderer->Abbild().H[3] = 9.0;
                                               }));
    ASSERT_TRUE(neuer);
    ASSERT_TRUE(anderer);
    EXPECT_FALSE(neuer->Neu()) << "another program holds the new block";
    EXPECT_EQ(neuer->Abbild().H[3], 9.0);
}

TEST_F(ProzessabbildTest, OpeningOnlyWhileTheLastHolderLeavesFindsNoBlock)
{
    auto letzter = TProzessabbildSicht::OeffnenOderErzeugen(name_);
    ASSERT_TRUE(letzter);
    int fehler = -1;
    // Open-only mode with the last holder leaving mid-way: the result is null with fehler 0, and
    // the name is gone.
    auto editor = TProzessabbildSicht::Verbinde(name_, false, &fehler, Einmal([&] { letzter.reset(); }));
    EXPECT_FALSE(editor);
    EXPECT_EQ(fehler, 0);
    EXPECT_FALSE(abbild_.Benannt());
}

TEST(Prozessabbild, SignalsByLetterAndNumberStayInsideTheirArrays)
{
    using namespace qvr;
    // Allocated on the heap because the struct is 507920 bytes; make_unique value-initializes it,
    // so it starts zeroed.
    const auto pa = std::make_unique<TProzessabbild>();
    // Signal numbers run from 1 to the count: the count itself maps to the array element, while
    // count + 1, 0 and a letter the function does not take give nullptr.
    EXPECT_EQ(AnalogSignalOrt(*pa, 'V', AnzahlVariablen), &pa->V[AnzahlVariablen]);
    EXPECT_EQ(AnalogSignalOrt(*pa, 'V', AnzahlVariablen + 1), nullptr);
    EXPECT_EQ(AnalogSignalOrt(*pa, 'E', AnzahlSignale), &pa->E[AnzahlSignale]);
    EXPECT_EQ(AnalogSignalOrt(*pa, 'E', 0), nullptr);
    EXPECT_EQ(AnalogSignalOrt(*pa, 'I', 1), nullptr);
    EXPECT_EQ(DigitalSignalOrt(*pa, 'S', AnzahlKanaele), &pa->S[AnzahlKanaele]);
    EXPECT_EQ(DigitalSignalOrt(*pa, 'S', AnzahlKanaele + 1), nullptr);
    EXPECT_EQ(DigitalSignalOrt(*pa, 'Q', AnzahlSignale), &pa->Q[AnzahlSignale]);
    EXPECT_EQ(DigitalSignalOrt(*pa, 'E', 1), nullptr);
}
