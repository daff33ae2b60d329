/*
 * Changes which data record an element of the drawing belongs to. Each record lists its elements
 * as characters in its Text, so sharing, moving or separating elements means editing those
 * strings. While dragging, one function gives permission and the hint texts; on the drop a second
 * one tests the conditions again and edits the record. Each edit ends in a common follow-up that
 * tidies the lists, drops the results and refreshes the windows.
 */
#include "ui/framework/schematic_drop.h"

#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "ui/framework/base_form.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_windows.h"

namespace ofenix {

namespace {

bool IstVerb(std::uint8_t art) {
    return art == GrafArtVerb || art == GrafArtVerb2;
}

// The two connecting-piece kinds count as one here, whereas Dasselbe compares the exact kind, so
// two pieces of different kinds with the same number may still be joined.
bool GleicheArt(const TGrafElement& a, const TGrafElement& b) {
    return a.Art == b.Art || (IstVerb(a.Art) && IstVerb(b.Art));
}

bool Dasselbe(const TGrafElement& a, const TGrafElement& b) {
    return a.Art == b.Art && a.Nr == b.Nr;
}

std::string Zeichen(std::int32_t nr) {
    return std::string(1, f_ZahlZeichen(nr));
}

std::string Mehrzahl(int eintrag) {
    return f_TextMehrzahl(Tst[eintrag]);
}

// The construction record of a connecting piece, counted from 1; -1 when it has none.
int VManRecord(std::int32_t nr) {
    const int index = f_VManSatz(nr);
    return index < 0 ? -1 : f_VerbNrAusAKIndex(index);
}

bool Sichtbar(const TzqForm* form) {
    return form && form->Visible();
}

} // namespace

bool f_GrafAblegenPruefen(const TGrafElement& quelle, const TGrafElement& ziel, bool& erlaubt,
                          std::string& detail, std::string& titel) {
    erlaubt = false;
    detail.clear();
    titel.clear();
    if (f_IstEFB() || Dasselbe(quelle, ziel)) return erlaubt;
    const std::string q = Zeichen(quelle.Nr), z = Zeichen(ziel.Nr);

    if (GleicheArt(quelle, ziel)) {
        if (quelle.Art == GrafArtSchornstein) {
            detail = Mehrzahl(320);
            titel = f_TextMehrzahl(f_TextAbgasanlageAbschnitt());
        } else if (IstVerb(quelle.Art)) {
            detail = Mehrzahl(320);
            titel = f_TextMehrzahl(f_TextVerbindungsstueck());
        } else if (quelle.Art == GrafArtFeuer) {
            detail = Mehrzahl(1072);
            titel = Mehrzahl(2243);
        }
        // Pairs of one kind without a text above, such as two rooms, stay refused.
        erlaubt = !detail.empty();
        titel = f_Verkette({titel, ": ", f_TstText2163(), " ", q, " ", f_TstText1379Klein(), " ", z});
    } else if (quelle.Art == GrafArtFeuer) {
        detail = f_Verkette({Mehrzahl(2243), " ", q});
        // A room's number is its record, so this refuses the room the generator already stands in.
        if (ziel.Art == GrafArtRaum && ziel.Nr != f_RaumSatzDesFeuers(quelle.Nr)) {
            erlaubt = true;
            titel = Mehrzahl(991);
        } else if (ziel.Art == GrafArtEbene) {
            erlaubt = true;
            titel = Mehrzahl(1013);
        }
    }
    return erlaubt;
}

void P_GrafAblegenAusfuehren(const TGrafElement& quelle, const TGrafElement& ziel, std::string& titel,
                             std::string& detail) {
    titel.clear();
    detail.clear();
    if (f_IstEFB() || Dasselbe(quelle, ziel)) return;
    TE2B& e = EDaten->E2B;
    const std::string q = Zeichen(quelle.Nr), z = Zeichen(ziel.Nr);

    if (GleicheArt(quelle, ziel)) {
        // The target shares the source's record; an element without record changes nothing.
        if (quelle.Art == GrafArtFeuer) {
            const int r = f_WerzSatz(quelle.Nr);
            if (e.WerzES.InRange(r)) {
                // Appending joins the target to this record: "1" that receives "2" becomes "12".
                // The target's old record is not edited here; the follow-up call passes the
                // changed record on to the tidying step.
                e.WerzES[r].Text += z;
                P_GrafZuordnungGeaendert(57, r, quelle.Nr);
            }
        } else if (IstVerb(quelle.Art)) {
            const int r = VManRecord(quelle.Nr);
            if (e.VManES.InRange(r)) {
                e.VManES[r].Text += z;
                P_GrafZuordnungGeaendert(80, r, ziel.Nr);
            }
        } else if (quelle.Art == GrafArtSchornstein) {
            const int r = f_SManSatz(quelle.Nr);
            if (e.SManES.InRange(r)) {
                e.SManES[r].Text += z;
                P_GrafZuordnungGeaendert(96, r, ziel.Nr);
            }
        }
        titel = Mehrzahl(1544);
        detail = Mehrzahl(481);
        return;
    }

    if (quelle.Art != GrafArtFeuer) return;
    int raum = -1;
    if (ziel.Art == GrafArtRaum && ziel.Nr != f_RaumSatzDesFeuers(quelle.Nr)) {
        raum = ziel.Nr;
        // The newcomer is put in front, so "2" entering a room that reads "1" gives "21".
        if (e.WARaumES.InRange(raum)) e.WARaumES[raum].Text = q + e.WARaumES[raum].Text;
    } else if (ziel.Art == GrafArtEbene) {
        // A generator standing in no room has no room record to take it alone.
        raum = f_RaumSatzDesFeuers(quelle.Nr);
        if (e.WARaumES.InRange(raum)) e.WARaumES[raum].Text = q;
    }
    // Without a usable room record nothing was changed, so the follow-up is left out too.
    if (!e.WARaumES.InRange(raum)) return;
    P_RaumZuordnungPruefen(raum, true);
    P_GrafZuordnungGeaendert(46, raum, -1);
}

// Overwriting the string instead of adding to it removes the other elements from the record: "12"
// becomes "2" when the element's character is "2".
void P_GrafElementEinordnen(const TGrafElement& element) {
    TE2B& e = EDaten->E2B;
    const std::string c = Zeichen(element.Nr);
    if (element.Art == GrafArtSchornstein) {
        const int r = f_SManSatz(element.Nr);
        if (!e.SManES.InRange(r)) return;
        e.SManES[r].Text = c;
        P_GrafZuordnungGeaendert(96, r, element.Nr);
    } else if (IstVerb(element.Art)) {
        const int r = VManRecord(element.Nr);
        if (!e.VManES.InRange(r)) return;
        e.VManES[r].Text = c;
        P_GrafZuordnungGeaendert(80, r, element.Nr);
    } else if (element.Art == GrafArtFeuer) {
        const int r = f_WerzSatz(element.Nr);
        if (!e.WerzES.InRange(r)) return;
        e.WerzES[r].Text = c;
        P_GrafZuordnungGeaendert(57, r, element.Nr);
    }
}

void P_GrafZuordnungGeaendert(int seite, int satz, int element) {
    // Tidying comes first because the room count and the refreshed pages below depend on the
    // assignments.
    P_E2BZuordnungAufraeumen(seite, satz);
    ShellServices().AlleErgebnisseVerwerfen();
    ShellServices().SchalterAktualisieren(3);
    ShellServices().SchalterAktualisieren(4);

    TAuswahl& auswahl = EDaten->LvbAuswahl;
    // Fewer rooms may be left than the selected number: 2 rooms and a selection of 3 give 2.
    if (const int raeume = f_AnzahlAufstellraeume(); raeume < auswahl.Nr) auswahl.Nr = raeume;

    if (const TzqForm* liste = f_Formular(FormtypE2B); Sichtbar(liste) && liste->Seite == seite) {
        // Showing the list page can replace the current one, so the page active before is
        // remembered and shown again.
        const int p = f_AktuelleSeite();
        if (element < 0) {
            // A negative element means there is no entry to go to, as after a room change.
            P_SeiteAktualisieren(false, nullptr);
        } else {
            P_ZeigeSeite(seite, false, true, nullptr, 0, element, -1, -1);
            if (p != seite) P_ZeigeSeite(p, false, true, nullptr, 0, element, -1, -1);
        }
    }
    // Page 120 holds the room table, which depends on the assignments just changed.
    if (const TzqForm* daten = f_Formular(FormtypDat0); Sichtbar(daten) && daten->Seite == 120)
        P_SeiteAktualisieren(false, nullptr);

    SeitenDienste().GrafikNeuZeichnen();
    P_ErgebnisFensterSchliessen();
}

} // namespace ofenix
