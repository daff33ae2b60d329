/*
 * Derives the size of a section's cross-sections from its design area, fills in dimensions that
 * are missing and builds the detail pages 160 and 161. A proposal reduces the area to the size of
 * one flue, hands it to the section's size list and withdraws the calculated result. The
 * completion check decides which proposals are needed; for the list pages 80 and 96 a loop opens
 * the page of each incomplete record before checking it. The F5 reactions and the detail pages
 * work on `AktAbs`, so it must name the section before they run. A pending product change in
 * `AbsProduktGewechselt` takes precedence over missing dimensions.
 */
#include "ui/pages/cross_section_proposal.h"

#include "calc/calc_state.h"
#include "calc/flow_network.h"
#include "common/common_services.h"
#include "model/component_descriptions.h"
#include "model/cross_section_geometry.h"
#include "common/flag_words.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "model/value_texts.h"
#include "components/component_services.h"
#include "components/cross_sections.h"
#include "components/input_page_rules.h"
#include "components/operating_modes.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "platform/rtl/strings.h"
#include "ui/framework/base_form.h"
#include "ui/framework/design.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/list_fields.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_table.h"
#include "ui/framework/value_commit.h"
#include "ui/framework/value_field.h"
#include "ui/framework/value_services.h"
#include "common/messages.h"
#include "model/units.h"
#include "ui/pages/section_inputs.h"
#include "ui/framework/window_placement.h"
#include "ui/pages/picture_panels.h"

#include <cmath>
#include <exception>
#include <numbers>
#include <string>
#include <vector>

namespace ofenix {

bool AbsProduktGewechselt = false;

namespace {

// Points into the project itself, so writing through the result changes the project. An index
// outside the records gives null, which the callers test before they touch a cross-section.
TAKManE* Bauart(int Abs) {
    return EDaten->AKManE.InRange(Abs) ? &EDaten->AKManE[Abs] : nullptr;
}

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

// The size of one flue of area a: round shapes as a circle of that area, the others as a
// square; 3 decimals (m).
double Groesse(int form, double a) {
    const bool rund = form == 1 || form == 2 || form == 5 || form == 9;
    // An area of 0.0177 m² becomes 0.150 for a round form and 0.133 for one treated as a square.
    return f_Gerundet(3, rund ? std::sqrt(4 * a / std::numbers::pi) : std::sqrt(a));
}

// The design area through the appliances' flow paths as the project now connects them; the
// paths are otherwise refreshed only by a calculation or a redraw of the schematic.
double Bemessungswert(int Abs, bool MitMeldung) {
    P_StroemungswegeAufbauen();
    return f_AbschnittBemessungswert(Abs, MitMeldung);
}

// The area is shared equally among the flues of the cross-section, so the size is that of a single
// flue: 0.04 m² over two square flues gives 0.02 m² each and a side of 0.141. A flue count of 0
// counts as 1, which keeps the division defined.
double AusFlaeche(TAKManE& m, int Nr, double A) {
    const int zuege = std::max(1, m.QS[Nr].QZ.Nr);
    return Groesse(m.QS[Nr].QForm.Nr, A / zuege);
}

// One side that is not above 0 is enough to make the whole cross-section count as missing.
bool MassFehlt(const TQuerschnittE& q) {
    return !f_Groesser(q.QX.Wert, 0) || !f_Groesser(q.QY.Wert, 0);
}

} // namespace

// ---- questions ------------------------------------------------------------------------------

bool f_IstAbschnittsIndex(int Abs) {
    // The sign is tested first, so a negative index never reaches `f_AKArt2`.
    return Abs >= 0 && (f_AKArt2(Abs) == 1 || f_AKArt2(Abs) == 2);
}

// Asking this question can write to the record: for forms 3 and 4 the cross-section is normalised
// before true is returned. Other forms are left as they are.
bool f_EckradiusMoeglich(int Abs, int Nr) {
    TAKManE* m = Bauart(Abs);
    if (!m || Nr < 1 || Nr > 2) return false;
    TQuerschnittE& q = m->QS[Nr];
    if (q.QForm.Nr != 3 && q.QForm.Nr != 4) return false;
    P_QuerschnittNormieren(q);
    return true;
}

// ---- proposal -------------------------------------------------------------------------------

void P_AbgasQuerschnittVorschlagen(int Abs, bool MitMeldung) {
    TAKManE* m = Bauart(Abs);
    const int nr = f_AbgasQuerschnittNr(Abs);
    if (!m || nr < 1) return;
    const double A = Bemessungswert(Abs, MitMeldung);
    // Without a positive design area the present size stays and the calculated result is not
    // withdrawn.
    if (!f_Groesser(A, 0)) return;
    double groesse = AusFlaeche(*m, nr, A);
    // In this version, and without overpressure operation, a flue is proposed no smaller than 0.13
    // m. The limit comes before the list, so a computed 0.113 is looked up there as 0.13.
    if (CommonServices().IstVaroVersion() && !f_IstUeberdruckBetrieb(-1)) groesse = std::max(groesse, 0.13);
    P_QuerschnittAufListeRunden(Abs, nr, groesse);
    P_ErgebnisVerwerfen();
}

void P_AussenQuerschnittVorschlagen(int Abs, bool MitMeldung) {
    TAKManE* m = Bauart(Abs);
    if (!m) return;
    // With two cross-sections the outer size follows from the flue, not from the design area: a
    // minimum clearance of 0.02 on each side and a measure of 0.15 give 0.19. The flue must
    // therefore have its size before this runs. `MitMeldung` has no effect in this branch.
    if (f_ZweiQuerschnitte(Abs)) {
        const int aussen = f_AussenQuerschnittNr(Abs);
        P_QuerschnittAufListeRunden(Abs, aussen, 2 * f_RingspaltMinimum(Abs) + f_AussenQuerschnittMass(Abs));
    } else {
        // Cross-section 2 is sized from the design area like a flue of its own. Without an area
        // its size stays, but the result is still withdrawn below.
        const double A = Bemessungswert(Abs, MitMeldung);
        if (f_Groesser(A, 0)) P_QuerschnittAufListeRunden(Abs, 2, AusFlaeche(*m, 2, A));
    }
    P_ErgebnisVerwerfen();
}

void P_F5DurchmesserAbgas() {
    // The flue comes first because the outer size may build on it. Only this call passes true, so
    // the second one does not ask for messages again.
    P_AbgasQuerschnittVorschlagen(AktAbs, true);
    P_AussenQuerschnittVorschlagen(AktAbs, false);
    P_SeiteAktualisieren(false, nullptr);
}

void P_F5DurchmesserAussen() {
    P_AussenQuerschnittVorschlagen(AktAbs, true);
    P_SeiteAktualisieren(false, nullptr);
}

// ---- completion -----------------------------------------------------------------------------

bool f_QuerschnittNachpruefen(int Abs) {
    TAKManE* m = Bauart(Abs);
    if (!m) return false;
    const int nr = f_AbgasQuerschnittNr(Abs);
    // A product change ends the check here: the present QX is rounded to the list again, and
    // missing dimensions wait for the next call. The flag is also cleared when the section has no
    // flue cross-section, whereas an index without a record returns earlier and leaves it set.
    if (AbsProduktGewechselt) {
        if (nr >= 1) P_QuerschnittAufListeRunden(Abs, nr, m->QS[nr].QX.Wert);
        AbsProduktGewechselt = false;
        return true;
    }
    if (nr < 1) return false;
    const int aussen = f_AussenQuerschnittNr(Abs);
    // Equal numbers mean that there is no separate outer cross-section to complete.
    const auto aussenNoetig = [&] { return aussen != nr && aussen >= 1 && MassFehlt(m->QS[aussen]); };
    if (MassFehlt(m->QS[nr])) {
        // A size the user has just set to nothing is replaced: say so, with the size taken.
        const TMV* feld = f_AktuellesFeld();
        // Decided before the proposal overwrites the dimension. It holds only when the last commit
        // changed something and the current field is bound to QX or QY of this very cross-section.
        const bool getippt = LetzteUebernahmeGeaendert && feld &&
                             (feld->Daten == TWertRef(&m->QS[nr].QX) || feld->Daten == TWertRef(&m->QS[nr].QY));
        P_AbgasQuerschnittVorschlagen(Abs, false);
        // Without a design area the proposal leaves the dimension missing, and then there is no
        // new size to report.
        if (getippt && !MassFehlt(m->QS[nr])) {
            const TRealWert& x = m->QS[nr].QX;
            // A unit outside 1 to 3 is shown as unit 1.
            const int g = x.Gruppe, u = x.Einheit >= 1 && x.Einheit <= 3 ? x.Einheit : 1;
            f_MeldungNrZeigen(MeldungAchtung, P_FeldText(*feld), 21024,
                              {f_ZahlText(f_InAnzeigeEinheit(g, u, x.Wert)) + " " + f_EinheitZeichen(g, u)});
        }
        // A newly sized flue can use up the clearance of an outer size that was already there, so
        // that size is checked as well. Rounding to 4 decimals keeps tiny differences from forcing
        // a new size: 0.01996 counts as 0.0200 and meets a minimum of 0.02.
        if (aussen != nr && aussen >= 1 &&
            (MassFehlt(m->QS[aussen]) || f_Kleiner(f_Gerundet(4, f_Ringspalt(Abs)), f_RingspaltMinimum(Abs))))
            P_AussenQuerschnittVorschlagen(Abs, false);
        return true;
    }
    // Here the flue already has its dimensions. An outer size that exists is kept without looking
    // at the clearance; only a missing one is proposed.
    if (aussenNoetig()) {
        P_AussenQuerschnittVorschlagen(Abs, false);
        return true;
    }
    return false;
}

bool f_SeiteQuerschnittNachpruefen(double) {
    return f_QuerschnittNachpruefen(AktAbs);
}

// Pages other than 80, 81, 96 and 97 give true at once. On a list page the result turns false when
// an opened record needed nothing or could not be checked; an exception ends the loop and keeps
// the result reached so far.
bool f_QuerschnitteVervollstaendigen(double) {
    const int seite = TzqForm::SeitenNr(AktForm);
    bool ergebnis = true;
    try {
        if (seite == 81 || seite == 97) {
            f_QuerschnittNachpruefen(AktAbs);
            return true;
        }
        if (seite != 80 && seite != 96) return ergebnis;
        const bool verb = seite == 80;
        // The two lists have different types, so their record numbers are gathered in one vector
        // and a single loop serves both. Entries below 1 stand for no record.
        std::vector<int> saetze;
        if (verb) {
            TVerbListe liste;
            P_VManListeFuellen(liste);
            for (std::int32_t r : liste)
                if (r >= 1) saetze.push_back(r);
        } else {
            TSchoListe liste;
            P_SManListeFuellen(liste);
            for (std::int32_t r : liste)
                if (r >= 1) saetze.push_back(r);
        }
        std::string erledigt;
        for (const int r : saetze) {
            // Connecting-piece records are translated into a section index; a chimney record
            // already is one.
            const int abs = verb ? f_AKIndexVerb(r) : r;
            // Chimney record 33 stands for its own element, the others are opened through the
            // first element that uses them. A record without an element is passed over.
            const int element = verb ? f_ErstesElementVMan(abs) : (r == 33 ? 33 : f_ErstesElementSMan(r));
            if (element < 1) continue;
            const char zeichen = f_ZahlZeichen(element);
            // One character per element already handled, so that an element shared by several
            // records is opened once.
            if (erledigt.find(zeichen) != std::string::npos) continue;
            erledigt += zeichen;
            TAKManE* m = Bauart(abs);
            const int nr = f_AbgasQuerschnittNr(abs);
            if (!m || nr < 1 || !MassFehlt(m->QS[nr])) continue;
            // Asked silently before the page is opened, as a page without a design area would have
            // nothing to propose.
            if (!f_Groesser(Bemessungswert(abs, false), 0)) continue;
            // The page has to be open before the check, because the proposed size is snapped to
            // the size list on the current page.
            P_ZeigeSeite(verb ? 81 : 97, false, true, nullptr, 0, element, -1, -1);
            if (!f_QuerschnittNachpruefen(abs)) ergebnis = false;
        }
    } catch (const std::exception&) {
        // A completion that fails leaves the page as it was built.
    }
    return ergebnis;
}

// ---- detail page ----------------------------------------------------------------------------

std::string f_QuerschnittDetailText(int Abs, int Nr) {
    TAKManE* m = Bauart(Abs);
    if (!m || Nr < 1 || Nr > 2) return "+++";
    TQuerschnittE& q = m->QS[Nr];
    std::string text;
    // The separator counts towards the limit: 20 characters, ", " and a part of 12 make 34 and
    // fit, while a part of 13 is dropped. A shorter part that follows can still be added.
    const auto dazu = [&text](const std::string& teil) {
        if (teil.empty()) return;
        const std::string neu = text.empty() ? teil : text + ", " + teil;
        if (neu.size() < 35) text = neu;
    };
    if (f_NennweiteEingebbar(Abs, Nr)) dazu(rtl::Trim(q.NWBez.Text));
    if (f_EckradiusMoeglich(Abs, Nr) && f_Groesser(q.EckenRadius.Wert, 0))
        dazu(f_InKlammern(f_EckradiusText(q, 0), "(", ")"));
    if (f_BestellNummerEingebbar(Abs, Nr)) dazu(f_TextMitVorsatz(q.BestellNummer.Text));
    return text.empty() ? "+++" : text;
}

void P_QuerschnittDetailSeite(TzqForm* form, int Nr) {
    const int abs = AktAbs;
    std::int32_t spalte = 16;
    // The frame is drawn before the record and `Nr` are tested, so a section without this
    // cross-section shows an empty page.
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    std::int32_t zeile = 0;
    P_HalbeZeile(zeile);
    TAKManE* m = Bauart(abs);
    if (!m || Nr < 1 || Nr > 2) return;
    TQuerschnittE& q = m->QS[Nr];
    // Needed for the forms without a corner radius too, which `f_EckradiusMoeglich` does not
    // normalise.
    P_QuerschnittNormieren(q);

    if (f_EckradiusMoeglich(abs, Nr)) {
        // Kept because the radius field moves `zeile` on, while the picture belongs beside that
        // row.
        const std::int32_t radiusZeile = zeile;
        P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[600], &q.EckenRadius, 0, 0.1, 0, 1, {8270}, {-1},
                   P_FeldErgebnisVerwerfen, {}, {}, "", "", 0, "", true, {}, 0, false);
        const auto wert = [&](int eintrag, int gruppe, int einheit, double x) {
            P_LinkerUndRechterText(form, zeile, spalte, Einzahl(eintrag),
                                   f_AnzeigeWertMitEinheit(gruppe, einheit, x), true, 0);
        };
        // The three derived values are rounded in their stored unit first and converted for
        // display afterwards.
        wert(1177, 2, 2, f_Gerundet(5, f_QuerschnittFlaeche(q, false)));
        wert(1178, 1, 3, f_Gerundet(3, f_QuerschnittUmfang(q, false)));
        wert(960, 1, 3, f_Gerundet(3, f_QuerschnittDh(q)));
        // The picture is 102 pixels wide, so 30 remain to its right: a usable width of 600 places
        // it at 468 and it ends at 570.
        std::int32_t x = (form ? form->NutzBreite : 0) - 132;
        // The inner picture needs two cross-sections and the flue one of them; a single
        // cross-section gets the other picture.
        const bool innen = f_ZweiQuerschnitte(abs) && Nr == f_AbgasQuerschnittNr(abs);
        P_SeiteBildSetzen(form, x, radiusZeile, FarbeFenster, true, Einzahl(1664), innen ? "QiEckRad" : "QaEckRad",
                          102, 102);
        P_NaechsteZeile(zeile);
        P_HalbeZeile(zeile);
        P_Trennlinie(form, zeile, 1, true);
    }
    if (f_NennweiteEingebbar(abs, Nr)) {
        q.NWBez.Status = 0;
        P_TextFeld(form, zeile, spalte, "N.X1", Tst[1423], &q.NWBez, {8260}, P_FeldErgebnisVerwerfen, {}, {}, "",
                   "", 0, true, 0);
        P_HalbeZeile(zeile);
    }
    if (f_BestellNummerEingebbar(abs, Nr)) {
        q.BestellNummer.Status = 0;
        P_TextFeld(form, zeile, spalte, "N.X1", Tst[368], &q.BestellNummer, {8262}, P_FeldErgebnisVerwerfen, {},
                   {}, "", "", 0, true, 0);
    }
}

void P_QuerschnittSeitenRegistrieren() {
    // The cross-section number is looked up at each build, since it depends on the section
    // `AktAbs` names at that moment.
    P_SeitenAufbauRegistrieren(160, [](TzqForm* form) { P_QuerschnittDetailSeite(form, f_AbgasQuerschnittNr(AktAbs)); });
    P_SeitenAufbauRegistrieren(161, [](TzqForm* form) { P_QuerschnittDetailSeite(form, f_AussenQuerschnittNr(AktAbs)); });
    TComponentServices& s = ComponentServices();
    s.AbsQuerschnitteErgaenzen = f_QuerschnittNachpruefen;
    // Drops a pending product change without snapping any size.
    s.ProduktGeaendertZuruecksetzen = [] { AbsProduktGewechselt = false; };
    WertDienste().AbschnittWerteUebernehmen = P_AbschnittWerteUebernehmen;
}

} // namespace ofenix
