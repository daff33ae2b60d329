/*
 * Rounds sizes to catalogue lines, selects list entries by value, and maintains the user's own
 * list in a field. Entries are carried between fields and into the file as semicolon-separated
 * lines, and that written form also serves to detect duplicates. Adding and deleting both refresh
 * the shown list and then write it to the user list file. Loading a selection list and writing a
 * file share the global AuswahlListe, so its content does not outlast a call to either.
 */
#include "ui/framework/list_fields.h"

#include "common/numbers.h"
#include "common/text_cleaning.h"
#include "components/cross_sections.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/flow_paths.h"
#include "model/project_record.h"
#include "platform/rtl/strings.h"
#include "ui/data/list_values.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/field_controls.h"
#include "ui/framework/field_lists.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/selection_fields.h"
#include "ui/framework/value_field.h"
#include "ui/framework/value_services.h"

#include <climits>
#include <cmath>
#include <exception>
#include <span>
#include <vector>

namespace ofenix {

// The result is never below x: for x = 143 a found line of 150 gives 150, a line of 140 gives 143.
// Without a line in the recommended range x comes back and the field stays untouched. The field
// needs at least one list number.
double f_ListenWertRunden(TMV& feld, double x) {
    P_AuswahlListeLaden(std::span<const std::int32_t>(feld.Listen.data(), feld.Listen.size()), true, {});
    const int i = f_NaechsterListenIndex(x, feld.EmpfMin, feld.EmpfMax);
    // Only a line whose number is taken hands its columns on: a line below x would leave
    // the linked catalogue values not matching the value.
    if (i < 0) return x;
    P_KatalogZeileLesen(AuswahlListe.Strings(i), feld.Listen[0], false, AuswRec);
    P_AuswahlZeileSetzen(feld, i);
    return AuswRec.Wert < x ? x : AuswRec.Wert;
}

void P_QuerschnittAufListeRunden(int n, int k, double groesse) {
    if (!decltype(EDaten->AKManE)::InRange(n) || k < 1 || k > 2) return;
    TQuerschnittE& qs = EDaten->AKManE[n].QS[k];
    TMV* feld = f_FeldZuDaten(&qs.QX);
    // Leaves the size alone when no field shows it, when bit 0 of its status is set, or when the
    // size is not positive; written this way, the test rejects NaN too.
    if (!feld || !(groesse > 0) || (qs.QX.Status & 1) != 0) return;

    const TAKManE& m = EDaten->AKManE[n];
    const bool produkt = f_AbsProduktGewaehlt(n);
    if (f_AKArt2(n) == 1 && produkt) {
        // A connecting piece that starts an appliance's flue path is sized by its outside.
        const std::string elemente = P_VManSatzElemente(n);
        if (elemente.size() == 1 && f_FeuerAmVerb(f_ZeichenZahl(elemente.front())) >= 0) {
            const double t = m.MArt[1].Nr == 1 ? m.Schicht[1][2].Dicke.Wert : m.Mantel[1].Dicke.Wert;
            // Takes off the wall on both sides, but only a thin one: at 200 the limit is 5, so a
            // wall of 3 gives 194 while a wall of 6 leaves 200.
            if (t <= groesse / 40) groesse -= 2 * t;
        }
    }
    const double wert = f_ListenWertRunden(*feld, groesse);
    // With a product, the section is written to both AKManE and AKManH and its dependent values
    // are then taken over, even if the size did not change. QY gets its status after that call, so
    // it matches what QX has by then.
    if (produkt) {
        if (f_Ungleich(wert, qs.QX.Wert)) {
            for (TQuerschnittE* q : {&qs, &EDaten->AKManH[n].QS[k]}) {
                q->QX.Wert = wert;
                q->QY.Wert = wert;
            }
        }
        WertDienste().AbschnittWerteUebernehmen(n, k, 0);
        qs.QY.Status = qs.QX.Status;
    } else {
        qs.QX.Wert = wert;
        qs.QY.Wert = wert;
    }
}

// Returns false if no field shows the data or no entry has the value x. With fokus the list is
// only opened at the entry and nothing is chosen; otherwise the entry is committed and the change
// callback runs.
bool f_AuswahlWertSetzen(const TWertRef& daten, int seite, bool fokus, double x) {
    TMV* feld = f_FeldZuDaten(daten);
    if (!feld) return false;
    // Filled anew, as the engine empties the entries before every fill.
    feld->Eintraege().Leeren();
    P_AuswahlAktualisieren(*feld, true);
    const int i = feld->Eintraege().IndexVonWert(true, x);
    if (i < 0) return false;
    if (fokus) {
        if (AblaTab.InRange(seite)) AblaTab[seite].FokusFeld = feld;
        feld->Aufklappen(true);
        feld->ListeAbgleichen();
        P_ListeZeigeEintrag(*feld, i);
        return true;
    }
    TzqMultiEditItem* eintrag = feld->Eintraege().Eintrag(i);
    feld->AuswahlMarkiert(eintrag);
    feld->AuswahlUebernehmen(eintrag);
    // The commit may have rebuilt the page; the pooled field is still there.
    const TRueckruf rueckruf = feld->BeiAenderung;
    if (!f_IstLeererRueckruf(rueckruf)) rueckruf();
    return true;
}

// Field order is value, code, class, three pictures, three texts, info, rest. A marker goes in
// front of its text before masking, so it lies inside the masked field; 'X' just means no marker.
// The rest is appended as it is.
std::string f_EintragAlsBenutzerZeile(const TzqMultiEditItem& e) {
    std::string z = f_ZahlText(e.Wert);
    for (const std::string* teil : {&e.Code, &e.Klasse, &e.Bild1, &e.Bild2, &e.Bild3}) {
        z += ';';
        z += *teil;
    }
    // The markers of texts 2 and 3 belong to the stored line: they decide how a chosen
    // entry is shown.
    const auto text = [&z](char marke, const std::string& t) {
        z += ';';
        z += marke == '<' || marke == '>' ? f_CsvMaskiert(marke + t) : f_CsvMaskiert(t);
    };
    text('X', e.Text1);
    text(e.Marke2, e.Text2);
    text(e.Marke3, e.Text3);
    text('X', e.Info);
    z += ';';
    z += e.Rest;
    return z;
}

bool P_ListeInDateiSchreiben(TMV* feld, const std::string& datei) {
    if (!feld || datei.empty()) return false;
    try {
        AuswahlListe.Clear();
        const TzqMultiEditItemList& eintraege = feld->Eintraege();
        for (int i = 0; i < eintraege.Count(); ++i) {
            const TzqMultiEditItem& e = *eintraege.Eintrag(i);
            // An installed BenutzerlistenZeile decides the line format; otherwise the standard
            // form is used.
            AuswahlListe.Add(BenutzerlistenZeile ? BenutzerlistenZeile(e) : f_EintragAlsBenutzerZeile(e));
        }
        // A temporary file replaces the old one only when it is complete.
        AuswahlListe.SaveToFile(datei);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

namespace {

// The line as an entry writes it, whatever its number format, masks and markers were.
std::string Vergleichsform(std::string_view zeile) {
    TzqMultiEditItemList eine;
    P_EintragAusZeile(eine, zeile, 16);
    return f_EintragAlsBenutzerZeile(*eine.Eintrag(0));
}

bool Enthaelt(const TMV& feld, const std::string& form) {
    const TzqMultiEditItemList& eintraege = feld.Eintraege();
    for (int i = 0; i < eintraege.Count(); ++i)
        if (rtl::AnsiSameText(f_EintragAlsBenutzerZeile(*eintraege.Eintrag(i)), form)) return true;
    return false;
}

} // namespace

bool f_ListenFeldEnthaelt(const TMV& feld, std::string_view zeile) {
    return Enthaelt(feld, Vergleichsform(zeile));
}

// Rank for sorting: zero 1, negative 2, positive 3. Values within 1e-9 of zero count as zero.
int f_ListenNummernRang(const TzqMultiEditItem& eintrag) {
    if (std::fabs(eintrag.Wert) < 1e-9) return 1;
    return eintrag.Wert < 0 ? 2 : 3;
}

// Copies the selected entries of quelle when zeile is empty, else adds zeile itself. Returns the
// number added, or -1 for none or a hidden target. A negative n means no limit. doppelteErlaubt
// affects only a given line; copied entries that the target already has are skipped.
int f_ListenFeldEintragen(TMV* quelle, TMV* ziel, std::string_view zeile, int hoehe, bool sortieren, int n,
                          bool doppelteErlaubt) {
    if (n < 0) n = INT_MAX;
    if (!ziel || !ziel->FeldSichtbar) return -1;
    ziel->Anzeigen(true);
    TzqMultiEditItemList& eintraege = ziel->Eintraege();
    int anzahl = 0;
    double letzterWert = 0;
    if (zeile.empty() && quelle) {
        std::vector<int> gewaehlt;
        P_ListeAuswahlIndizes(*quelle, gewaehlt);
        const TzqMultiEditItemList& quellEintraege = quelle->Eintraege();
        bool hoeheGesetzt = hoehe != -1;
        // Runs from the last selected row back, so a limit n keeps the last ones. Skipped
        // duplicates do not count towards n.
        for (auto it = gewaehlt.rbegin(); it != gewaehlt.rend() && n > 0; ++it) {
            // A row without an entry (rows and entries out of step) is no entry to take.
            if (*it >= quellEintraege.Count()) continue;
            const TzqMultiEditItem& e = *quellEintraege.Eintrag(*it);
            // With -1, the first entry looked at sets the height for all that follow.
            if (!hoeheGesetzt) {
                hoehe = e.Hoehe;
                hoeheGesetzt = true;
            }
            const std::string z = f_EintragAlsBenutzerZeile(e);
            if (Enthaelt(*ziel, z)) continue;
            const int i = P_EintragAusZeile(eintraege, z, hoehe);
            letzterWert = eintraege.Eintrag(i)->Wert;
            ++anzahl;
            --n;
        }
    } else if (!zeile.empty() && n > 0 && (doppelteErlaubt || !f_ListenFeldEnthaelt(*ziel, zeile))) {
        const int i = P_EintragAusZeile(eintraege, zeile, hoehe == -1 ? 16 : hoehe);
        letzterWert = eintraege.Eintrag(i)->Wert;
        anzahl = 1;
    }
    if (anzahl == 0) return -1;

    if (sortieren) eintraege.Sortieren(0, 1, 99, -1, false, f_ListenNummernRang);
    P_ListenSpaltenSetzen(*ziel);
    ziel->ListeAbgleichen();
    // Found again by value, because sorting may have moved the entry away from the index it was
    // inserted at.
    P_ListeZeigeEintrag(*ziel, eintraege.IndexVonWert(ziel->Feldart() != 'R', letzterWert));
    P_ListeInDateiSchreiben(ziel, Benutzerliste);
    return anzahl;
}

int f_ListenFeldEintragenEinmalig(TMV* quelle, TMV* ziel, std::string_view zeile, int hoehe, bool sortieren,
                                  int n) {
    return f_ListenFeldEintragen(quelle, ziel, zeile, hoehe, sortieren, n, false);
}

int f_ListenFeldAnhaengen(TMV* quelle, TMV* ziel, std::string_view zeile, int hoehe, bool sortieren, int n) {
    return f_ListenFeldEintragen(quelle, ziel, zeile, hoehe, sortieren, n, true);
}

bool P_ListenFeldAuswahlLoeschen(TMV* feld) {
    if (!feld) return false;
    std::vector<int> gewaehlt;
    P_ListeAuswahlIndizes(*feld, gewaehlt);
    if (gewaehlt.empty()) return false;
    // Deletes from the back so that the smaller indices stay valid. Of five rows with 3 and 4
    // selected, three remain; index 3 is gone, so the last row, 2, is shown.
    for (auto it = gewaehlt.rbegin(); it != gewaehlt.rend(); ++it)
        if (*it < feld->Eintraege().Count()) feld->EintragLoeschen(*it);
    const int anzahl = feld->Eintraege().Count();
    P_ListeZeigeEintrag(*feld, gewaehlt.front() < anzahl ? gewaehlt.front() : anzahl - 1);
    P_ListeInDateiSchreiben(feld, Benutzerliste);
    return true;
}

} // namespace ofenix
