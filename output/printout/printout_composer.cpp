/*
 * Decides what a calculation printout contains, in which order, and runs it as one output job. The
 * print button leads to P_AusdruckStarten, which for a printer slot first makes a counting run and
 * then the real one; both go through f_AusdruckErstellen. That function sets the scope flags,
 * recalculates, opens the job, writes the head and lets TAusdruck write the main blocks and
 * appendices. The sections come from writers registered in AusdruckSchreiber, which move the
 * shared position y; an empty slot is passed over. The flags for printed addresses and remarks
 * link composer and writers: they are reset here for a run and read to avoid printing a text
 * twice.
 */
#include "output/printout/printout_composer.h"

#include "calc/calculation_run.h"
#include "calc/calc_state.h"
#include "calc/result_kinds.h"
#include "common/common_services.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/program_state.h"
#include "common/rich_text_transfer.h"
#include "common/settings.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "components/calculation_variants.h"
#include "components/combustion_air.h"
#include "components/component_state.h"
#include "components/heat_generator_predicates.h"
#include "components/standard_options.h"
#include "components/wall_layer_table.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "output/engine/line_writer.h"
#include "output/engine/output_job.h"
#include "output/engine/output_services.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/application.h"
#include "platform/vcl/clipboard.h"
#include "output/printout/printout_writers.h"
#include "ui/framework/progress.h"

#include <algorithm>

namespace ofenix {

// The three scope flags are set by UmfangSetzen. For the ordinary print types a higher one
// includes the lower ones, but the web-order mode sets the second alone, so do not conclude from
// DruckUmfang2 that DruckUmfang1 is set.
bool DruckUmfang1 = false;
bool DruckUmfang2 = false;
bool DruckUmfang3 = false;
bool NurAnhaenge = false;
// This and the next two flags are cleared at the start of a run. The composer itself does not set
// them to true; it relies on the writers for that.
bool AdressenGedruckt = false;
bool BemerkungenGedruckt = false;
bool BemerkungsVerweisGedruckt = false;
// Unlike the flags above, the fax number outlives a run and is cleared in
// P_AusdruckZustandZuruecksetzen.
TAuswahl FaxNummer{'A', 3, 0, {}};

namespace {

constexpr int Ja = 2;
// The message when a writer failed and the printout came out incomplete.
constexpr int MeldungAusdruckUnvollstaendig = 20314;

bool An(const TCheckWert& c) {
    // Just the value 2 counts as on; 0, 1 and anything else are off.
    return c.Wert == Ja;
}

// The web-order automatic mode prints a fixed scope without the extra blocks.
bool WebAuftrag() {
    return AutomatikAuftrag.Modus == 9;
}

std::string Eintrag(int n) {
    return f_TextEinzahlAusgabe(Tst[n]);
}

void Schritt(int n = 1) {
    P_ProzessSchritt(n, true);
}

// A count of the project file, cut to the records that exist.
int Anzahl(std::int32_t n, int hoechstens) {
    // Protects the fixed-size tables from a bad count in the file: with a limit of 30, 40 becomes
    // 30 and -1 becomes 0, so the loop does not run. The limit itself must not be negative.
    return std::clamp<int>(n, 0, hoechstens);
}

// The arguments are forwarded, so a writer that takes y by reference moves the caller's own
// position and the next section starts below it.
template <typename F, typename... A> void Schreiben(const F& schreiber, A&&... argumente) {
    if (schreiber) schreiber(std::forward<A>(argumente)...);
}

bool Frage(const std::function<bool()>& f) {
    // A question nobody has registered counts as no.
    return f && f();
}

// One printout: the main blocks started so far decide the page breaks between them.
class TAusdruck {
  public:
    // Keeps references to the caller's position and to the registered writers, so the object must
    // not outlive either.
    explicit TAusdruck(int& y) : y(y), s(AusdruckSchreiber()) {}

    void Inhalt();

  private:
    // Every main block after the first begins on a new page.
    void BlockBeginnen();
    void BlockOeffnen(const std::function<void(int&)>& titel);
    void Berechnungsblock();
    void Luftnachweisblock();
    void Raumnachweis(int n);
    void Russbrandblock();
    void Muendungsblock();
    void Ergebnisse();

    int& y;
    const TAusdruckSchreiber& s;
    bool blockBegonnen = false;
};

// The footer has to go out before the page changes, or it would land on the new page. The first
// block stays under the head already written; if the calculation block is switched off, the next
// one that prints takes that place.
void TAusdruck::BlockBeginnen() {
    if (blockBegonnen) {
        P_SeitenFussDrucken();
        P_NeueSeite(y);
    }
    blockBegonnen = true;
}

// The title is passed as a function because it may be needed twice. When the remark is placed on
// page one, it comes between the title and the content, so the title is written again after it.
void TAusdruck::BlockOeffnen(const std::function<void(int&)>& titel) {
    BlockBeginnen();
    Schreiben(s.BemerkungVerweis, y);
    titel(y);
    if (Frage(s.AdressbloeckeVorhanden)) Schreiben(s.Adressbloecke, y);
    if (!BemerkungenGedruckt && Frage(s.BemerkungAufSeite1)) {
        Schreiben(s.BemerkungSeite1, y);
        titel(y);
    }
}

void TAusdruck::Inhalt() {
    const TUserCfg& u = UserCfg;
    if (!NurAnhaenge && An(u.DruDIN)) Berechnungsblock();
    // Neither the web-order mode nor a printout of appendices alone gets the blocks below.
    const bool zusatzbloecke = !WebAuftrag() && !NurAnhaenge;
    if (zusatzbloecke) {
        // One room with a result is enough for the block; Luftnachweisblock then decides room by
        // room.
        bool raumErgebnis = false;
        for (int n = 1; n <= Anzahl(f_AnzahlAufstellraeume(), 30); ++n)
            raumErgebnis = raumErgebnis || LvbErgebnisStatus[n] != 0;
        if (An(u.DruVBR) && raumErgebnis)
            Luftnachweisblock();
        else
            Schritt(12);
        if (An(u.DruRUB) && RubErgebnis[1] != 0)
            Russbrandblock();
        else
            Schritt(3);
        // An undefined height is ruled out before the comparison, and zero or less also leaves the
        // outlet block out.
        const double tobf = EDaten->ObTE.TObf.Wert;
        if (An(u.DruObT) && !f_Undefiniert(tobf) && tobf > 0)
            Muendungsblock();
        else
            Schritt(3);
        // Last chance for the remark: it is written here just if no earlier block has marked it as
        // printed.
        if (!BemerkungenGedruckt && Frage(s.BemerkungSpaeter)) Schreiben(s.BemerkungBlock, y);
        Schritt();
        // The remark writers laid the remark out in the output text; the editor gets the
        // stored remark back.
        if (TTextFeld* editor = AusgabeDienste().BemerkungsEditor())
            f_RichTextSetzen(EDaten->AdrE.Bemerkung.Text, *editor, 0);
    }
    // Appendices exist for paged targets alone. When nothing else is printed, no section has moved
    // y, so it is set slightly below the upper start.
    if (f_AusgabeSeitenweise()) {
        if (NurAnhaenge) y = DruCtrl.ObenY + 2;
        for (int n = 1; n <= 9; ++n) {
            if (An(u.DruAnhang[n])) Schreiben(s.Anhang, y, n);
            Schritt();
        }
        Schreiben(s.TbqAnhang, y, 1);
        Schritt();
    }
}

// The progress steps stand outside the scope conditions, so the block takes 27 steps however much
// of it is printed. Fortschritt counts on that number; a step added or removed here has to be
// matched there.
void TAusdruck::Berechnungsblock() {
    const TEDaten& d = *EDaten;
    const TE2B& e = d.E2B;
    const bool details = DruckUmfang2;
    const int raeume = Anzahl(f_AnzahlAufstellraeume(), 30);
    Schritt();
    BlockOeffnen([this](int& yy) { Schreiben(s.Titel, yy, false); });

    Schritt();
    // The short concept is for the first scope without the second. The web-order mode sets the
    // second without the first and therefore gets the full one.
    if (DruckUmfang1 && !DruckUmfang2)
        Schreiben(s.KonzeptKurz, y);
    else
        Schreiben(s.Konzept, y);
    Schritt();
    if (details) Schreiben(s.Umgebung, y, true);
    Schritt();
    if (details)
        for (int n = 1; n <= Anzahl(e.WerzEN, 30); ++n) {
            Schreiben(s.Waermeerzeuger, y, n, true);
            // A heat exchanger follows directly after the heat generator with the same number.
            if (An(d.WTE[n].Vorh)) Schreiben(s.Waermetauscher, y, n, true);
        }
    Schritt();
    if (details)
        for (int n = 1; n <= Anzahl(e.WAKEN, 30); ++n)
            if (f_WAKVorhanden(n)) Schreiben(s.Wak, y, n, true);
    Schritt();
    // Rooms are printed from the highest number down: three rooms come out as 3, 2, 1. The air
    // ducts below keep the same order.
    if (details)
        for (int n = raeume; n >= 1; --n)
            Schreiben(s.Aufstellraum, y, n, true);
    Schritt();
    const std::int32_t luftfuehrung = d.KonzepE.Luftfuehrung.Nr;
    if (details && (luftfuehrung == 23 || luftfuehrung == 24))
        for (int n = raeume; n >= 1; --n)
            Schreiben(s.Luftkanal, y, n, 3, f_Verkette({Eintrag(2110), " - ", Eintrag(512)}), 1);

    // Connecting pieces and chimney sections: construction, then geometry records.
    const int verbindungen = f_AKIndexVerb(1) - 1;
    Schritt();
    if (details)
        for (int n = 1; n <= Anzahl(e.VManEN, 95 - verbindungen); ++n)
            Schreiben(s.Abschnitt, y, f_AKIndexVerb(n), true);
    Schritt();
    // Construction and geometry have separate counts, so the two loops can differ in length.
    if (details)
        for (int n = 1; n <= Anzahl(e.VGeoEN, 95 - verbindungen); ++n)
            Schreiben(s.AbschnittGeometrie, y, f_AKIndexVerb(n), true);
    Schritt();
    if (details)
        for (int n = 1; n <= Anzahl(e.SManEN, 32); ++n)
            Schreiben(s.Abschnitt, y, f_AKIndexScho(n), true);
    Schritt();
    if (details)
        for (int n = 1; n <= Anzahl(e.SGeoEN, 32); ++n)
            Schreiben(s.AbschnittGeometrie, y, f_AKIndexScho(n), true);
    Schritt();
    if (details) Schreiben(s.SchornsteinVerlauf, y, 1);
    // The extension has the fixed section number 33, beyond the 32 records the chimney loops
    // allow, and its course is asked for with 2 instead of 1.
    if (details && An(d.KonzepE.Verlaengerung)) {
        Schritt();
        Schreiben(s.Abschnitt, y, 33, true);
        Schritt();
        Schreiben(s.AbschnittGeometrie, y, 33, true);
        Schritt();
        Schreiben(s.SchornsteinVerlauf, y, 2);
    } else {
        // Makes up for the three steps of the branch above.
        Schritt(3);
    }
    // The outlet is printed at every scope; its position above the roof further down needs the
    // detailed one.
    Schreiben(s.Muendung, y);
    Schritt();
    if (details) {
        for (int n = 1; n <= Anzahl(e.KnoEN, 60); ++n)
            Schreiben(s.Knoten, y, n);
        Schreiben(s.MuendungLage, y, true);
    }

    Schritt();
    // The slot is tested before the availability question, so the question is not asked when
    // nothing could be written. The next sections follow the same pattern.
    if (details && s.ASD && f_ASDVorhandenB()) s.ASD(y);
    Schritt();
    if (details && s.NLV && f_NLVVorhandenB()) s.NLV(y);
    Schritt();
    if (details && s.Duese && f_DueseVorhanden()) s.Duese(y);
    Schritt();
    if (details && f_SKVProduktGewaehlt2()) {
        Schreiben(s.SKV, y);
        Schreiben(s.SKVDiagramm, y);
    }
    Schritt();
    // A plant with more than 10 levels gets no drawing, even if the drawing is switched on.
    if (!WebAuftrag() && An(UserCfg.DruGrafik) && f_AnzahlEbenen() <= 10) Schreiben(s.AnlagenGrafik, y, 0);
    Schritt();
    if (details && s.Stroemungsrauschen && f_StroemungsrauschenAnzeigen()) s.Stroemungsrauschen(y);
    // The wall-layer proof computes: only asked when its section can be written.
    if (details && s.Wandtemperaturen && f_StroemungsrauschenAusgeben() &&
        f_WandSchichtenNachweis(f_ZusatzErgebnisArt(), 'S', 1))
        s.Wandtemperaturen(y);
    Schritt();
    // The same writer runs twice, once for each value of its flag.
    if (DruckUmfang3) {
        Schreiben(s.Druckbedingungen, y, true);
        Schreiben(s.Druckbedingungen, y, false);
    }
    Schritt();
    if (details && An(f_DruckerDaten().DruMFZnachZIV) && Frage(s.HosenstueckVorhanden))
        Schreiben(s.Hosenstueck, y);
    Schritt();
    // Results and remarks do not depend on the detailed scope, so the shortest printout has them
    // too.
    Ergebnisse();
    Schritt();
    Schreiben(s.Bemerkungen, y);
    P_DruckLeerzeile(y);
    Schritt();
    Schreiben(s.Textvorlagen, y);
    P_DruckLeerzeile(y);
}

// Walks the variants in the order P_VariantenFolge gives. If part 1 is not the basis of the
// calculation, all of them are printed with one table and no filter; otherwise
// f_ErgebnisVarianteDrucken decides which ones appear.
void TAusdruck::Ergebnisse() {
    const bool teil1 = f_RechneNachTeil1();
    for (const char c : P_VariantenFolge()) {
        const int V = f_ZeichenZahl(c);
        if (!teil1) {
            Schreiben(s.ErgebnisTabelle, y, V, 0, true);
            continue;
        }
        if (!f_ErgebnisVarianteDrucken(V)) continue;
        // The full scope prints two tables for a variant, and the last argument is true for the
        // first of them alone.
        if (DruckUmfang3 || f_IstKundenversion20()) {
            Schreiben(s.ErgebnisTabelle, y, V, 1, true);
            Schreiben(s.ErgebnisTabelle, y, V, 0, false);
        } else {
            Schreiben(s.ErgebnisTabelle, y, V, 0, true);
        }
    }
}

void TAusdruck::Luftnachweisblock() {
    // Addresses call for an introduction just when there are several rooms. With a single room
    // they are printed under that room's own title in Raumnachweis, so a separate introduction is
    // needed only for the remark.
    const bool einleitung =
        (Frage(s.AdressbloeckeVorhanden) && f_AnzahlAufstellraeume() > 1) || Frage(s.BemerkungAufSeite1);
    BlockBeginnen();
    if (einleitung) {
        // If an earlier block has already printed both remark and addresses, the introductory
        // title is dropped.
        if (!(BemerkungenGedruckt && AdressenGedruckt)) {
            Schreiben(s.BemerkungVerweis, y);
            Schreiben(s.VbrTitel, y, false);
        }
        if (Frage(s.AdressbloeckeVorhanden)) Schreiben(s.Adressbloecke, y);
        if (Frage(s.BemerkungAufSeite1)) Schreiben(s.BemerkungSeite1, y);
    }
    for (int n = 1; n <= Anzahl(f_AnzahlAufstellraeume(), 30); ++n)
        if (f_VbrLuftnachweisGewaehlt(n, false) && LvbErgebnisStatus[n] != 0) Raumnachweis(n);
}

void TAusdruck::Raumnachweis(int n) {
    const TLvbB& b = BDaten->LvbB[n];
    const bool details = DruckUmfang2;
    Schreiben(s.VbrRaumTitel, y, n, n > 1);
    // The same sequence as in BlockOeffnen, but with the room title: addresses, then the remark if
    // it is still due, then the title once more.
    if (Frage(s.AdressbloeckeVorhanden)) Schreiben(s.Adressbloecke, y);
    if (!BemerkungenGedruckt && Frage(s.BemerkungAufSeite1)) {
        Schreiben(s.BemerkungSeite1, y);
        Schreiben(s.VbrRaumTitel, y, n, false);
    }
    // The two proofs are handled separately. One without results gets a note that it does not
    // apply; for the other, the ten result places are gone through and those holding 0 are left
    // out.
    for (int nachweis = 1; nachweis <= 2; ++nachweis) {
        Schritt();
        if (b.ErgebnisListe[nachweis] == 0) {
            Schreiben(s.SZEntfaellt, y, n, nachweis);
            continue;
        }
        for (int r = 1; r <= 10; ++r)
            if (b.Ergebnis[nachweis][r] != 0) Schreiben(s.SZRaumErgebnis, y, n, nachweis, r);
    }
    // With neither proof there is nothing to detail. The five steps replace those below, so a room
    // takes 2 + 5 = 7 steps either way, as Fortschritt expects.
    if (b.ErgebnisListe[1] == 0 && b.ErgebnisListe[2] == 0) {
        Schritt(5);
        return;
    }
    Schritt();
    if (details) Schreiben(s.LvbRaum, y, n, true);
    Schritt();
    if (details) {
        // The category is looked up for this room, so rooms of one printout can use different
        // appliance sections.
        if (EDaten->LvbE[n].LvbKategorie.Nr == 3)
            Schreiben(s.LvbVerbundFeuerstaetten, y, n, true);
        else
            Schreiben(s.LvbFeuerstaetten, y, n, true);
    }
    Schritt();
    if (details) Schreiben(s.Luftversorgung, y, n);
    Schritt();
    // Goes through the results of both proofs again, this time for their details.
    if (details)
        for (int nachweis = 1; nachweis <= 2; ++nachweis)
            for (int r = 1; r <= 10; ++r)
                if (b.Ergebnis[nachweis][r] != 0) Schreiben(s.SZVerbund, y, n, nachweis, true, r);
    Schritt();
    if (details) Schreiben(s.LvbBemerkungen, y, n);
}

void TAusdruck::Russbrandblock() {
    BlockOeffnen([this](int& yy) { Schreiben(s.RubTitel, yy, false); });
    P_DruckTrennLinie(y, 0, 0);
    P_DruckHalbeZeile(y);
    Schritt();
    // Result and diagram are printed at every scope, the characteristic values at the detailed
    // one. The step count stays at 3 in both cases.
    Schreiben(s.RubErgebnis, y);
    Schritt();
    Schreiben(s.RubDiagramm, y);
    Schritt();
    if (DruckUmfang2) Schreiben(s.RubKennwerte, y);
}

void TAusdruck::Muendungsblock() {
    BlockOeffnen([this](int& yy) { Schreiben(s.ObtTitel, yy, false); });
    P_DruckTrennLinie(y, 0, 0);
    P_DruckHalbeZeile(y);
    Schreiben(s.ObtSkizzeBlock, y);
    Schritt();
    Schreiben(s.ObtAufbau, y);
    Schritt();
    // Remarks and characteristic values need the detailed scope; sketch and construction above do
    // not. The three steps are taken regardless.
    if (DruckUmfang2) Schreiben(s.ObtBemerkungen, y);
    Schritt();
    if (DruckUmfang2) Schreiben(s.ObtKennwerte, y);
}

// Called before the job begins, so the target has to be passed in. Text targets get a fixed scope
// whatever print type is chosen. For paged ones the type counts: type 2 sets the first two flags
// and leaves the third off.
void UmfangSetzen(int ziel) {
    const std::int32_t art = UserCfg.AusdruckArt.Nr;
    if (!f_AusgabeSeitenweise(ziel)) {
        DruckUmfang1 = DruckUmfang2 = true;
        DruckUmfang3 = NurAnhaenge = false;
    } else if (WebAuftrag()) {
        DruckUmfang2 = true;
        DruckUmfang1 = DruckUmfang3 = NurAnhaenge = false;
    } else {
        DruckUmfang1 = art >= 1;
        DruckUmfang2 = art >= 2;
        DruckUmfang3 = art >= 3;
        // Type 8 also passes the three comparisons above, so all scope flags are on as well. Code
        // that must stay silent for appendices alone has to test NurAnhaenge itself.
        NurAnhaenge = art == 8;
    }
    // Without this reset the real run would take over the flags of the counting run and leave out
    // addresses and remarks.
    AdressenGedruckt = BemerkungenGedruckt = BemerkungsVerweisGedruckt = false;
}

// Changes the user configuration itself, not a copy, so the values remain after the printout. It
// has to run before DruDIN and DruVBR are evaluated for the calculation and the progress length.
void AusgabeRegelnDerEdition() {
    TUserCfg& u = UserCfg;
    if (f_IstKundenversion90()) {
        u.DruDIN.Wert = Ja;
        u.DruDIN.Status = 129;
        u.DruVBR.Wert = 1;
    } else {
        u.DruDIN.Status = 0;
    }
}

// The expected number of progress steps. A paged printout with the calculation and two selected
// rooms comes to 3 + 27 + 2 * 7 + 10 = 54.
int Fortschritt(int ziel) {
    const TUserCfg& u = UserCfg;
    int maximum = f_AusgabeSeitenweise(ziel) ? 3 : 0;
    if (An(u.DruDIN)) maximum += 27;
    if (An(u.DruVBR))
        for (int n = 1; n <= Anzahl(f_AnzahlAufstellraeume(), 30); ++n)
            if (f_VbrLuftnachweisGewaehlt(n, false)) maximum += 7;
    if (An(u.DruRUB)) maximum += 3;
    if (An(u.DruObT)) maximum += 3;
    return maximum + 10;
}

// The recipient address chosen for the printout; nullptr for a choice beyond the four.
const TAdresse* Empfaenger() {
    const std::int32_t n = UserCfg.AusdruckEmpfaenger.Nr;
    const auto& adressen = EDaten->AdrE.SubAdresse;
    // The number comes from the configuration, so it is checked against the table before use;
    // KopfText then leaves the address out.
    return adressen.InRange(n) ? &adressen[n] : nullptr;
}

void KopfSeitenweise(int& y) {
    const TAusdruckSchreiber& s = AusdruckSchreiber();
    P_FaxZeilenDrucken(y);
    Schritt(2);
    const bool hauptteile = f_AusdruckHauptteileAktiv();
    const bool bemerkung = f_AusdruckBemerkungAktiv();
    if ((hauptteile || bemerkung) && !NurAnhaenge) {
        if (f_AnhangErsterAktiv()) Schreiben(s.DeckblattAnhang, y);
        Schreiben(s.Briefkopf, y);
        const TDrucker& d = f_DruckerDaten();
        if (An(d.DruAdr)) Schreiben(s.EmpfaengerAdresse, y, UserCfg.AusdruckEmpfaenger.Nr);
        // Reserved address space counts like a printed address: the text starts below the address
        // field in both cases.
        if (An(d.DruAdr) || An(d.DruSpaceAdr)) y = DruCtrl.Oben1Y;
    }
    // With no main part selected, no block will place the remark on page one, so it is written
    // here.
    if (bemerkung && !hauptteile && !NurAnhaenge) Schreiben(s.BemerkungSeite1, y);
    Schritt();
}

void KopfText(int& y) {
    // A text target has no page margin, so the upper start set by the caller is replaced by 0.
    y = 0;
    P_HauptTitel(y, f_Verkette({CommonServices().ProgrammTitel(), " - ", f_AusgabeFirmenZeile()}));
    P_DruckLeerzeile(y);
    if (const TAdresse* a = Empfaenger())
        for (int i = 1; i <= 5; ++i)
            if (!rtl::Trim(a->Item[i].Text).empty()) P_AusgabeZeile(y, a->Item[i].Text, false, false);
    P_DruckLeerzeile(y);
}

} // namespace

// Clears more than the reset at the start of a run does: the scope flags and the fax number go as
// well.
void P_AusdruckZustandZuruecksetzen() {
    DruckUmfang1 = DruckUmfang2 = DruckUmfang3 = NurAnhaenge = false;
    AdressenGedruckt = BemerkungenGedruckt = BemerkungsVerweisGedruckt = false;
    FaxNummer = TAuswahl{'A', 3, 0, {}};
}

// Keeps digits, blanks and the signs + - / ( ). "Fax: +49 (0) 12-3" first loses "Fax:", which
// leaves a leading blank; the second trim removes it and gives "+49 (0) 12-3".
std::string f_FaxNummerBereinigt(std::string_view nummer) {
    std::string s;
    for (const char c : rtl::Trim(nummer))
        if ((c >= '0' && c <= '9') || c == ' ' || c == '+' || c == '-' || c == '/' || c == '(' || c == ')')
            s += c;
    return rtl::Trim(s);
}

// y is a copy, so the caller's position does not move. Without a usable number, or for a target
// without pages, nothing is written.
void P_FaxZeilenDrucken(int y) {
    const std::string nummer = f_FaxNummerBereinigt(FaxNummer.Text);
    if (nummer.empty() || !f_AusgabeSeitenweise()) return;
    // Written outside any block: they are drawn in the drawing pass of their own, not in
    // whatever pass the job happens to be in.
    const std::int32_t durchgang = DruCtrl.Durchgang;
    DruCtrl.Durchgang = 2;
    // They stand in the top margin above the first line, where nothing prints over them.
    const int zeilen = f_FaxDruckerTobit() ? 2 : f_FaxDruckerActive() ? 1 : 0;
    // Moves up by as many lines as will be written, but not above the top: with y = 300 and a line
    // height of 40, two lines start at 220.
    y = std::max(0, y - zeilen * DruCtrl.ZeilenHoehe);
    if (f_FaxDruckerTobit()) {
        P_AusgabeZeile(y, "@@NMR " + nummer + "@@", false, false);
        P_AusgabeZeile(y, "@@EILIG", false, false);
    } else if (f_FaxDruckerActive()) {
        P_AusgabeZeile(y, "[@SACTIVEFAX]@F211" + nummer + "@[@N]", false, false);
    }
    // The caller's pass is put back, because a counting run must go on counting after these lines.
    DruCtrl.Durchgang = durchgang;
}

// Variant 1 is printed unconditionally. Variant 0 needs the setting only if f_NLVVorhandenB is
// true, variant 2 needs both settings, and an unknown number is not printed.
bool f_ErgebnisVarianteDrucken(int V) {
    const TUserCfg& u = UserCfg;
    switch (V) {
    case 0:
        return !f_NLVVorhandenB() || An(u.DruErgAuchOhneNL);
    case 1:
        return true;
    case 2:
        return An(u.DruErgAuchVorhS) && An(u.DruErgAuchOhneNL);
    case 3:
        return An(u.DruErgAuchVorhS);
    default:
        return false;
    }
}

std::string f_AusgabeFirmenZeile() {
    const auto lesen = [](const char* name, const char* standard) {
        return rtl::Trim(f_EinstellungLesen(win::HKEY_LOCAL_MACHINE, OfenixSchluessel, name, standard));
    };
    // The three parts are read separately, so a machine can replace one and keep the defaults of
    // the others.
    return f_Verkette({lesen("AusgabeFirma", "Mivo Software GmbH"), ", ",
                       lesen("AusgabeFirmaOrt", "Freiburg"), ", ", lesen("AusgabeFirmaWeb", "www.mivo.de")});
}

// A result of true does not mean that something was printed: a run stopped by a failed calculation
// also returns true and reports itself through abgebrochen. Callers have to look at both.
bool f_AusdruckErstellen(int ziel, const std::string& titel, bool& abgebrochen) {
    const TAusdruckSchreiber& s = AusdruckSchreiber();
    UmfangSetzen(ziel);
    AusgabeRegelnDerEdition();

    abgebrochen = false;
    // Calculated before the job is opened, so a failure leaves no empty output behind. The user is
    // taken to a page of the program instead, and the second check is skipped so that just one
    // page is shown.
    if (An(UserCfg.DruDIN) && (!f_BerechnungAusfuehren(false, "") || ErgebnisseGueltig == 0)) {
        abgebrochen = true;
        Schreiben(s.SeiteZeigen, 118);
    }
    if (!abgebrochen && An(UserCfg.DruVBR) && !Frage(s.VerbrennungsluftAlleBerechnen)) {
        abgebrochen = true;
        Schreiben(s.SeiteZeigen, 131);
    }
    if (abgebrochen) return true;

    int y = 0;
    // A job that did not begin must not be ended, hence the direct return.
    if (!f_AusgabeBeginnen(ziel, y, titel, Fortschritt(ziel), true)) return false;
    // Lets the windows handle waiting messages before the long writing starts.
    if (InteraktiverModus) vcl::Application->ProcessMessages();
    y = DruCtrl.ObenY;

    // Whatever a writer does, the job is ended: a job left open would refuse every later
    // output until the program restarts.
    bool fehler = false;
    try {
        if (f_AusgabeSeitenweise())
            KopfSeitenweise(y);
        else if (!NurAnhaenge)
            KopfText(y);
        TAusdruck(y).Inhalt();
    } catch (...) {
        fehler = true;
    }
    Schritt();
    // Has its own try so that the footer is attempted even after a writer failed, and so that a
    // failing footer cannot keep the job from being ended.
    try {
        if (!NurAnhaenge) P_SeitenFussDrucken();
    } catch (...) {
        fehler = true;
    }
    const bool angekommen = P_AusgabeBeenden();
    // The message waits until the job is closed. The output may have arrived and still be
    // incomplete, which is why the result needs both conditions.
    if (fehler) f_MeldungNrZeigen(MeldungFehler, Eintrag(2206), MeldungAusdruckUnvollstaendig);
    return angekommen && !fehler;
}

void P_AusdruckStarten() {
    if (f_ProzessLaeuft()) return;
    if (!f_AusdruckHauptteileAktiv() && !f_AusdruckBemerkungAktiv() && !f_AnhangErsterAktiv() &&
        !f_AnhangWeitereAktiv()) {
        P_MeldungNrVorbereiten(MeldungWarnung, Eintrag(2206), 20310);
        return;
    }
    DruCtrl = TDruCtrl{};
    // The counting run finds the number of pages before anything is printed. If it fails, is
    // stopped or the user declines the question, the real run does not take place.
    if (f_DruckerSlot() > 0) {
        bool abgebrochen = false;
        if (!f_AusdruckErstellen(ZielZaehlen, "", abgebrochen) || abgebrochen || Prozess.Abgebrochen) return;
        if (An(UserCfg.DispPrintSeiten)) {
            const int seiten = DruCtrl.SeitenAnzahl;
            const std::string frage =
                seiten == 1
                    ? Eintrag(1872)
                    : rtl::StringReplace(Eintrag(1873), "%%", std::to_string(seiten), rtl::rfReplaceAll);
            if (!f_MeldungNrFrage(MeldungAchtung, frage, 0)) return;
        }
    }
    bool abgebrochen = false;
    // The hundreds digit of the selection picks the target: 203 / 100 gives 2, the clipboard.
    // Numbers outside 100 to 499 print nothing.
    switch (UserCfg.xAktDrucker.Nr / 100) {
    case 1:
        f_AusdruckErstellen(ZielDrucker, "", abgebrochen);
        break;
    case 2:
        f_AusdruckErstellen(ZielZwischenablage, "", abgebrochen);
        break;
    case 3:
        f_AusdruckErstellen(ZielEditor, "", abgebrochen);
        break;
    case 4:
        f_AusdruckErstellen(ZielDatei, "", abgebrochen);
        break;
    default:
        break;
    }
}

void P_DruckenSchalterKlick() {
    const TAdresse& adresse = EDaten->AdrE.SubAdresse[1];
    const bool fax = rtl::UpperCase(f_DruckerDaten().Typ.Text).find("FAX") != std::string::npos;
    // Replaces the clipboard content before the printer is checked, so the address item is there
    // even if the dialog is cancelled. A printer type containing FAX in upper or lower case
    // selects item 12, others item 15.
    vcl::Clipboard()->SetAsText(rtl::Trim(adresse.Item[fax ? 12 : 15].Text));
    // The print dialog appears for a printer slot alone; other targets go on directly after the
    // check.
    if (!f_DruckerPruefen(true) || (f_DruckerSlot() > 0 && !f_DruckDialog())) return;
    if (UserCfg.AusdruckArt.Nr == 9)
        Schreiben(AusdruckSchreiber().DruckerTestseite, ZielDrucker);
    else
        P_AusdruckStarten();
}

} // namespace ofenix
