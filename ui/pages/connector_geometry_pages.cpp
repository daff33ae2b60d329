/*
 * Builds the pages on which a connecting piece's height, length, fittings and zone course are
 * entered, and holds the reactions that keep those values consistent. A page builder first turns
 * the opened element into a section index, which also lands in the shared `AktAbs`; the reactions
 * take no argument and find their record through it. Builders bring derived values up to date
 * before they read them, so the order of those calls matters. The registration at the end ties the
 * builders to their page numbers and hands the length rule to the component models as a hook.
 */
#include "ui/pages/assignment_page.h"
#include "ui/pages/connector_geometry_pages.h"

#include "calc/calc_state.h"
#include "common/flag_words.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_helpers.h"
#include "common/text_table.h"
#include "components/classification_input.h"
#include "components/component_services.h"
#include "components/fitting_resistance.h"
#include "components/load_stages.h"
#include "components/section_lengths.h"
#include "model/common_data.h"
#include "model/component_descriptions.h"
#include "model/designations.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/value_texts.h"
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
#include "ui/pages/connector_pages.h"
#include "ui/pages/page_services.h"
#include "ui/pages/picture_panels.h"
#include "ui/pages/section_inputs.h"

#include <algorithm>
#include <span>

namespace ofenix {

namespace {

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

// The record the reactions work on. When `AktAbs` lies outside the array, the first connecting
// piece's section stands in, so the reference is always taken from that fallback instead of an
// index already known to be out of range.
TAKGeoE& G() {
    return EDaten->AKGeoE[EDaten->AKGeoE.InRange(AktAbs) ? AktAbs : f_AKIndexVerb(1)];
}

std::string Elemente(int Abs) {
    return P_VGeoSatzElemente(Abs);
}

// With `rfNone` only the first occurrence of the mark is replaced. A text with several marks
// therefore needs one call per mark, as the course line does for %%1 and %%2.
std::string Ersetzt(const std::string& text, std::string_view marke, const std::string& wert) {
    return rtl::StringReplace(text, marke, wert, rtl::rfNone);
}

// The span covers just the `Count` entries in use. Callers compare the result with
// `f_TextKeinWert()` to find out that there is nothing to list.
std::string Formstuecke(const TAKGeoE& g) {
    return f_WiderstandListeText(std::span<const TWidE>(g.Wid.data(), g.Wid.Count), f_AuswahlListe8630(-1),
                                 true, -1, -1);
}

// The parts before and after the secondary-air device follow the height and the length the
// height-and-length rule left. The rule itself decides whether one lengthens or lowers the
// other: the split must not change them again, or a length the program set would be
// overwritten after all, and a height changed behind the signed height would be lost at the
// next build together with the parts computed from it.
void TeileAbgleichen(bool hoehe) {
    // Works on `AktAbs`, not on a parameter, so the index must be set before the call.
    P_HoehenLaengenAufteilen(AktAbs, hoehe ? "HV" : "LV");
}

} // namespace

int f_VGeoAbsDerSeite() {
    const auto& liste = EDaten->E2B.VGeoES;
    return f_VerbAbsDerSeite(std::span<const TE2BVar>(liste.data(), liste.Count));
}

// ---- change reactions -----------------------------------------------------------------------

void P_VGeoZuordnungGeaendert() {
    // Asks first: on refusal neither the assignment is tidied up nor the result withdrawn.
    if (!f_E2BZuordnungBestaetigt(88)) return;
    P_E2BZuordnungAufraeumen(88, f_AktuellerE2BSatz());
    P_ErgebnisVerwerfen();
}

void P_VerbHoeheGeaendert() {
    TAKGeoE& a = G();
    // The signed height is renewed before the length is compared, because the split at the end
    // relies on both. Example: `HX` 2.0 and `L` 1.5 raise `L` to 2.0; with flag 1 set in the
    // status of `L`, it stays 1.5.
    P_RealFeldSkaliert(a.H, a.HX, a.HXFak);
    if (f_Groesser(a.HX.Wert, a.L.Wert) && !f_FlagsGesetzt(a.L.Status, 1)) a.L.Wert = a.HX.Wert;
    TeileAbgleichen(true);
    P_ErgebnisVerwerfen();
}

void P_VerbstGeometrieAktualisieren() {
    TAKGeoE& a = G();
    // The mirror case of the height rule: with `HX` 2.0 and `L` shortened to 1.5, `HX` drops to
    // 1.5. The flag is read from the signed height `H`, not from `HX`, and `H` has to be
    // recomputed at once, since the next page build derives `HX` from it again.
    if (f_Groesser(a.HX.Wert, a.L.Wert) && !f_FlagsGesetzt(a.H.Status, 1)) {
        a.HX.Wert = a.L.Wert;
        P_RealFeldSkaliert(a.H, a.HX, a.HXFak);
    }
    TeileAbgleichen(false);
    P_ErgebnisVerwerfen();
}

void P_VerbRichtungUmschalten() {
    TAuswahl& richtung = G().HXFak;
    // Turns 1 into -1 and back. The amount `HX` stays as it is; the height reaction then carries
    // the new sign into `H`, and the page is rebuilt because picture and symbol depend on the
    // direction.
    richtung.Nr = -richtung.Nr;
    P_VerbHoeheGeaendert();
    P_SeiteAktualisieren(false, nullptr);
}

void P_VerbFormstueckGeaendert() {
    P_FormstueckAnzahlAufteilen(AktAbs, "W");
    // Cross-references in the remark are resolved before the marked part is looked for. Without a
    // marked part no message appears, but the result is withdrawn either way.
    std::string info = EingabeSeitenDienste().TextVerweiseAufloesen(AuswRec.Info, 0), markiert;
    P_HoleMarkiertenText(info, markiert);
    if (!markiert.empty()) f_MeldungNrZeigen(MeldungOK, Tst[2253], 15100, {markiert});
    P_ErgebnisVerwerfen();
}

void P_VerbVerlaufEingabeUmschalten() {
    TAuswahl& art = AktComData0.AlterAKObfLenAnt;
    // 3 - Nr swaps 1 (lengths) and 2 (shares). Only the way of entering changes, so the result is
    // kept and the page merely redrawn.
    art.Nr = 3 - art.Nr;
    P_SeiteAktualisieren(false, nullptr);
}

// ---- texts ----------------------------------------------------------------------------------

std::string f_VGeoZeilenText(int Abs) {
    // An index outside the array gives an empty text, so the list page can ask for a section
    // without checking it first.
    if (!EDaten->AKGeoE.InRange(Abs)) return {};
    const TAKGeoE& g = EDaten->AKGeoE[Abs];
    std::string text = f_Verkette({Einzahl(2267), " ", f_MesswertMitEinheit(g.H), "\r\n", Einzahl(865), " ",
                                   f_MesswertMitEinheit(g.L)});
    const std::string formstuecke = Formstuecke(g);
    if (formstuecke != f_TextKeinWert()) text = f_Verkette({text, "\r\n", formstuecke});
    return text;
}

// ---- pages ----------------------------------------------------------------------------------

void P_SeiteVGeoListe(TzqForm* form) {
    // The shared list builder does the layout; this page supplies the geometry records, their
    // count, the reaction and the line text. Page 89 is the one an entry leads to.
    TE2B& z = EDaten->E2B;
    P_VerbSatzListe(form, std::span<TE2BVar>(z.VGeoES.data(), z.VGeoES.Count), z.VGeoEN, 2842, 89,
                    P_VGeoZuordnungGeaendert, f_VGeoZeilenText);
}

void P_SeiteVerbGeometrie(TzqForm* form) {
    const int abs = f_VGeoAbsDerSeite();
    const std::string elemente = Elemente(abs);
    // The title is set before the early return, so the page is also named when there is no
    // connecting piece to show.
    SeitenTitel = f_VerbindungsstueckTitel(abs, 0, f_TextMehrzahl(Tst[852]), elemente);
    std::int32_t spalte = 0, zeile = 0;
    if (!f_VerbSeiteBeginnen(form, 20, true, spalte, zeile)) return;

    P_AbsStandardMasseSetzen(abs);
    // Setting standard dimensions can run the registered length hook, which writes `AktAbs`
    // itself. It is set again here because the split below and the reactions of the fields depend
    // on it.
    AktAbs = abs;
    TAKGeoE& g = EDaten->AKGeoE[abs];
    P_FunktionsZeileMitButton(form, zeile, spalte, "N.X2", Tst[2249], {8600}, {}, {}, {}, "", "", 90,
                              &g.Wid[1].Anz, Formstuecke(g), true, 0, false);
    P_Trennlinie(form, zeile, 1, true);
    P_HalbeZeile(zeile);

    // `H` is the stored value; the fields edit amount and direction separately. The split into
    // `HX` and `HXFak` must come before the fields are built, and the parts before and after the
    // secondary-air device are matched to it.
    P_BetragUndVorzeichen(g.H, g.HX, g.HXFak);
    TeileAbgleichen(true);
    // A height of zero has no direction, so the switch, its symbol and the choice beside the field
    // are left out.
    const bool mitRichtung = !f_Gleich(g.H.Wert, 0);
    const TRueckruf f5 = mitRichtung ? TRueckruf(P_VerbRichtungUmschalten) : TRueckruf{};
    const std::string f5Text = mitRichtung ? f_TextMehrzahl(Tst[2073]) : std::string();
    const std::string f5Bild = mitRichtung ? f_ZustandsSymbol(g.HXFak.Nr, -1, 1) : std::string();
    // Kept because the number field moves `zeile` on; the direction choice and the picture still
    // need the row of the height.
    const std::int32_t hoehenZeile = zeile;
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Einzahl(2267) + " (H)", &g.HX, 0, 10, 0, 100, {8701}, {8700},
               P_VerbHoeheGeaendert, {}, f5, f5Text, f5Bild, 0, "", true, {}, 0, false);
    if (mitRichtung) {
        // A copy of the row is passed, so the choice sits beside the height and does not push the
        // length field down.
        std::int32_t z = hoehenZeile;
        P_AlternativFeld(form, z, spalte + 7, Tst[2073], &g.HXFak, -1, 1, {8703}, P_VerbHoeheGeaendert,
                         f_ZweiTexte(Tst[38], Tst[55]), true);
    }
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Einzahl(865) + " (L)", &g.L, 0, 10, 0, 100, {8705}, {8700},
               P_VerbstGeometrieAktualisieren, {}, {}, "", "", 0, "", true, {}, 0, false);
    // The picture is placed from the right edge: a usable width of 800 gives x = 668. Without a
    // form the width counts as 0.
    std::int32_t bildX = (form ? form->NutzBreite : 0) - 132;
    P_SeiteBildSetzen(form, bildX, hoehenZeile - 8, FarbeFenster, true, Einzahl(2267) + " / " + Einzahl(865),
                      g.HXFak.Nr < 0 ? "VerbHLdn" : "VerbHLup", 120, 120);

    // A fixed position, so the lower block begins at the same height whatever the rows above have
    // used.
    zeile = 180;
    P_Trennlinie(form, zeile, 1, true);
    // Must run before zone 1 is read below: it reconciles the zones and returns the length that is
    // put in for %%2.
    const double laenge = f_AbsZonenAbgleichen(abs);
    bildX = 10;
    P_SeiteBildSetzen(form, bildX, zeile - 4, FarbeFenster, true, f_TextVerlaufVerbindungsstueck(),
                      "VerbstVerlauf", 0, 0);
    // Zone 1 is shown in the unit it is entered in: as a share in mode 2, otherwise as a length.
    const TRealWert& zone1 = AktComData0.AlterAKObfLenAnt.Nr == 2 ? g.AntFKW[1] : g.LenFKW[1];
    std::string verlauf = Ersetzt(Einzahl(23), "%%1", f_MesswertMitEinheit(zone1));
    verlauf = Ersetzt(verlauf, "%%2", f_AnzeigeWertMitEinheit(1, 1, laenge));
    P_FunktionsZeileMitButton(form, zeile, spalte, "N.X1", Tst[2135], {8802}, {}, {}, {}, "", "", 93,
                              &g.LenFKW[1], verlauf, true, 0, false);

    // The hint which pieces share this record is useful only when there is more than one piece.
    // The length of `elemente` decides between the singular and the plural message.
    if (f_AnzahlVerbindungsstuecke(-1) > 1) {
        P_HalbeZeile(zeile);
        const std::string hinweis = f_MeldungsText(elemente.size() == 1 ? 41071 : 41070);
        P_Text(form, zeile, spalte, Ersetzt(hinweis, "%%", f_NummernListeText(elemente)), true, 0);
    }
    P_NaechsteZeile(zeile);
    EingabeSeitenDienste().AbsNlvZeile(form, zeile, spalte, elemente, 1);
}

void P_SeiteVerbFormstuecke(TzqForm* form) {
    const int abs = f_VGeoAbsDerSeite();
    SeitenTitel = f_VerbindungsstueckTitel(abs, 0, f_TextMehrzahl(Tst[2249]), Elemente(abs));
    std::int32_t spalte = 0, zeile = 0;
    if (!f_VerbSeiteBeginnen(form, 16, false, spalte, zeile)) return;
    // Runs before the tables are built, so that they show the fittings with their coefficients
    // already set.
    P_FormstueckZetaSetzen('V', abs, 1, 1);
    P_FormstueckTabelle(form, zeile, spalte, 'V', false, false, Tst[2070], 1, 4, P_VerbFormstueckGeaendert,
                        abs);
    // The special version ends after the first table, fittings 1 to 4; the second one, 5 to 8, is
    // not offered there.
    if (f_IstSonderversion()) return;
    zeile += 9;
    P_FormstueckTabelle(form, zeile, spalte, 'V', true, false, Tst[1894], 5, 8, P_VerbFormstueckGeaendert,
                        abs);
}

void P_SeiteVerbVerlauf(TzqForm* form) {
    const int abs = f_VGeoAbsDerSeite();
    const std::string elemente = Elemente(abs);
    SeitenTitel = f_VerbindungsstueckTitel(abs, 0, f_TextMehrzahl(Tst[2135]), elemente);
    std::int32_t spalte = 0, zeile = 0;
    if (!f_VerbSeiteBeginnen(form, 18, true, spalte, zeile)) return;
    const std::int32_t spalte2 = spalte + 8;

    TAKGeoE& g = EDaten->AKGeoE[abs];
    const double laenge = f_AbsZonenAbgleichen(abs);
    const std::string von =
        Ersetzt(f_ErsterKlein(Einzahl(2165)), "%%", f_AnzeigeWertMitEinheit(1, 1, laenge));

    // Three wordings: there is only one connecting piece at all, the record belongs to one of
    // several, or it belongs to several.
    const int meldung = f_AnzahlVerbindungsstuecke(-1) == 1 ? 41060 : elemente.size() == 1 ? 41061 : 41062;
    const std::int32_t anfang = zeile;
    P_Text(form, zeile, spalte, Ersetzt(f_MeldungsText(meldung), "%%", f_NummernListeText(elemente)), true,
           45);
    // Reserves at least 72 for the text, so a short message does not pull the fields up; a longer
    // one pushes them down.
    zeile = std::max(zeile, anfang + 72);
    P_Trennlinie(form, zeile, 1, true);
    P_HalbeZeile(zeile);

    const TAuswahl& art = AktComData0.AlterAKObfLenAnt;
    const std::string f5Text = f_TextMehrzahl(Tst[2074]);
    const std::string f5Bild = f_ZustandsSymbol(art.Nr, 1, 2);
    // The third zone gets its status in both arrays, whichever mode is shown, so switching the
    // mode finds it already set.
    g.LenFKW[3].Status = 129;
    g.AntFKW[3].Status = 129;
    const bool laengen = art.Nr == 1;
    // With a length of zero each zone limit would be 0 and nothing could be entered. Shares are
    // limited by 1 instead, so they need no warning.
    if (laengen && !f_Groesser(laenge, 0)) P_MeldungNrVorbereiten(MeldungWarnung, Einzahl(2135), 21050);
    const auto zone = [&](int i, int bezeichnung, std::int32_t hilfe, double grenze) {
        TRealWert& wert = laengen ? g.LenFKW[i] : g.AntFKW[i];
        // If the zones before already use up more than the whole, the remainder is negative; the
        // limit is then held at 0 rather than turning the range around.
        const double max = std::max(0.0, grenze);
        const std::int32_t z = zeile;
        P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[bezeichnung], &wert, 0, max, 0, max, {hilfe},
                   {laengen ? 8700 : 8710}, P_FeldErgebnisVerwerfen, {}, P_VerbVerlaufEingabeUmschalten,
                   f5Text, f5Bild, 0, "", true, {}, 0, false);
        if (laengen) P_TextAnZeile(form, z, f_SpaltenPixel(spalte2), von, true, 0);
    };
    if (laengen) {
        // Each zone may take what the ones before leave over. For a length of 5 with zone 1 at 2
        // and zone 2 at 1 the limits are 5, 3 and 2. They are computed from the stored values
        // while the page is built.
        zone(1, 1147, 8851, laenge);
        zone(2, 1148, 8852, laenge - g.LenFKW[1].Wert);
        zone(3, 1149, 8853, laenge - g.LenFKW[1].Wert - g.LenFKW[2].Wert);
    } else {
        // The same rule for shares: 0.5 and 0.3 in the first two zones leave limits of 1, 0.5 and
        // 0.2.
        zone(1, 206, 8861, 1);
        zone(2, 207, 8862, 1 - g.AntFKW[1].Wert);
        zone(3, 208, 8863, 1 - g.AntFKW[1].Wert - g.AntFKW[2].Wert);
    }
}

void P_VerbindungsGeometrieSeitenRegistrieren() {
    P_SeitenAufbauRegistrieren(88, P_SeiteVGeoListe);
    P_SeitenAufbauRegistrieren(89, P_SeiteVerbGeometrie);
    P_SeitenAufbauRegistrieren(90, P_SeiteVerbFormstuecke);
    P_SeitenAufbauRegistrieren(93, P_SeiteVerbVerlauf);
    ComponentServices().VerbstGeometrieAktualisieren = [](int abs) {
        // The hook gets its section as an argument, but the reaction reads `AktAbs`. The
        // assignment stays in force afterwards, so a caller that needs another section must set it
        // again.
        AktAbs = abs;
        P_VerbstGeometrieAktualisieren();
    };
}

} // namespace ofenix
