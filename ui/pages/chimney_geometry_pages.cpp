// The geometry side of the chimney pages: list 105, heights 106, fittings 107, surroundings
// 112, cladding 113 and the outlet fitting 111 and 114; the registration of every chimney
// page.
#include "ui/pages/chimney_pages.h"

#include "calc/calc_state.h"
#include "model/category_texts.h"
#include "common/common_services.h"
#include "model/component_descriptions.h"
#include "model/designations.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/page_layout.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_helpers.h"
#include "common/text_table.h"
#include "model/value_texts.h"
#include "components/classification_input.h"
#include "components/component_services.h"
#include "components/fitting_resistance.h"
#include "components/input_page_rules.h"
#include "components/load_stages.h"
#include "components/outlet_and_fan.h"
#include "components/section_lengths.h"
#include "components/standard_options.h"
#include "components/thermal_resistance.h"
#include "components/wall_materials.h"
#include "model/common_data.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "platform/rtl/strings.h"
#include "ui/data/list_values.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/base_form.h"
#include "ui/framework/design.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/window_placement.h"
#include "ui/pages/chimney_derivation.h"
#include "ui/pages/chimney_list.h"
#include "ui/pages/cross_section_proposal.h"
#include "ui/pages/page_services.h"
#include "ui/pages/picture_panels.h"
#include "ui/pages/section_inputs.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

namespace ofenix {

namespace {

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

// Every "%%" in the message text receives the same value, so a text that needs two different
// values cannot be filled in one call.
std::string Ersetzt(const std::string& text, const std::string& wert) {
    return rtl::StringReplace(text, "%%", wert, rtl::rfReplaceAll);
}

std::string Laenge(double l) {
    return f_AnzeigeWertMitEinheit(1, 1, l);
}

// Only the first `Wid.Count` entries of the record's array go into the text, so entries behind the
// count stay out of it.
std::string Formstuecke(const TAKGeoE& g) {
    return f_WiderstandListeText(std::span<const TWidE>(g.Wid.data(), g.Wid.Count), f_AuswahlListe8630(-1), true,
                                 -1, -1);
}

// The picture of page 106 by the sections the geometry record serves.
std::string HoehenBild(const std::string& s) {
    // A record serving no section, or section 33 alone, gets the extension picture. This test
    // comes first because the later ones would otherwise give such a record a picture of the
    // ordinary sections.
    if (s.empty() || s == std::string(1, f_ZahlZeichen(33))) return "SchoHLV";
    if (f_IstEFB()) return "SchoHLEfb";
    // Sections are stored as one character each, so the number from `f_AnzahlEbenen` becomes a
    // character before it is compared. With 3 as that number, a record for section 3 alone gives
    // "SchoHL2MfB", one for 2 and 3 gives "SchoHL12MfB", and one for 1 and 2 gives "SchoHL1Mfb".
    const std::string e(1, f_ZahlZeichen(f_AnzahlEbenen()));
    if (s == e) return "SchoHL2MfB";
    if (s.find(e) != std::string::npos) return "SchoHL12MfB";
    return "SchoHL1Mfb";
}

// The three zone fields of the chimney or the extension piece, by lengths of `ganz` or by
// portions; the third zone takes what the others leave. `vonText` stands beside every length
// field, and beside every portion field too with `anteilMitText`.
void ZonenFelder(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, rtl::Array<TRealWert, 1, 3>& laengen,
                 rtl::Array<TRealWert, 1, 3>& anteile, bool nachLaengen, double ganz,
                 const std::array<std::string, 3>& laengenTexte, const std::array<std::string, 3>& anteilTexte,
                 const std::string& vonText, bool anteilMitText, const TRueckruf& umschalten,
                 const std::string& symbol) {
    const std::int32_t spalte2 = spalte + 8;
    const std::string hinweis = f_TextMehrzahl(Tst[2074]);
    // The fields are bound to the stored values of the active mode only; the other array is not
    // touched here. The callers reconcile lengths and portions before they build these fields.
    rtl::Array<TRealWert, 1, 3>& werte = nachLaengen ? laengen : anteile;
    const double summe = nachLaengen ? ganz : 1;
    const bool mitText = nachLaengen || anteilMitText;
    // Each field may take at most what the zones before it leave. With a total of 10 and stored
    // lengths of 4 and 3, the limits are 10, 6 and 3; by portions the total is 1. The limits come
    // from the values stored while the page is being built.
    double rest = summe;
    for (int i = 1; i <= 3; ++i) {
        const std::int32_t z = zeile;
        // Stored values can add up to more than the total, for instance after the chimney was
        // shortened; the limit then stays at 0 instead of becoming negative.
        const double grenze = std::max(0.0, rest);
        const std::string& bezeichnung = (nachLaengen ? laengenTexte : anteilTexte)[static_cast<std::size_t>(i - 1)];
        // The zone number selects the help entry: 8811 to 8813 for lengths, 8821 to 8823 for
        // portions. The field moves `zeile` on, which is why the row was kept in `z` for the text
        // beside it.
        P_ZahlFeld(form, zeile, spalte, "N.R.E", bezeichnung, &werte[i], 0, grenze, 0, grenze,
                   {(nachLaengen ? 8810 : 8820) + i}, {nachLaengen ? 8700 : 8710}, P_FeldErgebnisVerwerfen, {},
                   umschalten, hinweis, symbol, 0, "", true, {}, 0, false);
        if (mitText) P_TextAnZeile(form, z, f_SpaltenPixel(spalte2), vonText, true, 0);
        rest -= werte[i].Wert;
    }
}

// Runs after a choice in the outlet list and reads the chosen line from `AuswRec`, so that record
// must still hold this choice. The info text is stored with its references unresolved;
// `P_MuendungWiderstandSeite` resolves them again when it shows the text.
void P_MuendungArtGewaehlt() {
    TWidE& w = EDaten->KonzepE.MuendWid;
    w.Info.Text = AuswRec.Info;
    std::string info = EingabeSeitenDienste().TextVerweiseAufloesen(AuswRec.Info, 0), markiert;
    P_HoleMarkiertenText(info, markiert);
    // A message appears only when the info text contains a marked passage; the three text columns
    // of the chosen line form its title.
    if (!markiert.empty())
        f_MeldungNrZeigen(MeldungOK, f_Verkette({AuswRec.Text1, " ", AuswRec.Text2, " ", AuswRec.Text3}), 15100,
                          {markiert});
    // The outlet belongs to the whole concept and not to one section, so all results are
    // withdrawn, not just the one of a single field.
    P_AlleErgebnisseVerwerfen();
}

} // namespace

// ---- geometry -------------------------------------------------------------------------------

void P_SchornsteinGeoListe(TzqForm* form) {
    TE2B& z = EDaten->E2B;
    std::int32_t knoepfe = 3;
    P_SeitenRahmen(form, -1, -1, -1, -1, knoepfe, true);
    std::int32_t zeile = f_ZeilenHoehe();
    std::int32_t x = 0;
    P_NaviButtonsVormerken(form, zeile, x);
    SeitenTitel = f_TextMehrzahl(Tst[1814]) + " " + f_TextEinzahl(Tst[2056]);
    P_KopfZeile(form, zeile, Tst[90], "");
    // Field and text start on the same row but advance separate counters, and the next record
    // begins below the longer of the two, at least 72 further down. Starting at 100, a field
    // ending at 150 and a text ending at 190 give 190; if both end before 172, the next row is
    // 172.
    const auto satz = [&](int r, const std::string& bezeichnung, std::int32_t hilfe, const TRueckruf& rueckruf) {
        const std::int32_t anfang = zeile;
        std::int32_t feldZeile = anfang, textZeile = anfang;
        P_ElementFeld(form, feldZeile, 3, "3.8", bezeichnung, &z.SGeoES[r], {hilfe}, rueckruf, {}, 106, true, r, "");
        P_TextMitNummer(form, textZeile, 14, P_SchornsteinGeoText(r), r, true, 0);
        zeile = std::max({anfang + 72, feldZeile, textZeile});
    };
    // The extension has the fixed record 33 and stands above the others. Its assignment has the
    // plain result reaction, as there is nothing to divide among records; the records below use
    // the reaction that tidies the assignment.
    if (EDaten->KonzepE.Verlaengerung.Wert == 2) {
        z.SGeoES[33].Status = 129;
        satz(33, Tst[2133], 2866, P_FeldErgebnisVerwerfen);
    }
    // The cap at 32 keeps the loop away from record 33, which the block above handles.
    for (int i = 1; i <= std::min<std::int32_t>(z.SGeoEN, 32); ++i)
        satz(i, "", 2862, P_SchornsteinGeoZuordnungGeaendert);
}

// Shows height and length of one geometry record. The values are prepared before any field is
// built, since the fields are bound to them. The reactions take no section argument and work on
// `AktAbs`, so that must name the section shown here.
void P_SchornsteinHoehenSeite(TzqForm* form) {
    const int a = f_SGeoAbsDerSeite();
    const std::string s = P_SGeoSatzElemente(a);
    SeitenTitel = P_AbschnittTitel(a, 0, Tst[852], s);
    std::int32_t spalte = 0, zeile = 0;
    P_SchornsteinSeiteBeginnen(form, 20, spalte, zeile);
    const std::int32_t spalte2 = spalte + 8;
    P_MuendungWiderstandSetzen();
    f_KlassModus7B();
    P_AbsStandardMasseSetzen(a);
    TAKGeoE& g = EDaten->AKGeoE[a];
    // The user edits the magnitude `HX`, while the signed height `H` is the value kept for the
    // model. `P_SchornsteinGeometrieAktualisieren` puts magnitude and sign together again after an
    // input.
    P_BetragUndVorzeichen(g.H, g.HX, g.HXFak);
    // The length is taken afresh at every build and must be in place before the split in the next
    // line, which distributes height and length over the parts before and after the secondary-air
    // device.
    g.L.Wert = f_AbsLaenge(a);
    P_HoehenLaengenAufteilen(a, "H");

    P_FunktionsZeileMitButton(form, zeile, spalte, "N.X2", Tst[2249], {8600}, {}, {}, {}, "", "", 107, &g.Wid[1].Anz,
                              Formstuecke(g), true, 0, false);
    P_Trennlinie(form, zeile, 1, true);
    P_HalbeZeile(zeile);
    const bool differenz = f_HoehenDifferenzGilt();
    const std::string zweig = "(" + f_ZweigText2(a) + ")";
    const std::int32_t oben = zeile;
    // The reaction keeps the length from falling below the height: with a length of 8, entering a
    // height of 10 raises the length to 10. If bit 1 of the length's status is set, the length is
    // computed instead.
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Einzahl(2267) + " (H)", &g.HX, 0, 100, 0, 1000, {8700}, {8700},
               P_SchornsteinGeometrieAktualisieren, {}, {}, "", "", 0, "", true, {}, 0, false);
    if (differenz) P_TextAnZeile(form, oben, f_SpaltenPixel(spalte2), zweig, true, 0);
    const std::int32_t laengeZeile = zeile;
    // The opposite direction of the same rule: with a height of 10, entering a length of 8 lowers
    // the height to 8, unless bit 1 of the height's status marks it as set by the program. In that
    // case the height stays.
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Einzahl(865) + " (L)", &g.L, 0, 100, 0, 1000, {8704}, {8700},
               P_SchornsteinLaengeGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    if (differenz) P_TextAnZeile(form, laengeZeile, f_SpaltenPixel(spalte2), zweig, true, 0);
    // The picture is 120 wide, which leaves a margin of 12 at the right edge of the usable width.
    std::int32_t bildX = (form ? form->NutzBreite : 0) - 132;
    P_SeiteBildSetzen(form, bildX, oben - 8, FarbeFenster, true, Einzahl(2267) + " / " + Einzahl(865), HoehenBild(s),
                      120, 120);

    // The lower limit keeps the dividing line from moving up beside the picture when the fields
    // above take little room.
    zeile = std::max(zeile, 180);
    P_Trennlinie(form, zeile, 1, true);
    const bool verlaengerung = EDaten->KonzepE.Verlaengerung.Wert == 2;
    // A single section without extension needs no remark on which sections the values apply to.
    // Otherwise the extension has its own text, and since each section is one character, the
    // length of `s` tells one section from several.
    if (f_AnzahlSchoAbschnitte() > 1 || verlaengerung) {
        const int meldung = f_IstVerlaengerungsPos(a) ? 41074 : s.size() == 1 ? 41073 : 41072;
        P_Text(form, zeile, spalte, Ersetzt(f_MeldungsText(meldung), f_NummernListeText(s)), true, 0);
    }
    P_NlvAsdZeilen(form, zeile, spalte, s, 2);
}

void P_SchornsteinFormstueckSeite(TzqForm* form) {
    const int a = f_SGeoAbsDerSeite();
    SeitenTitel = P_AbschnittTitel(a, 0, Tst[2249], P_SGeoSatzElemente(a));
    std::int32_t spalte = 0, zeile = 0;
    P_SchornsteinSeiteBeginnen(form, 16, spalte, zeile);
    // The resistance values are set before the tables are built, because the tables display them.
    P_FormstueckZetaSetzen('S', a, 1, 1);
    P_FormstueckTabelle(form, zeile, spalte, 'S', false, false, Tst[2070], 1, 4, P_SchornsteinFormstueckGeaendert, a);
    // Where this holds, the page ends with fittings 1 to 4; the second table with 5 to 8 is not
    // built.
    if (f_IstKundenversion90()) return;
    zeile += 9;
    P_FormstueckTabelle(form, zeile, spalte, 'S', true, false, Tst[1894], 5, 8, P_SchornsteinFormstueckGeaendert, a);
}

// Builds the outlet fitting page for both 111 and 114. It sets no page title itself; the
// registered builder does that after this call.
void P_MuendungWiderstandSeite(TzqForm* form) {
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    std::int32_t zeile = 0;
    P_MuendungWiderstandSetzen();
    TWidE& w = EDaten->KonzepE.MuendWid;
    // The same list base serves `P_MuendungArtPruefen`, which looks up the stored kind's text in
    // it after a change of manufacturer or product. Both must use the same lists, or a kind
    // offered here could be reset there.
    const std::int32_t liste = f_HerstellerTextBasis(EDaten->AKManE[1].Hersteller.Nr);
    // Angle and coefficient are linked to the list, so a choice brings their values along with the
    // kind. The code range is left open; the filter alone narrows the list.
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[1371], &w.Art, -1, std::numeric_limits<std::int32_t>::max(),
                  {4380}, {liste}, P_MuendungArtGewaehlt, {}, {}, "", "", 0, f_MuendungListenFilter(), true,
                  {&w.Win, &w.Zeta}, 0, false);
    // Only kinds 91 and 92 have an angle to enter. Kind 90, to which a change of manufacturer can
    // fall back, shows the coefficient alone.
    if (w.Art.Nr == 91 || w.Art.Nr == 92)
        P_ZahlFeld(form, zeile, spalte, "N.R.E", ComponentServices().FormelZeichen(8020, false), &w.Win, 0, 10, 0, 10,
                   {4382}, {-1}, P_AlleErgebnisseVerwerfen, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[2292], &w.Zeta, 0, 10, 0, 10, {8624}, {-1}, P_AlleErgebnisseVerwerfen,
               {}, {}, "", "", 0, "", true, {}, 0, false);
    zeile = std::max(zeile, 90);
    P_Trennlinie(form, zeile, 1, true);
    // The picture stands at the right below the line, beside the remarks.
    std::int32_t bildX = (form ? form->NutzBreite : 0) - 148;
    P_SeiteBildSetzen(form, bildX, zeile, FarbeFenster, true, Einzahl(1371), "B_Mue" + f_SechsstelligeNummer(w.Art.Nr),
                      120, 120);
    const std::string info =
        f_OhneMarken(EingabeSeitenDienste().TextVerweiseAufloesen(w.Info.Text, 0));
    // A text of blanks only would still take up a row, so it is tested after trimming.
    if (!rtl::Trim(info).empty()) P_Text(form, zeile, spalte, info, true, 0);
    const double wind = f_Winddruck();
    // The remark depends on how much of the wind pressure the outlet takes off. At a wind pressure
    // of 25, a deduction of 25 gives text 92602, none gives 92600, and 10 gives 92601 with the
    // number inserted. Without wind pressure no remark appears, as "all" and "none" would
    // coincide.
    if (f_NormOption2() && f_Groesser(wind, 0)) {
        const double abzug = f_MuendungAbzug(w.Art.Nr, wind);
        std::string text;
        if (f_Gleich(abzug, wind))
            text = f_MeldungsText(92602);
        else if (!f_Groesser(abzug, 0))
            text = f_MeldungsText(92600);
        else
            text = Ersetzt(f_MeldungsText(92601), f_ZahlText(abzug));
        P_Text(form, zeile, spalte, text, true, 0);
    }
}

// ---- surroundings and cladding --------------------------------------------------------------

void P_SchornsteinUmgebungSeite(TzqForm* form) {
    TKonzepE& k = EDaten->KonzepE;
    SeitenTitel = f_Verkette({f_TextEinzahl(f_TextAbgasanlage(3)), " - ", Einzahl(2135), " ",
                              "(" + f_AuswahlText(k.LageVerlauf, {4050}) + ")"});
    std::int32_t spalte = 0, zeile = 0;
    P_SchornsteinSeiteBeginnen(form, 21, spalte, zeile);
    const std::int32_t spalte2 = spalte + 8;

    // The construction height is brought up to date before its field is built. Chimney length
    // including extension is the lower end of the field's first range, and the text beside the
    // field names the same length; the second range stays at 0 to 1000.
    if (ShellServices().ErweiterterModus()) {
        f_KlassBauhoeheUebernehmen(false);
        const double l0 = f_SchornsteinLaengeMitVerlaengerung(-1);
        const std::int32_t z = zeile;
        P_ZahlFeld(form, zeile, spalte, "N.R.E", Einzahl(321) + " (B)", &EDaten->SBauhoehe, l0, 100, 0, 1000, {8724},
                   {8700}, P_FeldErgebnisVerwerfen, {}, {}, "", "", 0, "", true, {}, 0, false);
        P_TextAnZeile(form, z, f_SpaltenPixel(spalte2),
                      "(" + Ersetzt(f_ErsterKlein(Einzahl(1312)), Laenge(l0)) + ")", true, 0);
        P_Trennlinie(form, zeile, 1, true);
    }

    const bool verlaengerung = k.Verlaengerung.Wert == 2;
    if (verlaengerung) {
        // If no valid record is found for section 33, the extension's own fixed record serves, so
        // the reference stays within the array.
        const int v = f_SGeoSatz(33);
        TAKGeoE& g = EDaten->AKGeoE[EDaten->AKGeoE.InRange(v) ? v : 33];
        // With an extension the field for `HueS` further down is not offered, so an earlier input
        // is cleared here instead of remaining in force unseen.
        EDaten->HueS.Wert = 0;
        // Reconciling comes before the fields are built, and the length it returns is the total
        // that the three zones share.
        const double e = f_VerlaengerungZonenAbgleichen();
        P_FetterLinkerText(form, zeile, spalte, Einzahl(2133), true);
        // The third zone takes what the other two leave, so its length and portion are marked with
        // status 129 and are not inputs of their own.
        g.LenFKW[3].Status = 129;
        g.AntFKW[3].Status = 129;
        P_HalbeZeile(zeile);
        const TAuswahl& modus = AktComData0.AlterSVObfLenAnt;
        P_CheckFeld(form, zeile, spalte, "N.C", Tst[819], &EDaten->SVObfGanzFrei, {8830}, P_FeldErgebnisVerwerfen, {},
                    P_VerlZonenModusUmschalten, f_TextMehrzahl(Tst[2074]), f_ZustandsSymbol(modus.Nr, 1, 2), 0, "",
                    true, 0);
        P_HalbeZeile(zeile);
        // When ticked, the first zone takes everything, and lengths and portions are both written
        // so that they agree in either mode. For a length of 3 this gives 3, 0, 0 and 1, 0, 0. The
        // zone fields are not built then.
        if (EDaten->SVObfGanzFrei.Wert == 2) {
            g.AntFKW[1].Wert = 1;
            g.AntFKW[2].Wert = g.AntFKW[3].Wert = 0;
            g.LenFKW[1].Wert = e;
            g.LenFKW[2].Wert = g.LenFKW[3].Wert = 0;
        } else {
            ZonenFelder(form, zeile, spalte, g.LenFKW, g.AntFKW, modus.Nr != 2, e, std::array<std::string, 3>{Tst[1147], Tst[1148], Tst[1149]},
                        std::array<std::string, 3>{Tst[206], Tst[207], Tst[208]}, Ersetzt(f_ErsterKlein(Einzahl(2165)), Laenge(e)), false,
                        P_VerlZonenModusUmschalten, f_ZustandsSymbol(modus.Nr, 1, 2));
        }
        P_Trennlinie(form, zeile, 1, true);
    } else if (f_HoehenDifferenzGilt()) {
        P_ZahlFeld(form, zeile, spalte, "N.R.E", f_Text951Oder953(), &EDaten->HueS, 0, 1, 0, 10, {8780}, {8700},
                   P_FeldErgebnisVerwerfen, {}, {}, "", "", 0, "", true, {}, 0, false);
        P_Trennlinie(form, zeile, 1, true);
    }

    // Undefined zone values become 0 first, because the reconciliation that follows calculates
    // with them.
    for (int i = 1; i <= 3; ++i) {
        if (f_Undefiniert(EDaten->SLenFKW[i].Wert)) EDaten->SLenFKW[i].Wert = 0;
        if (f_Undefiniert(EDaten->SAntFKW[i].Wert)) EDaten->SAntFKW[i].Wert = 0;
    }
    const double l = f_SchornsteinZonenAbgleichen(-1);
    // The extension is asked first, so its text wins even if a height difference applies as well.
    const int meldung = verlaengerung ? 41055 : f_HoehenDifferenzGilt() ? 41051 : 41052;
    const std::int32_t kopf = zeile;
    if (verlaengerung) P_FetterLinkerText(form, zeile, spalte, f_TextEinzahl(f_TextAbgasanlage(3)), true);
    // With an extension the bold heading has already moved `zeile` on, and the length text joins
    // it at column 45 of the same row. Without a heading, the text is placed on a kept row that
    // does not advance, so the next line of code has to move on.
    P_TextAnZeile(form, kopf, f_SpaltenPixel(verlaengerung ? 45 : spalte),
                  Ersetzt(f_MeldungsText(meldung), Laenge(l)), true, 0);
    if (!verlaengerung) P_NaechsteZeile(zeile);
    P_HalbeZeile(zeile);
    EDaten->SLenFKW[3].Status = 129;
    EDaten->SAntFKW[3].Status = 129;
    const TAuswahl& modus = AktComData0.AlterSObfLenAnt;
    P_CheckFeld(form, zeile, spalte, "N.C", Tst[819], &EDaten->SObfGanzFrei, {8810}, P_FeldErgebnisVerwerfen, {},
                P_ZonenModusUmschalten, f_TextMehrzahl(Tst[2074]), f_ZustandsSymbol(modus.Nr, 1, 2), 0, "", true, 0);
    P_HalbeZeile(zeile);
    if (EDaten->SObfGanzFrei.Wert == 2) {
        EDaten->SAntFKW[1].Wert = 1;
        EDaten->SAntFKW[2].Wert = EDaten->SAntFKW[3].Wert = 0;
        EDaten->SLenFKW[1].Wert = l;
        EDaten->SLenFKW[2].Wert = EDaten->SLenFKW[3].Wert = 0;
    } else {
        ZonenFelder(form, zeile, spalte, EDaten->SLenFKW, EDaten->SAntFKW, modus.Nr != 2, l,
                    std::array<std::string, 3>{f_EinstellungText1151(), Tst[1148], Tst[1149]},
                    std::array<std::string, 3>{f_EinstellungText210(), Tst[207], Tst[208]},
                    Ersetzt(Einzahl(2165), Laenge(l)), true, P_ZonenModusUmschalten, f_ZustandsSymbol(modus.Nr, 1, 2));
        P_HalbeZeile(zeile);
        // The course of the chimney decides the contact: inside the building all of it, free
        // standing none; only a chimney outside on the building offers a choice.
        TAuswahl& kontakt = EDaten->SHausKontakt;
        const int verlauf = EDaten->KonzepE.LageVerlauf.Nr;
        // Course 1 allows only code 200, course 3 only 100, course 2 the codes 100 to 199, and any
        // other value the full 100 to 200.
        const std::int32_t kMin = verlauf == 1 ? 200 : 100, kMax = verlauf == 3 ? 100 : verlauf == 2 ? 199 : 200;
        // For the fixed courses the two status bits in 129 are set; otherwise exactly those bits
        // are cleared, so that a field fixed earlier becomes a choice again while its other status
        // bits survive.
        if (verlauf == 1 || verlauf == 3)
            kontakt.Status |= 129;
        else
            kontakt.Status &= ~129;
        P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[838], &kontakt, kMin, kMax, {8825}, {8825},
                      P_FeldErgebnisVerwerfen, {}, {}, "", "", 0, f_HausKontaktFilter(), true, {}, 0, false);
    }
    P_HalbeZeile(zeile);
    P_FunktionsZeileMitButton(form, zeile, spalte, "N.X1", Tst[2373], {8900}, {}, {}, {}, "", "", 113,
                              &EDaten->xSZusSchichtVorh[1], f_TypenText(), true, 0, false);
}

void P_SchornsteinZusatzSchichtSeite(TzqForm* form) {
    // The returned section is not needed, since the cladding belongs to the whole chimney and not
    // to one geometry record.
    f_SGeoAbsDerSeite();
    std::int32_t spalte = 0, zeile = 0;
    P_SchornsteinSeiteBeginnen(form, 20, spalte, zeile);
    bool aktiv[4] = {false, false, false, false};
    for (int p = 1; p <= 3; ++p)
        aktiv[p] = f_ZusatzSchichtTeilAktiv(p);
    bool tabelle = false;
    const bool deutsch = UserCfg.Sprache.Nr == 1;
    for (int p = 1; p <= 2; ++p) {
        // The dividing line before part 2 is left out when part 1 has already ended with a layer
        // table.
        if (p == 2 && !tabelle) P_Trennlinie(form, zeile, 1, true);
        TCheckWert& vorh = EDaten->xSZusSchichtVorh[p];
        if (aktiv[p]) {
            P_CheckFeld(form, zeile, spalte, "N.X1", f_TypText(p), &vorh, {8910 + p}, P_FeldErgebnisVerwerfen, {}, {},
                        Tst[2371], "", 0, "", true, 0);
            // The follow-up questions exist for part 1 only, and the second appears only once the
            // first is ticked.
            if (p == 1 && vorh.Wert == 2) {
                // Without a caption column the check's own text is its only label, ticked or not.
                P_CheckFeld(form, zeile, spalte, "0.X1", Tst[495], &EDaten->SZusSchichtImFreienBekannt, {8918},
                            P_FeldErgebnisVerwerfen, {}, {}, Tst[495], "", 0, Tst[495] + "~" + Tst[495], true, 0);
                if (EDaten->SZusSchichtImFreienBekannt.Wert == 2)
                    P_CheckFeld(form, zeile, spalte, "0.X1", Tst[495], &EDaten->SZusSchichtImFreienWDW01, {8919},
                                P_FeldErgebnisVerwerfen, {}, {}, Tst[1124], "", 0, Tst[1124] + "~" + Tst[1124],
                                true, 0);
            }
        }
        P_HalbeZeile(zeile);
        if (!aktiv[p] || vorh.Wert != 2) continue;
        const bool bekannt = EDaten->SZusSchichtImFreienBekannt.Wert == 2;
        // Part 2 always gets its layer table when ticked. Part 1 gets one only if its layers are
        // known and the second question is not ticked; with that ticked, neither table nor remark
        // follows.
        if (p == 2 || (bekannt && EDaten->SZusSchichtImFreienWDW01.Wert != 2)) {
            P_ZusatzSchichtWaermeleitSetzen(p);
            // Part 1 counts as the last table only when part 2 is not active. An active part 2
            // still adds its check field below, even if it is not ticked.
            const bool letzter = p == 2 || !aktiv[2];
            // As the wall's layer table: further left, so its third column stays on the page.
            P_ZusatzSchichtenFelder(form, zeile, std::max(spalte - 8, 3), letzter, P_FeldErgebnisVerwerfen, p);
            tabelle = true;
        } else if (p == 1 && !bekannt && deutsch) {
            // The remark exists in German only, so other languages show nothing here. The standard
            // it cites follows the chosen calculation option.
            P_Text(form, zeile, spalte,
                   CommonServices().NormOption2Gewaehlt()
                       ? "In diesem Fall wird angenommen, dass die Verkleidung im Freien eine Luftschicht von "
                         "mindestens 1 cm und maximal 5 cm ausbildet, so dass nach EN 13384-1 Abschnitt 5.8.3.3 "
                         "mit dem \xE4u\xDF" "eren W\xE4rme\xFC" "bergangskoeffizienten 8 W/m\xB2K zu rechnen ist."
                       : "In diesem Fall wird angenommen, dass die Verkleidung im Freien eine Luftschicht von "
                         "mindestens 1 cm und h\xF6" "chstens 5 cm aufweist, so dass nach DIN 4705-1 Abschnitt 8.2.2 "
                         "mit dem \xE4u\xDF" "eren W\xE4rme\xFC" "bergangskoeffizienten 8 W/m\xB2K gerechnet werden "
                         "darf.",
                   true, 0);
            zeile -= 9;
        }
    }
}

// ---- registration ---------------------------------------------------------------------------

void P_SchornsteinSeitenRegistrieren() {
    P_SeitenAufbauRegistrieren(96, P_SchornsteinBauartListe);
    P_SeitenAufbauRegistrieren(97, P_SchornsteinBauartSeite);
    P_SeitenAufbauRegistrieren(98, P_SchornsteinListenSeite);
    P_SeitenAufbauRegistrieren(100, P_SchornsteinKlassSeite);
    // Pages 101 and 102 share one builder and differ in the last argument. The section is looked
    // up inside the function, at each build, because it is not yet known at registration.
    P_SeitenAufbauRegistrieren(101, [](TzqForm* form) { P_SchornsteinWandSeite(form, f_SManAbsDerSeite(), 1); });
    P_SeitenAufbauRegistrieren(102, [](TzqForm* form) { P_SchornsteinWandSeite(form, f_SManAbsDerSeite(), 2); });
    P_SeitenAufbauRegistrieren(105, P_SchornsteinGeoListe);
    P_SeitenAufbauRegistrieren(106, P_SchornsteinHoehenSeite);
    P_SeitenAufbauRegistrieren(107, P_SchornsteinFormstueckSeite);
    // The title is set after the build, in one place for pages 111 and 114.
    const TSeitenAufbau muendung = [](TzqForm* form) {
        P_MuendungWiderstandSeite(form);
        SeitenTitel = f_TextMehrzahl(Tst[1367]);
    };
    P_SeitenAufbauRegistrieren(111, muendung);
    P_SeitenAufbauRegistrieren(112, P_SchornsteinUmgebungSeite);
    P_SeitenAufbauRegistrieren(113, P_SchornsteinZusatzSchichtSeite);
    P_SeitenAufbauRegistrieren(114, muendung);
    // Installs the derivations as services, so that the component models can call them without
    // depending on the pages.
    P_SchornsteinAbleitungInstallieren();
    // Gives other input pages access to these rows through the service table. `zeile` is passed on
    // by reference, so the caller continues below the rows added.
    EingabeSeitenDienste().AbsNlvZeile = [](TzqForm* form, std::int32_t& zeile, std::int32_t spalte,
                                            const std::string& elemente, int art) {
        P_NlvAsdZeilen(form, zeile, spalte, elemente, art);
    };
}

} // namespace ofenix
