/*
 * Tests the loop-field helpers: reading a loop number from text, checking and rounding sampling
 * times, and storing a sampling time or description in the editor's current loop, which sets the
 * changed flag only when the stored value differs.
 */
#include "Kreisfelder.h"

#include "Editor.h"
#include "TempOrdner.h"

#include <gtest/gtest.h>

using namespace qvr;

namespace {

TEST(KreisfelderTest, LoopNumbers)
{
    struct TFall
    {
        const char* Text;
        TKreisNummer Nummer;
    };
    // Accepted texts are 1 to 200, with blanks or tabs around the number and at most one leading
    // plus. Every rejected text, whether out of range or not a plain decimal, gives {1, false}.
    const TFall faelle[] = {
        {"1", {1, true}},     {"200", {200, true}},        {" 17 ", {17, true}},
        {"\t5", {5, true}},   {"+3", {3, true}},           {"0", {1, false}},
        {"201", {1, false}},  {"-4", {1, false}},          {"x", {1, false}},
        {"", {1, false}},     {"  ", {1, false}},          {"1 2", {1, false}},
        {"0x10", {1, false}}, {"$10", {1, false}},         {"12a", {1, false}},
        {"+-3", {1, false}},  {"99999999999", {1, false}},
    };
    for (const TFall& f : faelle) {
        EXPECT_EQ(LiesKreisNummer(f.Text), f.Nummer) << '"' << f.Text << '"';
    }
}

TEST(KreisfelderTest, SamplingTimesAreMultiplesOfTen)
{
    EXPECT_FALSE(AbtastzeitGueltig(9));
    EXPECT_FALSE(AbtastzeitGueltig(-20));
    EXPECT_TRUE(AbtastzeitGueltig(10));
    // Rounding goes down to a multiple of ten: 37 gives 30 and 25 gives 20.
    EXPECT_EQ(GerundeteAbtastzeit(37), 30);
    EXPECT_EQ(GerundeteAbtastzeit(25), 20);
    EXPECT_EQ(GerundeteAbtastzeit(10), 10);
}

class KreisfelderEditorTest : public ::testing::Test
{
protected:
    // Each test starts from an empty project with loop 3 current and the changed flag cleared, so
    // a later true can only come from the call under test.
    KreisfelderEditorTest()
    {
        ed.LeereProjekt();
        ed.AktRKreis = 3;
        ed.Modified = false;
    }
    TTempOrdner ordner;
    TEditor ed{ordner.Pfad()};
};

TEST_F(KreisfelderEditorTest, StoringMarksTheProjectChangedOnlyWhenTheValueChanges)
{
    SpeichereAbtastzeit(ed, 10);
    SpeichereBeschreibung(ed, " ");
    EXPECT_FALSE(ed.Modified);
    SpeichereAbtastzeit(ed, 30);
    EXPECT_TRUE(ed.Modified);
    EXPECT_EQ(ed.QVR.Abtastzeit(3), 30);
    // Only the current loop takes the new value.
    EXPECT_EQ(ed.QVR.Abtastzeit(2), 10);

    ed.Modified = false;
    SpeichereBeschreibung(ed, "Kessel\r\nLinie 2");
    EXPECT_TRUE(ed.Modified);
    EXPECT_EQ(ed.QVR.Beschreibung(3), "Kessel\r\nLinie 2");
    EXPECT_EQ(ed.QVR.Beschreibung(4), " ");
}

} // namespace
