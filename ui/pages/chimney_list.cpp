/*
 * Loads, shows and extends the user's own list, which lives in one file whose path Pfad builds
 * anew on each use. The page hands its two selections and two callbacks to the shared list page:
 * one callback takes entries over, the other reloads the plain list. Loading fills the shared
 * AuswahlListe, and taking over changes Benutzerliste and ListenNeuFuellen.
 */
#include "ui/pages/chimney_list.h"

#include "common/common_services.h"
#include "common/messages.h"
#include "common/page_layout.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "model/user_config.h"
#include "ui/data/list_values.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/base_form.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/list_fields.h"
#include "ui/framework/page_state.h"
#include "ui/framework/value_field.h"
#include "ui/framework/window_placement.h"
#include "ui/pages/section_inputs.h"

#include <limits>

namespace ofenix {

TAuswahl SchoHerstellerAuswahl;
TAuswahl SchoFavoritAuswahl;

namespace {

std::string Pfad() {
    return f_BenutzerListenPfad("User_SCH.csv");
}

} // namespace

void P_SchornsteinListeLaden(bool fragen, bool mitLoeschen, bool mitAndere) {
    if (!P_ListeAusDateiLaden(Pfad(), false, mitLoeschen, mitAndere)) return;
    if (fragen && AuswahlListe.Count() <= 3) P_MeldungNrVorbereiten(MeldungAchtung, Tst[931], 20160);
}

void P_SchornsteinListeMitZeilen() {
    P_SchornsteinListeLaden(true, true, true);
}

void P_SchornsteinListeOhneZeilen() {
    P_SchornsteinListeLaden(false, false, false);
}

void P_SchornsteinListeUebernehmen() {
    TMV* oben = f_FeldZuDaten(&SchoHerstellerAuswahl);
    TMV* unten = f_FeldZuDaten(&SchoFavoritAuswahl);
    // The list is written here, so that a failed write can be told: the entry stays on the
    // page, the file as it was.
    const std::string datei = Pfad();
    // Benutzerliste is empty for the duration of the insert only and gets the path back before any
    // return, so both ways out leave it and ListenNeuFuellen set.
    Benutzerliste.clear();
    const int neu = f_ListenFeldEintragenEinmalig(oben, unten, "", -1, true, -1);
    Benutzerliste = datei;
    ListenNeuFuellen = true;
    // A result of 0 or less ends here: the file is not rewritten and no message is prepared.
    if (neu <= 0) return;
    if (!P_ListeInDateiSchreiben(unten, datei))
        P_MeldungNrVorbereiten(MeldungFehler, Tst[931], 20050, {datei});
}

void P_SchornsteinListenSeite(TzqForm* form) {
    P_HerstellerListenSeite(form, Pfad(), UserCfg.SchoHerListe, SchoHerstellerAuswahl, SchoFavoritAuswahl, 40026,
                            "+STUABCIJ", P_SchornsteinListeUebernehmen, P_SchornsteinListeOhneZeilen);
}

} // namespace ofenix
