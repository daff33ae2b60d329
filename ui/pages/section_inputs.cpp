/*
 * Takes product data into the flue sections, keeps dependent values consistent after a change, and
 * builds the input rows that the section pages share. `AKManE` holds what a section uses and
 * `AKManH`, under the same index, what the catalogue delivered; `P_AbschnittUebernehmen` moves
 * values from the second to the first, steered by bits in their status words. The change reactions
 * release the old take-over first, then set defaults or take over anew, and finally discard the
 * results. The row builders bind fields directly to the records and move the row position on.
 * Several reactions receive no section and work on `AktAbs`, so the page's section has to be the
 * current one.
 */
#include "ui/pages/section_inputs.h"

#include "calc/calc_state.h"
#include "common/common_services.h"
#include "common/digit_helpers.h"
#include "common/flag_words.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_helpers.h"
#include "common/text_preparation.h"
#include "common/text_table.h"
#include "components/air_routing.h"
#include "components/cross_sections.h"
#include "components/fitting_resistance.h"
#include "components/heat_generator_predicates.h"
#include "components/input_page_rules.h"
#include "components/operating_modes.h"
#include "components/section_lengths.h"
#include "components/thermal_resistance.h"
#include "components/wall_materials.h"
#include "model/component_descriptions.h"
#include "components/designations.h"
#include "model/component_rules.h"
#include "model/cross_section_geometry.h"
#include "model/cross_section_records.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/value_list_numbers.h"
#include "platform/rtl/strings.h"
#include "ui/data/list_values.h"
#include "ui/data/selection_lists.h"
#include "ui/data/text_keys.h"
#include "ui/framework/base_form.h"
#include "ui/framework/design.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/list_fields.h"
#include "ui/framework/value_commit.h"
#include "ui/framework/value_field.h"
#include "ui/framework/page_state.h"
#include "ui/framework/window_placement.h"
#include "common/page_layout.h"
#include "ui/pages/page_services.h"
#include "ui/pages/picture_panels.h"
#include "ui/data/text_keys.h"
#include "ui/pages/secondary_air_pages.h"
#include "ui/pages/cross_section_proposal.h"
#include "ui/framework/page_display.h"
#include "model/user_config.h"
#include "ui/framework/value_commit.h"
#include "common/common_services.h"
#include "platform/rtl/strings.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <span>
#include <type_traits>
#include <vector>

namespace ofenix {

namespace {

constexpr std::int32_t Groesste = std::numeric_limits<std::int32_t>::max();

// Bounds-checked access to a construction record. Null means that the index is out of range, and
// callers return or skip the record then.
TAKManE* Bauart(int Abs) {
    return EDaten->AKManE.InRange(Abs) ? &EDaten->AKManE[Abs] : nullptr;
}

// ---- the value rule of the take-over --------------------------------------------------------

void UebernahmeFreigeben(std::int32_t& zustand) {
    // Ends a value's tie to the catalogue without changing the value. Bit 1 survives if bit 2 is
    // set: 7 becomes 3, while 5 becomes 0.
    P_FlagsLoeschen(zustand, 4 | 8 | 16);
    if (!f_FlagsGesetzt(zustand, 2)) P_FlagsLoeschen(zustand, 1);
}

// Copies the part that makes up the value for its type: code and, on request, text of a selection,
// the number of a real or check value, and the text of anything else. The status is left to the
// caller.
template <typename T> void WertKopieren(T& e, const T& h, bool textAuch) {
    if constexpr (std::is_same_v<T, TAuswahl>) {
        e.Nr = h.Nr;
        if (textAuch) e.Text = h.Text;
    } else if constexpr (std::is_same_v<T, TRealWert> || std::is_same_v<T, TCheckWert>) {
        e.Wert = h.Wert;
    } else {
        e.Text = h.Text;
    }
}

// Mode 0 consumes the catalogue's instruction; any other mode copies only a value that
// follows the catalogue.
template <typename T> void Uebernehmen(T& e, T& h, int modus, bool mitZustand = true) {
    if (modus == 0) {
        // Bit 512 is tested first and wins over bit 1: the entered value stays and is merely
        // released. With bit 1 alone the value is copied, usually together with its status; with
        // neither the entry stays as it is.
        if (f_FlagsGesetzt(h.Status, 512)) {
            UebernahmeFreigeben(e.Status);
        } else if (f_FlagsGesetzt(h.Status, 1)) {
            WertKopieren(e, h, true);
            if (mitZustand) e.Status = h.Status;
        }
        // The instruction is used up. A second call in mode 0 changes nothing until the catalogue
        // record is filled again.
        h.Status = 0;
    } else if (f_FlagsGesetzt(e.Status, 1 | 4)) {
        WertKopieren(e, h, f_FlagsGesetzt(e.Status, 8));
    }
}

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

// The field placed last takes no input; nothing when no field was placed since `vorher`.
void FeldSperren(TzqForm* form, int vorher) {
    if (!form || form->Felder.Benutzt <= vorher) return;
    // The field list counts from 1, so the number of used fields is also the index of the last
    // one.
    TMV* feld = form->Felder[form->Felder.Benutzt];
    feld->Gesperrt = true;
    feld->EditierbarSetzen(false);
}

// Taken before a field call and handed to `FeldSperren` after it. A missing form counts as 0, so
// the pair also works without one.
int Benutzt(const TzqForm* form) {
    return form ? form->Felder.Benutzt : 0;
}

// Field numbers and material filter of a table of layers (a wall or a cladding zone).
struct TSchichtFelder {
    std::int32_t Material, Dicke, Leitfaehigkeit;
    std::string Filter;   // followed by the layer's number when `NachSchicht`
    bool NachSchicht;
    bool SpaltOhneLeitfaehigkeit; // a gap material takes no conductivity
};

// Heading, one row per layer (material, thickness, conductivity) and the two bands; the first
// layer's material also sets `rauh` when given.
void SchichtTabelle(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, std::span<TSchichtE> schichten,
                    const TSchichtFelder& f, TRealWert* rauh, const TRueckruf& beiAenderung, bool band) {
    // Shared by walls and cladding zones. The heading row comes first, then a row for each layer;
    // the bands are drawn at the end because their height depends on the rows.
    const std::int32_t oben = zeile;
    std::int32_t kopf = zeile;
    P_DreiTexte(form, kopf, spalte, Einzahl(1277), spalte + 14, Einzahl(517), spalte + 24, Einzahl(2182), true);
    zeile = kopf;
    P_HalbeZeile(zeile);
    const std::int32_t ersteZeile = zeile;
    // The links only view their records, so these must outlive the field calls. The list's
    // value columns are conductivity, then standard roughness.
    const TWertRef rauhVerknuepft[] = {TWertRef{}, TWertRef(rauh)};
    for (std::size_t j = 0; j < schichten.size(); ++j) {
        TSchichtE& s = schichten[j];
        // Each column starts on the same row with its own copy. The next layer begins below the
        // lowest of the three.
        std::int32_t z1 = zeile, z2 = zeile, z3 = zeile;
        const TVerknuepfungen verknuepft = j == 0 && rauh ? TVerknuepfungen(std::span<const TWertRef>(rauhVerknuepft))
                                                          : TVerknuepfungen{};
        P_AuswahlFeld(form, z1, spalte, "0.12", Tst[1273], &s.Mat, -1, Groesste, {f.Material}, {8512}, beiAenderung,
                      {}, {}, "", "", 0, f.NachSchicht ? f.Filter + std::to_string(j + 1) : f.Filter, true,
                      verknuepft, 0, false);
        double empfMin = 0, empfMax = 1;
        // The limits found for the material serve as the recommended range of the thickness; 0 to
        // 1 is the starting value.
        P_RauhigkeitBereich(s.Mat.Nr, empfMin, empfMax);
        const bool material = s.Mat.Nr >= 0;
        int vorher = Benutzt(form);
        P_ZahlFeld(form, z2, spalte + 14, "0.4.4", Tst[515], &s.Dicke, empfMin, empfMax, 0, 1, {f.Dicke}, {8522},
                   beiAenderung, {}, {}, "", "", 0, "", true, {}, 0, false);
        // A layer without a material has no thickness or conductivity to enter, so both fields are
        // locked, not left out, and the columns stay complete.
        if (!material) FeldSperren(form, vorher);
        vorher = Benutzt(form);
        P_ZahlFeld(form, z3, spalte + 24, "0.4.44", Tst[2181], &s.Wlz, 0, 200, 0, 1000, {f.Leitfaehigkeit}, {8532},
                   beiAenderung, {}, {}, "", "", 0, "", true, {}, 0, false);
        if (!material || (f.SpaltOhneLeitfaehigkeit && f_RingspaltMatGruppe51bis53(s.Mat.Nr)))
            FeldSperren(form, vorher);
        zeile = std::max({z1, z2, z3});
    }
    P_FarbBalken(form, oben - 4, ersteZeile, FarbeSeitenBand, false);
    P_FarbBalken(form, ersteZeile, zeile + 5, FarbeDatPanel, band);
    P_NaechsteZeile(zeile);
}

} // namespace

// ---- catalogue take-over --------------------------------------------------------------------

void P_AbschnittUebernehmen(int Abs, int Modus) {
    // Mode 0 is used right after a product was chosen and consumes the catalogue record; another
    // mode copies again what still follows the catalogue. Without a chosen product nothing
    // happens, so the product's number must be set before the call.
    if (!Bauart(Abs) || !f_AbsProduktGewaehlt(Abs)) return;
    TAKManE& e = EDaten->AKManE[Abs];
    TAKManE& h = EDaten->AKManH[Abs];
    // A lone "X" counts as no text. Clearing it here keeps it out of the entered record and out of
    // the name formatting below.
    if (h.XCE.Text == "X") h.XCE.Text.clear();
    const auto w = [Modus](auto& ziel, auto& quelle) { Uebernehmen(ziel, quelle, Modus); };
    w(e.Dmin, h.Dmin);
    w(e.Dmax, h.Dmax);
    w(e.DANr, h.DANr);
    w(e.KlassifizFuer, h.KlassifizFuer);
    w(e.Klassifiz, h.Klassifiz);
    w(e.KlassifizTeil, h.KlassifizTeil);
    w(e.Tmax, h.Tmax);
    w(e.NPH, h.NPH);
    w(e.FU, h.FU);
    w(e.Korr, h.Korr);
    w(e.RussB, h.RussB);
    w(e.XC, h.XC);
    w(e.XTR, h.XTR);
    w(e.XL, h.XL);
    w(e.XV, h.XV);
    w(e.XLMat, h.XLMat);
    w(e.XLDicke, h.XLDicke);
    w(e.XOrt, h.XOrt);
    w(e.XBrand, h.XBrand);
    w(e.XAussen, h.XAussen);
    w(e.FUPellets, h.FUPellets);
    w(e.XCE, h.XCE);

    const int abgas = f_AbgasQuerschnittNr(Abs);
    const bool zwei = f_ZweiQuerschnitte(Abs);
    // Starts at the flue's own cross-section: from 1 it covers both, from 2 only the second. A
    // number below 1 skips the loop.
    for (int i = abgas; abgas >= 1 && i <= 2; ++i) {
        TQuerschnittE& qe = e.QS[i];
        TQuerschnittE& qh = h.QS[i];
        w(qe.QForm, qh.QForm);
        // The last argument decides whether the catalogue's status is copied along with the size.
        // This is so for the second of two cross-sections; otherwise the size keeps its own
        // status.
        Uebernehmen(qe.QX, qh.QX, Modus, zwei && i == 2);
        Uebernehmen(qe.QY, qh.QY, Modus, zwei && i == 2);
        w(qe.EckenRadius, qh.EckenRadius);
        // The second side takes the status of the first in both records, so the two sides of a
        // cross-section are treated alike from here on.
        qh.QY.Status = qh.QX.Status;
        qe.QY.Status = qe.QX.Status;
        w(qe.NWBez, qh.NWBez);
        P_TextAufbereiten(qe.NWBez.Text, 1);
        w(e.MArt[i], h.MArt[i]);
        w(e.Mantel[i].Bez, h.Mantel[i].Bez);
        w(e.Mantel[i].Dicke, h.Mantel[i].Dicke);
        // The thermal resistance belongs to the catalogue's wall. It follows only while the wall's
        // name still carries the catalogue's flags, which is why the name has to be taken over
        // first.
        if (f_FlagsGesetzt(e.Mantel[i].Bez.Status, 1 | 4)) w(e.Mantel[i].Wdw, h.Mantel[i].Wdw);
        for (int j = 1; j <= 6; ++j) {
            w(e.Schicht[i][j].Mat, h.Schicht[i][j].Mat);
            w(e.Schicht[i][j].Dicke, h.Schicht[i][j].Dicke);
            w(e.Schicht[i][j].Wlz, h.Schicht[i][j].Wlz);
        }
        // The roughness depends on the first layer's material in the same way, so this has to come
        // after the loop over the layers.
        if (f_FlagsGesetzt(e.Schicht[i][1].Mat.Status, 1 | 4)) w(e.IWRauh[i], h.IWRauh[i]);
        P_QuerschnittNormieren(qe);
    }
    w(e.RiSpaMatE, h.RiSpaMatE);
    w(e.RiSpaWLZ, h.RiSpaWLZ);
    w(e.Zulassungen, h.Zulassungen);
    // The display form of an empty name is the no-value text; stored, it would read as an
    // approval the product does not have.
    if (!rtl::Trim(e.Zulassungen.Text).empty())
        e.Zulassungen.Text = f_ProduktNameText(e.Zulassungen.Text, "", "");
    if (!rtl::Trim(e.XCE.Text).empty()) e.XCE.Text = f_ProduktNameText2(e.XCE.Text, "", "");
    w(e.SpezWidANr, h.SpezWidANr);
    w(e.XXL, h.XXL);
    w(e.XXZulassung, h.XXZulassung);
    w(e.XXZulGegenstand, h.XXZulGegenstand);
    w(e.XXZulGueltigBis, h.XXZulGueltigBis);
}

// Takes over just the values that vary with the size of one cross-section: wall thickness, first
// layer, roughness and resistance. The meaning of `Modus` is that of `Uebernehmen`.
void P_AbschnittWerteUebernehmen(int Abs, int Nr, int Modus) {
    if (!Bauart(Abs) || Nr < 1 || Nr > 2) return;
    TAKManE& e = EDaten->AKManE[Abs];
    TAKManE& h = EDaten->AKManH[Abs];
    const auto werte = [&](int i) {
        Uebernehmen(e.Mantel[i].Dicke, h.Mantel[i].Dicke, Modus);
        Uebernehmen(e.Schicht[i][1].Dicke, h.Schicht[i][1].Dicke, Modus);
        Uebernehmen(e.IWRauh[i], h.IWRauh[i], Modus);
        Uebernehmen(e.Mantel[i].Wdw, h.Mantel[i].Wdw, Modus);
    };
    werte(Nr);
    // When the flue's cross-section is the first of two, the surrounding one is updated as well.
    // The test on 2 keeps that one from being handled twice.
    if (Nr == f_AbgasQuerschnittNr(Abs) && f_ZweiQuerschnitte(Abs) && Nr != 2) werte(2);
}

// Sets the status words to 0 and leaves the values alone. What the product brought in stays
// visible but no longer follows the catalogue, since `Uebernehmen` in a mode other than 0 requires
// status bits.
void P_AbschnittUebernahmeLoesen(int Abs) {
    TAKManE* e = Bauart(Abs);
    if (!e) return;
    for (std::int32_t* z :
         {&e->Klassifiz.Status, &e->KlassifizFuer.Status, &e->KlassifizTeil.Status, &e->Tmax.Status,
          &e->NPH.Status, &e->FU.Status, &e->Korr.Status, &e->RussB.Status, &e->XC.Status, &e->XTR.Status,
          &e->XL.Status, &e->XV.Status, &e->XLMat.Status, &e->XLDicke.Status, &e->XOrt.Status,
          &e->XBrand.Status, &e->XAussen.Status, &e->FUPellets.Status, &e->XCE.Status})
        *z = 0;
    const int abgas = f_AbgasQuerschnittNr(Abs);
    for (int i = abgas; abgas >= 1 && i <= 2; ++i) {
        TQuerschnittE& q = e->QS[i];
        q.QForm.Status = q.QX.Status = q.QY.Status = q.EckenRadius.Status = 0;
        e->MArt[i].Status = 0;
        e->Mantel[i].Bez.Status = e->Mantel[i].Dicke.Status = e->Mantel[i].Wdw.Status = 0;
        for (TSchichtE& s : e->Schicht[i])
            s.Mat.Status = s.Dicke.Status = s.Wlz.Status = 0;
        e->IWRauh[i].Status = 0;
    }
    for (std::int32_t* z : {&e->RiSpaMatE.Status, &e->RiSpaWLZ.Status, &e->Zulassungen.Status, &e->XXL.Status,
                            &e->XXZulassung.Status, &e->XXZulGegenstand.Status, &e->XXZulGueltigBis.Status})
        *z = 0;
}

// Lists where the value columns of a product line are to be written, in the catalogue record. The
// position in the array is what counts, so entries must not be inserted, removed or swapped on
// their own.
void P_AbschnittKatalogListe(int Abs, int Nr, int Nr2, TAbschnittZiele& liste) {
    liste.fill(TWertRef{});
    if (!EDaten->AKManH.InRange(Abs) || Nr < 1 || Nr > 2) return;
    TAKManE& h = EDaten->AKManH[Abs];
    std::size_t i = 0;
    // Entries beyond the array's end are counted but not stored, so a longer list cannot write
    // outside it.
    const auto dazu = [&](TWertRef r) {
        if (i < liste.size()) liste[i] = r;
        ++i;
    };
    // The empty reference, the twentieth entry, keeps the place of a column without a target.
    // Without it `XCE` and everything after it would move up by one column.
    for (TWertRef r : {TWertRef(&h.Kategorie),
                       TWertRef(&h.KlassifizFuer),
                       TWertRef(&h.Klassifiz),
                       TWertRef(&h.KlassifizTeil),
                       TWertRef(&h.Tmax),
                       TWertRef(&h.NPH),
                       TWertRef(&h.FU),
                       TWertRef(&h.Korr),
                       TWertRef(&h.RussB),
                       TWertRef(&h.XC),
                       TWertRef(&h.XTR),
                       TWertRef(&h.XL),
                       TWertRef(&h.XV),
                       TWertRef(&h.XLMat),
                       TWertRef(&h.XLDicke),
                       TWertRef(&h.XOrt),
                       TWertRef(&h.XBrand),
                       TWertRef(&h.XAussen),
                       TWertRef(&h.FUPellets),
                       TWertRef{},
                       TWertRef(&h.XCE),
                       TWertRef(&h.QS[Nr].QForm),
                       TWertRef(&h.Dmin),
                       TWertRef(&h.Dmax),
                       TWertRef(&h.QS[Nr].EckenRadius),
                       TWertRef(&h.DANr),
                       TWertRef(&h.IWRauh[Nr]),
                       TWertRef(&h.MArt[Nr]),
                       TWertRef(&h.Mantel[Nr].Bez),
                       TWertRef(&h.Mantel[Nr].Dicke),
                       TWertRef(&h.Mantel[Nr].Wdw)})
        dazu(r);
    for (int j = 1; j <= 2; ++j) {
        dazu(&h.Schicht[Nr][j].Mat);
        dazu(&h.Schicht[Nr][j].Dicke);
        dazu(&h.Schicht[Nr][j].Wlz);
    }
    for (TWertRef r : {TWertRef(&h.iGeoDicke), TWertRef(&h.iMufDicke), TWertRef(&h.RiSpaMatE),
                       TWertRef(&h.RiSpaWLZ), TWertRef(&h.Zulassungen), TWertRef(&h.ZulGegenstand),
                       TWertRef(&h.ZulGueltigBis), TWertRef(&h.ZulassungenX), TWertRef(&h.SpezWidANr)})
        dazu(r);
    // The second cross-section follows only when the first is the one asked for; otherwise the
    // remaining entries stay empty.
    if (Nr != 1 || Nr2 < 1 || Nr2 > 2) return;
    for (TWertRef r :
         {TWertRef(&h.QS[Nr2].QForm), TWertRef(&h.QS[Nr2].QX), TWertRef(&h.QS[Nr2].QY),
          TWertRef(&h.QS[Nr2].EckenRadius), TWertRef(&h.IWRauh[Nr2]), TWertRef(&h.MArt[Nr2]),
          TWertRef(&h.Mantel[Nr2].Bez), TWertRef(&h.Mantel[Nr2].Dicke), TWertRef(&h.Mantel[Nr2].Wdw)})
        dazu(r);
    // Three layers here, but two for `Nr` above: the number of entries has to match the columns.
    for (int j = 1; j <= 3; ++j) {
        dazu(&h.Schicht[Nr2][j].Mat);
        dazu(&h.Schicht[Nr2][j].Dicke);
        dazu(&h.Schicht[Nr2][j].Wlz);
    }
    for (TWertRef r : {TWertRef(&h.XXL), TWertRef(&h.XXZulassung), TWertRef(&h.XXZulGegenstand),
                       TWertRef(&h.XXZulGueltigBis)})
        dazu(r);
}

// The targets that go with a size chosen from the catalogue. `P_AbschnittQuerschnittZeilen` links
// them to the field of `QX`, which is why `QX` of `Nr` is missing and the list starts with `QY`.
void P_AbschnittMassKatalogListe(int Abs, int Nr, int Nr2, TAbschnittZiele& liste) {
    liste.fill(TWertRef{});
    if (!EDaten->AKManH.InRange(Abs) || Nr < 1 || Nr > 2) return;
    TAKManE& h = EDaten->AKManH[Abs];
    std::size_t i = 0;
    for (TWertRef r :
         {TWertRef(&h.QS[Nr].QY), TWertRef(&h.Mantel[Nr].Dicke), TWertRef(&h.Schicht[Nr][1].Dicke),
          TWertRef(&h.IWRauh[Nr]), TWertRef(&h.Mantel[Nr].Wdw), TWertRef(&h.QS[Nr].NWBez)})
        liste[i++] = r;
    // With a second cross-section seven more targets follow the first six, this time including its
    // shape and `QX`, since no field of its own supplies them here.
    if (Nr != 1 || Nr2 < 1 || Nr2 > 2) return;
    for (TWertRef r : {TWertRef(&h.QS[Nr2].QForm), TWertRef(&h.QS[Nr2].QX), TWertRef(&h.QS[Nr2].QY),
                       TWertRef(&h.Mantel[Nr2].Dicke), TWertRef(&h.Schicht[Nr2][1].Dicke),
                       TWertRef(&h.IWRauh[Nr2]), TWertRef(&h.Mantel[Nr2].Wdw)})
        liste[i++] = r;
}

namespace {

// The classification every default wall brings along.
void KlassifizierungVorgeben(TAKManE& e) {
    // Temperatures are in kelvin: 673 is 400 °C and 473 below is 200 °C. The overpressure test
    // comes last and replaces the first two defaults if such a generator is present and
    // overpressure operation applies.
    e.Tmax.Wert = 673;
    if (f_FestbrennstoffWerzVorhanden()) {
        e.FU.Nr = 1;
        e.Korr.Nr = 3;
        e.RussB.Nr = 3;
    } else {
        e.FU.Nr = 2;
        e.Korr.Nr = 2;
        e.RussB.Nr = 1;
    }
    e.NPH.Nr = 10;
    if (f_UeberdruckWerzVorhanden() && f_IstUeberdruckBetrieb(-1)) {
        e.Tmax.Wert = 473;
        e.NPH.Nr = 20;
    }
    for (TAuswahl* a : {&e.XC, &e.XL, &e.XV, &e.XLMat, &e.XLDicke})
        a->Nr = -1;
    for (TAuswahl* a : {&e.XOrt, &e.XBrand, &e.XAussen})
        a->Text.clear();
    e.XCE.Text.clear();
}

} // namespace

// Sets one cross-section's wall to default values. A negative argument leaves its value unchanged,
// so a caller can set the material alone, for instance. The classification is set in each case, so
// a caller's own fuel or moisture values have to follow this call.
void P_AbschnittWandVorgabe(int Abs, int Nr, int Wandart, int Code, double WandDicke, int Material) {
    TAKManE* e = Bauart(Abs);
    if (!e || Nr < 1 || Nr > 2) return;
    TSchichtE& erste = e->Schicht[Nr][1];
    if (Wandart >= 0) e->MArt[Nr].Nr = Wandart;
    // `Code` means different things: for kind 1 it is the material of the first layer, for kind 2
    // the named wall.
    if (Wandart == 1) {
        if (Code >= 0) {
            erste.Mat.Nr = Code;
            erste.Mat.Text = f_AuswahlText(erste.Mat, {8512});
        }
        if (WandDicke > -1) erste.Dicke.Wert = WandDicke;
        // Bits 1 and 2 mark the value as determined automatically, as in
        // `P_LeitfaehigkeitAutomatisch`. Bit 2 also keeps bit 1 set when the catalogue releases
        // the value.
        erste.Wlz.Status = 3;
    } else if (Wandart == 2) {
        TMantelE& m = e->Mantel[Nr];
        if (Code >= 0) {
            m.Bez.Nr = Code;
            // The list of wall names depends on the kind of section, so the text is fetched from
            // the list that matches it. Code and text must be set together.
            m.Bez.Text = f_AuswahlText(m.Bez, {f_MenueCode8510(f_AKArt2(Abs))});
        }
        if (WandDicke > -1) m.Dicke.Wert = WandDicke;
        m.Wdw.Status = 3;
    }
    // Comes after the kinds above, so a given material replaces a first-layer material set through
    // `Code`.
    if (Material >= 0) {
        erste.Mat.Nr = Material;
        erste.Mat.Text = f_AuswahlText(erste.Mat, {8512});
    }
    e->IWRauh[Nr].Status = 3;
    KlassifizierungVorgeben(*e);
}

// Gives a section the defaults of its construction and removes the product. The construction
// number in `Kategorie` must already be the new one.
void P_AbschnittTypVorgaben(int Abs) {
    TAKManE* e = Bauart(Abs);
    if (!e) return;
    e->Typ.Nr = 0;
    e->Typ.Text.clear();
    e->Typ.Status = 0;
    const bool fest = f_FestbrennstoffWerzVorhanden();
    for (std::int32_t* z : {&e->Tmax.Status, &e->NPH.Status, &e->FU.Status, &e->FUPellets.Status,
                            &e->RussB.Status, &e->Korr.Status, &e->RiSpaMatE.Status})
        *z = 0;
    // These values remain for constructions that set no wall below. Where a wall is set,
    // `P_AbschnittWandVorgabe` determines the classification again, and there overpressure also
    // depends on the operating mode.
    if (fest) {
        e->Tmax.Wert = 673;
        e->NPH.Nr = 10;
        e->FU.Nr = 1;
        e->RussB.Nr = 3;
        e->Korr.Nr = 3;
    } else {
        const bool ueberdruck = f_UeberdruckWerzVorhanden();
        e->Tmax.Wert = ueberdruck ? 473 : 673;
        e->NPH.Nr = ueberdruck ? 20 : 10;
        e->FU.Nr = 2;
        e->RussB.Nr = 1;
        e->Korr.Nr = 2;
        e->RiSpaMatE.Nr = f_RingspaltMatStandard(Abs);
    }
    e->FUPellets.Nr = 1;

    const auto wand = [Abs](int nr, int art, int code, double dicke, int material) {
        P_AbschnittWandVorgabe(Abs, nr, art, code, dicke, material);
    };
    // Must be called after `wand`: without a solid-fuel generator the wall default sets `FU` to 2,
    // and this puts it back to 1.
    const auto feucht = [e] {
        e->FU.Nr = 1;
        e->FUPellets.Nr = 1;
    };
    // The number tells which walls exist. 30001 sets only the inner wall, 36000 only the outer one
    // and 36001 both: an inner wall 0.001 thick inside an outer one of 0.115.
    switch (e->Kategorie.Nr) {
    case 30001:
        wand(1, 2, 100, 0.001, 200);
        break;
    case 30002:
        wand(1, 2, 122, 0.03, 200);
        break;
    case 31001:
        wand(1, 2, 100, 0.001, 200);
        wand(2, 2, 100, 0.001, 210);
        break;
    case 31002:
        wand(1, 2, 122, 0.03, 200);
        wand(2, 2, 100, 0.001, 210);
        break;
    case 36000:
        wand(2, 2, 112, 0.115, 721);
        feucht();
        break;
    case 36001:
    case 37001:
        wand(1, 2, 100, 0.001, 200);
        wand(2, 2, 112, 0.115, 721);
        break;
    case 36002:
        // Here the fuel decides the inner wall: 0.03 thick with code 122 for solid fuel, otherwise
        // 0.001 with code 100.
        if (fest)
            wand(1, 2, 122, 0.03, 200);
        else
            wand(1, 2, 100, 0.001, 200);
        wand(2, 2, 112, 0.115, 721);
        break;
    case 38000:
        wand(2, 2, 165, 0.1, 300);
        break;
    case 39000:
        if (fest) {
            wand(2, 2, 112, 0.115, 721);
            feucht();
        }
        break;
    default:
        break;
    }
    // Sizes keep their values and lose their tie to the catalogue. Nominal width and order number
    // belonged to the removed product and are emptied.
    for (TQuerschnittE& q : e->QS) {
        q.QForm.Status = q.QX.Status = q.QY.Status = 0;
        q.NWBez.Text.clear();
        q.BestellNummer.Text.clear();
    }
}

// ---- construction, manufacturer and product changed -----------------------------------------

void P_SpezialFormstueckePruefen(int Abs) {
    // Fitting codes from 1000000 upwards come from a product's special list. If the section has no
    // such list, they are removed from the geometry records of its kind, connecting pieces or
    // chimney sections, and one warning is shown at the end.
    const TAKManE* e = Bauart(Abs);
    if (!e || e->SpezWidANr.Nr != 0) return;
    const TE2B& z = EDaten->E2B;
    const bool verb = f_AKArt2(Abs) == 1;
    const int anzahl = verb ? z.VGeoEN : z.SGeoEN;
    bool entfernt = false;
    for (int r = 1; r <= anzahl; ++r) {
        const int index = verb ? f_AKIndexVerb(r) : r;
        if (!EDaten->AKGeoE.InRange(index)) continue;
        auto& wid = EDaten->AKGeoE[index].Wid;
        // Runs downwards because a removal moves the higher slots down. With special fittings in 2
        // and 3, slot 3 is removed first and takes the former 4, which was already checked; then
        // slot 2 is removed. Running upwards would skip the slot that moved in.
        for (int i = 4; i >= 1; --i) {
            if (wid[i].Anz.Nr <= 0 || wid[i].Art.Nr < 1000000) continue;
            for (int k = i; k <= 3; ++k)
                wid[k] = wid[k + 1];
            // After the move slot 4 would repeat slot 3, so it is marked as empty.
            wid[4].Anz.Nr = -1;
            wid[4].Art.Nr = -1;
            wid[4].Art.Text = "-";
            entfernt = true;
        }
    }
    if (entfernt) f_MeldungNrZeigen(MeldungWarnung, Tst[2249], 21076);
}

// Clears the second layer of the first cross-section if it holds material 409, and leaves any
// other layer alone. `P_AbschnittProduktGeaendert` calls it before the take-over, so the layer
// does not outlive a change to a product that sets none.
void P_Schicht409Zuruecksetzen(int Abs) {
    TAKManE* e = Bauart(Abs);
    if (!e) return;
    TSchichtE& s = e->Schicht[1][2];
    if (s.Mat.Nr != 409) return;
    s.Mat.Nr = -1;
    s.Mat.Status = 0;
    s.Dicke.Wert = s.Wlz.Wert = 0;
    s.Dicke.Status = s.Wlz.Status = 0;
}

void P_AbschnittBauartGeaendert(int Abs) {
    TAKManE* e = Bauart(Abs);
    if (!e) return;
    // Must be zero before the check, which otherwise leaves the special fittings in place.
    e->SpezWidANr.Nr = 0;
    P_SpezialFormstueckePruefen(Abs);
    P_AbschnittUebernahmeLoesen(Abs);
    P_AbschnittTypVorgaben(Abs);
    const std::int32_t kat = e->Kategorie.Nr;
    // `u` is the digit of the inner pipe and `t` that of what surrounds it: 30001 has only the
    // first, 36000 only the second, 36001 both.
    const int u = f_Ziffer(kat, 0), t = f_Ziffer(kat, 3);

    if (f_AKArt2(Abs) == 1) {
        // The run: the record's pieces and, when one of them collects, every collecting
        // section of its level.
        std::string lauf = P_VManSatzElemente(Abs);
        const std::string sammel = P_SammelVerbDerEbene(f_EbeneDesVerbs(f_ErstesElementVMan(Abs)));
        if (std::any_of(lauf.begin(), lauf.end(),
                        [&](char c) { return sammel.find(c) != std::string::npos; }))
            lauf += sammel;
        std::string gesehen;
        for (const char c : lauf) {
            // Elements of the run may appear again among the collecting sections; remembering the
            // signs handles each one once.
            if (c == ' ' || gesehen.find(c) != std::string::npos) continue;
            gesehen += c;
            const int satz = f_VManSatz(f_ZeichenZahl(c));
            TAKManE* andere = Bauart(satz);
            if (!andere || satz == Abs) continue;
            // What counts is whether there is an outer part, not which one: 0 against 1 is a
            // difference, 1 against 6 is not. A neighbour that differs takes over the digit and
            // then goes through the same release and defaults as this section.
            if ((f_Ziffer(andere->Kategorie.Nr, 3) != 0) != (t != 0)) {
                P_ZifferSetzen(andere->Kategorie.Nr, 3, t);
                P_AbschnittUebernahmeLoesen(satz);
                P_AbschnittTypVorgaben(satz);
            }
        }
        // Marks the connecting pieces that have both an inner pipe and an outer part. This loop
        // only sets the mark, while the one for the chimney also clears it.
        for (int k = 1; k <= f_AnzahlVerbindungsstuecke(-1); ++k) {
            const TAKManE* v = Bauart(f_VManSatz(k));
            if (v && f_Ziffer(v->Kategorie.Nr, 0) != 0 && f_Ziffer(v->Kategorie.Nr, 3) != 0)
                EDaten->xLRVorhB[f_AKIndexVerb(k)] = 1;
        }
    } else if (f_AKArt2(Abs) == 2) {
        if (!f_IstVerlaengerungsPos(Abs)) {
            for (int i = 1; i <= f_AnzahlSchoAbschnitte(); ++i) {
                const TAKManE* s = Bauart(f_SManSatz(i));
                if (!s) continue;
                EDaten->xLRVorhB[i] = f_Ziffer(s->Kategorie.Nr, 0) != 0 && f_Ziffer(s->Kategorie.Nr, 3) != 0;
            }
        }
        if (t > 2 && u == 0 && f_Knoten1WidArtZerlegt()) {
            EDaten->KnoE[1].Wid.Art.Nr = 144;
            EDaten->SKno1AMTE.Nr = 1;
            EDaten->SFundamentE.Wert = 2;
        }
        // Without an old value the present construction stands in for it. If it has both parts, it
        // then counts as unchanged and neither branch below alters a size.
        const std::int32_t vorher = AlterWert.Zahl > 0 ? f_ZuGanzzahl(AlterWert.Zahl) : kat;
        const bool vorherBeide = f_Ziffer(vorher, 0) != 0 && f_Ziffer(vorher, 3) != 0;
            if (u != 0 && t != 0 && !vorherBeide && f_Ziffer(vorher, 3) != 0) {
            // A shaft the user entered gets an inner pipe: the shaft keeps its size. A pipe
            // without size, or one left over from an earlier construction that does not fit
            // with the least ring gap, becomes the largest that does; otherwise the page's
            // completion would size the shaft anew around a proposed pipe.
            const double spalt = f_RingspaltMinimum(Abs);
            // The shaft's smallest side less the least gap and the pipe's wall on both sides. A
            // side of 0.2 with a gap of 0.02 and a wall of 0.001 leaves 0.2 - 0.04 - 0.002 =
            // 0.158.
            const double platz = f_QuerschnittKleinstesMass(Abs, 2, 0) - 2 * spalt - 2 * f_WandDicke(Abs, 1);
            const bool passt = f_Groesser(f_QuerschnittGroesstesMass(Abs, 1, 0), 0) &&
                               !f_Kleiner(f_Gerundet(4, f_Ringspalt(Abs)), spalt);
            // Applies only if there is room for a pipe and both cross-sections have a single flue;
            // with parallel flues one side length would not describe the space.
            if (!passt && f_Groesser(platz, 0) && f_ZugZahl(Abs, 1) <= 1 && f_ZugZahl(Abs, 2) <= 1) {
                e->QS[1].QX.Wert = f_Gerundet(3, platz);
                e->QS[1].QY.Wert = f_Gerundet(3, platz);
            }
        } else if (u != 0 && t != 0 && !vorherBeide) {
            // An outer part is added around an existing pipe. A surrounding digit above 2 gives
            // shape 3, otherwise shape 1. The size starts 0.03 above the pipe's largest dimension,
            // so 0.15 leads to 0.18, and is then rounded to a size in the list.
            e->QS[2].QForm.Nr = t > 2 ? 3 : 1;
            double s = f_QuerschnittGroesstesMass(Abs, 1, 2) + 0.03;
            if (CommonServices().IstVaroVersion()) s = std::max(s, 0.2);
            P_QuerschnittAufListeRunden(Abs, 2, s);
        }
    }
    P_ErgebnisVerwerfen();
}

// Removes what depended on the old manufacturer: special fittings, information texts and the
// product. `AuswRec` must still hold the chosen line when this runs.
void P_AbschnittHerstellerGeaendert(int Abs) {
    TAKManE* e = Bauart(Abs);
    if (!e) return;
    e->SpezWidANr.Nr = 0;
    P_SpezialFormstueckePruefen(Abs);
    e->HerstInfo.Text.clear();
    e->HerstZusInfo.Text.clear();
    e->TypInfo.Text.clear();
    e->TypZusInfo.Text.clear();
    // -1 empties both names and is stored as 0. With 0 the product's text stays; a listed
    // manufacturer clears it.
    if (e->Hersteller.Nr == -1) {
        e->Hersteller.Nr = 0;
        e->Hersteller.Text.clear();
        e->Typ.Nr = 0;
        e->Typ.Text.clear();
    } else {
        e->Typ.Nr = 0;
        if (e->Hersteller.Nr != 0) e->Typ.Text.clear();
    }
    if (e->Hersteller.Nr > 0) {
        e->HerstInfo.Text = AuswRec.Rest;
        e->HerstZusInfo.Text = EingabeSeitenDienste().TextVerweiseAufloesen(AuswRec.Info, 1);
        // The marked part is taken from a copy, so the stored text is not touched by the search.
        std::string info = e->HerstZusInfo.Text, markiert;
        P_HoleMarkiertenText(info, markiert);
        if (!markiert.empty()) f_MeldungNrZeigen(MeldungOK, Tst[929], 15100, {markiert});
    }
    // Without a product there is nothing left to follow. The section keeps its values as entries
    // of its own.
    if (!f_AbsProduktGewaehlt(Abs)) P_AbschnittUebernahmeLoesen(Abs);
    P_ErgebnisVerwerfen();
}

// The catalogue values of the chosen product must already be in `AKManH`. The old take-over is
// released first, then the new one consumes the catalogue record; the reverse order would wipe the
// flags just set.
void P_AbschnittProduktGeaendert(int Abs) {
    TAKManE* e = Bauart(Abs);
    if (!e) return;
    const int nr = f_AbgasQuerschnittNr(Abs);
    e->SpezWidANr.Nr = 0;
    P_AbschnittUebernahmeLoesen(Abs);
    e->TypInfo.Text.clear();
    if (e->Typ.Nr == -1) {
        e->Typ.Nr = 0;
        e->Typ.Text.clear();
    } else if (e->Typ.Nr != 0) {
        P_Schicht409Zuruecksetzen(Abs);
        P_AbschnittUebernehmen(Abs, 0);
        // Brings an existing size into the product's range: with limits of 0.15 and 0.3, 0.13
        // becomes 0.15 and 0.35 becomes 0.3. Both sides get the same value. A size of 0 is left
        // for later completion.
        if (nr >= 1 && f_FlagsGesetzt(e->Dmin.Status, 4) && f_Groesser(e->QS[nr].QX.Wert, 0)) {
            TQuerschnittE& q = e->QS[nr];
            if (f_Kleiner(q.QX.Wert, e->Dmin.Wert))
                q.QX.Wert = q.QY.Wert = e->Dmin.Wert;
            else if (f_Groesser(q.QX.Wert, e->Dmax.Wert))
                q.QX.Wert = q.QY.Wert = e->Dmax.Wert;
        }
        e->TypInfo.Text = AuswRec.Rest;
        e->TypZusInfo.Text = EingabeSeitenDienste().TextVerweiseAufloesen(AuswRec.Info, 0);
        std::string info = e->TypZusInfo.Text, markiert;
        P_HoleMarkiertenText(info, markiert);
        if (!markiert.empty())
            f_MeldungNrZeigen(MeldungOK, f_Verkette({e->Hersteller.Text, " ", e->Typ.Text}), 15100,
                              {markiert});
        // Comes after the take-over because that may bring the new product's own list of special
        // fittings, in which case the fittings stay.
        P_SpezialFormstueckePruefen(Abs);
    }
    // Both records are emptied after the take-over, since a nominal width and an order number
    // belong to a size that has yet to be chosen for this product.
    for (TAKManE* r : {e, &EDaten->AKManH[Abs]}) {
        for (TQuerschnittE& q : r->QS) {
            q.NWBez.Text.clear();
            q.BestellNummer.Text.clear();
        }
    }
    if (f_AbsProduktGewaehlt(Abs)) {
        e->TypInfo.Text = AuswRec.Rest;
        // A product can imply another construction than the one selected. In the chimney the other
        // sections then take over the new construction and its defaults, which also removes their
        // products.
        const bool anders = f_KategorieZiffernUebernehmen(e->Kategorie, EDaten->AKManH[Abs].Kategorie.Nr);
        if (anders && f_AKArt2(Abs) == 2) {
            for (int i = 1; i <= f_AnzahlSchoAbschnitte(); ++i) {
                const int s = f_SManSatz(i);
                TAKManE* andere = Bauart(s);
                if (!andere || s == Abs) continue;
                andere->Kategorie.Nr = e->Kategorie.Nr;
                P_AbschnittTypVorgaben(s);
            }
        }
    }
    // The next completion check snaps the section to the new product's sizes.
    AbsProduktGewechselt = true;
    P_ErgebnisVerwerfen();
}

// ---- rows of the section pages -----------------------------------------------------------

void P_QuerschnittFelder(TzqForm* form, int Abs, int Nr, std::int32_t& zeile, std::int32_t spalte,
                         TQuerschnittE& q, double empfMin, double empfMax, double min, double max, double vEmpfMin,
                         double vEmpfMax, double vMin, double vMax, TGanzzahlen listen, const std::string& filter,
                         TVerknuepfungen uebernahme, std::int32_t formSpalte, const TRueckruf& beiAenderung,
                         bool mehrzuegigErlaubt, bool f5Eingabeart) {
    // Offers a cross-section in one of two ways: by its sides, or, when `AlterXY` is 2, by area
    // and side ratio. The record keeps both forms, and `P_QuerschnittAbgleichen` is called before
    // the switch and before the fields are placed.
    const bool details = f_EckradiusMoeglich(Abs, Nr) || f_NennweiteEingebbar(Abs, Nr);
    // The shape list holds the shapes of one flue by their own codes and several parallel
    // flues as count x 10000 + shape; a record without a count has one flue.
    if (q.QZ.Nr < 1) q.QZ.Nr = 1;
    q.QFormX = q.QForm;
    // Two flues of shape 3 give 20003. A single flue goes back to the bare shape code 3 in the
    // next line.
    q.QFormX.Nr = q.QZ.Nr * 10000 + q.QForm.Nr;
    if (q.QZ.Nr == 1) q.QFormX.Nr = q.QForm.Nr;
    const int form_ = q.QForm.Nr;
    if (form_ < 1 || form_ > 5) q.AlterXY.Nr = 1;
    // These shapes have one dimension, so the ratio is 1 and the second side equals the first. For
    // others a ratio between 0 and 1 is turned over, 0.5 becoming 2, so the larger side is in the
    // numerator; 0 stays.
    if (form_ == 1 || form_ == 3 || form_ == 9) {
        q.QSV.Wert = 1.0;
        q.QY.Wert = q.QX.Wert;
    } else if (f_Kleiner(q.QSV.Wert, 1) && f_Groesser(q.QSV.Wert, 0)) {
        q.QSV.Wert = 1 / q.QSV.Wert;
    }

    // The callbacks run after this method has returned and keep this pointer, so the record must
    // live as long as the fields.
    TQuerschnittE* ziel = &q;
    TRueckruf f5;
    std::string f5Text, f5Bild;
    if (f5Eingabeart) {
        if (form_ >= 1 && form_ <= 5) {
            f5 = [ziel] {
                P_QuerschnittAbgleichen(*ziel);
                // Switches between 1 and 2: 3 - 1 is 2 and 3 - 2 is 1. The page is then rebuilt to
                // show the other pair of fields.
                ziel->AlterXY.Nr = 3 - ziel->AlterXY.Nr;
                P_SeiteAktualisieren(false, nullptr);
            };
            f5Text = Tst[626];
            f5Bild = f_ZustandsSymbol(q.AlterXY.Nr, 1, 2);
        }
    } else if (f_IstAbschnittsIndex(Abs) && !f_FlagsGesetzt(q.QX.Status, 1)) {
        f5 = Nr == f_AbgasQuerschnittNr(Abs) ? TRueckruf(P_F5DurchmesserAbgas) : TRueckruf(P_F5DurchmesserAussen);
        f5Text = Tst[1666];
        f5Bild = "SB_F5Durchm";
    }
    const std::string formFilter = filter + (mehrzuegigErlaubt || q.QZ.Nr > 1 ? "M" : "E");
    if (f_FlagsGesetzt(q.QFormX.Status, 1 | 4)) P_FlagsLoeschen(q.QFormX.Status, 1 | 4);

    if (formSpalte < 0) {
        const TRueckruf formGewaehlt = [ziel, beiAenderung] {
            // Undoes the list code: 20003 gives shape 3 and count 2, while 3 gives a count of 0,
            // which is raised to 1. This has to come before the caller's reaction, which may read
            // shape and count.
            ziel->QForm.Nr = ziel->QFormX.Nr % 10000;
            ziel->QZ.Nr = std::max(1, ziel->QFormX.Nr / 10000);
            if (beiAenderung) beiAenderung();
        };
        P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[1663], &q.QFormX, 1, Groesste, {8200}, {200}, formGewaehlt,
                      {}, f5, f5Text, f5Bild, 0, formFilter, true, {}, 0, false);
    }
    P_QuerschnittAbgleichen(q);
    if (q.AlterXY.Nr != 2) {
        const std::int32_t xZeile = zeile;
        P_ZahlFeld(form, zeile, spalte, "N.R.E", f_QuerschnittArtText(q, 1, 0), &q.QX, empfMin, empfMax, min, max,
                   {8210}, listen, beiAenderung, {}, f5, f5Text, f5Bild, 0, "", true, uebernahme, 0, false);
        if (details) {
            std::int32_t z = xZeile;
            const std::int32_t x = spalte + (UserCfg.HighlightFeld.Nr <= -1 ? 8 : 10);
            const bool abgas = Nr == f_AbgasQuerschnittNr(Abs);
            P_FunktionsZeileMitButton(form, z, x, "0.X1", Tst[494], {-1}, {}, {}, {}, "", "",
                                      static_cast<std::uint8_t>(abgas ? 160 : 161), &q.NWBez,
                                      f_QuerschnittDetailText(Abs, Nr), true, 0, false);
        }
        if (f_AnzahlMasse(q.QForm.Nr) == 2)
            P_ZahlFeld(form, zeile, spalte, "N.R.E", f_QuerschnittArtText(q, 2, 0), &q.QY, empfMin, empfMax, min,
                       max, {8220}, {90001}, beiAenderung, {}, f5, f5Text, f5Bild, 0, "", true, {}, 0, false);
    } else {
        // The limits arrive as side lengths and are squared for the area: 0.1 to 0.3 becomes 0.01
        // to 0.09.
        P_ZahlFeld(form, zeile, spalte, "N.R.E", f_QuerschnittArtText(q, 1, 0), &q.QA, empfMin * empfMin,
                   empfMax * empfMax, min * min, max * max, {8230}, {220}, beiAenderung, {}, f5, f5Text, f5Bild, 0,
                   "", true, {}, 0, false);
        if (form_ != 1 && form_ != 3 && form_ != 9)
            P_ZahlFeld(form, zeile, spalte, "N.R.E", f_QuerschnittArtText(q, 2, 0), &q.QSV, vEmpfMin, vEmpfMax,
                       vMin, vMax, {8240}, {230}, beiAenderung, {}, f5, f5Text, f5Bild, 0, "", true, {}, 0, false);
    }
    if (formSpalte < 0) P_HalbeZeile(zeile);
}

void P_AbschnittQuerschnittFelder(TzqForm* form, int Abs, int Nr, std::int32_t& zeile, std::int32_t spalte,
                                  TQuerschnittE& q, double empfMin, double empfMax, double min, double max,
                                  TGanzzahlen listen, const std::string& filter, TVerknuepfungen uebernahme,
                                  const TRueckruf& beiAenderung, bool mehrzuegigErlaubt) {
    // Section pages are limited to input by sides, so a switch left over in the record is reset
    // and the ratio limits can be 0.
    q.AlterXY.Nr = 1;
    P_QuerschnittFelder(form, Abs, Nr, zeile, spalte, q, empfMin, empfMax, min, max, 0, 0, 0, 0, listen, filter,
                        uebernahme, -1, beiAenderung, mehrzuegigErlaubt, false);
}

void P_FreierQuerschnittFelder(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, TQuerschnittE& q,
                               double flaecheEmpfMin, double flaecheEmpfMax, double flaecheMin,
                               double flaecheMax, double vEmpfMin, double vEmpfMax, double vMin, double vMax,
                               const TRueckruf& beiAenderung, bool mehrzuegigErlaubt, bool f5Eingabeart) {
    // Callers give limits as areas, while the shared rows expect sides. The root of 0.04 is 0.2,
    // which the area field squares again; zero and negative limits become 0.
    const auto mass = [](double flaeche) { return flaeche > 0 ? std::sqrt(flaeche) : 0.0; };
    P_QuerschnittFelder(form, -1, 1, zeile, spalte, q, mass(flaecheEmpfMin), mass(flaecheEmpfMax), mass(flaecheMin),
                        mass(flaecheMax), vEmpfMin, vEmpfMax, vMin, vMax, {90001}, "", {}, -1, beiAenderung,
                        mehrzuegigErlaubt, f5Eingabeart);
}

void P_WandSchichtenFelder(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, std::int32_t spalteMantel,
                           int Abs, int Nr, const std::string& kennung, const TRueckruf& beiAenderung,
                           bool band) {
    // Kind 2 is a named wall with one thickness and one resistance; any other kind is shown as a
    // table of layers, whose first material also supplies the roughness.
    TAKManE* e = Bauart(Abs);
    if (!e || Nr < 1 || Nr > 2) return;
    if (e->MArt[Nr].Nr != 2) {
        SchichtTabelle(form, zeile, spalte, std::span<TSchichtE>(e->Schicht[Nr].data(), e->Schicht[Nr].Count),
                       {8512, 8522, 8532, kennung, true, true}, &e->IWRauh[Nr], beiAenderung, band);
        return;
    }
    zeile -= 12;
    P_Trennlinie(form, zeile, 1, true);
    TMantelE& m = e->Mantel[Nr];
    const int art = f_AKArt2(Abs);
    const auto widerstand = [&] {
        P_ZahlFeld(form, zeile, spalteMantel, "N.R.E", Tst[2174], &m.Wdw, 0, 0.65, 0, 10, {8531}, {8531},
                   beiAenderung, {}, {}, "", "", 0, "", true, {}, 0, false);
    };
    // The range depends on the chosen wall. Without a wall the field stays visible but locked.
    const auto dicke = [&] {
        double empfMin = 0, empfMax = 1;
        P_WertebereichNachCode(m.Bez.Nr, empfMin, empfMax);
        const int vorher = Benutzt(form);
        P_ZahlFeld(form, zeile, spalteMantel, "N.R.E", Tst[515], &m.Dicke, empfMin, empfMax, 0, 1, {8520},
                   {8522}, beiAenderung, {}, {}, "", "", 0, "", true, {}, 0, false);
        if (m.Bez.Nr < 0) FeldSperren(form, vorher);
    };
    // When the group value applies, the resistance leads: the wall's code is derived from it at
    // each build, and the wall can be chosen by name. Otherwise no wall field is placed and the
    // resistance comes first.
    if (f_WdwGruppenwertVerwenden(art)) {
        m.Bez.Nr = f_WdwKennziffer(art, m.Wdw.Wert);
        P_AuswahlFeld(form, zeile, spalteMantel, "N.X1", Tst[2208], &m.Bez, -1, Groesste,
                      {f_MenueCode8510Kopie(art)}, {f_MenueCode8510(art)}, beiAenderung, {}, {}, "", "", 0,
                      "", true, {}, 0, false);
        dicke();
        widerstand();
    } else {
        widerstand();
        dicke();
    }
    P_Trennlinie(form, zeile, 1, true);
}

// One number for each group of slots: slot 3 gives 8630, slot 7 gives 8632, slot 9 gives 8634,
// anything else 0. The table of fittings passes it as the help number, not as the selection list.
std::int32_t f_FormstueckListeNr(int i) {
    if (i >= 1 && i <= 4) return 8630;
    if (i >= 5 && i <= 8) return 8632;
    return i == 9 ? 8634 : 0;
}

void P_FormstueckTabelle(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, char satzart, bool band,
                         bool mitLaenge, const std::string& kennung, int von, int bis,
                         const TRueckruf& beiAenderung, int satz) {
    // Shows the slots from `von` to `bis`, limited to 1 to 9. Slots without a count have just the
    // count field, so a new fitting starts with its number.
    if (!EDaten->AKGeoE.InRange(satz)) return;
    auto& wid = EDaten->AKGeoE[satz].Wid;
    von = std::max(von, 1);
    bis = std::min(bis, 9);
    // This is only the recommended limit: 30 degrees in a chimney where overpressure is not
    // possible, 90 otherwise. The field accepts up to 90 either way.
    const double winkelGrenze = satzart == 'S' && !f_UeberdruckMoeglich() ? 30 : 90;
    const int bauart = f_BauartSatzZuGeoSatz(satzart, satz);
    const std::int32_t spezListe = EDaten->AKManE.InRange(bauart) ? EDaten->AKManE[bauart].SpezWidANr.Nr : 0;
    const std::int32_t start = zeile;
    // Leaves room for the heading, which is drawn after the rows because the angle's caption
    // depends on whether any fitting has an angle.
    zeile += 36;
    bool mitWinkel = false;
    for (int s = von; s <= bis; ++s) {
        TWidE& w = wid[s];
        // Lists come in pairs, the second one number higher for a count of 2 or more. The same
        // step applies to the product's special list, which stays 0 if there is none.
        const int mehrere = w.Anz.Nr >= 2 ? 1 : 0;
        const std::int32_t liste = f_ZubehoerListeNr(s) + mehrere;
        const std::int32_t spez = spezListe > 0 ? spezListe + mehrere : 0;
        std::int32_t x = 10;
        if (w.Anz.Nr > 0 && w.Art.Nr >= 0)
            P_SeiteBildSetzen(form, x, zeile, FarbeFenster, true, "",
                              f_FormstueckSchluessel(w.Art.Nr, w.Win.Wert), 0, 0);
        std::int32_t z0 = zeile, z1 = zeile, z2 = zeile, z3 = zeile, z4 = zeile;
        int vorher = Benutzt(form);
        P_AuswahlFeld(form, z0, spalte, "0.2", Tst[215], &w.Anz, -1, Groesste, {8620}, {100}, beiAenderung,
                      {}, {}, "", "", 0, "", true, {}, 0, false);
        // The count of slot 9 is shown but cannot be changed here.
        if (s == 9) FeldSperren(form, vorher);
        if (w.Anz.Nr > 0) {
            const bool art = w.Art.Nr >= 0;
            const bool winkel = f_FormstueckMitWinkel(w.Art.Nr);
            mitWinkel = mitWinkel || (art && winkel);
            // Choosing a kind also fills the angle and the resistance coefficient from the list
            // line. `spez` adds the fittings of the product's own list.
            P_AuswahlFeld(form, z1, spalte + 4, "0.12", kennung, &w.Art, -1, Groesste,
                          {f_FormstueckListeNr(s)}, {liste, spez}, beiAenderung, {}, {}, "", "", 0,
                          std::string(1, satzart), true, {&w.Win, &w.Zeta}, 0, false);
            vorher = Benutzt(form);
            P_ZahlFeld(form, z2, spalte + 18, "0.3.1", Tst[2265], &w.Win, 0, winkelGrenze, 0, 90, {8622},
                       {8622}, beiAenderung, {}, {}, "", "", 0, "", true, {}, 0, false);
            if (!winkel) FeldSperren(form, vorher);
            vorher = Benutzt(form);
            P_ZahlFeld(form, z3, spalte + 24, "0.4", Tst[2292], &w.Zeta, 0, 10, 0, 1000, {8624}, {8624},
                       beiAenderung, {}, {}, "", "", 0, "", true, {}, 0, false);
            if (!art) FeldSperren(form, vorher);
            if (mitLaenge) {
                vorher = Benutzt(form);
                P_ZahlFeld(form, z4, spalte + 30, "0.3.2", Tst[870], &w.dL, 0, 3, 0, 10, {8626}, {8700},
                           beiAenderung, {}, {}, "", "", 0, "", true, {}, 0, false);
                if (!art) FeldSperren(form, vorher);
            }
        }
        // The fields started from copies of the same row, so the next slot begins below the lowest
        // of them.
        zeile = std::max({z0, z1, z2, z3, z4}) + 5;
    }
    std::int32_t kopf = start + 6;
    const std::string anzahl = von == 9 && bis == 9 ? std::string() : Einzahl(221);
    const std::string winkel = mitWinkel ? Einzahl(2266) : std::string();
    if (mitLaenge)
        P_FuenfTexte(form, kopf, spalte, anzahl, spalte + 4, f_TextEinzahl(kennung), spalte + 18, winkel,
                     spalte + 24, Einzahl(2295), spalte + 30, Einzahl(871), true);
    else
        P_VierTexte(form, kopf, spalte, anzahl, spalte + 4, f_TextEinzahl(kennung), spalte + 18, winkel,
                    spalte + 24, Einzahl(2295), true);
    P_FarbBalken(form, start, start + 24, FarbeSeitenBand, false);
    P_FarbBalken(form, start + 24, zeile + 9, FarbeDatPanel, band);
}

// ---- classification and wall of a section page ----------------------------------------------

namespace {

// The selection fields of the classification items: the item, record, list and help numbers
// (the second in the special input mode) and the lowest code, and apart the captions in the
// same order; the result is discarded on a change.
struct TKlassFeld {
    int Punkt;
    TAuswahl TAKManE::*Daten;
    std::int32_t Liste, Hilfe, HilfeSonder, Min;
};
// An item number can appear more than once and then builds several rows: 4 stands for `RussB` and
// `XC`, 12 for `XLMat` and `XLDicke`. `XC` is also reachable through item 9.
constexpr TKlassFeld KlassFelder[] = {
    {2, &TAKManE::NPH, 8130, 8130, 8131, 1},       {4, &TAKManE::RussB, 8174, 8174, 8174, -1},
    {4, &TAKManE::XC, 8176, 8176, 8176, -1},       {5, &TAKManE::FU, 8152, 8152, 8153, 1},
    {6, &TAKManE::Korr, 8170, 8170, 8170, -1},     {8, &TAKManE::XL, 8178, 8178, 8178, -1},
    {9, &TAKManE::XC, 8176, 8176, 8176, -1},       {11, &TAKManE::XV, 8182, 8182, 8182, -1},
    {12, &TAKManE::XLMat, 8184, 8184, 8184, -1},   {12, &TAKManE::XLDicke, 8186, 8186, 8186, -1},
    {13, &TAKManE::XOrt, 8187, 8187, 8187, -1},    {14, &TAKManE::XBrand, 8188, 8188, 8188, -1},
    {15, &TAKManE::XAussen, 8189, 8189, 8189, -1},
};
constexpr int KlassBezeichnungen[] = {578, 1776, 93, 1109, 1134, 741, 93, 2131, 1275, 516, 616, 430, 295};
// The connecting pieces name installation place, fire behaviour and outer shell by their code.
constexpr int KlassBezeichnungenVerb[] = {578, 1776, 93, 1109, 1134, 741, 93, 2131, 1275, 516, 1275, 1275, 1275};
// The captions are matched to the fields by index. These checks stop a build in which a field was
// added without its caption, though not one in which the order differs.
static_assert(std::size(KlassBezeichnungen) == std::size(KlassFelder));
static_assert(std::size(KlassBezeichnungenVerb) == std::size(KlassFelder));

} // namespace

void P_KlassifizierungsZeilen(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, int Abs, bool details,
                              const TRueckruf& detailsUmschalten) {
    // The section's classification table decides which items appear and in which order. An unknown
    // table number leads to the empty list, so no rows are built.
    TAKManE* e = Bauart(Abs);
    if (!e) return;
    // The rows of the section's classification table; 0, 3 and 7 build nothing, -1 is a gap.
    static const std::vector<int> leer;
    // Read as rows from top to bottom: table 10 shows items 1, 2, 5 and 6, a gap, 11 and 12,
    // another gap, and then 4.
    static const std::vector<int> tabelleM1{1, 2, 5, 7}, tabelleM2{1, 2, 5, 6, -1, 4, 8, 7},
        tabelleM3{1, 2, 5}, tabelle10{1, 2, 5, 6, -1, 11, 12, -1, 4}, tabelle11{1, 2, 5, 6, -1, 4, 8},
        tabelle12{1, 2, 3, 5, 6, -1, 4, -1, 13, 14, 15};
    const int v = f_KlassenTabelleNr(Abs);
    const std::vector<int>& punkte = v == -1   ? tabelleM1
                                     : v == -2 ? tabelleM2
                                     : v == -3 ? tabelleM3
                                     : v == 10 ? tabelle10
                                     : v == 11 ? tabelle11
                                     : v == 12 ? tabelle12
                                               : leer;
    const bool sonder = CommonServices().NormOption2Gewaehlt();
    const bool verb = f_AKArt2(Abs) == 1;
    for (const int punkt : punkte) {
        if (punkt == -1) {
            P_HalbeZeile(zeile);
        } else if (punkt == 1) {
            // Saved because the field moves `zeile` on, while the details button and its caption
            // belong beside this row.
            const std::int32_t oben = zeile;
            P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[1997], &e->Tmax, 273, 673, 273, 1273,
                       {sonder ? 8151 : 8150}, {8150}, P_FeldErgebnisVerwerfen, {}, {}, "", "", 0, "", true, {}, 0,
                       false);
            P_SetzeButton(form, oben, 0, details ? "SB_DetailsAus" : "SB_Details", Einzahl(494),
                          detailsUmschalten, 0, 0, 0, true, 0, false, 25, 25);
            const std::int32_t knopfX = (form ? form->NutzBreite : 0) - 27;
            P_TextAnZeile(form, oben, knopfX - 4 * 12, Einzahl(494), true, 0);
        }
        for (std::size_t i = 0; i < std::size(KlassFelder); ++i) {
            const TKlassFeld& f = KlassFelder[i];
            if (f.Punkt != punkt) continue;
            P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[verb ? KlassBezeichnungenVerb[i] : KlassBezeichnungen[i]], &(e->*f.Daten), f.Min, Groesste,
                          {sonder ? f.HilfeSonder : f.Hilfe}, {f.Liste}, P_FeldErgebnisVerwerfen, {}, {}, "", "", 0,
                          "", true, {}, 0, false);
        }
    }
}

void P_AbschnittWandFelder(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, int Abs, int Nr,
                           const std::string& kennung, double rauhEmpfMin, double rauhEmpfMax, double rauhMax) {
    TAKManE* e = Bauart(Abs);
    if (!e || Nr < 1 || Nr > 2) return;
    // Conductivity and roughness are determined before the fields are placed, so the page shows
    // values that match the present material.
    P_AbsWaermeleitSetzen(Abs, Nr);
    P_AbsRauhigkeitSetzen(Abs, Nr);
    std::int32_t bildX = 10;
    P_SeiteBildSetzen(form, bildX, 12, FarbeFenster, true, f_AuswahlText(e->MArt[Nr], {8500}),
                      f_SchichtMaterialArtSchluessel(e->MArt[Nr].Nr), 0, 0);
    // The callbacks capture nothing and work on `AktAbs`, so `Abs` must be the current section.
    // Otherwise a change would act on another section than the one displayed.
    const TRueckruf wandArt =
        Nr == 1 ? TRueckruf([] { P_AbsWandArtGeaendert(1); }) : TRueckruf([] { P_AbsWandArtGeaendert(2); });
    P_AuswahlFeld(form, zeile, spalte, "N.X1", f_AbschnittTypText(Abs, Nr, false), &e->MArt[Nr], 1, Groesste,
                  {8500}, {8500}, wandArt, {}, {}, "", "", 0, "", true, {}, 0, false);
    // A changed wall can bring a material that withstands less heat, so the temperature class is
    // checked after the results were discarded.
    const TRueckruf wandGeaendert = Nr == 1 ? TRueckruf([] {
        P_FeldErgebnisVerwerfen();
        P_AbsTemperaturklasseNachMaterial(AktAbs, 1);
    })
                                            : TRueckruf([] {
                                                  P_FeldErgebnisVerwerfen();
                                                  P_AbsTemperaturklasseNachMaterial(AktAbs, 2);
                                              });
    if (e->MArt[Nr].Nr == 1) {
        // The table has no captions to its left; it starts further left so that its third
        // column with heading and unit stays inside the page.
        const std::int32_t tabelle = std::max(spalte - 8, 3);
        P_WandSchichtenFelder(form, zeile, tabelle, spalte, Abs, Nr, kennung, wandGeaendert, false);
    } else {
        // A named wall has no layer table, so the material of its inner surface gets a field of
        // its own. It is stored in the first layer, as with layered walls.
        P_WandSchichtenFelder(form, zeile, spalte, spalte, Abs, Nr, "", wandGeaendert, false);
        P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[1010], &e->Schicht[Nr][1].Mat, 0, Groesste, {8512},
                      {8512}, wandArt, {}, {}, "", "", 0, "1", true,
                      // The list's value columns are conductivity, then standard roughness.
                      {TWertRef{}, &e->IWRauh[Nr]}, 0, false);
    }
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[1672], &e->IWRauh[Nr], rauhEmpfMin, rauhEmpfMax, 0, rauhMax, {8550}, {8550},
               P_FeldErgebnisVerwerfen, {}, {}, "", "", 0, "", true, {}, 0, false);
}

// ---- layers of the cladding and the accessory rows ------------------------------------------

void P_ZusatzSchichtenFelder(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, bool band,
                             const TRueckruf& beiAenderung, int Zone) {
    // Shows the first four layers of a cladding zone. No roughness is linked, and gap materials
    // keep their conductivity field.
    if (!EDaten->SZusSchicht.InRange(Zone)) return;
    SchichtTabelle(form, zeile, spalte, std::span<TSchichtE>(EDaten->SZusSchicht[Zone].data(), 4),
                   {8920, 8922, 8924, "Z", false, false}, nullptr, beiAenderung, band);
}

namespace {

// The element of the string that carries silencer 1 in a connecting piece (art 1) or in the
// chimney (art 2); -1 when none does.
int AsdElement(int art, const std::string& kennung) {
    int nr = -1;
    // In the chimney the silencer is assigned to the last section; in a connecting piece its own
    // section number counts.
    if (art == 2 && f_IstMsd(1)) nr = f_SchornsteinAbsBis();
    if (art == 1 && f_AsdImVerbindungsstueck(1)) nr = EDaten->KonzepE.ASD[1].EinbauAbsNr.Nr;
    if (nr < 1 || nr > 100) return -1;
    return kennung.find(f_ZahlZeichen(nr)) != std::string::npos ? nr : -1;
}

// "in connecting piece n", or without the number when there is one connecting piece.
std::string VerbText(int nr) {
    if (f_AnzahlVerbindungsstuecke(-1) == 1) return f_ErsterKlein(Einzahl(981));
    return f_ErsterKlein(rtl::StringReplace(Einzahl(982), "%%", std::string(1, f_ZahlZeichen(nr)),
                                            rtl::rfReplaceAll));
}

} // namespace

void P_NlvAsdZeilen(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& kennung,
                    int abschnittsart) {
    // Places a row for the silencer and one for the secondary-air device, each only if it sits in
    // one of the elements in `kennung`. The buttons lead to the split pages of the section kind:
    // 92 and 91 for a connecting piece, 109 and 108 for the chimney.
    const bool verb = abschnittsart == 1;
    if (const int asd = AsdElement(abschnittsart, kennung); asd > 0) {
        std::int32_t x = 10;
        P_SeiteBildSetzen(form, x, zeile - 4, FarbeFenster, true, Einzahl(53), "ASD", 0, 0);
        P_FunktionsZeileMitButton(form, zeile, spalte, "N.X1", Tst[53], {8710}, {}, {}, {}, "", "",
                                  static_cast<std::uint8_t>(verb ? 92 : 109), &EDaten->KonzepE.ASDVorh,
                                  verb ? VerbText(asd) : Einzahl(1369), true, 0, false);
        P_HalbeZeile(zeile);
    }
    const int nlv = f_NlvElementInListe(abschnittsart, kennung);
    // 0 is a valid answer, the chimney foot, so only a negative number ends here.
    if (nlv < 0) return;
    std::string text;
    if (verb) {
        // The connecting-piece wording names the silencer; the device's row names the device
        // in its place.
        text = VerbText(nlv);
        const std::string asd = f_ErsterKlein(Einzahl(53));
        if (const std::size_t i = text.find(asd); !asd.empty() && i != std::string::npos)
            text.replace(i, asd.size(), Einzahl(1413));
        else
            text = Einzahl(1413);
    }
    else if (nlv == 0)
        text = Einzahl(977);
    else if (f_AnzahlVerbindungsstuecke(-1) == 1)
        text = Einzahl(975);
    else
        text = rtl::StringReplace(Einzahl(976), "%%", std::string(1, f_ZahlZeichen(nlv)), rtl::rfReplaceAll);
    std::int32_t x = 10;
    P_SeiteBildSetzen(form, x, zeile - 4, FarbeFenster, true, Einzahl(1413), "NLV", 0, 0);
    P_FunktionsZeileMitButton(form, zeile, spalte, "N.X1", Tst[1413], {8720}, {}, {}, {}, "", "",
                              static_cast<std::uint8_t>(verb ? 91 : 108), &EDaten->KonzepE.NLV.EinbauOrt,
                              f_ErsterKlein(text), true, 0, false);
    P_HalbeZeile(zeile);
}

// ---- product buttons and cross-section rows of a construction page --------------------------

void P_AbschnittProduktKnoepfe(TzqForm* form, std::int32_t oben, int Abs, const TRueckruf& herstellerInfo,
                               const TRueckruf& typInfo) {
    // `oben` has to be the row of the manufacturer field. The other two buttons are placed at
    // fixed distances from it, for the rows 18 and 36 pixels further down.
    TAKManE* e = Bauart(Abs);
    if (!e) return;
    if (e->Hersteller.Nr > 0)
        P_SetzeButton(form, oben - 4, 0, "SB_Info", Einzahl(996), herstellerInfo, 0, 0, 0, true, 0, false, 25, 25);
    if (e->Typ.Nr > 0 && !e->TypInfo.Text.empty())
        P_SetzeButton(form, oben + 18 - 2, 0, "SB_Info", Einzahl(996), typInfo, 0, 0, 0, true, 0, false, 25, 25);
    if (f_AbsMitZulassung(Abs))
        P_SetzeButton(form, oben + 36 + 4, 0, "SB_Zulassung",
                      f_Verkette({Einzahl(2335), ": ", f_ProduktNameText(e->Zulassungen.Text, "", "")}),
                      [] { EingabeSeitenDienste().ZulassungenZeigen(); }, 0, 0, 0, true, 0, false, 25, 25);
}

void P_AbschnittQuerschnittZeilen(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, int Abs, int Nr,
                                  const TRueckruf& beiAenderung, bool mehrzuegigErlaubt, std::uint8_t wandSeite,
                                  std::uint8_t klassSeite) {
    TAKManE* e = Bauart(Abs);
    if (!e || Nr < 1 || Nr > 2) return;
    const bool rauch = Nr == f_AbgasQuerschnittNr(Abs);
    // This list and the one below are only viewed by the field call, so they must stay alive until
    // it has returned.
    TAbschnittZiele mass;
    P_AbschnittMassKatalogListe(Abs, Nr, 2, mass);
    TListenNummern listen;
    f_AbsFormKennung(Abs, Nr, listen);
    P_AbschnittQuerschnittFelder(form, Abs, Nr, zeile, spalte, e->QS[Nr], f_QuerschnittMinMass(Abs, Nr),
                                 f_QuerschnittMaxMass(Abs, Nr), f_QuerschnittMinMass0(), f_QuerschnittMaxMass10(),
                                 TGanzzahlen(std::span<const std::int32_t>(listen)), rauch ? "I" : "A",
                                 TVerknuepfungen(std::span<const TWertRef>(mass)), beiAenderung, mehrzuegigErlaubt);
    P_FunktionsZeileMitButton(form, zeile, spalte, "N.X1", f_AbschnittTypText(Abs, Nr, true), {8110}, {}, {}, {}, "",
                              "", wandSeite, &e->Schicht[Nr][1].Mat, f_ErsteSchichtMaterialText(0, Abs, Nr), true, 0,
                              false);
    // The classification describes the flue, so the surrounding cross-section gets no such row.
    if (!rauch) return;
    std::string bezeichnung = f_ProduktBezeichnung(Abs);
    if (bezeichnung.empty()) bezeichnung = f_TextKeinWert();
    P_FunktionsZeileMitButton(form, zeile, spalte, "N.X1", Tst[1608], {8100}, {}, {}, {}, "", "", klassSeite, &e->NPH,
                              bezeichnung, true, 0, false);
}

// ---- the user's manufacturer list ------------------------------------------------------------

void P_HerstellerListenSeite(TzqForm* form, const std::string& datei, TAuswahl& einstellung, TAuswahl& katalog,
                             TAuswahl& eigene, std::int32_t hinweis, const std::string& filter,
                             const TRueckruf& uebernehmen, const TRueckruf& eigeneFuellen) {
    // Setting 3 is the user's own list: a hint, a shorter catalogue list, a button to take entries
    // over, and the own list below. With any other setting the catalogue list fills the remaining
    // height and the page ends there.
    std::int32_t spalte = 12;
    P_SeitenRahmen(form, -1, -1, 60, 25, spalte, true);
    Benutzerliste = datei;
    katalog.Status = 129;
    einstellung.Status = 0;

    std::int32_t zeile = f_ZeilenHoehe();
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[2143], &einstellung, 1, Groesste, {8040}, {8040}, {}, {}, {}, "",
                  "", 0, "", true, {}, 0, false);
    P_NaechsteZeile(zeile);
    const bool bearbeiten = einstellung.Nr == 3;
    const std::int32_t nutzHoehe = form ? form->InnenHoehe : 0;
    std::int32_t hoehe;
    if (bearbeiten) {
        P_Text(form, zeile, spalte, f_MeldungsText(hinweis), true, 0);
        P_Trennlinie(form, zeile, 1, true);
        hoehe = 100;
    } else {
        P_Trennlinie(form, zeile, 1, true);
        hoehe = f_RestHoehe(nutzHoehe, zeile, 1.5);
    }
    // Requests that the list be filled again when it is placed. It is set once more before the
    // second list, so that one is refreshed too.
    ListenNeuFuellen = true;
    P_ListenFeld(
        form, zeile, spalte, hoehe, "N.X1", Tst[1560], &katalog, {8041}, {1}, {},
        [] {
            const std::int32_t liste = 100000;
            P_AuswahlListeLaden(std::span<const std::int32_t>(&liste, 1), false, {});
        },
        {}, "", "", 0, {}, filter, true, {}, 0, 0, 0);
    if (!bearbeiten) return;
    P_ButtonFeld(form, zeile, spalte, 17, "N.P26", Tst[946], {8042}, uebernehmen, 0, "SB_UeNaUnten", Tst[946], true,
                 0);
    ListenNeuFuellen = true;
    P_ListenFeld(form, zeile, spalte, f_RestHoehe(nutzHoehe, zeile, 1.5), "N.X1", Tst[707], &eigene, {8043}, {1}, {},
                 eigeneFuellen, {}, "", "", 0, {}, "", true, {}, 0, 0, 0);
}

// ---- parts before and after the secondary-air device ---------------------------------------

void P_HoehenLaengenAufteilen(int Abs, std::string_view Feld) {
    // Keeps three rules: the parts before and after add up to the whole for the height and for the
    // length, the height does not exceed the length, and no part of the height exceeds the
    // matching part of the length. The edited value named by `Feld` leads and the others give way.
    if (!EDaten->AKGeoE.InRange(Abs)) return;
    TAKGeoE& g = EDaten->AKGeoE[Abs];
    double h = g.HX.Wert, hv = g.HXvorNLV.Wert, hn = g.HXnachNLV.Wert;
    double l = g.L.Wert, lv = g.LvorNLV.Wert, ln = g.LnachNLV.Wert;
    // The part before or after takes what the whole leaves; a negative rest gives it all.
    const auto nach = [](double ganz, double& vor, double& nachher) {
        nachher = ganz - vor;
        if (f_Kleiner(nachher, 0)) {
            nachher = 0;
            vor = ganz;
        }
    };
    const auto vor = [](double ganz, double& davor, double& nachher) {
        davor = ganz - nachher;
        if (f_Kleiner(davor, 0)) {
            davor = 0;
            nachher = ganz;
        }
    };
    const bool hoehe = Feld == "H" || Feld == "HV" || Feld == "HN";
    const bool laenge = Feld == "L" || Feld == "LV" || Feld == "LN";
    if (!hoehe && !laenge) return;
    if (hoehe) {
        // A height above the length pulls the length up. With a new height of 5, a length of 4,
        // parts 2 of the height and 1 of the length before the device, the length becomes 5; 3 of
        // the height lie after, and the length is split into 2 and 3.
        if (Feld == "H" && f_Groesser(h, l)) l = h;
        if (Feld == "HN")
            vor(h, hv, hn);
        else
            nach(h, hv, hn);
        if (f_Groesser(hv, lv) || f_Gleich(l, h)) {
            lv = hv;
            // The other side works alike: height parts 1 and 2 with length parts 4 and 1 raise the
            // length after to 2 and lower the one before to 3. The total length stays 5.
            nach(l, lv, ln);
        } else if (f_Groesser(hn, ln) || f_Gleich(l, h)) {
            ln = hn;
            vor(l, lv, ln);
        }
    } else {
        // Mirrors the case above: a length shorter than the height brings the height down to it.
        if (Feld == "L" && f_Groesser(h, l)) h = l;
        if (Feld == "LN")
            vor(l, lv, ln);
        else
            nach(l, lv, ln);
        if (f_Groesser(hv, lv) || f_Gleich(l, h)) {
            hv = lv;
            nach(h, hv, hn);
        } else if (f_Groesser(hn, ln) || f_Gleich(l, h)) {
            hn = ln;
            vor(h, hv, hn);
        }
    }
    g.HX.Wert = h;
    g.HXvorNLV.Wert = hv;
    g.HXnachNLV.Wert = hn;
    g.L.Wert = l;
    g.LvorNLV.Wert = lv;
    g.LnachNLV.Wert = ln;
}

// Splits the count of each of the first eight slots. The edited part leads: of 3 fittings with 1
// before, "WV" gives 2 after. Any other code corrects the split only if the parts no longer add
// up, and then the part before is kept.
void P_FormstueckAnzahlAufteilen(int Abs, std::string_view Feld) {
    if (!EDaten->AKGeoE.InRange(Abs)) return;
    for (int i = 1; i <= 8; ++i) {
        TWidE& w = EDaten->AKGeoE[Abs].Wid[i];
        const std::int32_t n = std::max(w.Anz.Nr, 0);
        std::int32_t v = std::max(w.AnzVorNLV.Nr, 0), a = std::max(w.AnzNachNLV.Nr, 0);
        if (Feld == "WV")
            a = n - v;
        else if (Feld == "WN")
            v = n - a;
        else if (v + a != n)
            a = n - v;
        // No fittings are stored as -1 and not as 0, and the code above reads -1 as 0 again.
        w.Anz.Nr = n == 0 ? -1 : n;
        w.AnzVorNLV.Nr = v == 0 ? -1 : v;
        w.AnzNachNLV.Nr = a == 0 ? -1 : a;
    }
}

void P_LeitfaehigkeitAutomatisch(int Nr) {
    TAKManE* e = Bauart(AktAbs);
    if (!e || Nr < 1 || Nr > 2) return;
    // Marks the conductivities of the layers as automatic. No value is calculated here.
    for (TSchichtE& s : e->Schicht[Nr])
        s.Wlz.Status = 3;
    P_ErgebnisVerwerfen();
}

// The order matters: the conductivities are marked as automatic first, so that
// `P_AbsWaermeleitSetzen` may determine them for the new wall. The temperature class follows last.
void P_AbsWandArtGeaendert(int Nr) {
    P_LeitfaehigkeitAutomatisch(Nr);
    if (Bauart(AktAbs) && Nr >= 1 && Nr <= 2) P_AbsWaermeleitSetzen(AktAbs, Nr);
    P_AbsTemperaturklasseNachMaterial(AktAbs, Nr);
}

// Reads the limit from the catalogue line of the material: the last part of its remainder,
// separated by semicolons. "a;b;400" gives 400 and "120" gives 120. An unknown material, text that
// is no number, and values of 0 or less give `Undefiniert`.
double f_MaterialHoechstTemperatur(std::int32_t Code) {
    std::string text;
    const std::int32_t liste = 8512;
    P_KatalogTextZuWert(std::span<const std::int32_t>(&liste, 1), text, Code);
    if (text.empty()) return Undefiniert;
    // The lookup leaves the material's line in `AuswRec`. A reaction that still needs the line of
    // the user's selection has to read it before calling this.
    const std::string& rest = AuswRec.Rest;
    const std::size_t p = rest.find_last_of(';');
    const std::string letzte = rtl::Trim(p == std::string::npos ? rest : rest.substr(p + 1));
    if (!f_IstZahl(letzte)) return Undefiniert;
    const double t = f_TextZahl(letzte);
    return f_Groesser(t, 0) ? t : Undefiniert;
}

namespace {

// The class a material brought down, per construction record, with the class it set: a
// later material made for more gives the class back while nobody changed it since.
struct TKlasseVorMaterial {
    // Serves only as a key for finding the entry and is not dereferenced.
    const TAKManE* Bauart;
    double Vorher;
    // Compared with the present class: a difference shows that somebody changed it afterwards.
    double Gesetzt;
};
std::vector<TKlasseVorMaterial> KlassenVorMaterial;

} // namespace

// The entries are keyed by the address of the record. If the same records are filled with other
// data, old entries would still match and could restore a class that never belonged to them.
void P_TemperaturklassenVorMaterialVergessen() { KlassenVorMaterial.clear(); }

void P_AbsTemperaturklasseNachMaterial(int Abs, int Nr) {
    TAKManE* e = Bauart(Abs);
    // Only the inner surface of the flue limits the class, so changes to the surrounding wall end
    // here.
    if (!e || Nr != f_AbgasQuerschnittNr(Abs)) return;
    const TAuswahl& mat = e->Schicht[Nr][1].Mat;
    const double t = f_MaterialHoechstTemperatur(mat.Nr);
    auto frueher = std::find_if(KlassenVorMaterial.begin(), KlassenVorMaterial.end(),
                                [e](const TKlasseVorMaterial& k) { return k.Bauart == e; });
    if (frueher != KlassenVorMaterial.end() && !f_Gleich(frueher->Gesetzt, e->Tmax.Wert)) {
        KlassenVorMaterial.erase(frueher); // the class was changed by hand since
        frueher = KlassenVorMaterial.end();
    }
    // A material made for more, or one without a known limit, raises the class again. After 673
    // was lowered to 393 for 120 °C, a material for 200 °C gives 473 and keeps the entry; one for
    // 400 °C gives 673, and the entry is dropped.
    if (frueher != KlassenVorMaterial.end() && (f_Undefiniert(t) || f_Groesser(t + 273, e->Tmax.Wert))) {
        // Masonry after PP: the section gets back the class it had, as far as the material allows.
        const double zurueck = f_Undefiniert(t) ? frueher->Vorher : std::min(frueher->Vorher, t + 273);
        if (f_Groesser(zurueck, e->Tmax.Wert)) {
            e->Tmax.Wert = zurueck;
            P_ErgebnisVerwerfen();
        }
        if (f_Gleich(zurueck, frueher->Vorher))
            KlassenVorMaterial.erase(frueher);
        else
            frueher->Gesetzt = zurueck;
        return;
    }
    // From here on the class is only lowered: at 673, or 400 °C, a material for 400 °C or more
    // changes nothing.
    if (f_Undefiniert(t) || !f_Groesser(e->Tmax.Wert - 273, t)) return;
    // An existing entry keeps its original class. If 673 became 393 and a material for 80 °C then
    // lowers it to 353, 673 is still the class to return to.
    if (frueher == KlassenVorMaterial.end())
        KlassenVorMaterial.push_back({e, e->Tmax.Wert, t + 273});
    else
        frueher->Gesetzt = t + 273;
    // The class the material's standard allows: a PP liner is made for T120, not T400.
    e->Tmax.Wert = t + 273;
    P_ErgebnisVerwerfen();
    // The message gets the temperature twice, plain and padded to three digits for the class name:
    // 80 becomes "080".
    const std::string grad = f_ZahlText(t);
    P_MeldungNrVorbereiten(MeldungWarnung, Einzahl(1997), 21088,
                           {f_AuswahlText(mat, {8512}), grad, f_LinksAufgefuellt(grad, 3, '0')});
}

} // namespace ofenix
