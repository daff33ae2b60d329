/*
 * Puts the framework's global state back to its starting values, so that another run in the same
 * process begins like the first. It resets the window layer and the service hooks, then the
 * globals one by one, and finally calls P_ListenZuruecksetzen for the selection lists. The list is
 * kept by hand: a new global of the framework has to be added here, or its value outlives the
 * reset.
 */
#include "ui/framework/state_reset.h"

#include "platform/rtl/reset.h"
#include "platform/vcl/application.h"
#include "ui/data/state_reset.h"
#include "ui/framework/base_form.h"
#include "ui/framework/bitmap_list.h"
#include "ui/framework/design.h"
#include "ui/framework/field_engine.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/form_services.h"
#include "ui/framework/help_form.h"
#include "ui/framework/info_form.h"
#include "ui/framework/keyboard.h"
#include "ui/framework/message_form.h"
#include "ui/framework/page_controls.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_history.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/progress.h"
#include "ui/framework/selection_fields.h"
#include "ui/framework/speed_button.h"
#include "ui/framework/start_form.h"
#include "ui/framework/value_commit.h"
#include "ui/framework/value_services.h"
#include "ui/framework/window_placement.h"
#include "ui/framework/window_services.h"

namespace ofenix {

// Variables whose starting value is not spelled out here go through rtl::Renew; the others are
// assigned a literal. Such a literal repeats the initialiser at the definition, as with
// NeuAufbauErlaubt in value_commit.cpp, so a change to one needs the same change to the other.
void P_RahmenZuruecksetzen() {
    vcl::ResetState();
    P_BitmapListeEntfernen();
    P_SeitenDiensteStandard();
    P_WertDiensteStandard();
    // Installed hooks are lost here, so installers such as P_StartFensterInstallieren have to run
    // again afterwards.
    P_FormDiensteStandard();
    P_FensterDiensteStandard();
    P_FeldDiensteStandard();
    P_SeitenAufbauRegistrierungLoeschen();
    // The forms are gone after a reset, so pointers to them must not survive it.
    AktForm = nullptr;
    AktDatenForm = nullptr;
    rtl::Renew(Formulare);
    RueckkehrErlaubt = true;
    BitmapListe = nullptr;
    // Colours and then measures are renewed one by one; one left out would carry the previous
    // run's design into the next.
    rtl::Renew(FarbeHauptfenster);
    rtl::Renew(FarbeFenster);
    rtl::Renew(FarbeSeitenText);
    rtl::Renew(FarbeFensterDunkel);
    rtl::Renew(FarbeSeitenTextLinks);
    rtl::Renew(FarbeHilfe);
    rtl::Renew(FarbeEditor);
    rtl::Renew(FarbeInfo);
    rtl::Renew(FarbeGrafikFenster);
    rtl::Renew(FarbeSeitenBand);
    rtl::Renew(FarbeDatPanel);
    rtl::Renew(FarbeFeldName);
    rtl::Renew(FarbeFeld);
    rtl::Renew(FarbeFeldNormal);
    rtl::Renew(FarbeFeldText);
    rtl::Renew(FarbeFeldText2);
    rtl::Renew(FarbeFeldHeiss);
    rtl::Renew(FarbeHauptListe);
    rtl::Renew(FarbeFeldGesperrt);
    rtl::Renew(FarbeFeldEinheit);
    rtl::Renew(FarbeSeitenTextFett);
    rtl::Renew(FarbeSeitenTextHell);
    rtl::Renew(FarbeGrafikPanel);
    rtl::Renew(ListenMarkeFarben);
    rtl::Renew(FarbeGrafikHintergrund);
    rtl::Renew(FarbeGrafikFlaeche);
    rtl::Renew(FarbeGrafikLinie);
    rtl::Renew(FarbeGrafikWeiss);
    rtl::Renew(FarbeGrafikGruen);
    rtl::Renew(FarbeGrafikBlau);
    rtl::Renew(FarbeGrafikGrau);
    rtl::Renew(FarbeGrafikAuswahl);
    rtl::Renew(FarbeGrafikRot);
    rtl::Renew(FarbeGrafikSchwarz);
    rtl::Renew(FarbeGrafikKnopf);
    rtl::Renew(FarbeGrafikKnopfHell);
    rtl::Renew(FarbeGrafikTitel);
    rtl::Renew(FarbeGrafikFeld);
    rtl::Renew(FarbeGrafikWeissFest);
    rtl::Renew(FarbeGrafikMittelgruen);
    rtl::Renew(FarbeGrafikBlaugrau);
    rtl::Renew(FarbeGrafikRahmen);
    rtl::Renew(FarbeGrafikRahmenFlaeche);
    rtl::Renew(FarbeGrafikStufe25);
    rtl::Renew(FarbeGrafikStufe30);
    rtl::Renew(FarbeGrafikStufe35);
    rtl::Renew(FarbeGrafikStufe40);
    rtl::Renew(DesignBreite);
    rtl::Renew(DesignHoehe);
    rtl::Renew(HauptOben);
    rtl::Renew(HauptLeiste);
    rtl::Renew(HauptZeile);
    rtl::Renew(HauptZeile1Oben);
    rtl::Renew(HauptLeiste2Oben);
    rtl::Renew(HauptZeile2Oben);
    rtl::Renew(ListeLinks);
    rtl::Renew(ListeOben);
    rtl::Renew(ListeBreite);
    rtl::Renew(ListeHoehe);
    rtl::Renew(DatenLinks);
    rtl::Renew(DatenOben);
    rtl::Renew(DatenLinks2);
    rtl::Renew(DatenOben2);
    rtl::Renew(SeitenBreite);
    rtl::Renew(SeitenHoehe);
    rtl::Renew(ErgebnisBreite);
    rtl::Renew(ErgebnisHoehe);
    rtl::Renew(PruefBreite);
    rtl::Renew(PruefHoehe);
    rtl::Renew(ErgebnisRaster);
    rtl::Renew(HilfeKleinBreite);
    rtl::Renew(HilfeKleinHoehe);
    rtl::Renew(HilfeMinBreite);
    rtl::Renew(HilfeMinHoehe);
    rtl::Renew(GrafikLinks);
    rtl::Renew(GrafikHoehe);
    rtl::Renew(GrafikMinBreite);
    rtl::Renew(GrafikMinHoehe);
    rtl::Renew(SeitenMass5);
    rtl::Renew(SeitenMass8);
    rtl::Renew(HintSchriftGrad);
    AktionMouseDown = 1;
    AktionMouseDownInListe = 1;
    rtl::Renew(LeerText);
    FlaggenBilder = false;
    WerzInfoForm = nullptr;
    AdressSeitenPosition = 0;
    EinstellungsSeitenPosition = 0;
    rtl::Renew(RaumErgebnisWahl);
    rtl::Renew(VariantenWahl);
    MeldTakte = 0;
    MeldSchliessTakte = 50;
    MeldZaehlen = false;
    MeldSpracheStoppen = true;
    LetzterKnopfTag = 0;
    // Lists and their positions are reset together, because a kept position would refer to an
    // entry of the old list.
    rtl::Renew(Historie);
    HistPos = 0;
    rtl::Renew(NaviListe);
    NaviAnzahl = 0;
    NaviPos = 0;
    FensterAufbau = false;
    SeitenSperre = false;
    SeitenKlang = true;
    OberstesAnzeigen = true;
    SchliessenMitRueckkehr = true;
    MeldungWirdAngezeigt = false;
    rtl::Renew(SeitenTitel);
    SeitenArg1 = -1;
    SeitenArg2 = -1;
    SeitenArg3 = -1;
    OhneHistorie = false;
    ElternAufbau = false;
    ElternAnzeige = false;
    E2BFokusHalten = false;
    SeiteWirdAktualisiert = false;
    ListenNeuFuellen = false;
    rtl::Renew(ListenMerker);
    rtl::Renew(Benutzerliste);
    NachAufbauPruefung = nullptr;
    SeitenSatzAnzahl = nullptr;
    SeitenSatzNr = nullptr;
    AutoOeffnenBereit = false;
    ZeitSeitFokus = 0;
    rtl::Renew(AblaTab);
    rtl::Renew(Prozess);
    // Renewed in place, so its address stays the same: link slots recognise the marker by address,
    // not by content.
    rtl::Renew(TextMarke);
    // A request that no list build or refresh has used up would otherwise act on the first one of
    // the next run.
    ListenSortierWunsch = 0;
    rtl::Renew(TextZusatz);
    // Both pointers are tested before use in their own files, so null just suspends the hot look
    // check and the progress bar until a new button or window sets them.
    HeisserKnopf = nullptr;
    StartFenster = nullptr;
    // The commit variables get the values they have at their definition; of the three flags only
    // the rebuild permission starts as true.
    rtl::Renew(AlterWert);
    rtl::Renew(NeuerWert);
    NeuAufbauErlaubt = true;
    ListenUebernahme = false;
    LetzteUebernahmeGeaendert = false;
    RahmenDx = 0;
    RahmenDy = 0;
    P_ListenZuruecksetzen();
}

} // namespace ofenix
