/*
 * Lets the user place the secondary-air device in the flue system, choose its product and see its
 * curve, and answers questions about its position for other pages. The data sits in one record,
 * `EDaten->KonzepE.NLV`: the units digit of `EinbauOrt` tells connecting piece (1) from chimney
 * (2), and `EinbauAbsNr` is the section's number within that kind. The page builders bind their
 * fields directly to this record, and change reactions end by discarding the calculation results.
 * The position pages set `AktAbs` while they are built, and the reaction to a changed split relies
 * on it. `P_NlvSeitenRegistrieren` has to run before the pages can be built by number.
 */
#include "ui/pages/secondary_air_pages.h"

#include "calc/calc_state.h"
#include "common/common_services.h"
#include "common/flag_words.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/page_layout.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_helpers.h"
#include "common/text_table.h"
#include "components/component_services.h"
#include "components/fitting_resistance.h"
#include "components/input_page_rules.h"
#include "model/component_descriptions.h"
#include "model/designations.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/value_texts.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/base_form.h"
#include "ui/framework/design.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/value_commit.h"
#include "ui/framework/window_placement.h"
#include "ui/pages/page_services.h"
#include "ui/pages/picture_panels.h"

#include <array>
#include <limits>
#include <span>

namespace ofenix {

namespace {

constexpr std::int32_t Groesste = std::numeric_limits<std::int32_t>::max();

// Fetches the record anew through `EDaten` at each call, so the button lambdas that run after a
// page was built need not capture a reference to it.
TNLV& N() {
    return EDaten->KonzepE.NLV;
}

// The units digit is the kind of section: 2 and 12 both give 2, the chimney. The tens digit
// distinguishes places within the kind.
int Einer(std::int32_t ort) {
    return ort % 10;
}

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}
std::string Mehrzahl(int eintrag) {
    return f_TextMehrzahl(Tst[eintrag]);
}

void AllesVerwerfen() {
    P_AlleErgebnisseVerwerfen();
}

// `zeile` must be the row as it was before the field was placed, because placing a field moves the
// row on. Callers therefore save it first, and the button sits 4 pixels above that row.
void InfoKnopf(TzqForm* form, std::int32_t zeile, const TRueckruf& reaktion) {
    P_SetzeButton(form, zeile - 4, 0, "SB_Info", Einzahl(996), reaktion, 0, 0, 0, true, 0, false, 25, 25);
}

void SeiteZeigen(int seite, std::int32_t arg1) {
    P_ZeigeSeite(seite, true, true, nullptr, 0, arg1, -1, -1);
}

// The carrying section's flue section index: the number within its kind plus 33 for a
// connecting piece.
int TragenderAbschnitt() {
    const TNLV& n = N();
    return Einer(n.EinbauOrt.Nr) == 1 ? n.EinbauAbsNr.Nr + 33 : n.EinbauAbsNr.Nr;
}

// Opens two pages in this order, so the split page (91 or 108) is the one shown last. Both get the
// device's section number as argument.
void P_NlvAbschnittZeigen() {
    const TNLV& n = N();
    const bool verb = Einer(n.EinbauOrt.Nr) == 1;
    SeiteZeigen(verb ? 89 : 106, n.EinbauAbsNr.Nr);
    SeiteZeigen(verb ? 91 : 108, n.EinbauAbsNr.Nr);
}

// The curve of the device as the diagram wants it.
double Kurve(int, double v) {
    // Adapter for the diagram's function type. The first argument is ignored, since page 45 draws
    // a single curve.
    return f_NlvKennlinie(v);
}

// The connection text of the device's position: kind, and its number unless it sits at the
// chimney foot.
std::string PositionsText(bool trenner) {
    const TNLV& n = N();
    const int art = Einer(n.EinbauOrt.Nr);
    std::string text = f_AnschlussArtText(art);
    text += trenner ? "//" : " ";
    if (n.EinbauAbsNr.Nr != 0) text += f_AnschlussNummerText(art, n.EinbauAbsNr.Nr);
    return text;
}

// Shared by page 44 and the position pages. Places manufacturer, type, group and working pressure
// in this order, and leaves `zeile` below the last field. The order matters, since the type list
// depends on the manufacturer and the pressure limits on the type.
void P_NlvProduktBlock(TzqForm* form, std::int32_t& zeile, std::int32_t spalte) {
    TNLV& n = N();
    // Filter letter for the type list: a device in a connecting piece is chosen from class V, any
    // other from class S.
    const std::string klasse = Einer(n.EinbauOrt.Nr) == 1 ? "V" : "S";
    const std::int32_t herstellerZeile = zeile;
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[929], &n.Hersteller, -1, Groesste, {4610}, {100000},
                  P_NlvHerstellerGeaendert, EingabeSeitenDienste().HerstellerListeFuellen, {}, "", "", 0, "N",
                  true, {}, 0, false);
    if (n.Hersteller.Nr > 0)
        InfoKnopf(form, herstellerZeile, [] {
            EingabeSeitenDienste().ProduktInfoZeigen(N().HerstInfo.Text, N().HerstZusInfo.Text);
        });

    // Targets for the value columns of the chosen type's list line, matched by position: group,
    // the two curve coefficients, then the pressure limits. The remaining entries stay empty
    // references, so further columns have no target.
    std::array<TWertRef, 71> ziele{};
    ziele[0] = TWertRef(&n.Gruppe);
    ziele[1] = TWertRef(&n.a1);
    ziele[2] = TWertRef(&n.a2);
    ziele[3] = TWertRef(&n.PNLmin);
    ziele[4] = TWertRef(&n.PNLmax);
    const std::int32_t typZeile = zeile;
    // Each manufacturer has a type list of its own, numbered 500000 plus the manufacturer's
    // number: manufacturer 12 uses list 500012.
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[2042], &n.Typ, -1, Groesste, {4611},
                  {n.Hersteller.Nr + 500000}, P_NlvTypGeaendert, {}, {}, "", "", 0, klasse, true,
                  TVerknuepfungen(std::span<const TWertRef>(ziele)), 0, false);
    if (n.Typ.Nr > 0 && !n.TypInfo.Text.empty())
        InfoKnopf(form, typZeile, [] { EingabeSeitenDienste().ElementInfoZeigen(646, N().TypInfo.Text); });

    // Without a type there is no product range, so the limits go back to 10 and 50 each time the
    // block is built. This has to happen before the pressure field below, which takes its
    // recommended range from them.
    if (n.Typ.Nr <= 0) {
        n.Gruppe.Status = n.a1.Status = n.a2.Status = n.PNLmin.Status = n.PNLmax.Status = 0;
        n.PNLmin.Wert = 10;
        n.PNLmax.Wert = 50;
    }
    P_HalbeZeile(zeile);
    // The group's texts are long: a 48-pixel box showed only "Gruppe" of each.
    P_AuswahlFeld(form, zeile, spalte, "N.X", Tst[900], &n.Gruppe, 1, Groesste, {4620}, {4620},
                  AllesVerwerfen, {}, {}, "", "", 0, "", true,
                  {TWertRef(&n.a1), TWertRef(&n.a2), TWertRef(&n.PNLmin), TWertRef(&n.PNLmax)}, 0, false);
    P_Trennlinie(form, zeile, 1, true);
    // The working pressure is computed afresh at each build, so a value stored earlier does not
    // survive here. The flag tells `f_NlvArbeitswert` whether the current calculation results may
    // be used.
    P_FlagsSetzen(n.PNL.Status, 129);
    n.PNL.Wert = f_NlvArbeitswert(ErgebnisseGueltig == 1);
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[638], &n.PNL, n.PNLmin.Wert, n.PNLmax.Wert, 0, 100, {4640},
               {6260}, AllesVerwerfen, {}, {}, "", "", 0, "", true, {}, 0, false);
}

// Builds both position pages, `art` being 1 for a connecting piece and 2 for a chimney section. It
// looks up the element's record, makes it the current section, and shows the split fields if the
// device sits in one of the elements that share this record.
void P_SeiteNlvPosition(TzqForm* form, int art) {
    // The element the page was opened for, else the one focused on the element list.
    const int element = SeitenArg1 >= 0 ? SeitenArg1 : -1;
    const auto& vliste = EDaten->E2B.VGeoES;
    const auto& sliste = EDaten->E2B.SGeoES;
    int r = art == 1 ? f_E2BSatzIndex(element, std::span<const TE2BVar>(vliste.data(), vliste.Count))
                     : f_E2BSatzIndex(element, std::span<const TE2BVar>(sliste.data(), sliste.Count));
    // An element that is not found falls back to record 1, so the index below stays usable.
    if (art == 1 ? !vliste.InRange(r) : !sliste.InRange(r)) r = 1;
    // Geometry records of connecting pieces follow those of the chimney with an offset of 33:
    // connecting-piece record 2 becomes index 35. `P_NlvTeileGeaendert` later works on this index.
    AktAbs = art == 1 ? r + 33 : r;
    const std::string& elemente = art == 1 ? vliste[r].Text : sliste[r].Text;
    const int nr = f_NlvElementInListe(art, elemente);

    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    const std::int32_t c0 = spalte, c1 = c0 + 13, c2 = c0 + 19;
    std::int32_t zeile = f_ZeilenHoehe();
    // Less than zero, not zero: 0 is the valid answer for a device at the chimney foot. Here the
    // device sits elsewhere, and the page ends after a message.
    if (nr < 0) {
        SeitenTitel = Mehrzahl(1154);
        P_NaechsteZeile(zeile);
        P_LeerTextFeld(form, zeile, spalte, true);
        P_Text(form, zeile, spalte, f_MeldungsText(40360), true, 0);
        return;
    }
    TNLV& n = N();
    SeitenTitel = PositionsText(false) + " - " + Mehrzahl(1154);
    if (n.EinbauAbsNr.Nr != 0)
        InfoKnopf(form, zeile, [art] {
            ShellServices().HilfeZeigen({art == 1 ? 4680 : 4681}, Einzahl(1154), std::string());
        });
    P_NlvProduktBlock(form, zeile, spalte);
    P_Trennlinie(form, zeile, 1, true);

    // At the chimney foot no section is divided, so a message takes the place of the table.
    if (n.EinbauAbsNr.Nr == 0) {
        P_Text(form, zeile, spalte, f_MeldungsText(40370), true, 0);
    } else {
        TAKGeoE& a = EDaten->AKGeoE[AktAbs];
        zeile -= 4;
        P_LinkerUndRechterText(form, zeile, spalte, f_TextFettOffen(Tst[1152]), PositionsText(true), true, 0);
        P_HalbeZeile(zeile);
        P_DreiTexte(form, zeile, c0, "//" + f_TextFettOffen(Tst[857]), c1, Tst[2170], c2, Tst[1386], true);
        zeile -= 8;
        P_Trennlinie(form, zeile, 1, true);

        std::string hoehe = f_ZahlAlsText(a.HX.Wert);
        if (a.HXFak.Nr < 0) hoehe += " (" + Tst[38] + ")";
        // The three columns share one row. The first two calls move a copy of the row on, and only
        // the last one moves `zeile` itself.
        std::int32_t reihe = zeile;
        P_LinkerUndRechterText(form, reihe, spalte, Tst[2267] + " (m)", hoehe, true, 0);
        reihe = zeile;
        // Neither part can be entered larger than the whole height. The code "HV" tells the
        // reaction which part was edited, so that the other one can be adjusted; "HN", "LV" and
        // "LN" work the same way.
        P_ZahlFeld(
            form, reihe, c1, "0.R.0", Tst[2269], &a.HXvorNLV, 0, a.HX.Wert, 0, a.HX.Wert, {8730}, {8700},
            [] { P_NlvTeileGeaendert("HV"); }, {}, {}, "", "", 0, "", true, {}, 0, false);
        P_ZahlFeld(
            form, zeile, c2, "0.R.0", Tst[2268], &a.HXnachNLV, 0, a.HX.Wert, 0, a.HX.Wert, {8740}, {8700},
            [] { P_NlvTeileGeaendert("HN"); }, {}, {}, "", "", 0, "", true, {}, 0, false);
        reihe = zeile;
        P_LinkerUndRechterText(form, reihe, spalte, Tst[865] + " (m)", f_ZahlAlsText(a.L.Wert), true, 0);
        reihe = zeile;
        P_ZahlFeld(
            form, reihe, c1, "0.R.0", Tst[867], &a.LvorNLV, 0, a.L.Wert, 0, a.L.Wert, {8731}, {8700},
            [] { P_NlvTeileGeaendert("LV"); }, {}, {}, "", "", 0, "", true, {}, 0, false);
        P_ZahlFeld(
            form, zeile, c2, "0.R.0", Tst[866], &a.LnachNLV, 0, a.L.Wert, 0, a.L.Wert, {8741}, {8700},
            [] { P_NlvTeileGeaendert("LN"); }, {}, {}, "", "", 0, "", true, {}, 0, false);
        P_HalbeZeile(zeile);
        if (f_FormstueckeVorhanden(a.Wid)) {
            P_FetterText(form, zeile, spalte, Tst[2249], true);
            for (int i = 1; i <= 8; ++i) {
                TWidE& w = a.Wid[i];
                // Slots without a count or without a kind have nothing to divide and take no row.
                if (w.Anz.Nr <= 0 || w.Art.Nr < 0) continue;
                reihe = zeile;
                P_LinkerText(form, reihe, c1,
                             f_WiderstandElementText(w, EingabeSeitenDienste().ZubehoerListeNr(i), true),
                             true, 0);
                reihe = zeile;
                P_AuswahlFeld(
                    form, reihe, c1, "0.R", Tst[222], &w.AnzVorNLV, -1, w.Anz.Nr, {8620}, {100},
                    [] { P_NlvTeileGeaendert("WV"); }, {}, {}, "", "", 0, "", true, {}, 0, false);
                P_AuswahlFeld(
                    form, zeile, c2, "0.R", Tst[220], &w.AnzNachNLV, -1, w.Anz.Nr, {8620}, {100},
                    [] { P_NlvTeileGeaendert("WN"); }, {}, {}, "", "", 0, "", true, {}, 0, false);
            }
        }
    }
    zeile = f_BlockOben(form ? form->InnenHoehe : 0, zeile, 3.5);
    P_Trennlinie(form, zeile, 1, true);
    const std::int32_t knopf = zeile;
    P_ButtonFeld(form, zeile, spalte, 27, "N.P26", Tst[847], {8770}, {}, 44, "SB_GoTo", Tst[847], true, 0);
    std::int32_t t = knopf + 9;
    P_Text(form, t, spalte + 3, Tst[1123], true, 0);
}

} // namespace

// ---- queries -----------------------------------------------------------------------------------

std::string f_NlvKlassenKennung() {
    // The first letter is V when `LageVerlauf` is 3, or else S when there is no connecting piece;
    // the second is U with several levels, or else O when node 1 has a fitting. Each part may be
    // missing: a system with a connecting piece, one level and no such fitting gives an empty code
    // unless `LageVerlauf` is 3.
    const TKonzepE& k = EDaten->KonzepE;
    std::string kennung;
    if (k.LageVerlauf.Nr == 3)
        kennung = "V";
    else if (!f_MitVerbindungsstueck())
        kennung = "S";
    if (f_AnzahlEbenen() > 1)
        kennung += "U";
    else if (f_Knoten1WidArtGesetztB())
        kennung += "O";
    return kennung;
}

// Returns 0 for the chimney foot, which is found through the sign of section 1. Callers therefore
// have to test for a negative result, not for zero.
int f_NlvElementInListe(int art, const std::string& elemente) {
    if (!f_NLVVorhanden()) return -1;
    const TNLV& n = N();
    if (Einer(n.EinbauOrt.Nr) != art) return -1;
    const std::int32_t nr = n.EinbauAbsNr.Nr;
    if (nr == 0) return elemente.find('1') != std::string::npos ? 0 : -1;
    if (nr < 0 || nr > 100) return -1;
    // A section is a single character in the string, so a search for section 1 cannot match part
    // of section 11.
    return elemente.find(f_ZahlZeichen(nr)) != std::string::npos ? nr : -1;
}

// `P_SeiteNlv` uses the result to decide whether the button to the split page appears, so a
// missing record or connecting piece must give 0.
double f_NlvAbsLaenge() {
    const TNLV& n = N();
    const bool verb = Einer(n.EinbauOrt.Nr) == 1;
    if (verb && !f_MitVerbindungsstueck()) return 0;
    const int i = verb ? f_VGeoSatz(n.EinbauAbsNr.Nr) : f_SGeoSatz(n.EinbauAbsNr.Nr);
    if (!EDaten->AKGeoE.InRange(i)) return 0;
    return EDaten->AKGeoE[i].L.Wert;
}

// A parabola without a constant term, evaluated in Horner form over the flow `m`. At v = 300, m is
// 300 * 1.2 / 3600 = 0.1; with a1 = 100 and a2 = 1000 the result is (1000 * 0.1 + 100) * 0.1 = 20.
double f_NlvKennlinie(double v) {
    const TNLV& n = N();
    const double m = v * 1.2 / 3600;
    return (n.a2.Wert * m + n.a1.Wert) * m + 0;
}

// Collects the reasons that rule out the present position and changes the record only if one
// applies, so a valid setting passes untouched.
void P_NlvVorgabenPruefen() {
    TKonzepE& k = EDaten->KonzepE;
    TNLV& n = k.NLV;
    const int einer = Einer(n.EinbauOrt.Nr);
    bool zurueck = false;
    if (!f_NlvSeiteMoeglich()) {
        zurueck = true;
    } else {
        // The section may have been removed: number 3 is out of range once the chimney has two
        // sections.
        if (einer == 2 && f_AnzahlSchoAbschnitte() < n.EinbauAbsNr.Nr) zurueck = true;
        if (einer == 1 && f_AnzahlVerbindungsstuecke(-1) < n.EinbauAbsNr.Nr) zurueck = true;
    }
    if (einer == 1 && !f_MitVerbindungsstueck()) zurueck = true;
    // The tens digit is tested here, so position 12 conflicts with a fitting at node 1.
    if ((n.EinbauOrt.Nr / 10) % 10 == 1 && f_Knoten1WidArtGesetztB()) zurueck = true;
    // The whole code is compared, so this applies to position 2 and not to 12.
    if (n.EinbauOrt.Nr == 2 && (f_AnzahlEbenen() > 1 || k.LageVerlauf.Nr == 3)) zurueck = true;
    if (!zurueck) return;
    k.NLVVorh.Wert = 1;
    // The new position is the first connecting piece if there is one, otherwise the first chimney
    // section. Section 1 fits both.
    n.EinbauOrt.Nr = f_MitVerbindungsstueck() ? 1 : 2;
    n.EinbauAbsNr.Nr = 1;
}

// ---- change actions ----------------------------------------------------------------------------

void P_NlvHerstellerGeaendert() {
    // Runs right after the selection: `AuswRec` must still hold the chosen line, whose remainder
    // becomes the manufacturer's information.
    TNLV& n = N();
    n.HerstInfo.Text.clear();
    n.TypInfo.Text.clear();
    n.TypZusInfo.Text.clear();
    // -1 removes manufacturer and type with their texts and is stored as 0. With 0 the type's text
    // stays, while a listed manufacturer clears it, because the old type belongs to another list.
    if (n.Hersteller.Nr == -1) {
        n.Hersteller.Nr = 0;
        n.Hersteller.Text.clear();
        n.Typ.Nr = 0;
        n.Typ.Text.clear();
    } else {
        n.Typ.Nr = 0;
        if (n.Hersteller.Nr != 0) n.Typ.Text.clear();
    }
    if (n.Hersteller.Nr > 0) n.HerstInfo.Text = AuswRec.Rest;
    AllesVerwerfen();
}

void P_NlvTypGeaendert() {
    TNLV& n = N();
    n.TypInfo.Text.clear();
    n.TypZusInfo.Text.clear();
    if (n.Typ.Nr == -1) {
        n.Typ.Nr = 0;
        n.Typ.Text.clear();
    } else if (n.Typ.Nr > 0) {
        n.TypInfo.Text = AuswRec.Rest;
        // The information is stored after the marked part was looked up. If there is a marked
        // part, it is shown at once in a message under the product's name.
        std::string info = EingabeSeitenDienste().TextVerweiseAufloesen(AuswRec.Info, 1), markiert;
        P_HoleMarkiertenText(info, markiert);
        n.TypZusInfo.Text = info;
        if (!markiert.empty())
            f_MeldungNrZeigen(MeldungOK, n.Hersteller.Text + " " + n.Typ.Text, 15100, {markiert});
    }
    AllesVerwerfen();
}

void P_NlvOrtGeaendert() {
    TNLV& n = N();
    if (AlterWert.Zahl != NeuerWert.Zahl && n.Typ.Nr > 0) {
        // The type list is filtered by the kind of section, so a product chosen for the old place
        // may not fit the new one. Setting -1 and running the type reaction removes it together
        // with its texts, and that reaction also discards the results.
        n.Typ.Nr = -1;
        P_NlvTypGeaendert();
    } else {
        AllesVerwerfen();
    }
}

// A code starting with W concerns the counts of fittings, any other the heights and lengths. The
// work is done on `AktAbs`, which the position page set when it was built.
void P_NlvTeileGeaendert(const std::string& was) {
    if (was[0] == 'W')
        EingabeSeitenDienste().WidNlvTeileAbgleichen(AktAbs, was);
    else
        EingabeSeitenDienste().AbsNlvTeileAbgleichen(AktAbs, was);
    AllesVerwerfen();
}

// ---- pages -------------------------------------------------------------------------------------

void P_SeiteNlv(TzqForm* form) {
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    SeitenTitel = Mehrzahl(1121) + " - " + Mehrzahl(1413);
    std::int32_t zeile = f_ZeilenHoehe();
    std::int32_t x = 10;
    P_SeiteBildSetzen(form, x, 15, vcl::clWhite, false, Tst[1413], "NLV", 0, 0);
    TKonzepE& k = EDaten->KonzepE;
    TNLV& n = k.NLV;
    // "Fitted" stands beside the ticked box only, as on the other accessory pages.
    P_CheckFeld(form, zeile, spalte, "N.X1", Tst[1413], &k.NLVVorh, {4600}, AllesVerwerfen, {}, {}, "", "", 0,
                "~" + Tst[2168], true, 0);
    P_Trennlinie(form, zeile, 1, true);
    if (!f_NLVVorhanden()) return;

    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[616], &n.EinbauOrt, 1, Groesste, {4660}, {4660},
                  P_NlvOrtGeaendert, {}, {}, "", "", 0, f_NlvKlassenKennung(), true, {}, 0, false);
    // Position 12 is the chimney foot: number 0 marks it throughout this code, and a blank row
    // replaces the section field.
    if (n.EinbauOrt.Nr == 12) {
        n.EinbauAbsNr.Nr = 0;
        P_NaechsteZeile(zeile);
    } else {
        int h = 0;
        if (Einer(n.EinbauOrt.Nr) == 1) {
            h = f_AnzahlVerbindungsstuecke(-1);
            // Coming from the chimney foot the number is still 0, which no connecting piece has.
            if (n.EinbauAbsNr.Nr <= 0) n.EinbauAbsNr.Nr = 1;
        } else if (Einer(n.EinbauOrt.Nr) == 2) {
            h = f_AnzahlSchoAbschnitte();
        }
        if (h == 1) n.EinbauAbsNr.Nr = 1;
        P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[91], &n.EinbauAbsNr, 1, h, {4662}, {112},
                      AllesVerwerfen, {}, {}, "", "", 0, "", h > 1, {}, 0, false);
    }
    P_Trennlinie(form, zeile, 1, true);
    P_NlvProduktBlock(form, zeile, spalte);
    zeile = f_BlockOben(form ? form->InnenHoehe : 0, zeile, 5);
    P_Trennlinie(form, zeile, 1, true);
    zeile -= 4;
    // The row's caption names the button; its 26 pixels hold the glyph alone.
    P_ButtonFeld(form, zeile, spalte, 27, "N.P26", Tst[1076], {4670}, {}, 45, "SB_Kennlinien", "", true, 0);
    // A section without length has nothing to divide, so the button to its split page is left out.
    if (f_Groesser(f_NlvAbsLaenge(), 0)) {
        zeile -= 6;
        const std::int32_t knopf = zeile;
        const bool verb = Einer(n.EinbauOrt.Nr) == 1;
        P_ButtonFeld(form, zeile, spalte, 27, "N.P26", Tst[847], {verb ? 4678 : 4679}, P_NlvAbschnittZeigen,
                     0, "SB_GoTo", Tst[847], true, 0);
        std::int32_t t = knopf + 9;
        P_Text(form, t, spalte + 3, Tst[1154], true, 0);
    }
}

void P_SeiteNlvKennlinie(TzqForm* form) {
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, SeitenBreite, -1, spalte, true);
    TNLV& n = N();
    std::int32_t zeile = f_ZeilenHoehe();
    P_AuswahlFeld(form, zeile, spalte, "N.X", Tst[900], &n.Gruppe, 1, Groesste, {4620}, {4620}, {}, {}, {},
                  "", "", 0, "", true, {TWertRef(&n.a1), TWertRef(&n.a2)}, 0, false);
    P_Trennlinie(form, zeile, 1, true);
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[1567] + " " + CommonServices().FormelZeichen(1020, 1), &n.a1,
               0, 1000, 0, 10000, {4630}, {4630}, AllesVerwerfen, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[1567] + " " + CommonServices().FormelZeichen(1030, 1), &n.a2,
               0, 1000000, 0, 10000000, {4632}, {4632}, AllesVerwerfen, {}, {}, "", "", 0, "", true, {}, 0,
               false);
    P_Trennlinie(form, zeile, 1, true);

    TDiagRec d;
    P_DiagrammKurvenVorbelegen(d);
    d.KurvenAnzahl = 1;
    d.Breite = 274;
    d.Hoehe = 184;
    d.RandLinks = d.RandUnten = 40;
    d.XMin = 0;
    d.XMax = 600;
    d.YMin = 0;
    d.YMax = 50;
    // \xB3 is the superscript three in Latin-1. The slash after it ends the hexadecimal escape.
    d.XText = Einzahl(1255) + " (m\xB3/h)";
    d.YText = Einzahl(1749) + " (Pa)";
    d.XLinien = "L1 100;L1 200;L1 300;L1 400;L1 500";
    d.YLinien = "L1 0;L1 10;L1 20;L1 30;L1 40";
    d.XVon[1] = 0;
    d.XBis[1] = 600;
    // The function reads the coefficients when the diagram calls it, so the curve follows the
    // record and not a copy made here. The curve arrays are used from index 1.
    d.Kurve[1] = Kurve;
    d.Farbe[1] = vcl::RGB(216, 73, 64);
    d.LinienBreite[1] = 2;
    d.Titel = Mehrzahl(1073);
    std::int32_t links = zeile;
    P_LinkerText(form, links, spalte, Tst[1073], true, 0);
    P_SeiteDiagrammSetzen(form, zeile, f_SpaltenPixel(spalte), d);
}

void P_SeiteNlvPositionVerb(TzqForm* form) {
    P_SeiteNlvPosition(form, 1);
}

void P_SeiteNlvPositionScho(TzqForm* form) {
    P_SeiteNlvPosition(form, 2);
}

void P_NlvSeitenRegistrieren() {
    P_SeitenAufbauRegistrieren(44, P_SeiteNlv);
    P_SeitenAufbauRegistrieren(45, P_SeiteNlvKennlinie);
    P_SeitenAufbauRegistrieren(91, P_SeiteNlvPositionVerb);
    P_SeitenAufbauRegistrieren(108, P_SeiteNlvPositionScho);
    // Other modules reach the reset check through this service, without including the pages.
    ComponentServices().NlvVorgabenPruefen = P_NlvVorgabenPruefen;
}

} // namespace ofenix
