/*
 * Picks selection list numbers by edition and context, snaps a number to a line of the shared
 * `AuswahlListe`, and fills that list from a file. f_ZubehoerListeNr only passes a slot on to the
 * other number functions. f_NaechsterListenIndex reads whatever list was loaded last, so the
 * wanted list has to be in place before the call, and the index it returns holds until that list
 * changes.
 */
#include "ui/data/list_values.h"

#include "common/data_files.h"
#include "common/folders.h"
#include "common/numbers.h"
#include "common/text_table.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "platform/rtl/strings.h"
#include "ui/data/selection_lists.h"

namespace ofenix {

std::int32_t f_AuswahlListe8012() {
    return f_IstKundenversion90() ? 38012 : 8012;
}

std::int32_t f_AuswahlListe8630(int abschnitt) {
    if (!f_IstKundenversion90()) return 8630;
    // No section is given, as when f_ZubehoerListeNr passes -1; returning here keeps `EDaten` from
    // being read with that index.
    if (abschnitt < 1) return 38630;
    if (!decltype(EDaten->AKManE)::InRange(abschnitt)) return 8630;
    return f_IstCode110bis199(EDaten->AKManE[abschnitt].Schicht[1][1].Mat.Nr) ? 38630 : 8630;
}

std::int32_t f_AuswahlListe8632() {
    return 8632;
}

std::int32_t f_AuswahlListe8634c() {
    return f_AuswahlListe8634b();
}

std::int32_t f_ZubehoerListeNr(int i) {
    if (i >= 1 && i <= 4) return f_AuswahlListe8630(-1);
    if (i >= 5 && i <= 8) return f_AuswahlListe8632();
    return i == 9 ? f_AuswahlListe8634c() : 0;
}

int f_NaechsterListenIndex(double ziel, double unten, double oben) {
    double abstand = 1e10;
    int index = -1;
    for (int i = 0; i < AuswahlListe.Count(); ++i) {
        const std::string& zeile = AuswahlListe.Strings(i);
        const double nr =
            zeile.empty() ? Undefiniert : f_TextZahl(std::string_view(zeile).substr(0, zeile.find(';')));
        if (f_Undefiniert(nr) || nr == -999992 || nr == -999993) continue;
        if (!f_GroesserGleich(nr, unten) || !f_KleinerGleich(nr, oben) || !f_GroesserGleich(nr, ziel))
            continue;
        // With ziel 100, lines numbered 90, 125, 110 and 110 leave 90 out and give distances 25,
        // 10 and 10; the last line's index is kept.
        const double d = nr - ziel;
        // Equal distances: the later line wins, but nothing at the starting distance or beyond.
        if (f_Kleiner(d, abstand) || (index >= 0 && f_KleinerGleich(d, abstand))) {
            abstand = d;
            index = i;
        }
    }
    return index;
}

bool P_ListeAusDateiLaden(const std::string& datei, bool entschleiern, bool mitLoeschen, bool mitAndere) {
    rtl::TStringList zeilen;
    if (!f_TextDateiLaden(datei, &zeilen, entschleiern, false, false)) return false;
    // Each line goes in at position 0, so they are put in backwards: separator, other line, delete
    // line.
    if (mitLoeschen || mitAndere) zeilen.Insert(0, ListenzeileTrenner);
    if (mitAndere) zeilen.Insert(0, ListenzeileAndere);
    if (mitLoeschen) zeilen.Insert(0, ListenzeileLoeschen);
    AuswahlListe = std::move(zeilen);
    return true;
}

std::string f_BenutzerListenPfad(std::string_view name) {
    if (rtl::SameText(name, "User_GDH.csv") || rtl::SameText(name, "User_ADR.csv"))
        return f_BenutzerDateiPfad(name);
    return f_NutzerDateiPfad(name);
}

} // namespace ofenix
