#include "ui/pages/optimisation_page.h"

#include "calc/calc_state.h"
#include "calc/optimisation.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/page_layout.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "platform/rtl/strings.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/base_form.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/list_fields.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/selection_fields.h"
#include "ui/framework/value_field.h"
#include "ui/framework/window_placement.h"
#include "ui/pages/check_result_page.h"

#include <algorithm>
#include <array>
#include <span>

namespace ofenix {

namespace {

TzqForm* ListenForm = nullptr;

TMV* ListenFeld() {
    if (!ListenForm) return nullptr;
    for (int i = 1; i <= ListenForm->Felder.Benutzt; ++i)
        if (ListenForm->Felder[i]->Daten == TWertRef(&OptimierungAuswahl)) return ListenForm->Felder[i];
    return nullptr;
}

void ListeFuellen() {
    AuswahlListe.Clear();
    for (int i = 0; i < OptimierungListe.Count(); ++i) AuswahlListe.Add(OptimierungListe.Strings(i));
}

// Whether a listed candidate meets every condition: its result picture is a met one.
bool KandidatErfuellt() {
    for (int i = 0; i < OptimierungListe.Count(); ++i) {
        TAuswRec rec;
        P_KatalogZeileLesen(OptimierungListe.Strings(i), -1, false, rec);
        if (rtl::AnsiUpperCase(rec.Bild1).starts_with("AW_ERGOK")) return true;
    }
    return false;
}

// Whether the first size had no result: the search stops there, so nothing was compared.
bool ErsterOhneErgebnis() {
    if (OptimierungListe.Count() == 0) return false;
    TAuswRec rec;
    P_KatalogZeileLesen(OptimierungListe.Strings(0), -1, false, rec);
    return rtl::AnsiUpperCase(rec.Bild1) == "AW_FEHLER";
}

} // namespace

void P_OptimierungListeAnzeigen() {
    TMV* feld = ListenFeld();
    if (!feld) return;
    feld->Eintraege().Leeren();
    P_AuswahlAktualisieren(*feld, true);
    for (int i = 0; i < OptimierungListe.Count(); ++i) {
        const std::string zeile = OptimierungListe.Strings(i);
        if (f_LiesGanzzahl(zeile.substr(0, zeile.find(';'))) == OptimierungAuswahl.Nr) {
            P_ListeZeigeEintrag(*feld, i);
            break;
        }
    }
}

void P_SeiteOptimierung(TzqForm* form) {
    P_OptimierungFremdeListeVerwerfen();
    std::int32_t zeile = f_ZeilenHoehe();
    std::int32_t einzug = 16;
    // The frame moves the list three columns to the right of the button column; the page takes
    // the width its lines need, or a failing size's pressure would be cut off.
    P_SeitenRahmen(form, -1, -1, f_ListenSeitenSpalten(form, einzug + 3, OptimierungListe), -1, einzug, true);
    SeitenTitel = f_Verkette({f_TextEinzahl(Tst[33]), " - ", f_TextEinzahl(Tst[1554])});
    // A search that found no size to try would leave a bare empty list: say what to choose.
    // One whose sizes all fail must not read as an offer to take one over. A first size
    // without result comes from inputs the calculation could not take, not from sizes that
    // failed: that one sends the user to the input check. These texts take a row more than
    // the usual one.
    const bool nichtsGefunden = OptimierungFertig && OptimierungListe.Count() == 0;
    const bool ohneErgebnis = OptimierungFertig && ErsterOhneErgebnis();
    const bool keinerErfuellt = OptimierungFertig && OptimierungListe.Count() > 0 && !KandidatErfuellt();
    const int meldung = nichtsGefunden ? 40222 : ohneErgebnis ? 40226 : keinerErfuellt ? 40224 : 40220;
    const std::int32_t unten = f_BlockOben(form ? form->InnenHoehe : 0, -1, meldung == 40220 ? 3.0 : 4.0);
    P_HalbeZeile(zeile);
    std::array<TWertRef, 9> spalten = {&PruefZeile.Seite,  &PruefZeile.Nr1,        &PruefZeile.Nr2,
                                       &PruefZeile.Nr3,    &PruefZeile.Wert,       &PruefZeile.Gezeigt,
                                       &PruefZeile.Klasse, &PruefZeile.Erklaerung, &PruefZeile.Ersatz};
    ListenNeuFuellen = true;
    const std::int32_t hoehe = std::max<std::int32_t>(unten - 9 - zeile, 3 * ZeilenSchritt);
    P_ListenFeld(form, zeile, einzug, hoehe, "0.X", "xxxxxxxxxxxxxxx", &OptimierungAuswahl, {}, {-1},
                 P_OptimierungGewaehlt, ListeFuellen, {}, "", "", 0, {}, "", true,
                 TVerknuepfungen(std::span<const TWertRef>(spalten)), 0, 0, 9270);
    zeile = std::max(zeile, unten);
    P_Text(form, zeile, einzug, f_MeldungsText(meldung), true, 0);
    ListenForm = form;
    P_OptimierungListeAnzeigen();
}

void P_OptimierungSeiteRegistrieren() {
    P_SeitenAufbauRegistrieren(116, P_SeiteOptimierung);
}

} // namespace ofenix
