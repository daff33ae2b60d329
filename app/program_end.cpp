#include "app/program_end.h"

#include "app/action_services.h"
#include "app/actions.h"
#include "app/app_services.h"
#include "app/command_line.h"
#include "app/exchange_writer.h"
#include "calc/calc_state.h"
#include "calc/calculation_run.h"
#include "calc/input_check_generators.h"
#include "common/common_services.h"
#include "common/data_files.h"
#include "common/messages.h"
#include "common/program_state.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "components/calculation_variants.h"
#include "model/project_files.h"
#include "model/sessions.h"
#include "model/shell_services.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"

#include <string>

namespace ofenix {

namespace {

// Output target of the printout saved beside the project file.
constexpr int AusdruckNebenProjekt = 5;
// The end sound.
constexpr int EndeTon = 9;

void Protokoll(const std::string& schritt) {
    AppServices().EndeProtokoll(0, ProgrammEndeRoutine, schritt);
}

void Nachrichten() {
    CommonServices().NachrichtenVerarbeiten();
}

bool Frage(int nr, int titel) {
    return f_MeldungNrFrage(MeldungAchtung, f_TextEinzahl(Tst[titel]), nr);
}

// The letterhead and the project text, each saved on request.
void TexteSichern() {
    TAktionServices& s = AktionServices();
    if (s.EditorZuSichern(TextEditorBriefkopf) && Frage(10010, 758)) {
        Protokoll("03 - Ac_FirKoSpeichern");
        P_AktiviereAktion(Ac_FirKoSpeichern, false);
    }
    Nachrichten();
    if (!s.ListingGezeigt() && s.EditorZuSichern(TextEditorProjekt) && Frage(10002, 2011)) {
        Protokoll("04 - Ac_TextSpeichern");
        P_AktiviereAktion(Ac_TextSpeichern, false);
    }
    Nachrichten();
    if (s.EditorSichtbar()) {
        // The note is part of the project: a changed one makes the project changed.
        if (s.EditorZuSichern(TextEditorNotiz)) {
            P_SetzeGeaendert(true);
            SitzungAktuell = false;
        }
        s.EditorSchliessen();
    }
}

// The calling program gets the project back in the file it named; the price tool and
// interface kind 4 without a question.
void ProjektZurueckgeben() {
    if (SchnittstellenArt > 0 && !SchnittstellenProjektDatei.empty()) {
        const std::string& datei = SchnittstellenProjektDatei;
        const char* schritt = nullptr;
        // A file that could not be opened at the start is asked for like any existing one:
        // written over unasked, a damaged project would be gone for good.
        if ((SchnittstellenArt == 4 || SchnittstellenArt == 9 || SchnittstellenArt == 10) &&
            !SchnittstellenProjektUnlesbar)
            schritt = "05 - Schnittstelle";
        else if (rtl::FileExists(datei))
            schritt = Frage(10020, 1632) ? "06 - Schnittstelle" : nullptr;
        else
            schritt = "07 - Schnittstelle";
        if (!schritt) return;
        Protokoll(schritt);
        if (!f_DateiSpeichern(datei, DateiArtProjektSpeichern, false)) {
            // The calling program would take the old file for the project's results.
            P_SchreibFehlerMelden(datei);
            f_ZeigeMeldungOK();
        }
    } else if (Geaendert && Frage(10020, 1632)) {
        Protokoll("08 - ProjektSpeichern");
        P_AktiviereAktion(39, true);
    }
}

// The calculation printout beside the project for the price tool, or for the bill of
// materials of /X2 when the results are not current; the exchange file with the result.
void ErgebnisAusgeben() {
    int ergebnis = 0;
    if (ShellServices().IstTarifoSchnittstelle() || (ErgebnisseGueltig != 1 && ErweitertParam > 1)) {
        const bool berechnet = f_EingabenPruefen(true) == 0 && !AktionServices().ProzessLaeuft() &&
                               f_BerechnungAusfuehren(false, "");
        if (berechnet) ergebnis = ErgebnisZustand[f_ErsteErgebnisArt()];
        Protokoll("09 - Ausgabe Ergebnis St\xFC"
                  "ckliste");
        // The printout beside the project stands for the results handed back now; one left
        // by an earlier end would pass for them when no printout can be made this time.
        if (!ProjektDateiPfad.empty())
            for (const char* endung : {".rtf", ".txt"})
                rtl::DeleteFile(rtl::ChangeFileExt(ProjektDateiPfad, endung));
        AktionServices().AusdruckErstellen(AusdruckNebenProjekt);
    } else if (ErgebnisseGueltig == 1) {
        // Current results are the calculated ones: the exchange file says how they came out,
        // not that a result is missing.
        ergebnis = ErgebnisZustand[f_ErsteErgebnisArt()];
    }
    Protokoll("10 - Vor Export");
    P_Export(ergebnis);
    Protokoll("11 - Nach Export");
}

} // namespace

void P_ProgrammEnde() {
    AppServices().ProzessAbbrechen(true);
    if (Interaktiv) {
        Nachrichten();
        // The window closed by its title bar or by the system takes nothing over: what was
        // typed into the current field belongs to the configuration saved now and to the
        // project the save question asks about.
        try {
            AktionServices().FeldUebernehmen();
        } catch (...) {
        }
        Protokoll("02 - Ac_UserCfgSpeichernStumm");
        P_AktiviereAktion(Ac_UserCfgSpeichernStumm, false);
        TexteSichern();
        ProjektZurueckgeben();
        if (EndeModus != 2) {
            ErgebnisAusgeben();
            Nachrichten();
            AktionServices().Ton(EndeTon);
            Protokoll("12 - Vor Letzte Sitzung speichern");
            try {
                AktionServices().FeldUebernehmen();
                // A project saved above is in its file: a session copy of it would only repeat it.
                P_LetzteSitzungSpeichern(f_SicherungNoetig());
            } catch (...) {
                // The program ends anyway; the release below must still run.
            }
            Protokoll("13 - Nach Letzte Sitzung speichern");
        }
    }
    P_ListenFreigeben();
}

namespace {

// A changed project becomes the newest last-session file; the end goes on if that fails.
void SitzungSichernWennNoetig() {
    try {
        if (f_SicherungNoetig()) f_SitzungSichern();
    } catch (...) {
    }
}

} // namespace

void P_EndeVonAussen() {
    if (ProgrammEndet) return;
    ProgrammEndet = true;
    AppServices().ProzessAbbrechen(false);
    if (Interaktiv) {
        TAktionServices& s = AktionServices();
        try {
            // What was typed into the current field last; no window took the focus from it.
            s.FeldUebernehmen();
        } catch (...) {
        }
        // The note is part of the project: a changed one goes into the session copy.
        if (s.EditorSichtbar() && s.EditorZuSichern(TextEditorNotiz)) {
            P_SetzeGeaendert(true);
            SitzungAktuell = false;
        }
        P_AktiviereAktion(Ac_UserCfgSpeichernStumm, false);
        SitzungSichernWennNoetig();
    }
    P_ListenFreigeben();
}

void P_SitzungVorDemEnde() {
    if (!Interaktiv || ProgrammEndet) return;
    SitzungSichernWennNoetig(); // the end from the loop tries again when it failed
}

std::string f_EndeProtokollText(int art, const std::string& routine, const std::string& text) {
    return std::string(art == 1 ? "ERROR * FEHLER" : "LOG - INFORMATION") + "\r\n" + std::string(40, '_') +
           "\r\n\r\n" + routine + "\r\n\r\n" + text;
}

void P_EndeProtokoll(int art, const std::string& routine, const std::string& text) {
    if (!TestModus) return;
    // Only an entry of kind 1 reports an error; the steps of the end are information.
    if (art == 1)
        CommonServices().SystemMeldung(f_EndeProtokollText(art, routine, text), "");
    else
        CommonServices().ProtokollMeldung(f_EndeProtokollText(art, routine, text));
}

void P_ListenFreigeben() {
    ProgrammEndet = true;
    // The other lists of the start live with the process; nothing reads them after this.
    Rechenprotokoll.reset();
    OemDateiListe.Clear();
    f_DatenDateienAbmelden();
}

} // namespace ofenix
