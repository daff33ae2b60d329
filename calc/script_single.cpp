/*
 * Turns the computed blocks of a run with one heat generator into line scripts: a summary of
 * judged conditions and a detail list of values for result kinds 0 to 3. Two variant blocks feed
 * one kind, so a row carries a pair of figures, smallest output first and nominal second. The
 * entry function empties the lists, builds the kinds on offer, stores the first kind's figures for
 * export and reports the remarks last. Margins and codes are only read here, so the blocks must be
 * evaluated beforehand.
 */
#include "calc/script_single.h"

#include "calc/calc_state.h"
#include "calc/script_lines.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "components/calculation_variants.h"
#include "components/component_services.h"
#include "components/operating_modes.h"
#include "components/section_lengths.h"
#include "model/calc_data.h"
#include "model/caption_texts.h"
#include "model/category_texts.h"
#include "model/common_data.h"
#include "model/component_rules.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "model/user_config.h"
#include "model/value_texts.h"

#include <string>

namespace ofenix {

namespace {

constexpr int Alle = 99;
// The literal is split because a hex escape takes in as many hex digits as follow: in one piece,
// the C would become part of the character code.
constexpr const char* Grad = "\xB0"
                             "C";

// The scripts of one result kind: nominal-load variant N, smallest-output variant K.
class TArtSkript {
  public:
    // Kind V owns two neighbouring blocks, the even one for nominal load and the odd one after it
    // for smallest output: V = 3 gives N = 6 and K = 7.
    TArtSkript(int V, bool mitTeillast) : V(V), N(2 * V), K(2 * V + 1), MitTeillast(mitTeillast) {}

    void Zusammenfassung();
    void Detail();
    void ExportZusammenfassung() const;

  private:
    int V;
    int N;
    int K;
    bool MitTeillast;
    // Pressures are read at element E1, temperatures and velocity at Eo. Eu may be negative, so it
    // has to be tested before it serves as an index.
    int E1 = f_AKIndexScho(1);
    int Eo = f_SchornsteinAbsBis();
    int Eu = f_SchornsteinAbsOhneVerlaengerung();
    int V1 = f_AKIndexVerb(1);
    bool Erste = V == f_ErsteErgebnisArt();

    rtl::TStringList& Liste(int i) { return ErgebnisListen[V][i]; }

    std::string Tabulatoren() const { return MitTeillast ? "$Tab0|37.5|50|75" : "$Tab0|37.5|50"; }

    // The titles must match the tab stops: without part load the last title and the empty field
    // before it drop out, just as the fourth stop at 75 does.
    std::string SpaltenKopf(int caption) const {
        std::string zeile = "KL0;" + f_TextFettOffen(f_ErgebnisText(caption)) + ";;" + f_ErgebnisText(775) +
                            ";" + f_ErgebnisText(627) + ";" +
                            f_TextFettOffen(f_TextEinzahl(f_WaermeerzeugerZusatzText(f_WerzSatz(1))));
        if (MitTeillast) zeile += ";;" + f_TextFettOffen(f_ErgebnisText(1992));
        return zeile;
    }

    std::string ExportKopf(std::string_view schluessel) const {
        std::string zeile(schluessel);
        zeile += ";K;;;$FormelzeichenAbk;$Einheit;$Vollast";
        if (MitTeillast) zeile += ";;$Teillast";
        return zeile;
    }

    // A row and its export twin; a row without keyword has none.
    static void Zeile(rtl::TStringList& liste, std::string_view schluessel, const std::string& zeile) {
        // The keyword brings its own closing semicolon and is put in front unchanged, so
        // "$Schlankheit;" and a row "a;b" add the second line "$Schlankheit;a;b".
        liste.Add(zeile);
        if (!schluessel.empty()) liste.Add(std::string(schluessel) + zeile);
    }

    // Slot 0 is smallest output and slot 1 nominal load; the code pairs keep the same order.
    TWertPaar Paar(double k, double n) const {
        TWertPaar w;
        w[0] = k;
        w[1] = n;
        return w;
    }
    // The member pointer lets one call read the same quantity from both blocks. The deduction
    // turns kelvin into degrees Celsius: a stored 433 less 273 is shown as 160. Margins are read
    // without it, since a temperature difference is the same in both scales.
    TWertPaar Werte(const TAbsWerte TBSystem::*feld, int e, double abzug = 0) const {
        return Paar((f_ErgebnisBlock(K).*feld)[e] - abzug, (f_ErgebnisBlock(N).*feld)[e] - abzug);
    }
    TWertPaar Werte(double TBSystem::*feld) const {
        return Paar(f_ErgebnisBlock(K).*feld, f_ErgebnisBlock(N).*feld);
    }

    // Margin and code are taken at the same element e, so that a figure and its verdict belong
    // together. ErgebnisZustand of the kind was set to 0 before the first row.
    void Bedingung(int caption, int formel, std::string_view einheit, const TAbsWerte TBSystem::*marge,
                   const TAbsCodes TBSystem::*code, int e, std::string_view schluessel) {
        TCodePaar codes;
        codes[0] = (f_ErgebnisBlock(K).*code)[e];
        codes[1] = (f_ErgebnisBlock(N).*code)[e];
        Zeile(Liste(0), schluessel,
              P_BedingungsZeile(f_ErgebnisText(caption), f_ErgebnisSymbol(formel, false), einheit,
                                Werte(marge, e), codes, MitTeillast, ErgebnisZustand[V]));
    }

    // Writes to the detail list, which is why the summary builds its value rows through Zeile
    // directly. A formula number of 0 leaves the symbol empty, as for the slenderness.
    void Wert(std::string_view caption, int formel, std::string_view einheit, const TWertPaar& werte,
              std::string_view schluessel) {
        Zeile(Liste(1), schluessel,
              P_WerteZeile(caption, formel > 0 ? f_ErgebnisSymbol(formel, false) : std::string(), einheit,
                           werte, MitTeillast));
    }

    // Temperature flags of the first offered kind after a temperature row at element e.
    void TemperaturFlag(int e) const {
        // Later kinds set no flag. A negative code is a failed margin; the part-load code counts
        // only when that load is shown, and the limit handed over is the nominal-load one in
        // either case.
        if (!Erste) return;
        if (f_ErgebnisBlock(N).ErgTemperaturCode[e] < 0 ||
            (MitTeillast && f_ErgebnisBlock(K).ErgTemperaturCode[e] < 0))
            P_TemperaturFlagSetzen(f_ErgebnisBlock(N).TG[e]);
    }
};

// Writes two blocks into list 0, the conditions and the additional information, both opened by
// $Beg2 and closed by $End. Rows appear in the order of the calls, so a new one belongs inside its
// group.
void TArtSkript::Zusammenfassung() {
    rtl::TStringList& s = Liste(0);
    s.Add("$Beg2");
    s.Add(Tabulatoren());
    s.Add("$Lin1");
    s.Add(SpaltenKopf(327));
    s.Add(ExportKopf("$Bedingung"));

    const bool ueberdruck = f_IstUeberdruckBetrieb(-1);
    Bedingung(555, ueberdruck ? 16280 : 16220, "Pa", &TBSystem::ErgDruck, &TBSystem::ErgDruckCode, E1,
              "$Druckbedingung;");
    if (f_NormOption2Ueberdruck()) {
        s.Add("Y;9");
        Bedingung(573, 16124, "Pa", &TBSystem::ErgDruckreserve, &TBSystem::ErgDruckreserveCode, E1,
                  "$DruckreserveAnAbgaseinfuehrungAbk;");
        if (f_MitVerbindungsstueck())
            Bedingung(574, 16124, "Pa", &TBSystem::ErgDruckreserve, &TBSystem::ErgDruckreserveCode, V1,
                      "$DruckreserveImVerbindungsstueckAbk;");
    }
    if (f_ErgebnisArtUnterdruckVerfuegbar())
        Bedingung(2091, 16210, "Pa", &TBSystem::ErgUnterdruckRaum, &TBSystem::ErgUnterdruckRaumCode, E1,
                  "$UnterdruckZumAufstellraum;");
    s.Add("Y;9");
    // The nominal variant alone decides on this row, while the one for the lower element appears
    // as soon as either variant allows it.
    if (f_ErgebnisArt5Verfuegbar(N)) {
        Bedingung(2000, 20044, Grad, &TBSystem::ErgTemperatur, &TBSystem::ErgTemperaturCode, Eo,
                  "$Temperaturbedingung;");
        TemperaturFlag(Eo);
    }
    // Without a section below the top one there is no inner wall temperature to show.
    if ((f_ErgebnisArtVerlaengerungVerfuegbar(K) || f_ErgebnisArtVerlaengerungVerfuegbar(N)) && Eu >= 0) {
        Bedingung(2000, 20054, Grad, &TBSystem::ErgTemperatur, &TBSystem::ErgTemperaturCode, Eu,
                  "$Temperaturbedingung;");
        TemperaturFlag(Eu);
    }
    s.Add("Y;9");
    if (f_ErgebnisArtNormOption1()) {
        if (f_ErgebnisArtNormOption1Unterdruck())
            Bedingung(279, 16230, "Pa", &TBSystem::ErgMinUnterdruck, &TBSystem::ErgMinUnterdruckCode, E1,
                      "$AbgasaustrittstemperaturAbk;");
        if (f_ErgebnisArtNormOption1B())
            Bedingung(278, 23060, "m/s", &TBSystem::ErgGeschwindigkeit, &TBSystem::ErgGeschwindigkeitCode, Eo,
                      "$AusreichendeGeschwindigkeitAbk;");
        if (f_ErgebnisArtNormOption1C()) {
            // Slenderness is one value per block, not per element, so its codes are gathered by
            // hand instead of through Bedingung, which indexes by element.
            TCodePaar codes;
            codes[0] = f_ErgebnisBlock(K).ErgSchlankheitCode;
            codes[1] = f_ErgebnisBlock(N).ErgSchlankheitCode;
            Zeile(s, "$AusreichendeSchlankheitAbk;",
                  P_BedingungsZeile(f_ErgebnisText(280), f_ErgebnisSymbol(19060, false), "",
                                    Werte(&TBSystem::ErgSchlankheit), codes, MitTeillast,
                                    ErgebnisZustand[V]));
        }
    }
    s.Add("$Lin0");
    s.Add("$");
    s.Add("$End");

    // Additional information; the printout stops after the flue-system rows.
    s.Add("$Beg2");
    s.Add("$Zusatzinformation;H");
    s.Add("$");
    s.Add("$Lin1");
    s.Add("Y;18");
    s.Add("G;" + f_TextFettOffen(f_ErgebnisText(2377)));
    s.Add(ExportKopf("$Abgasanlage"));
    s.Add("Y;4");
    s.Add("G;" + f_ErgebnisText(33));
    Zeile(s, "$Abgasgeschwindigkeit;",
          P_WerteZeile(f_ErgebnisText(40), f_ErgebnisSymbol(23050, false), "m/s", Werte(&TBSystem::WM, Eo),
                       MitTeillast));
    s.Add("U");

    if (f_EinzelWerzDruckOption()) {
        const bool mitUeberdruck = f_EinzelWerzUeberdruck();
        // The export header is written only if one of the two cases below yields rows, so it does
        // not stand alone.
        if (mitUeberdruck || f_EinzelWerzOhneUeberdruck()) s.Add(ExportKopf("$Feuerstaette"));
        s.Add("Y;4");
        s.Add("G;" + f_ErgebnisText(2243));
        const TWerzE& werz = EDaten->WerzE[1];
        const std::string bedarf = f_WaermeerzeugerText1287(1, 1);
        if (mitUeberdruck) {
            // PWX[1] is the figure for smallest output and PWX[2] the nominal one, which fits the
            // order of the pair.
            Zeile(s, "$Foerderdruck;",
                  P_WerteZeile(bedarf, f_ErgebnisSymbol(16172, false), "Pa",
                               Paar(werz.PWX[1].Wert, werz.PWX[2].Wert), MitTeillast));
            Zeile(s, "$TatsaechlicherFoerderdruck;",
                  P_WerteZeile(f_ErgebnisText(1981), f_ErgebnisSymbol(16173, false), "Pa",
                               Paar(f_ErgebnisWertA(K, true), f_ErgebnisWertA(N, true)), MitTeillast));
        } else if (f_EinzelWerzOhneUeberdruck()) {
            Zeile(s, "$Foerderdruck;",
                  P_WerteZeile(bedarf, f_ErgebnisSymbol(16170, false), "Pa",
                               Paar(werz.PWX[1].Wert, werz.PWX[2].Wert), MitTeillast));
            Zeile(s, "$TatsaechlicherFoerderdruck;",
                  P_WerteZeile(f_ErgebnisText(1981), f_ErgebnisSymbol(16171, false), "Pa",
                               Paar(f_ErgebnisWertB(K, true), f_ErgebnisWertB(N, true)), MitTeillast));
        }
    }

    s.Add("V");
    s.Add("$Lin0");
    s.Add("$");
    P_GutachtenZeilen(V, true);
    s.Add("$");
    s.Add("$End");
}

// Writes the figures behind the summary into list 1. The conditions around the reserve,
// room-pressure, minimum-pressure and lower-wall rows repeat those of the summary, so that a
// judged margin finds its operands here; change them in both methods together.
void TArtSkript::Detail() {
    rtl::TStringList& d = Liste(1);
    d.Add("$Beg2");
    d.Add(Tabulatoren());
    d.Add("$Detailergebnis;H");
    d.Add("$");
    d.Add("$Lin1");
    d.Add(SpaltenKopf(395));
    d.Add(ExportKopf("$Bezeichnung"));

    const bool ueberdruck = f_IstUeberdruckBetrieb(-1);
    // The empty keyword suppresses the export twin of these two pressures; for the first kind they
    // reach the export as ExpPZ and ExpPZe.
    Wert(f_ErgebnisText(ueberdruck ? 2048 : 2087), ueberdruck ? 16260 : 16190, "Pa", Werte(&TBSystem::PZ, E1),
         "");
    Wert(f_ErgebnisText(ueberdruck ? 1488 : 1467), ueberdruck ? 16270 : 16240, "Pa",
         Werte(&TBSystem::PZe, E1), "");
    // The balance is formed at the delivery pressure actually needed, so the permitted
    // positive pressure equals the existing one whenever the fan suffices: say so beside them.
    if (ueberdruck && f_EinzelWerzUeberdruck()) {
        d.Add("T;;;" + f_MeldungsText(UeberdruckGleichMeldung));
        d.Add("$T_" + std::to_string(UeberdruckGleichMeldung));
    }
    if (f_NormOption2Ueberdruck()) {
        d.Add("Y;9");
        Wert(f_ErgebnisText(2048), 16260, "Pa", Werte(&TBSystem::PZO, E1),
             "$UeberdruckAnAbgaseinfuehrungAbk;");
        Wert(f_ErgebnisText(1291), 16122, "Pa", Werte(&TBSystem::PMax, E1), "$MaximalZulaessig;");
        d.Add("Y;4");
        if (f_MitVerbindungsstueck()) {
            Wert(f_ErgebnisText(2051), 16260, "Pa", Werte(&TBSystem::PZO, V1),
                 "$UeberdruckImVerbindungsstueckAbk;");
            Wert(f_ErgebnisText(1291), 16122, "Pa", Werte(&TBSystem::PMax, V1), "$MaximalZulaessig;");
            d.Add("Y;4");
        }
    }
    if (f_ErgebnisArtUnterdruckVerfuegbar())
        Wert(f_ErgebnisText(2090), 16100, "Pa", Werte(&TBSystem::PLU, E1), "$UnterdruckImAufstellraum;");
    if (f_ErgebnisArtNormOption1() && f_ErgebnisArtNormOption1Unterdruck())
        Wert(f_ErgebnisText(1320), 16250, "Pa", Werte(&TBSystem::PZmin), "$MinimalerUnterdruck;");
    d.Add("Y;4");
    Wert(f_ErgebnisText(1495), 20100, Grad, Werte(&TBSystem::TOb, Eo, 273), "$ObereAbgastemperatur;");
    if ((f_ErgebnisArtVerlaengerungVerfuegbar(K) || f_ErgebnisArtVerlaengerungVerfuegbar(N)) && Eu >= 0)
        Wert(f_ErgebnisText(1011), 20052, Grad, Werte(&TBSystem::TIob, Eu, 273), "$Innenwandtemperatur;");
    Wert(f_ErgebnisText(1496), 20042, Grad, Werte(&TBSystem::TIob, Eo, 273), "$ObereInnenwandtemperatur;");
    Wert(f_ErgebnisText(893), 20030, Grad, Werte(&TBSystem::TG, Eo, 273), "$Grenztemperatur;");
    Wert(f_ErgebnisText(1983), 20120, Grad, Werte(&TBSystem::TP, Eo, 273), "$Taupunkttemperatur;");
    if (f_ErgebnisArtNormOption1()) {
        d.Add("Y;4");
        Wert(f_ErgebnisText(40), 23050, "m/s", Werte(&TBSystem::WM, Eo), "$Abgasgeschwindigkeit;");
        if (f_ErgebnisArtNormOption1B())
            Wert(f_ErgebnisText(1319), 23070, "m/s", Werte(&TBSystem::WMin, Eo), "$MinimaleGeschwindigkeit;");
        Wert(f_ErgebnisText(1810), 0, "", Werte(&TBSystem::Schlankheit), "$Schlankheit;");
        if (f_ErgebnisArtNormOption1C())
            Wert(f_ErgebnisText(1289), 0, "", Werte(&TBSystem::SchlankheitMax), "$MaximaleSchlankheit;");
        d.Add("Y;9");
    }
    d.Add("Y;4");
    // Unlike PZ or TOb, PLZuluft is stored unrounded in the block. It is rounded in the same way
    // here and for the export, which keeps the two equal.
    Wert(f_ErgebnisText(1466), 16015, "Pa",
         Paar(f_Gerundet(1, f_ErgebnisBlock(K).PLZuluft), f_Gerundet(1, f_ErgebnisBlock(N).PLZuluft)),
         "$NotwendigerFoerderdruckZuluftAbk;");
    d.Add("$Lin0");
    d.Add("$");
    d.Add("$End");
}

// Stores plain numbers, A for smallest output and B for nominal load, in Celsius like the detail
// rows. ExpMinLast records whether part load was part of the run. BDaten holds one such record, so
// only one kind may write it.
void TArtSkript::ExportZusammenfassung() const {
    TExportZusammenfassung& x = BDaten->Export;
    const TBSystem& k = f_ErgebnisBlock(K);
    const TBSystem& n = f_ErgebnisBlock(N);
    const auto paar = [](TExpWert& w, double a, double b) {
        w.A = a;
        w.B = b;
    };
    x.ExpErgArt = V;
    x.ExpMinLast = MitTeillast;
    paar(x.ExpPZ, k.PZ[E1], n.PZ[E1]);
    paar(x.ExpPZe, k.PZe[E1], n.PZe[E1]);
    paar(x.ExpTOb, k.TOb[Eo] - 273, n.TOb[Eo] - 273);
    paar(x.ExpTIob, k.TIob[Eo] - 273, n.TIob[Eo] - 273);
    if (Eu >= 0) paar(x.ExpTIrb, k.TIob[Eu] - 273, n.TIob[Eu] - 273);
    paar(x.ExpTG, k.TG[Eo] - 273, n.TG[Eo] - 273);
    paar(x.ExpTP, k.TP[Eo] - 273, n.TP[Eo] - 273);
    paar(x.ExpWM, k.WM[Eo], n.WM[Eo]);
    paar(x.ExpPL, f_Gerundet(1, k.PLZuluft), f_Gerundet(1, n.PLZuluft));
}

// Several of these remarks account for a row absent from the summary, so their conditions are the
// negation of those used there.
void BemerkungenMelden(int bit4Art) {
    if (f_EinzelWerzUeberdruck()) {
        const std::string a = f_AnzeigeWertMitEinheit(14, 1, f_ErgebnisWertA(0, true));
        const std::string b = f_WerzMitKleinsterLeistung(f_WerzSatz(1))
                                  ? f_AnzeigeWertMitEinheit(14, 1, f_ErgebnisWertA(1, true))
                                  : "";
        if (!b.empty())
            P_ErgebnisBemerkung(92212, {Alle}, {a, b}, false);
        else
            P_ErgebnisBemerkung(92210, {Alle}, {a}, false);
    }
    // If smallest output exists and was requested, 92307 is reported; if it exists but was not
    // requested, nothing; if it does not exist, 92306.
    if (f_KleinsteLeistungVorhanden()) {
        if (AktComData3.BerAuchMinLast.Wert == 1) P_ErgebnisBemerkung(92307, {Alle}, {std::string()}, false);
    } else {
        P_ErgebnisBemerkung(92306, {Alle}, {std::string()}, false);
    }
    P_NlvBemerkungMelden();
    if (!f_ErgebnisArt5Verfuegbar(6)) {
        const std::string verweis =
            f_ErgebnisText(1885) + " " + f_SonderModusText() + " " + f_ErgebnisText(1972) + " 6.";
        P_ErgebnisBemerkung(92320, {Alle},
                            {f_ErgebnisSymbolImText(20044), f_AnzeigeWertMitEinheit(1, 1, 5), verweis}, true);
    }
    if (f_NormOption2Ueberdruck() && UserCfg.Sprache.Nr == 1) P_ErgebnisBemerkung(92390, {Alle}, {}, true);
    // The remark number is 92800 plus the error code, so 21 gives 92821; other codes produce no
    // remark here.
    switch (BDaten->ZuluftFehler) {
    case 11:
        P_ErgebnisBemerkung(92811, {Alle}, {}, true);
        break;
    case 12:
        P_ErgebnisBemerkung(92812, {Alle}, {}, true);
        break;
    case 21:
        P_ErgebnisBemerkung(92821, {Alle}, {}, true);
        break;
    case 22:
        P_ErgebnisBemerkung(92822, {Alle}, {}, true);
        break;
    default:
        break;
    }
    P_SKVHinweisMelden();
    // Within this group, a condition that is not judged gets a remark naming its symbol in place
    // of the row.
    if (f_ErgebnisArtNormOption1()) {
        if (!f_ErgebnisArtNormOption1Unterdruck())
            P_ErgebnisBemerkung(92310, {Alle}, {f_ErgebnisSymbolImText(16230)}, true);
        if (!f_ErgebnisArtNormOption1B())
            P_ErgebnisBemerkung(92312, {Alle}, {f_ErgebnisSymbolImText(23060)}, true);
        if (!f_ErgebnisArtNormOption1C())
            P_ErgebnisBemerkung(92316, {Alle}, {f_ErgebnisSymbolImText(19060)}, true);
    }
    if (bit4Art >= 0) P_ErgebnisBemerkung(92360, {bit4Art}, {std::string()}, true);
    P_TaupunktUndGutachtenBemerkungen();
}

} // namespace

// Builds the kinds in ascending order from blocks 0 to 7. The remarks wait until after the loop
// because one of them names a kind found in it.
void P_ErgebnisTexteEinzel() {
    const bool mitTeillast = f_MinLastRechnen();
    const int erste = f_ErsteErgebnisArt();
    int bit4Art = -1;
    for (int V = 0; V <= 3; ++V) {
        // Clearing comes before the availability test, so a kind no longer on offer does not keep
        // the script of an earlier run.
        ErgebnisListen[V].Zusammenfassung.Clear();
        ErgebnisListen[V].Detail.Clear();
        ErgebnisZustand[V] = 0;
        if (!f_ErgebnisArtVerfuegbar(V)) continue;
        // If several kinds match, the last one wins and the remark names that one alone; -1 means
        // none did.
        if (f_VarianteMitBit4(2 * V)) bit4Art = V;
        TArtSkript skript(V, mitTeillast);
        skript.Zusammenfassung();
        if (V == erste) skript.ExportZusammenfassung();
        skript.Detail();
    }
    BemerkungenMelden(bit4Art);
}

} // namespace ofenix
