// The tagged record format: byte layout, value decoders, files of other program versions.
#include "common/undefined.h"
#include "model/record_codec.h"
#include "model/address_records.h"
#include "model/record_fields.h"
#include "tests/model/record_walk.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <memory>

using namespace ofenix;
using namespace modeltest;

namespace {

// Going through unsigned char matters: a byte such as FF in a signed char would be negative and
// index outside the digit table.
std::string Hex(std::string_view s) {
    static const char* ziffern = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (!out.empty()) out += ' ';
        out += ziffern[c >> 4];
        out += ziffern[c & 15];
    }
    return out;
}

// Takes ints so that values above 127 can be written plainly, and keeps zero bytes, which a string
// built from a C literal would end at.
std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int x : b)
        s.push_back(static_cast<char>(x));
    return s;
}

// Building blocks for hand-made stored records.
std::string I(std::int32_t v) {
    return f_IntAlsBytes(v);
}
// The length in front counts its own four bytes: "TS" becomes 06 00 00 00 54 53, and an empty
// payload still has length 4.
std::string Item(const std::string& payload) {
    return f_Element(payload);
}
std::string Typ(std::string_view tag) {
    return Item(std::string(tag));
}
// The type must already be an item, because only the name and the pair as a whole are wrapped
// here.
std::string FeldItem(std::string_view name, const std::string& typ) {
    return Item(Item(std::string(name)) + typ);
}

// The last-dialog record of the user configuration.
struct TDialogMuster {
    TString InitialDir;
    TString FileName;
};
OFENIX_RECORD(TDialogMuster, OFENIX_FELD(InitialDir), OFENIX_FELD(FileName))

const char* const BeispielHex = "38 00 00 00 2A 52 02 00 00 00 "
                                "18 00 00 00 0E 00 00 00 49 6E 69 74 69 61 6C 44 69 72 06 00 00 00 54 53 "
                                "16 00 00 00 0C 00 00 00 46 69 6C 65 4E 61 6D 65 06 00 00 00 54 53 "
                                "1E 00 00 00 0C 00 00 00 00 00 00 00 04 00 00 00 "
                                "0E 00 00 00 00 00 00 00 06 00 00 00 61 62";

TEST(Satzformat, BeispielSatzByteFuerByte) {
    TDialogMuster d{};
    d.FileName.Text = "ab";
    const std::string daten = f_Daten(d);
    // The schema takes 10 + 24 + 22 = 56 bytes (38 hex) and the values 4 + 12 + 14 = 30 (1E hex),
    // together 86.
    EXPECT_EQ(daten.size(), 86u);
    EXPECT_EQ(Hex(daten), BeispielHex);

    TDialogMuster zurueck{};
    // The target starts with a status and a text of its own, so the checks below prove that a
    // stored empty text and status 0 really overwrite them instead of being skipped.
    zurueck.InitialDir = {'S', 3, "vorher"};
    ASSERT_TRUE(f_AusDaten(zurueck, daten));
    EXPECT_EQ(zurueck.InitialDir.Art, 'S');
    EXPECT_EQ(zurueck.InitialDir.Status, 0);
    EXPECT_EQ(zurueck.InitialDir.Text, "");
    EXPECT_EQ(zurueck.FileName.Text, "ab");
}

TEST(Satzformat, WertItemsJeTag) {
    // Length 4 + 4 + 1 + 1 + 8 = 18 (12 hex): status, group, unit, then the number with its low
    // byte first. The kind letter is not written, so a reader has to set it from the tag.
    const TRealWert r{'R', -2, Undefiniert, 12, 2};
    EXPECT_EQ(Hex(f_WertElement(r)), "12 00 00 00 FE FF FF FF 0C 02 00 00 00 00 00 00 F8 FF");
    EXPECT_EQ(Hex(f_WertElement(TCheckWert{'C', 1, 2})), "0C 00 00 00 01 00 00 00 02 00 00 00");
    EXPECT_EQ(Hex(f_WertElement(std::int32_t{-1})), "08 00 00 00 FF FF FF FF");
    // The text is a nested item with its own length: 4 + 1 = 5 inside, 4 + 4 + 4 + 5 = 17 (11 hex)
    // outside.
    EXPECT_EQ(Hex(f_WertElement(TAuswahl{'A', 0, 7, "x"})),
              "11 00 00 00 00 00 00 00 07 00 00 00 05 00 00 00 78");
    EXPECT_EQ(Hex(f_WertElement(TNotiz{'M', 0, ""})), "0C 00 00 00 00 00 00 00 04 00 00 00");
    EXPECT_EQ(Hex(f_TypElement(TWertTag::TE)), "06 00 00 00 54 45");
    EXPECT_EQ(Hex(f_Element("")), "04 00 00 00");

    // Decoding tolerates missing bytes by reading them as zero, which the tests with short items
    // rely on.
    EXPECT_EQ(f_BytesAlsInt(""), 0);
    EXPECT_EQ(f_BytesAlsReal(""), 0.0);
    EXPECT_EQ(f_BytesAlsInt(f_IntAlsBytes(-123456)), -123456);
    EXPECT_EQ(f_BytesAlsReal(f_RealAlsBytes(2.5)), 2.5);
}

struct TInnen {
    TCheckWert C;
};
OFENIX_RECORD(TInnen, OFENIX_FELD(C))
struct TAussen {
    rtl::Array<std::int32_t, 0, 1> Z;
    // Nested arrays are stored as one array with two dimensions, and the negative lower bound
    // checks that bounds are written as signed numbers.
    rtl::Array<rtl::Array<TInnen, 1, 2>, -1, 0> M;
};
OFENIX_RECORD(TAussen, OFENIX_FELD(Z), OFENIX_FELD(M))

TEST(Satzformat, ArraysUndUntersaetze) {
    TAussen a{};
    a.Z[0] = 5;
    a.Z[1] = -6;
    // The check values 1 to 4 follow the expected storage order, last index fastest, so any other
    // walk over the elements would change the bytes.
    a.M[-1][1].C = {'C', 0, 1};
    a.M[-1][2].C = {'C', 0, 2};
    a.M[0][1].C = {'C', 0, 3};
    a.M[0][2].C = {'C', 0, 4};
    const std::string innenSchema = Item("*R" + I(1) + FeldItem("C", Typ("TC")));
    const std::string schema =
        Item("*R" + I(2) +                                                //
             FeldItem("Z", Item("*A" + I(1) + I(0) + I(1) + Typ("IN"))) + //
             FeldItem("M", Item("*A" + I(2) + I(-1) + I(0) + I(1) + I(2) + innenSchema)));
    // Two wrappers are needed: the inner item is the check value (12 bytes), the outer one the
    // record around it (16 bytes), even though that record has a single field.
    auto c = [](int w) { return Item(Item(I(0) + I(w))); };
    const std::string werte = Item(Item(Item(I(5)) + Item(I(-6))) + Item(c(1) + c(2) + c(3) + c(4)));
    EXPECT_EQ(Hex(f_Schema<TAussen>()), Hex(schema));
    EXPECT_EQ(Hex(f_Werte(a)), Hex(werte));
    // The schema function that comes with the record macro must deliver the same bytes as the
    // template.
    EXPECT_EQ(f_SchemaTAussen(), f_Schema<TAussen>());
}

// ---------------------------------------------------------------------------------------
// Decoders

std::string TR(std::int32_t status, int gruppe, int einheit, std::uint64_t bits) {
    // Builds the number from raw bits, low half first, because NaN patterns passed as a double
    // could be altered on the way.
    return f_Element(I(status) + Bytes({gruppe, einheit}) + f_IntAlsBytes(static_cast<std::int32_t>(bits)) +
                     f_IntAlsBytes(static_cast<std::int32_t>(bits >> 32)));
}

TEST(Dekodierer, ZahlwertEinheitUndUngueltigeZahlen) {
    struct Fall {
        int einheit;
        std::uint64_t bits;
        int erwarteteEinheit;
        std::uint64_t erwarteteBits;
    };
    const std::uint64_t zwei = std::bit_cast<std::uint64_t>(2.0);
    const std::uint64_t undef = 0xFFF8000000000000ULL;
    // Units 0, 7 and 255 turn into 1, while 1, 2 and 3 stay. Signalling NaNs load as 0, whereas
    // the quiet NaN that stands for undefined must survive, or an empty entry would turn into a
    // real zero.
    const Fall faelle[] = {
        {0, zwei, 1, zwei},
        {7, zwei, 1, zwei},
        {255, zwei, 1, zwei},
        {3, zwei, 3, zwei},
        {2, undef, 2, undef},                                 // the undefined value stays as it is
        {1, 0x7FF0000000000001ULL, 1, 0},                     // signalling NaN
        {1, 0xFFF4000000000000ULL, 1, 0},                     // signalling NaN, negative
        {1, 0x7FF0000000000000ULL, 1, 0x7FF0000000000000ULL}, // infinity loads
    };
    for (const Fall& f : faelle) {
        TRealWert r{};
        P_WertLesenTR(r, Typ("TR"), TR(9, 12, f.einheit, f.bits));
        EXPECT_EQ(r.Art, 'R');
        EXPECT_EQ(r.Status, 9);
        EXPECT_EQ(r.Gruppe, 12);
        EXPECT_EQ(r.Einheit, f.erwarteteEinheit) << f.einheit;
        // Compares bits, since a NaN is unequal even to itself.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(r.Wert), f.erwarteteBits) << std::hex << f.bits;
    }
}

TEST(Dekodierer, FremderTagLaesstDasZielUnberuehrt) {
    // The target values differ from those in the stored item, so even a partly executed read would
    // be noticed.
    TRealWert r{'R', 4, 1.5, 1, 2};
    P_WertLesenTR(r, Typ("TC"), TR(9, 12, 1, 0));
    // A tag cut to one letter counts as foreign too.
    P_WertLesenTR(r, Item("T"), TR(9, 12, 1, 0));
    EXPECT_EQ(r.Status, 4);
    EXPECT_EQ(r.Wert, 1.5);

    TCheckWert c{'C', 1, 2};
    // A selection is not accepted for a check box, although the opposite direction is, as the next
    // test shows.
    P_WertLesenTC(c, Typ("TA"), f_WertElement(TAuswahl{'A', 5, 6, "x"}));
    EXPECT_EQ(c.Wert, 2);
    TString s{'S', 0, "bleibt"};
    P_WertLesenTS(s, Typ("TM"), f_WertElement(TNotiz{'M', 0, "neu"}));
    EXPECT_EQ(s.Text, "bleibt");
    std::int32_t n = 17;
    P_WertLesenIN(n, Typ("TC"), f_WertElement(std::int32_t{3}));
    EXPECT_EQ(n, 17);
}

TEST(Dekodierer, CheckwertInAuswahlfeld) {
    // The check value 2 becomes the selection number and the status is taken over. The old text
    // has to go, because it belonged to number 44, and the kind becomes 'A' whatever it was
    // before.
    TAuswahl a{'D', 1, 44, "alter Text"};
    P_WertLesenTA(a, Typ("TC"), f_WertElement(TCheckWert{'C', 129, 2}));
    EXPECT_EQ(a.Art, 'A');
    EXPECT_EQ(a.Status, 129);
    EXPECT_EQ(a.Nr, 2);
    EXPECT_EQ(a.Text, "");

    TAuswahl l{'L', 0, 0, ""};
    P_WertLesenTA(l, Typ("TA"), f_WertElement(TAuswahl{'A', 0, 1, "ZULISTE"}));
    EXPECT_EQ(l.Art, 'A');
    EXPECT_EQ(l.Text, "ZULISTE");
}

TEST(Dekodierer, KurzeItemsLesenNieUeberIhrEnde) {
    // Text items that claim more than the value item holds are cut at its end.
    TAuswahl a{};
    // The text item claims 100 bytes but only 7 are there, its length and "abc", so the text ends
    // with the value item.
    P_WertLesenTA(a, Typ("TA"), Item(I(1) + I(2) + I(100) + "abc"));
    EXPECT_EQ(a.Text, "abc");
    // A claimed length of 0 is shorter than the length field itself and yields an empty text, not
    // a negative count.
    P_WertLesenTA(a, Typ("TA"), Item(I(1) + I(2) + I(0) + "abc"));
    EXPECT_EQ(a.Text, "");
    TString s{};
    // Length 6 leaves 6 - 4 = 2 characters, so the rest of the item is ignored although it is
    // present.
    P_WertLesenTS(s, Typ("TS"), Item(I(1) + I(6) + "abcdef"));
    EXPECT_EQ(s.Text, "ab");
    // Without a text item the text is emptied but the status still counts, so the "ab" from the
    // previous read must be gone.
    P_WertLesenTS(s, Typ("TS"), Item(I(1)));
    EXPECT_EQ(s.Text, "");
    EXPECT_EQ(s.Status, 1);
    // A number item cut short reads its missing bytes as 0.
    TRealWert r{'R', 0, 7, 0, 0};
    // The item ends behind the group byte. The missing unit reads as 0 and is then raised to 1
    // like any stored 0, and the missing number becomes 0.0.
    P_WertLesenTR(r, Typ("TR"), Item(I(5) + Bytes({3})));
    EXPECT_EQ(r.Status, 5);
    EXPECT_EQ(r.Gruppe, 3);
    EXPECT_EQ(r.Einheit, 1);
    EXPECT_EQ(r.Wert, 0.0);
}

// ---------------------------------------------------------------------------------------
// Files of other program versions

struct TUnterAlt {
    // Only Name exists in both nested versions, and at different positions, so matching by
    // position would mix a text with a number.
    TString Name;
    TRealWert Nur;
};
OFENIX_RECORD(TUnterAlt, OFENIX_FELD(Name), OFENIX_FELD(Nur))

struct TUnterNeu {
    TRealWert Neu;
    TString Name;
};
OFENIX_RECORD(TUnterNeu, OFENIX_FELD(Neu), OFENIX_FELD(Name))

struct TVersionAlt {
    // Most fields here have a counterpart in the newer version that differs in exactly one way,
    // such as place, bounds, dimensions or type, so a failing check points to a single rule.
    TString Kopf;
    TCheckWert Weg; // dropped in the newer version
    TCheckWert Wahl;
    TRealWert ComData0;
    rtl::Array<TAuswahl, 1, 40> Liste;
    rtl::Array<std::int32_t, 0, 95> Zahlen;
    rtl::Array<TString, 0, 5> Verschoben;
    rtl::Array<rtl::Array<TCheckWert, 1, 6>, 1, 3> Flaeche;
    rtl::Array<TString, 1, 2> Dimension;
    TAuswahl Typwechsel;
    TUnterAlt Unter;
    rtl::Array<TUnterAlt, 1, 2> Unters;
    // A plain text here but a nested record in the newer version, so there is nothing to convert
    // and the stored value must be passed over.
    TString KeinRecord;
    TRealWert Ende;
};
// The one name given explicitly in lower case shows that field names are matched without regard to
// case.
OFENIX_RECORD(TVersionAlt, OFENIX_FELD(Kopf), OFENIX_FELD(Weg), OFENIX_FELD(Wahl),
              ::ofenix::Feld<&Rec::ComData0>("comdata0"), OFENIX_FELD(Liste), OFENIX_FELD(Zahlen),
              OFENIX_FELD(Verschoben), OFENIX_FELD(Flaeche), OFENIX_FELD(Dimension), OFENIX_FELD(Typwechsel),
              OFENIX_FELD(Unter), OFENIX_FELD(Unters), OFENIX_FELD(KeinRecord), OFENIX_FELD(Ende))

// The newer version: fields reordered, one added, some resized or retyped.
struct TVersionNeu {
    // The former last field comes first, so the reader cannot get by with walking both versions in
    // step.
    TRealWert Ende;
    TAuswahl Wahl; // was a check box
    TRealWert ComData0;
    TString Kopf;
    TAuswahl Hinzu; // added in the newer version
    rtl::Array<TAuswahl, 1, 30> Liste;
    rtl::Array<std::int32_t, 0, 95> Zahlen;
    rtl::Array<TString, 2, 8> Verschoben;
    rtl::Array<rtl::Array<TCheckWert, 1, 4>, 1, 2> Flaeche;
    rtl::Array<rtl::Array<TString, 1, 2>, 1, 1> Dimension;
    TCheckWert Typwechsel;
    TUnterNeu Unter;
    rtl::Array<TUnterNeu, 2, 3> Unters;
    TUnterNeu KeinRecord;
};
OFENIX_RECORD(TVersionNeu, OFENIX_FELD(Ende), OFENIX_FELD(Wahl), OFENIX_FELD(ComData0), OFENIX_FELD(Kopf),
              OFENIX_FELD(Hinzu), OFENIX_FELD(Liste), OFENIX_FELD(Zahlen), OFENIX_FELD(Verschoben),
              OFENIX_FELD(Flaeche), OFENIX_FELD(Dimension), OFENIX_FELD(Typwechsel), OFENIX_FELD(Unter),
              OFENIX_FELD(Unters), OFENIX_FELD(KeinRecord))

TEST(AndereVersionen, FelderNachNamenGrenzenBeschnitten) {
    auto alt = std::make_unique<TVersionAlt>();
    Fuelle(*alt, 0);
    alt->Wahl = {'C', 129, 2};
    auto neu = std::make_unique<TVersionNeu>();
    // Another start value than for the old record keeps the contents apart. Otherwise "taken from
    // the file" and "left alone" could not be told from each other.
    Fuelle(*neu, 1000);
    // This copy must be made before loading, as it is the reference for all fields that have to
    // keep their values.
    const auto vorher = std::make_unique<TVersionNeu>(*neu);

    // Unknown, missing and unsuitable fields are not errors: the load still reports success, and
    // only damaged structure makes it fail.
    ASSERT_TRUE(f_AusDaten(*neu, f_Daten(*alt)));

    // Matched by name across the reordering, also behind the skipped field.
    EXPECT_EQ(ErsterUnterschied(TypOf<TString>::Info, &neu->Kopf, &alt->Kopf, "Kopf"), "");
    EXPECT_EQ(ErsterUnterschied(TypOf<TRealWert>::Info, &neu->Ende, &alt->Ende, "Ende"), "");
    // Stored "comdata0" fills "ComData0".
    EXPECT_EQ(neu->ComData0.Wert, alt->ComData0.Wert);
    // A field the file lacks keeps its value.
    EXPECT_EQ(neu->Hinzu.Text, vorher->Hinzu.Text);
    // A stored check box read into a selection.
    EXPECT_EQ(neu->Wahl.Art, 'A');
    // Number and status come from the fixed values set above, {'C', 129, 2}.
    EXPECT_EQ(neu->Wahl.Nr, 2);
    EXPECT_EQ(neu->Wahl.Status, 129);
    EXPECT_EQ(neu->Wahl.Text, "");
    // A selection is not read into a check box.
    EXPECT_EQ(neu->Typwechsel.Wert, vorher->Typwechsel.Wert);

    // [1..40] into [1..30]: 1..30 filled, the rest skipped.
    for (long i = 1; i <= 30; ++i)
        EXPECT_EQ(neu->Liste[i].Text, alt->Liste[i].Text) << i;
    for (long i = 0; i <= 95; ++i)
        EXPECT_EQ(neu->Zahlen[i], alt->Zahlen[i]) << i;
    // [0..5] into [2..8]: 2..5 filled, 6..8 keep theirs.
    for (long i = 2; i <= 5; ++i)
        EXPECT_EQ(neu->Verschoben[i].Text, alt->Verschoben[i].Text) << i;
    for (long i = 6; i <= 8; ++i)
        EXPECT_EQ(neu->Verschoben[i].Text, vorher->Verschoben[i].Text) << i;
    // [1..3, 1..6] into [1..2, 1..4]: each element by its own two indices.
    for (long i = 1; i <= 2; ++i)
        for (long j = 1; j <= 4; ++j)
            EXPECT_EQ(neu->Flaeche[i][j].Status, alt->Flaeche[i][j].Status) << i << j;
    // Another number of dimensions, a record stored as a value: skipped.
    EXPECT_EQ(neu->Dimension[1][1].Text, vorher->Dimension[1][1].Text);
    // Compares the whole nested record, so even a single field filled from the stored text would
    // show up.
    EXPECT_EQ(ErsterUnterschied(TypOf<TUnterNeu>::Info, &neu->KeinRecord, &vorher->KeinRecord, "K"), "");

    // Nested records match their own fields by name.
    EXPECT_EQ(neu->Unter.Name.Text, alt->Unter.Name.Text);
    // The file has no such field inside the nested record, so the rule for missing fields holds at
    // this level too.
    EXPECT_EQ(neu->Unter.Neu.Wert, vorher->Unter.Neu.Wert);
    // Stored [1..2] meets [2..3]: only index 2 exists on both sides. Element 2 takes stored
    // element 2, not the first stored one, and element 3 keeps its value.
    EXPECT_EQ(neu->Unters[2].Name.Text, alt->Unters[2].Name.Text);
    EXPECT_EQ(neu->Unters[3].Name.Text, vorher->Unters[3].Name.Text);
}

TEST(AndereVersionen, ZahlwertMitEinheitNullOderSieben) {
    auto alt = std::make_unique<TVersionAlt>();
    // Units 0 and 7 go through the complete path from stored file to record here, whereas the
    // decoder test calls the value reader directly.
    alt->Ende = {'R', 0, 293, 12, 0};
    alt->ComData0 = {'R', 0, 1, 1, 7};
    auto neu = std::make_unique<TVersionNeu>();
    ASSERT_TRUE(f_AusDaten(*neu, f_Daten(*alt)));
    EXPECT_EQ(neu->Ende.Einheit, 1);
    // Only the unit is corrected; the group passes through unchanged.
    EXPECT_EQ(neu->Ende.Gruppe, 12);
    EXPECT_EQ(neu->ComData0.Einheit, 1);
}

// ---------------------------------------------------------------------------------------
// Damaged input: a clean failure that changes nothing.

struct TKlein {
    // Small, yet it has every shape the reader walks: a value, a one-dimensional array, a
    // two-dimensional array and a nested record.
    TString A;
    rtl::Array<TCheckWert, 1, 2> L;
    rtl::Array<rtl::Array<TCheckWert, 1, 2>, 1, 2> F;
    TDialogMuster D;
};
OFENIX_RECORD(TKlein, OFENIX_FELD(A), OFENIX_FELD(L), OFENIX_FELD(F), OFENIX_FELD(D))

std::string Gueltig() {
    // Serves as the intact starting point for the truncation case. Its last byte lies within the
    // values of D, so cutting it damages the nested record at the very end.
    TKlein k{};
    Fuelle(k, 0);
    return f_Daten(k);
}

TEST(BeschaedigteDaten, ScheiternSauberUndAendernNichts) {
    // Valid parts that the cases below recombine, mostly with one defect each, so that a rejection
    // can be traced to that defect.
    const std::string sA = FeldItem("A", Typ("TS"));
    const std::string wA = Item(I(0) + Item("x"));
    const std::string ok = Item("*R" + I(1) + sA) + Item(wA);
    struct Fall {
        const char* was;
        std::string daten;
    };
    // The array cases aim at size arithmetic. Bounds 0..0x7FFFFFFF mean 2^31 elements, one more
    // than a signed 32-bit count can hold. In the case with empty rows the bounds 1..0 make the
    // element total 0 while there are still 2^32 rows, so the total alone does not limit the work.
    const Fall faelle[] = {
        {"leer", ""},
        {"drei Bytes", Bytes({4, 0, 0})},
        {"Schema laenger als die Daten", I(1000) + "*R" + I(0)},
        {"Schemalaenge unter 4", I(2) + ok},
        {"Werte fehlen", Item("*R" + I(1) + sA)},
        {"Werte laenger als die Daten", Item("*R" + I(1) + sA) + I(100) + wA},
        {"kein Satz", Item("*A" + I(1) + sA) + Item(wA)},
        {"Zaehler ohne Felder", Item("*R" + I(3) + sA) + Item(wA)},
        {"negativer Zaehler", Item("*R" + I(-1) + sA) + Item(wA)},
        {"Schema ohne Zaehler", Item("*R") + Item(wA)},
        {"Feld reicht ueber das Schema", Item("*R" + I(1) + I(200) + sA.substr(4)) + Item(wA)},
        {"Name reicht ueber das Feld", Item("*R" + I(1) + Item(I(40) + "A" + Typ("TS"))) + Item(wA)},
        {"Typ reicht ueber das Feld", Item("*R" + I(1) + Item(Item("A") + I(60) + "TS")) + Item(wA)},
        {"Wert mit Laenge 0", Item("*R" + I(1) + sA) + Item(I(0) + wA)},
        {"Wert reicht ueber den Satz", Item("*R" + I(1) + sA) + Item(I(99) + wA.substr(4))},
        {"weniger Werte als Felder", Item("*R" + I(2) + sA + sA) + Item(wA)},
        {"riesiges Array",
         Item("*R" + I(1) + FeldItem("L", Item("*A" + I(1) + I(0) + I(0x7FFFFFFF) + Typ("TC")))) +
             Item(Item(Item(I(0) + I(2))))},
        {"riesiges Array, zwei Dimensionen",
         Item("*R" + I(1) +
              FeldItem("F", Item("*A" + I(2) + I(std::numeric_limits<std::int32_t>::min()) + I(-1) + I(1) +
                                 I(0x7FFFFFFF) + Typ("TC")))) +
             Item(Item(Item(I(0) + I(2))))},
        {"lauter leere Zeilen",
         Item("*R" + I(1) +
              FeldItem("F", Item("*A" + I(2) + I(std::numeric_limits<std::int32_t>::min()) + I(0x7FFFFFFF) +
                                 I(1) + I(0) + Typ("TC")))) +
             Item(Item(I(0)))},
        {"Arraytyp ohne Elementtyp",
         Item("*R" + I(1) + FeldItem("L", Item("*A" + I(1) + I(1) + I(2)))) + Item(wA)},
        {"Untersatz abgeschnitten", Gueltig().substr(0, Gueltig().size() - 1)},
    };
    for (const Fall& f : faelle) {
        TKlein k{};
        // Filled with a start value of its own, so that fields written before the defect is found
        // would differ from the copy.
        Fuelle(k, 50);
        const TKlein vorher = k;
        EXPECT_FALSE(f_AusDaten(k, f.daten)) << f.was;
        EXPECT_EQ(ErsterUnterschied(k, vorher), "") << f.was;
    }
    TKlein k{};
    // The stored record has only field A. L, F and D are absent, which is allowed, and this also
    // proves that the building blocks of the failing cases are valid in themselves.
    EXPECT_TRUE(f_AusDaten(k, ok));
    EXPECT_EQ(k.A.Text, "x");
    // Bytes behind the value item are not part of the record.
    EXPECT_TRUE(f_AusDaten(k, ok + "Rest"));
}

// Mutated stored records: the reader either succeeds or fails without a change, and never
// reads outside the buffer (run under a sanitizer to see the latter).
template <class R>
void Mutiere(const R& gefuellt, int runden) {
    // The mutations always start from this valid form, so damage does not pile up over the rounds.
    const std::string gut = f_Daten(gefuellt);
    // A fixed start value makes every run produce the same mutations, so a reported round can be
    // repeated. It must not be 0, because the shifts and XORs below would then deliver nothing but
    // 0.
    std::uint64_t zustand = 0x9E3779B97F4A7C15ULL;
    auto zufall = [&zustand](std::uint64_t n) {
        zustand ^= zustand << 13;
        zustand ^= zustand >> 7;
        zustand ^= zustand << 17;
        // Yields 0 to n - 1, and 0 for n = 0, which avoids a division by zero.
        return n ? zustand % n : 0;
    };
    // Lengths at the edges: below the four bytes of the length field, exactly an empty item (4),
    // one byte more, and the extremes that overflow when added to an offset.
    const std::int32_t laengen[] = {0,  1,  3, 4, 5, 0x7FFFFFFF, -1, std::numeric_limits<std::int32_t>::min(),
                                    12, 255};
    auto ziel = std::make_unique<R>();
    for (int runde = 0; runde < runden; ++runde) {
        std::string d = gut;
        switch (runde % 4) {
        case 0:
            // The new size is at most size - 1, so at least one byte is always missing.
            d.resize(zufall(d.size()));
            break;
        case 1:
            // The limit is drawn again on each pass; one to four bytes are hit. XOR with 1 to 255
            // never leaves the byte it hits as it was.
            for (int k = 0; k < 1 + static_cast<int>(zufall(4)); ++k)
                d[zufall(d.size())] ^= static_cast<char>(1 + zufall(255));
            break;
        case 2:
            // The offset runs from 0 to size - 4, so four bytes are always replaced and the total
            // size stays the same. It need not fall on a real length field.
            d.replace(zufall(d.size() - 3), 4, I(laengen[zufall(std::size(laengen))]));
            break;
        case 3: {
            // Start and count may reach past the end; erase and substr then stop at the end of the
            // string. Either way all later bytes shift against the lengths stored before them.
            const std::size_t von = zufall(d.size()), n = 1 + zufall(16);
            if (zufall(2))
                d.erase(von, n);
            else
                d.insert(von, d.substr(zufall(d.size()), n));
            break;
        }
        }
        *ziel = gefuellt;
        // The target was reset just before, so it equals the filled record unless this call
        // changes it.
        const bool gelesen = f_AusDaten(*ziel, d);
        // A stored record cut short is always damaged.
        if (runde % 4 == 0) {
            ASSERT_FALSE(gelesen) << "Runde " << runde;
        }
        // For the other mutations both outcomes are allowed, since a changed text byte, for
        // instance, still gives a readable record. Only a failed load has a fixed expectation.
        if (!gelesen) {
            // A fatal check leaves only this function, so the caller still goes on to its next
            // record type.
            ASSERT_EQ(ErsterUnterschied(*ziel, gefuellt), "") << "Runde " << runde;
        }
    }
}

TEST(BeschaedigteDaten, VeraenderteSaetze) {
    TKlein k{};
    Fuelle(k, 7);
    // The rounds are spread evenly over the four kinds of mutation, 10000 each here and 1000 each
    // for the address record below.
    Mutiere(k, 40000);
    auto adr = std::make_unique<TAdrE>();
    Fuelle(*adr, 100);
    Mutiere(*adr, 4000);
}

} // namespace
