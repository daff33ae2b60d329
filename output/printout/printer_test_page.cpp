/*
 * Prints one page through the ordinary output job to show where a printer slot puts things and
 * which settings are in force. P_DruckerTestseite opens the job, hands the starting height to
 * Seite and closes the job again whatever happens in between. Seite places letterhead, logo and
 * address at fixed distances from the paper edge. From the pictogram strip on, it lets the running
 * position y carry one row after another. The shared DruCtrl has to belong to the begun job before
 * heights are converted, because PapierY uses its offset.
 */
#include "output/printout/printer_test_page.h"

#include "common/common_services.h"
#include "common/folders.h"
#include "common/program_state.h"
#include "common/settings.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "model/value_texts.h"
#include "model/file_access.h"
#include "model/project_record.h"
#include "model/user_config.h"
#include "output/engine/line_writer.h"
#include "output/engine/output_job.h"
#include "output/engine/pictograms.h"
#include "output/engine/rich_output.h"
#include "output/printout/printout_composer.h"
#include "output/printout/printout_writers.h"
#include "output/printout/section_frame.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/win/system.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/progress.h"

namespace ofenix {

namespace {

// Check values are numbers: 2 is yes, while DateiZeilen takes 1 as no.
constexpr int Ja = 2;

// The firm of the sample address; a setting, with our own sample as its default.
std::string Firma(const char* name, const char* standard) {
    // Read from the machine-wide registry branch, so the sample address is the same for all users
    // of a computer.
    return rtl::Trim(f_EinstellungLesen(win::HKEY_LOCAL_MACHINE, OfenixSchluessel, name, standard));
}

void Schritt() {
    P_ProzessSchritt(1, true);
}

std::string Mess(const TRealWert& w) {
    return f_MesswertMitEinheit(w);
}

// Positions on the paper, from its top edge.
int PapierY(double mm) {
    // The job's own vertical offset is taken off, so a height is measured from the paper edge and
    // not from where the job starts counting.
    return f_MmZuPunkteY(2, mm) - DruCtrl.VersatzY;
}

std::string Schrift(const TAuswahl& name, const TRealWert& grad, const TAuswahl& stil, const TRealWert& durchschuss) {
    return name.Text + " " + Mess(grad) + " " + f_AuswahlText(stil, {9112}) + ", " + Tst[597] + " " + Mess(durchschuss);
}

// A file setting: its name (with a note when it is missing), its folder and its position.
void DateiZeilen(int& y, int eintrag, const TCheckWert& an, const TString& pfad, const std::string& lage) {
    // Three outcomes: a value of 1 prints no, a path that is not blank prints three rows, and a
    // blank path prints entry 1059. For C:\a\kopf.rtf the rows are kopf.rtf, C:\a and the
    // position; the last two carry an empty label and so belong to the first.
    if (an.Wert == 1) {
        P_WertZeile(y, f_Eintrag(eintrag), f_TextNein());
    } else if (!rtl::Trim(pfad.Text).empty()) {
        const std::string datei = rtl::Trim(pfad.Text);
        std::string name = rtl::ExtractFileName(datei);
        // A missing file is still listed with its folder, so the reader can see where it was
        // expected.
        if (!f_DateiVorhanden(datei)) name += " (" + f_Eintrag(475) + ")";
        P_AusgabeSpalten1(y, f_Eintrag(eintrag), name, 1, true);
        P_AusgabeSpalten1(y, "", rtl::ExtractFileDir(datei), 1, true);
        P_AusgabeSpalten1(y, "", lage, 1, true);
    } else {
        P_WertZeile(y, f_Eintrag(eintrag), f_Eintrag(1059));
    }
    P_DruckHalbeZeile(y);
}

void Seite(int& y, const TDrucker& d) {
    P_FaxZeilenDrucken(y);
    // Pass 2 is the drawing pass. The page is drawn straight away, without a counting pass before
    // it.
    DruCtrl.Durchgang = 2;
    P_ProzessSchritt(2, true);

    // Letterhead and logo: the one printed later lies on top.
    const std::string kopf = f_ProgrammPfad("ofe_xFirKo.rtf");
    const std::string logo = f_ProgrammPfad("ofe_xLogo.bmp");
    const auto briefkopf = [&kopf] {
        // A local height, so the letterhead does not move the page's y.
        int oben = PapierY(20);
        P_AusgabeRtfDatei(oben, kopf, 2, 0);
    };
    // The stored left margin is scaled by 1000 and then reduced by 2: a margin of 0.025 gives 23.
    const auto logoDrucken = [&] { P_BilddateiDrucken(logo, false, 20, d.LiRand.Wert * 1000 - 2, 20); };
    if (d.LogoImVordergrund.Wert == Ja) {
        briefkopf();
        logoDrucken();
    } else {
        logoDrucken();
        briefkopf();
    }
    Schritt();

    // The address runs on its own position a, starting 55 mm below the paper edge; y is left
    // alone.
    int a = PapierY(55);
    P_AusgabeZeile(a, "Firma", false, false);
    P_AusgabeZeile(a, Firma("TestseiteFirma", "Heizungsbau Beispiel KG"), false, false);
    P_AusgabeZeile(a, "", false, true);
    P_AusgabeZeile(a, Firma("TestseiteStrasse", "Gartenweg 3"), false, false);
    P_DruckHalbeZeile(a);
    P_AusgabeZeile(a, "[@F+]" + Firma("TestseiteOrt", "79100 Freiburg"), false, false);
    P_DruckHalbeZeile(a);
    P_AusgabeZeile(a, "[@F+]" + Firma("TestseiteLand", "Deutschland"), false, false);
    Schritt();

    // An absolute height again, so a longer or shorter address does not shift the rest. Everything
    // after this line follows on from y.
    y = PapierY(100);
    P_PiktogrammLeiste(y);
    P_DruckLeerzeile(y);
    P_DruckLeerzeile(y);
    Schritt();
    P_AusgabeRtfDatei(y, f_SprachDateiname(f_ProgrammPfad("ofe_xtDEU.rtf")), 2, 0);
    P_DruckLeerzeile(y);
    Schritt();
    P_DruckHalbeZeile(y);
    Schritt();

    P_WertZeile(y, f_Eintrag(383), f_BetriebssystemName());
    Schritt();
    // The title service may be unset, in which case the row stays empty. Otherwise the first
    // "ofenix" (6 characters) is replaced by its marked-up form with the version text behind it; a
    // title without that word is printed unchanged and without a version.
    std::string titel = CommonServices().ProgrammTitel ? CommonServices().ProgrammTitel() : std::string();
    if (const auto p = titel.find("ofenix"); p != std::string::npos)
        titel.replace(p, 6, "[@F+][@K+][@SARIAL]ofenix[@N] " + ProgrammVersionText);
    P_WertZeile(y, f_Eintrag(1610), titel);
    P_DruckHalbeZeile(y);
    Schritt();

    P_WertZeile(y, f_Eintrag(565), d.Typ.Text);
    P_WertZeile(y, f_Eintrag(1829), Schrift(d.Schrift, d.SchriftGrad, d.SchriftStil, d.Durchschuss));
    Schritt();
    P_WertZeile(y, f_Eintrag(575),
                "Y = " + Mess(d.ObRand) + ", X = " + Mess(d.LiRand) + ", B = " + Mess(d.Druckbreite));
    P_DruckHalbeZeile(y);
    Schritt();
    DateiZeilen(y, 751, d.DruFirKo, d.FirKoPfad, "Y = " + Mess(d.ObRandFirKo));
    Schritt();
    DateiZeilen(y, 760, d.DruLogo, d.LogoPfad,
                "Y = " + Mess(d.LogoY) + ", X = " + Mess(d.LogoX) + ", H = " + Mess(d.LogoH));
    Schritt();
    P_WertZeile(y, f_Eintrag(136), "Y = " + Mess(d.ObRandAdr));
    P_WertZeile(y, f_Eintrag(1829), Schrift(d.AdrSchrift, d.AdrSchriftGrad, d.AdrSchriftStil, d.AdrDurchschuss));
    P_DruckHalbeZeile(y);
    Schritt();
    P_WertZeile(y, f_Eintrag(1583), f_JaNeinText(d.PictoGenerell.Wert));
    P_WertZeile(y, f_Eintrag(1582), f_JaNeinText(d.PictoInTitel.Wert));
    P_WertZeile(y, f_Eintrag(1581), f_JaNeinText(d.PictoInErgebnis.Wert));
    Schritt();
}

} // namespace

std::string f_BetriebssystemName() {
    // The page lists the Windows versions by name; this system runs on none of them.
    const std::string text = win::GetWindowsVersion().Text;
    // The placeholder keeps the row from standing empty when the system reports no name.
    return text.empty() ? "Windows (?)" : text;
}

void P_DruckerTestseite(int ziel) {
    if (f_ProzessLaeuft()) return;
    // The reset comes before the page count, which it would otherwise wipe out. The count is set
    // to 1 by hand because no counting run precedes this page.
    DruCtrl = TDruCtrl{};
    if (f_DruckerSlot() == 0) return;
    DruCtrl.SeitenAnzahl = 1;
    int y = 0;
    // A job that did not begin is not ended: that would end the operation that kept it
    // from beginning.
    if (!f_AusgabeBeginnen(ziel, y, ProjektDatei.Text, 14, true)) return;
    // An exception from a writer is swallowed here so that the job is still ended below; what was
    // written up to then stays in the output.
    try {
        y = DruCtrl.ObenY;
        Seite(y, f_DruckerDaten());
    } catch (...) {
    }
    P_AusgabeBeenden();
}

void P_TestseiteSchreiberInstallieren() {
    // The print button reaches the page through this slot when print type 9 is chosen.
    AusdruckSchreiber().DruckerTestseite = P_DruckerTestseite;
}

} // namespace ofenix
