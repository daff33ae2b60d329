/*
 * Checks the functions that turn category, fuel and option codes into display texts. The fixture
 * answers a lookup with the number that was asked for, so "T1513" means text 1513 and
 * "L7000/36001" means entry 36001 of list 7000; an expected value therefore shows which entry was
 * chosen, not its wording. A result such as "T1297|P1297" is a stored text with both its parts.
 * Tests put real words into Tst and listenTexte where wording matters, and replace functions in
 * CommonServices() to switch operating modes. State set in a test stays in force for the lines
 * after it, so the order of the steps matters.
 */
#include "model/category_texts.h"

#include "tests/model/project_text_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ofenix;
using ofenix::testing::ProjektTextTest;

namespace {

class Kategorietexte : public ProjektTextTest {};

TEST_F(Kategorietexte, WaermeerzeugerKategorien) {
    // Only exact codes have a text here: 34 is known, but 35 is not rounded down to its tens and
    // gives "?", as do 0 and negative codes.
    const struct {
        std::int32_t code;
        const char* text;
    } faelle[] = {
        {10, "T1513"}, {16, "T519"}, {34, "T1515"},  {41, "T834"}, {52, "T1034"}, {58, "T1574"}, {70, "T824"},
        {80, "T1528"}, {91, "T898"}, {100, "T2026"}, {35, "?"},    {0, "?"},      {-10, "?"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(f_WKatText(f.code), f.text) << f.code;
}

TEST_F(Kategorietexte, KategorieAuswahlText) {
    TAuswahl k;
    k.Nr = 35;
    listenTexte[{6010, 35}] = "Atm";
    listenTexte[{6010, 30}] = "Atmosph\xE4risch";
    // A short list text of an unknown category gives way to the list text of its tens.
    EXPECT_EQ(f_WKatAuswahlText(k), "Atmosph\xE4risch");
    // Category 31 has a text of its own, 1517, so the two-letter "OF" gives way to that and not to
    // list entry 30, which is still filled from above. The five letters of "Offen" are long enough
    // to be shown as they stand.
    k.Nr = 31;
    listenTexte[{6010, 31}] = "OF";
    EXPECT_EQ(f_WKatAuswahlText(k), "T1517");
    listenTexte[{6010, 31}] = "Offen";
    EXPECT_EQ(f_WKatAuswahlText(k), "Offen");
}

TEST_F(Kategorietexte, KategorieUndBrennstoffSchluessel) {
    // The pair decides, and the categories differ in how much the fuel matters. WKatAw_Gebl gives
    // 1513 with BSTAw_BOel, 825 with BSTAw_FGas and "?" with a fuel it has no text for. WKatAw_FB
    // gives 727 even with a nonsense fuel, and WKatAw_KA needs no fuel while WKatAw_KC does.
    const struct {
        const char* kategorie;
        const char* brennstoff;
        const char* text;
    } faelle[] = {
        {"wkataw_kc", "bstaw_holz", "T1029"}, // case is ignored
        {"WKatAw_KA", "", "T1034"},
        {"WKatAw_KC", "", "?"},
        {"WKatAw_Gebl", "BSTAw_BOel", "T1513"},
        {"WKatAw_Gebl", "BSTAw_FGas", "T825"},
        {"WKatAw_Gebl", "BSTAw_Pellets", "?"},
        {"WKatAw_OF", "BSTAw_FestFU", "T1520"},
        {"WKatAw_Mot", "BSTAw_SOel", "T519"},
        {"WKatAw_Bw", "BSTAw_Gas", "T824"},
        {"WKatAw_FB", "irgendwas", "T727"},
        {"WKatAw_OK", "BSTAw_EGas", "T1528"},
        {"WKatAw_Tr", "", "T2026"},
        {"WKatAw_XY", "BSTAw_Oel", "?"},
        {"", "", "?"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(f_WKatBstText(f.kategorie, f.brennstoff), f.text) << f.kategorie << " " << f.brennstoff;
}

TEST_F(Kategorietexte, BrennstoffText) {
    EXPECT_EQ(f_BstAwText("BSTAw_Oel"), "T926");
    EXPECT_EQ(f_BstAwText("bstaw_festfu"), "T727");
    EXPECT_EQ(f_BstAwText("BSTAw_Unbekannt"), "?");
    // Luft1 to Luft3 build on each other: each step appends one more word to the one before,
    // joined by " / ".
    EXPECT_EQ(f_BstAwText("BSTAw_Luft1"), "T69");
    EXPECT_EQ(f_BstAwText("BSTAw_Luft2"), "T69 / T32");
    EXPECT_EQ(f_BstAwText("BSTAw_Luft3"), "T69 / T32 / T468");
    Tst[32].clear(); // a missing word leaves no stray separator
    EXPECT_EQ(f_BstAwText("BSTAw_Luft3"), "T69 / T468");
}

TEST_F(Kategorietexte, SchornsteinTypen) {
    TAuswahl typ;
    typ.Nr = 42002; // category 32002 shows the text of 31002
    listenTexte[{8012, 31002}] = "doppelt";
    EXPECT_EQ(f_SKatText8012(typ), "doppelt");
    typ.Nr = 6001;
    // The text comes from list 7000, yet the last recorded question went to 8012, so the later
    // list is asked even when the earlier one has answered. Number 6001 is looked up as 36001 in
    // both.
    EXPECT_EQ(f_SKatAuswahlText(typ, {7000, 8012}), "L7000/36001");
    EXPECT_EQ(gefragt.back(), (std::pair<std::int32_t, std::int32_t>(8012, 36001)));
    // With HausIndustrie 2 the list is 8016, while the entry stays 36001.
    EDaten->KonzepE.HausIndustrie.Nr = 2;
    EXPECT_EQ(f_SKatTextListe(typ), "L8016/36001");
    EXPECT_EQ(typ.Nr, 6001); // the caller's selection is not changed
}

TEST_F(Kategorietexte, WaermeerzeugerWorte) {
    // Category 100 has words of its own, 1297 and 1231. Index -1 stands for no particular record
    // and gives the general words, 437 and 57.
    Werz(2).Kategorie.Nr = 100;
    Werz(3).Kategorie.Nr = 30;
    EXPECT_EQ(f_WaermeerzeugerWort(2), "T1297|P1297"); // stored, both parts
    EXPECT_EQ(f_WaermeerzeugerWort(3), "T437|P437");
    EXPECT_EQ(f_WaermeerzeugerWort(-1), "T437|P437");
    EXPECT_EQ(f_WaermeerzeugerWort2(2), "T1231|P1231");
    EXPECT_EQ(f_WaermeerzeugerWort2(-1), "T57|P57");
    Werz(3).QNminAngegeben.Wert = 2;
    EXPECT_EQ(f_WaermeerzeugerZusatzText(3), "T2148|P2148");
    EXPECT_EQ(f_WaermeerzeugerZusatzText(-1), "T1416|P1416");
}

TEST_F(Kategorietexte, Schalter) {
    // The placeholder ((Werz)) inside a stored text is replaced by the word for the heat generator
    // before the text is returned.
    Tst[523] = "Norm f\xFCr ((Werz))";
    EXPECT_EQ(f_NormText15287(), "Norm f\xFCr W\xE4rmeerzeuger");
    // The flag replaces the table text by the fixed "EN 15287" and stays set for the rest of this
    // test.
    ProgrammKonfigFlag = true;
    EXPECT_EQ(f_NormText15287(), "EN 15287");
    EXPECT_EQ(f_TstText1992(), "T1992|P1992");

    // The calls are wrapped so that they run in the loop below, before any option is changed.
    // Where a function takes a part number, 1 gives the T part and 2 the P part.
    // f_KorrosionsZiffer keeps the last digit of 12, giving "2", but returns nothing for 0 and 13.
    const struct {
        std::function<std::string()> text;
        const char* erwartet;
    } faelle[] = {
        {[] { return f_TypText(1); }, "T969"},
        {[] { return f_TypText(2); }, "T972"},
        {[] { return f_TypText(7); }, "T983"},
        {[] { return f_Text1287Oder1463(-0.5, 1); }, "T1287"},
        {[] { return f_Text1287Oder1463(0, 2); }, "P1463"},
        {[] { return f_Text734Oder735(2); }, "T735"},
        {[] { return f_Text734Oder735(1); }, "T734"},
        {[] { return f_Text1441Oder1775(1); }, "T1441"},
        {[] { return f_Text1441Oder1775(2); }, "T1775"},
        {[] { return f_Text967Oder965(2, 2); }, "T967"},
        {[] { return f_Text967Oder965(2, 1); }, "T965"},
        {[] { return f_WaermeerzeugerText1287(1, 2); }, "P1287"}, // draught factor 0 is below 1
        {[] { return f_Text1568Oder1588(); }, "T1588|P1588"},
        {[] { return f_EinstellungText1151(); }, ""},
        {[] { return f_EinstellungText210(); }, ""},
        {[] { return f_Text2048Oder2087(2); }, "P2087"},
        {[] { return f_Text1488Oder1467(1); }, "T1467"},
        {[] { return f_KorrosionsZiffer(12); }, "2"},
        {[] { return f_KorrosionsZiffer(3); }, "3"},
        {[] { return f_KorrosionsZiffer(0); }, ""},
        {[] { return f_KorrosionsZiffer(13); }, ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(f.text(), f.erwartet) << f.erwartet;

    // With a factor of 1 the value is no longer below 1, so the text moves from 1287 to 1463.
    Werz(1).PWXFak.Nr = 1;
    EXPECT_EQ(f_WaermeerzeugerText1287(1, 1), "T1463");
    // While LageVerlauf was unset, both texts were empty in the table above; 3 and 1 each select
    // their own pair.
    EDaten->KonzepE.LageVerlauf.Nr = 3;
    EXPECT_EQ(f_EinstellungText1151(), "T1147");
    EXPECT_EQ(f_EinstellungText210(), "T206");
    EDaten->KonzepE.LageVerlauf.Nr = 1;
    EXPECT_EQ(f_EinstellungText1151(), "T1150");
    EXPECT_EQ(f_EinstellungText210(), "T209");
    // From here on the replaced functions turn the answers round: 1588 becomes 1568, 2087 becomes
    // 2048 and 1467 becomes 1488. The argument still picks only the part.
    CommonServices().NormOption2Gewaehlt = [] { return true; };
    EXPECT_EQ(f_Text1568Oder1588(), "T1568|P1568");
    CommonServices().IstUeberdruckBetrieb = [] { return true; };
    EXPECT_EQ(f_Text2048Oder2087(1), "T2048");
    EXPECT_EQ(f_Text1488Oder1467(2), "P1488");
    EXPECT_TRUE(f_ArtEinsBisDrei(3));
    EXPECT_FALSE(f_ArtEinsBisDrei(0));
    EXPECT_FALSE(f_ArtEinsBisDrei(4));
}

TEST_F(Kategorietexte, HausOderIndustrieUndZusatzschichten) {
    EDaten->KonzepE.HausIndustrie.Nr = 1;
    EXPECT_EQ(f_ModusText916(), "T916");
    EDaten->KonzepE.HausIndustrie.Nr = 2;
    EXPECT_EQ(f_ModusText916(), "T994");

    EXPECT_EQ(f_TypenText(), f_TextKeinWert());
    // Without this check the comparison above would also pass if both texts were empty.
    EXPECT_FALSE(f_TextKeinWert().empty());
    bool teil1 = false, teil2 = true;
    // The flags are captured by reference, so changing them below changes the answer without
    // installing the function again. They must live as long as the function is in use.
    CommonServices().ZusatzSchichtVorhanden = [&](int teil) { return teil == 1 ? teil1 : teil2; };
    EXPECT_EQ(f_TypenText(), "T972");
    teil1 = true;
    EXPECT_EQ(f_TypenText(), "T969 / T972");
    teil2 = false;
    EXPECT_EQ(f_TypenText(), "T969");
}

TEST_F(Kategorietexte, UeberdruckWechseltFormelzeichen) {
    CommonServices().FormelZeichen = [](int code, int option) {
        return "F" + std::to_string(code) + "/" + std::to_string(option);
    };
    EXPECT_EQ(f_FormelSymbol16190(), "F16190/1");
    EXPECT_EQ(f_FormelSymbol16240(), "F16240/1");
    EXPECT_EQ(f_FormelSymbol16220(), "F16220/1");
    EXPECT_EQ(f_Richtungsfaktor(), 1);
    CommonServices().IstUeberdruckBetrieb = [] { return true; };
    EXPECT_EQ(f_FormelSymbol16190(), "F16260/1");
    EXPECT_EQ(f_FormelSymbol16240(), "F16270/1");
    EXPECT_EQ(f_FormelSymbol16220(), "F16280/1");
    EXPECT_EQ(f_Richtungsfaktor(), -1);
    // The text starts non-empty so that clearing it can be seen.
    std::string text = "x";
    P_KeineAusgabe1(text);
    EXPECT_EQ(text, "");
    text = "y";
    P_KeineAusgabe2(text);
    EXPECT_EQ(text, "");
}

TEST_F(Kategorietexte, SystemArtUndListen) {
    EDaten->KonzepE.Betriebsweise.Nr = 12;
    // The literal is split because the following "be" are hex digits and would otherwise be read
    // as part of the escape.
    listenTexte[{4030, 12}] = "\xDC"
                              "berdruck";
    Tst[2024] = "trocken";
    Tst[729] = "feucht";
    EXPECT_EQ(f_SystemArtText(), "\xDC"
                                 "berdruck, trocken");
    CommonServices().IstFeuchtBetrieb = [] { return true; };
    EXPECT_EQ(f_SystemArtText(), "\xDC"
                                 "berdruck, feucht");
    // Entries go in as stored: both parts carry through the join.
    Tst[729] = "feucht|feuchte";
    // The list text has only one part, so it is repeated in front of each part of
    // "feucht|feuchte".
    EXPECT_EQ(f_SystemArtText(), "\xDC"
                                 "berdruck, feucht|\xDC"
                                 "berdruck, feuchte");

    TAuswahl a;
    a.Nr = 4;
    EXPECT_EQ(f_AuswahlText8130(a), "L8130/4");
    EXPECT_EQ(f_AuswahlText8170(a), "L8170/4");
    EXPECT_EQ(f_AuswahlText8512(a), "L8512/4");
}

} // namespace
