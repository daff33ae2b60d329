// The first-settings command and the price regeneration behind its access code.
#include "pricetool/main/main_form.h"

#include "pricetool/docs/docs_services.h"
#include "pricetool/main/first_settings.h"
#include "pricetool/main/msg_dlg.h"
#include "pricetool/main/price_generation.h"

#include "platform/rtl/datetime.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"

namespace tarifo {

void TForm1::ErstEinStellClick() {
    TProgrammierer* dialog = Programmierer();
    if (!dialog) return;
    dialog->FlagsLeeren();
    dialog->ShowModal();
    if (dialog->Steuerzeichen) {
        steuerClick();
    } else if (dialog->PreiseGenerieren) {
        // The lists are rebuilt even when the generation dialog was cancelled.
        if (PreiseNeuErzeugen()) Label20Click();
    }
}

bool TForm1::PreiseNeuErzeugen() {
    ProjektSchliessen();
    std::string antwort;
    KennwortDialog("Enter password", "Password", std::string(16, '*'), antwort);
    if (rtl::UpperCase(antwort) != rtl::UpperCase(Zugangscode(EinstellungsDatei(), TZugangscode::Preise))) {
        MeldungWarnung("Password not accepted");
        return false;
    }
    const auto& zeigen = DokumentDienste().PreisdialogZeigen;
    TPreisdialog auswahl;
    auswahl.Prozent = NullText();
    if (!zeigen || !zeigen(auswahl)) return true;
    const double faktor = 1 + rtl::StrToFloat(rtl::Trim(auswahl.Prozent)) / 100;
    PreisTabellenLeeren(ProgrammPfad, SystemTabelle, auswahl.SystemCode);
    vcl::Screen->SetCursor(vcl::crHourGlass);
    Repaint();
    try {
        PreiseErzeugen(faktor, auswahl.SystemCode);
    } catch (...) {
        vcl::Screen->SetCursor(vcl::crDefault);
        throw;
    }
    EndeClick();
    return true;
}

void TForm1::PreiseErzeugen(double faktor, const std::string& code) {
    const rtl::TDateTime beginn = rtl::Now();
    const TMeldung meldung = [](const std::string& text) { vcl::ShowMessage(text); };
    if (code == "all") {
        SystemtabelleAufbauen(ProgrammPfad, SystemTabelle, GewichtTabelle, meldung);
        for (int s = 1; s <= kSystemAnzahl; ++s) {
            const std::string& erste = SystemTabelle[s].DN[1];
            if (erste != "999" && erste != "X")
                SystemPreiseErzeugen(ProgrammPfad, SystemTabelle, SystemTabelle[s].Code, faktor, meldung);
        }
    } else {
        SystemPreiseErzeugen(ProgrammPfad, SystemTabelle, code, faktor, meldung);
    }
    vcl::Screen->SetCursor(vcl::crDefault);
    MeldungInfo(rtl::TimeToStr(rtl::Now() - beginn) + " ... ready,\r\n\r\nplease restart Varo Calculation");
}

} // namespace tarifo
