/*
 * Checks the text form in which a cell's three-line label is kept in a list of strings. The lines
 * are joined by two bars, each '=' inside them is written as '~', and a numeric key naming the
 * cell follows an equal sign. The key is decoded into loop, column and row. The list operations
 * take out the first entry of a cell, put it back at its old index, and append a new entry unless
 * all three lines are empty.
 */
#include "Zelltexte.h"

#include <gtest/gtest.h>

using namespace qvr;

namespace {

// Lets each case state a label's three lines in order, first to third.
TZellText Text(std::string a, std::string b, std::string c)
{
    return TZellText{{std::move(a), std::move(b), std::move(c)}};
}

TEST(Zelltexte, EncodingReplacesEqualSignsAndWritesBothBars)
{
    struct TFall
    {
        TZellText Text;
        TZellOrt Ort;
        const char* Eintrag;
    };
    // Worked case: 'a=b' at {3, 4, 12} gives 'a~b||=30412'. The '=' becomes '~', both bars are
    // written even for empty lines, and column and row take two digits each behind the loop
    // number.
    const TFall faelle[] = {
        {Text("a=b", "", ""), {3, 4, 12}, "a~b||=30412"},
        {Text("", "x", ""), {1, 0, 0}, "|x|=10000"},
        {Text("1", "2", "3"), {200, 14, 14}, "1|2|3=2001414"},
        {Text("==", "", "c=d"), {12, 3, 5}, "~~||c~d=120305"},
    };
    for (const TFall& f : faelle) {
        EXPECT_EQ(KodiereZellText(f.Text, f.Ort), f.Eintrag);
    }
}

TEST(Zelltexte, DecodingSplitsAtTheFirstTwoBarsBeforeTheFirstEqualSign)
{
    struct TFall
    {
        const char* Eintrag;
        TZellText Text;
    };
    const TFall faelle[] = {
        {"a~b||=30412", Text("a=b", "", "")},
        {"x|y|z=30412", Text("x", "y", "z")},
        {"x|y=5", Text("x", "y", "")},        // without a second bar the rest is line 2
        {"x=5", Text("x", "", "")},           // without any bar everything is line 1
        {"a|b|c|d=1", Text("a", "b", "c|d")}, // a third bar stays in line 3
        {"|||=1", Text("", "", "|")},
        {"a~b|c~~=7", Text("a=b", "c==", "")},
        {"=30412", Text("=30412", "", "")}, // beginning with "=": the whole entry is text
        {"kein Schluessel", Text("kein Schluessel", "", "")},
    };
    for (const TFall& f : faelle) {
        EXPECT_EQ(DekodiereZellText(f.Eintrag), f.Text) << f.Eintrag;
    }
}

TEST(Zelltexte, KeyBehindTheFirstEqualSignNamesLoopColumnAndRow)
{
    ASSERT_EQ(ZellTextSchluessel("a~b||=30412"), 30412);
    // 30412 splits as loop 3, column 04, row 12. 2001414 gives loop 200 because only the last four
    // digits hold column and row.
    EXPECT_EQ(OrtAusSchluessel(30412), (TZellOrt{3, 4, 12}));
    EXPECT_EQ(OrtAusSchluessel(2001414), (TZellOrt{200, 14, 14}));
    EXPECT_EQ(OrtAusSchluessel(10000), (TZellOrt{1, 0, 0}));
    // A label whose three lines are all empty still carries a valid key.
    EXPECT_EQ(ZellTextSchluessel("||=10000"), 10000);
    // 'a=b=30412' is rejected because the text behind its first '=' is 'b=30412', which is not a
    // number.
    for (const char* ohne : {"", "abc", "a=", "a=x", "a=b=30412"}) {
        EXPECT_FALSE(ZellTextSchluessel(ohne).has_value()) << ohne;
    }
}

TEST(Zelltexte, TakingOutFindsTheFirstEntryOfTheCellAndPuttingBackRestoresTheList)
{
    const std::vector<std::string> vorher = {"x||=10101", "erst||=30412", "y||=40412", "zweit||=30412"};
    std::vector<std::string> texte = vorher;

    // Two entries name cell {3, 4, 12}. Only the first, at index 1, is taken out, and the returned
    // Index is what lets it be reinserted there.
    const auto entnommen = NimmZellText(texte, {3, 4, 12});
    ASSERT_TRUE(entnommen.has_value());
    EXPECT_EQ(entnommen->Index, 1u);
    EXPECT_EQ(entnommen->Text, Text("erst", "", ""));
    EXPECT_EQ(texte, (std::vector<std::string>{"x||=10101", "y||=40412", "zweit||=30412"}));
    EXPECT_FALSE(NimmZellText(texte, {3, 4, 13}).has_value());

    // Putting the entry back at its recorded index restores the original order rather than
    // appending it.
    LegeZellTextZurueck(texte, *entnommen);
    EXPECT_EQ(texte, vorher);
}

TEST(Zelltexte, SettingAppendsAndAnEmptyLabelAddsNothing)
{
    std::vector<std::string> texte = {"x||=10101"};
    // A label of three empty lines is not stored.
    SetzeZellText(texte, Text("", "", ""), {3, 4, 12});
    EXPECT_EQ(texte.size(), 1u);
    // A label whose only text is in the third line is still appended in encoded form.
    SetzeZellText(texte, Text("", "", "unten"), {3, 4, 12});
    EXPECT_EQ(texte, (std::vector<std::string>{"x||=10101", "||unten=30412"}));
}

} // namespace
