// The first-settings command and the price regeneration behind its access code.
#include "pricetool/main/main_form.h"

#include "pricetool/docs/docs_services.h"
#include "pricetool/main/first_settings.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/msg_dlg.h"
#include "pricetool/main/multi_lang.h"
#include "pricetool/main/price_generation.h"

#include "platform/rtl/datetime.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/application.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/instance.h"
#include "platform/vcl/stdctrls.h"

#include <memory>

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
    auswahl.Prozent = rtl::Format("%3.2f", {static_cast<double>(AufschlagVorgabe)});
    if (!zeigen || !zeigen(auswahl)) return true;
    const double faktor = 1 + rtl::StrToFloat(rtl::Trim(auswahl.Prozent)) / 100;
    vcl::Screen->SetCursor(vcl::crHourGlass);
    Repaint();
    bool fertig = false;
    try {
        fertig = PreiseErzeugen(faktor, auswahl.SystemCode);
    } catch (...) {
        vcl::Screen->SetCursor(vcl::crDefault);
        throw;
    }
    // A stopped generation changed no table: the program goes on with the old ones.
    if (fertig) EndeClick();
    return true;
}

namespace {

// The progress of a generation: the systems done, and a button that stops it.
class TGenerierFortschritt : public vcl::TForm {
  public:
    explicit TGenerierFortschritt(vcl::TComponent* owner) : vcl::TForm(owner) {
        SetName("GenerierFortschritt");
        SetCaption(Key("#form16.caption:Preise generieren#"));
        SetBorderStyle(vcl::bsDialog);
        SetPosition(vcl::poScreenCenter);
        SetClientWidth(360);
        SetClientHeight(110);
        Text = vcl::CreateControl<vcl::TLabel>(this, "Label1", 16, 12, 328, 16);
        Balken = vcl::CreateControl<vcl::TProgressBar>(this, "ProgressBar1", 16, 36, 328, 18);
        Abbruch = vcl::CreateControl<vcl::TButton>(this, "AbbruchButton", 244, 70, 100, 28);
        Abbruch->SetCaption(Key("#form10.button:A&bbruch#"));
        Abbruch->OnClick = [this](vcl::TObject*) { Abgebrochen = true; };
    }
    vcl::TLabel* Text;
    vcl::TProgressBar* Balken;
    vcl::TButton* Abbruch;
    bool Abgebrochen = false;
};

} // namespace

bool TForm1::PreiseErzeugen(double faktor, const std::string& code) {
    const rtl::TDateTime beginn = rtl::Now();
    const TMeldung meldung = [](const std::string& text) { vcl::ShowMessage(text); };
    std::unique_ptr<TGenerierFortschritt> fenster(new TGenerierFortschritt(nullptr));
    if (TMultiLang* sprache = SprachKomponente()) sprache->TranslateComponent(fenster.get(), true, 0);
    fenster->Show();
    const TFortschritt fortschritt = [&fenster](int erledigt, int gesamt) {
        fenster->Balken->SetMax(gesamt);
        fenster->Balken->SetPosition(erledigt);
        fenster->Text->SetCaption(std::to_string(erledigt) + " / " + std::to_string(gesamt));
        vcl::Application->ProcessMessages();
        return !fenster->Abgebrochen;
    };
    bool fertig = false;
    try {
        fertig = PreiseGenerieren(ProgrammPfad, SystemTabelle, GewichtTabelle, code, faktor, meldung, fortschritt);
    } catch (...) {
        fenster->Hide();
        throw;
    }
    fenster->Hide();
    vcl::Screen->SetCursor(vcl::crDefault);
    if (!fertig) return false;
    // The program ends after this message: a copy started meanwhile must not hand over
    // to it and end too, but wait and start on the new tables.
    vcl::SetInstanceEnding();
    MeldungInfo(rtl::TimeToStr(rtl::Now() - beginn) + " ... ready,\r\n\r\nplease restart Varo Calculation");
    return true;
}

} // namespace tarifo
