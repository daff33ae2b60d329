/*
 * Checks small query functions that derive their answers from the global project data, the program
 * settings and the stored results. A test sets the few fields a query depends on and calls it,
 * often changing one field at a time, so later expectations build on the earlier assignments. The
 * queries cover the selected norm option, the ambient temperature case, the cross-sections that
 * suit an air routing, accessories, result notes and result values found by element or along a
 * flue gas path.
 */
#include "components/standard_options.h"

#include "component_fixture.h"
#include "model/flow_paths.h"
#include "model/model_services.h"

using namespace ofenix;

namespace {

// The class shares its name with a helper of the base class and hides it. Inside the tests the
// plain name means this class, so the helper has to be called as ModellTest::Normoptionen.
class Normoptionen : public komponententest::ModellTest {};

TEST_F(Normoptionen, OptionDesRechenfalls) {
    using F = bool (*)();
    // The order carries meaning: positions 0 to 3 are the options beginning with 1, positions 4 to
    // 7 those beginning with 2. The checks on the two groups below rely on it.
    const F optionen[] = {f_NormOption111, f_NormOption112, f_NormOption121, f_NormOption122,
                          f_NormOption211, f_NormOption212, f_NormOption221, f_NormOption222};
    // The first two numbers pick one of the four option values: efb for one heat generator and mfb
    // for several, Haus for 1 and Industrie for 2. With 3 and 2 the value is mfbIndustrie = 222,
    // position 7. The other three values must have no influence, and a picked value of 0 leaves no
    // option set.
    struct Fall {
        int werz, hausIndustrie;
        int efbHaus, mfbHaus, efbIndustrie, mfbIndustrie;
        int erwartet; // index of the one option that holds, -1 none
    };
    const Fall faelle[] = {
        {1, 1, 211, 112, 121, 122, 4}, // the example of a domestic system with one appliance
        {1, 2, 211, 112, 121, 122, 2}, // the same project as an industrial chimney
        {1, 2, 211, 112, 221, 122, 6},
        {2, 1, 211, 112, 221, 222, 1},
        {2, 1, 111, 212, 121, 122, 5},
        {3, 2, 111, 112, 121, 222, 7},
        {2, 2, 111, 112, 121, 122, 3},
        {1, 1, 111, 212, 221, 222, 0},
        {1, 1, 0, 112, 121, 122, -1},
    };
    for (const Fall& f : faelle) {
        // Keeps settings of the previous case from deciding this one.
        komponententest::P_ZustandLeeren();
        Anlage(f.werz, f.hausIndustrie);
        ModellTest::Normoptionen(f.efbHaus, f.mfbHaus, f.efbIndustrie, f.mfbIndustrie);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(optionen[i](), i == f.erwartet) << "case " << &f - faelle << ", option " << i;
        EXPECT_EQ(f_NormOption1Gewaehlt(), f.erwartet >= 0 && f.erwartet < 4) << &f - faelle;
        EXPECT_EQ(f_NormOption2Gewaehlt(), f.erwartet >= 4) << &f - faelle;
        EXPECT_EQ(f_NormOption2(), f.erwartet >= 4) << &f - faelle;
    }
}

TEST_F(Normoptionen, AnlagenNormNachArt) {
    Anlage(1, 1);
    // Switches the norm on for kind 2 alone. The system is of kind 1 at first, so the setting
    // takes effect once the kind is changed.
    AktComData2.UseAnlagenNorm[2].Wert = 2;
    EXPECT_FALSE(f_AnlagenNormAktiv());
    EDaten->KonzepE.HausIndustrie.Nr = 2;
    EXPECT_TRUE(f_AnlagenNormAktiv());
}

TEST_F(Normoptionen, UmgebungsTemperaturFall) {
    Anlage(1);
    ModellTest::Normoptionen(111, 112, 121, 122);
    TKonzepE& k = EDaten->KonzepE;
    EXPECT_EQ(f_UmgebungsTempFall(), 1); // dry
    // From here on the changes accumulate. Each one moves the answer to another case while the
    // earlier settings stay in place.
    k.BetriebsweiseW.Nr = 2;             // wet, set by the user
    k.Betriebsweise.Nr = 1;
    EXPECT_EQ(f_UmgebungsTempFall(), 3); // wet, negative pressure
    k.Betriebsweise.Nr = 2;
    EXPECT_EQ(f_UmgebungsTempFall(), 4);
    k.Luftfuehrung.Nr = 21;
    EXPECT_EQ(f_UmgebungsTempFall(), 5);
    k.LageVerlauf.Nr = 2;
    EXPECT_EQ(f_UmgebungsTempFall(), 6);
    // The industrial kind takes precedence: the answer is 2 although the routing and position that
    // gave 6 are still set.
    k.HausIndustrie.Nr = 2;
    EXPECT_EQ(f_UmgebungsTempFall(), 2);
}

TEST_F(Normoptionen, LuftfuehrungPasstZurKategorie) {
    Anlage(1);
    TKonzepE& k = EDaten->KonzepE;
    std::string kennung;
    struct Fall {
        // In the codes 1 means one cross-section and 1001 two, as both the units and the thousands
        // digit are set.
        int routing, abs, code;
        bool festbrennstoff;
        const char* kennung;
        bool passt;
    };
    // Codes: units digit the inner pipe, thousands digit the outer pipe or shaft.
    const Fall faelle[] = {
        {11, 34, 1, false, "1", true},     // connecting piece, one cross-section
        {11, 34, 1001, false, "1", false}, // two cross-sections where one is wanted
        {21, 34, 1001, false, "", true},   // no marker: anything goes
        {21, 5, 1001, false, "2", true},   // chimney section: "2V" holds "2"
        {21, 5, 1, false, "2", false},     // "1V"
        {11, 33, 1, false, "V", true},     // extension piece without solid fuel: "1V"
        {11, 33, 1, true, "V", false},     // with solid fuel: "1"
        {26, 5, 1001, false, "", true},    // routing 26 marks only the lowest record
        {11, 96, 1, false, "", true},      // no section
    };
    for (const Fall& f : faelle) {
        k.Luftfuehrung.Nr = f.routing;
        // Category 50 stands for solid fuel in these cases and 30 for another fuel. It matters for
        // the extension piece, where it decides between the markers 1V and 1.
        W(1).Kategorie.Nr = f.festbrennstoff ? 50 : 30;
        // The same string is passed for each case, so a case without a marker has to empty it;
        // otherwise the 1 of the case before would remain.
        P_LuftfuehrungQuerschnittKennung(f.abs, kennung);
        EXPECT_EQ(kennung, f.kennung) << f.routing << " " << f.abs;
        EXPECT_EQ(f_KategoriePasstZurLuftfuehrung(f.abs, f.code), f.passt) << f.routing << " " << f.abs << " " << f.code;
    }
    // Routing 26 marks the record of chimney section 1.
    EDaten->E2B.SManEN = 1;
    EDaten->E2B.SManES[1].Text = "1";
    k.Luftfuehrung.Nr = 26;
    P_LuftfuehrungQuerschnittKennung(1, kennung);
    EXPECT_EQ(kennung, "2");
}

TEST_F(Normoptionen, ZubehoerDesKonzepts) {
    TKonzepE& k = EDaten->KonzepE;
    EXPECT_FALSE(f_DueseVorhanden());
    k.DueseVorh.Wert = 2;
    EXPECT_TRUE(f_DueseVorhanden());
    k.SKVVorh.Wert = 2;
    // A manufacturer without a type is not yet a chosen product.
    k.SKV.Hersteller.Nr = 3;
    EXPECT_FALSE(f_SKVProduktGewaehlt());
    k.SKV.Typ.Nr = 7;
    EXPECT_TRUE(f_SKVProduktGewaehlt());
    EXPECT_TRUE(f_SKVProduktGewaehlt2());
    // Switching the accessory off outweighs the manufacturer and type that are still entered.
    k.SKVVorh.Wert = 1;
    EXPECT_FALSE(f_SKVProduktGewaehlt());
    k.NLVVorh.Wert = 2;
    EXPECT_TRUE(f_NLVVorhandenB());
}

TEST_F(Normoptionen, HinweiseNurBeiGueltigenErgebnissen) {
    UserCfg.DruHinweisGut.Wert = 2;
    EXPECT_TRUE(f_HinweisGutachtenDrucken());
    UserCfg.DruHinweisFeu.Wert = 2;
    UserCfg.DruHinweisEis.Wert = 2;
    // The note needs three things at once: its print setting at 2, its result flag and valid
    // results. The steps below add what is lacking and finally take the print setting away.
    BDaten->ErgFlagTaupunkt = 1;
    EXPECT_FALSE(f_ErgebnisFlag1Anzeigen()); // results not valid
    ErgebnisseGueltig = 1;
    EXPECT_TRUE(f_ErgebnisFlag1Anzeigen());
    EXPECT_FALSE(f_ErgebnisFlag2Anzeigen());
    BDaten->ErgFlagFrost = 1;
    EXPECT_TRUE(f_ErgebnisFlag2Anzeigen());
    UserCfg.DruHinweisFeu.Wert = 1;
    EXPECT_FALSE(f_ErgebnisFlag1Anzeigen());
}

TEST_F(Normoptionen, ErgebnisElemente) {
    // Kinds S and V count as sections, L does not. The numbers -1 and 186 further down must give
    // false instead of an error.
    Abschnitttabelle[4].Art = 'S';
    Abschnitttabelle[40].Art = 'V';
    Abschnitttabelle[100].Art = 'L';
    EXPECT_TRUE(f_ElementIstAbschnitt(4));
    EXPECT_TRUE(f_ElementIstAbschnitt(40));
    EXPECT_FALSE(f_ElementIstAbschnitt(100));
    EXPECT_FALSE(f_ElementIstAbschnitt(-1));
    EXPECT_FALSE(f_ElementIstAbschnitt(186));
    // A result element refers to its section by number, so the answer depends on the kind stored
    // for section 40 or 100.
    BDaten->Block[3].Lage[7].Abschnitt = 40;
    BDaten->Block[3].Lage[8].Abschnitt = 100;
    EXPECT_TRUE(f_ErgElementIstAbschnitt(3, 7));
    EXPECT_FALSE(f_ErgElementIstAbschnitt(3, 8));

    TBSystem& b = BDaten->Block[5];
    // An undefined value counts as not zero. Tiny amounts count as zero whatever their sign would
    // be: 5e-10 is below the threshold, 2e-9 above it.
    b.ErgUnterdruckRaum[10] = Undefiniert;
    b.ErgUnterdruckRaum[11] = 5e-10;
    b.ErgUnterdruckRaum[12] = -2e-9;
    EXPECT_TRUE(f_ErgWertUngleichNull(5, 10));
    EXPECT_FALSE(f_ErgWertUngleichNull(5, 11));
    EXPECT_TRUE(f_ErgWertUngleichNull(5, 12));
    EXPECT_FALSE(f_ErgWertUngleichNull(5, 13));
    // Reading an untouched block allocates nothing.
    const int belegt = BDaten->Block.AnzahlBelegt();
    EXPECT_FALSE(f_ErgWertUngleichNull(9, 10));
    EXPECT_EQ(BDaten->Block.AnzahlBelegt(), belegt);
}

TEST_F(Normoptionen, ElementwertUeberDenWeg) {
    Anlage(1);
    TWegFolge& weg = Stroemungswege[1].Abgasweg;
    // The path leads from connecting piece 34 into chimney section 1. The two get different
    // pressures below, so the value returned reveals which element was used.
    weg.Element[1] = 34;
    weg.Art[1] = 'V';
    weg.KnotenArt[1] = 'W';
    weg.Element[2] = 1;
    weg.Art[2] = 'S';
    weg.Knoten[2] = 1;
    weg.KnotenArt[2] = 'D';
    BDaten->Block[2].ErgUnterdruckRaum[1] = -12.5;
    BDaten->Block[2].ErgUnterdruckRaum[34] = 3;
    int nr = 0, marke = 0;
    double wert = 0;
    // With false the second argument is an element number and is used directly. With true it is
    // the position of a heat generator whose path is followed to the chimney.
    P_ErgebnisElementWert(2, 1, nr, false, wert, marke);
    EXPECT_EQ(nr, 1);
    EXPECT_EQ(marke, 1);
    EXPECT_EQ(wert, -12.5);
    // Globally the chimney section its flue enters, not the connecting piece before it.
    P_ErgebnisElementWert(2, 1, nr, true, wert, marke);
    EXPECT_EQ(nr, 1);
    EXPECT_EQ(marke, -1);
    EXPECT_EQ(wert, -12.5);
    // A heat generator without a path (or a position beyond the table) has no junction.
    for (int pos : {2, 34}) {
        P_ErgebnisElementWert(2, pos, nr, true, wert, marke);
        // These outputs still hold the result of the previous call, so the procedure has to reset
        // them itself when it finds no junction.
        EXPECT_EQ(nr, -1) << pos;
        EXPECT_TRUE(f_Undefiniert(wert)) << pos;
    }
    // The paths are global; emptying them keeps this one from reaching other tests.
    Stroemungswege = {};
}

TEST_F(Normoptionen, Auswahl1265) {
    AktComData1.GutachterMaxBetriebsdruckAuswahl.Nr = 4;
    // Replaces the text lookup with one that returns the first list number and the chosen number.
    // The result 1265/4 thus proves which list and which selection were passed on.
    ModelServices().AuswahlText = [](const TAuswahl& w, std::span<const std::int32_t> listen) {
        return std::to_string(listen[0]) + "/" + std::to_string(w.Nr);
    };
    std::string text;
    P_Auswahl1265Text(text);
    EXPECT_EQ(text, "1265/4");
}

} // namespace
