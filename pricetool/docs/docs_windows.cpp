/*
 * Connects the document and export windows to the rest of the program. The one entry point
 * registers the windows and puts Ausfuehren and Vorhanden into the shared document services. A
 * command then runs through Ausfuehren, which drops it when there is no main window or Vorhanden
 * says no, and goes on either to Erzeugen or to the routine that shows a stored document. The
 * commands work on the global Form1, read at the time of the call.
 */
#include "pricetool/docs/docs_windows.h"

#include "pricetool/docs/docs_services.h"
#include "pricetool/docs/document_commands.h"
#include "pricetool/docs/word_documents.h"
#include "pricetool/docs/export_gaeb_form.h"
#include "pricetool/docs/order_form.h"
#include "pricetool/docs/plain_printout.h"
#include "pricetool/docs/photo_report.h"
#include "pricetool/docs/price_generation_form.h"
#include "pricetool/docs/price_list_form.h"
#include "pricetool/docs/stock_form.h"
#include "pricetool/docs/sweep_certificate.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/ofenix_handoff.h"
#include "pricetool/main/windows.h"

#include "platform/vcl/application.h"

namespace tarifo {

namespace {

// The lambda captures nothing and creates a T under the owner it is given, so a window class needs
// only a constructor taking the owner.
template <typename T> TFensterArt Art() {
    return TFensterArt{[](vcl::TComponent* owner) -> vcl::TForm* { return new T(owner); }, nullptr};
}

// Gives the answer for the installed service and for Ausfuehren alike, so a command reported as
// not available is not run either. A new command must be listed here as well as in Erzeugen, since
// the default is false.
bool Vorhanden(TDokumentBefehl befehl, bool erzeugen) {
    using B = TDokumentBefehl;
    switch (befehl) {
    case B::AsciiAngebot:
    case B::Einkaufspreise:
    case B::ExportGaeb:
    case B::Bestelldaten:
    case B::BCDatei:
    case B::KomplettAngebot:
    case B::KurzAngebot:
    case B::Leistungsverzeichnis:
    case B::Auftrag:
    case B::Lieferschein:
    case B::Rechnung:
    case B::Brief:
    case B::Bestellung:
    case B::Skizze:
    case B::Bescheinigung:
    case B::Gutschrift:
        return true;
    // The calculation's document is made by its own menu; it is only shown here.
    case B::Querschnitt:
        return !erzeugen;
    default:
        return false;
    }
}

// The document kind a command shows.
int DruckArtVon(TDokumentBefehl befehl) {
    using B = TDokumentBefehl;
    switch (befehl) {
    case B::KomplettAngebot:
        return kDruckKomplettAngebot;
    case B::KurzAngebot:
        return kDruckKurzAngebot;
    case B::Leistungsverzeichnis:
        return kDruckLV;
    case B::Auftrag:
        return kDruckAuftrag;
    case B::Lieferschein:
        return kDruckLieferschein;
    case B::Rechnung:
        return kDruckRechnung;
    case B::Gutschrift:
        return kDruckGutschrift;
    case B::Brief:
        return kDruckBrief;
    case B::Bestellung:
        return kDruckBestellung;
    case B::Querschnitt:
        return kDruckQuerschnitt;
    default:
        return 0;
    }
}

void Erzeugen(TForm1& form, TDokumentBefehl befehl) {
    using B = TDokumentBefehl;
    switch (befehl) {
    case B::AsciiAngebot:
        return AsciiAngebotClick(form);
    case B::Einkaufspreise:
        return Druck_EKP_Click(form);
    case B::ExportGaeb:
        return ExportGaeb1Click(form);
    case B::Bestelldaten:
        return BestelldatenClick(form);
    case B::BCDatei:
        return BCButtonClick(form);
    case B::KomplettAngebot:
        return LVAngebotClick(form);
    case B::KurzAngebot:
        return KurzangebotClick(form);
    case B::Leistungsverzeichnis:
        return LeistungsverzeichnisClick(form);
    case B::Auftrag:
        return AuftragClick(form);
    case B::Lieferschein:
        return LieferscheinClick(form);
    case B::Rechnung:
        return RechnungClick(form);
    case B::Gutschrift:
        return GutschriftClick(form);
    case B::Brief:
        return BriefClick(form);
    case B::Bestellung:
        return VaroBestellClick(form);
    case B::Skizze:
        return form.skizze1Click();
    case B::Bescheinigung:
        return TAFDrucken(form);
    default:
        return;
    }
}

void Ausfuehren(TDokumentBefehl befehl, bool erzeugen) {
    TForm1* form = Form1;
    if (!form || !Vorhanden(befehl, erzeugen)) return;
    try {
        // The purchase prices take the producing path for both menu entries, as no branch below
        // shows a stored printout of them.
        if (erzeugen || befehl == TDokumentBefehl::Einkaufspreise)
            Erzeugen(*form, befehl);
        else if (befehl == TDokumentBefehl::Skizze)
            form->HolSkizze();
        else if (befehl == TDokumentBefehl::Bescheinigung)
            tafAnzeigen(*form);
        else
            DokumentAnzeigenClick(*form, DruckArtVon(befehl));
    } catch (...) {
        // A failed command is reported by the application here, so the exception does not travel
        // on into the code that called the service.
        vcl::Application->HandleException(form);
    }
}

} // namespace

void DokumentFensterAnmelden() {
    FensterAnmelden("TExportGaeb", Art<TExportGaeb>());
    FensterAnmelden("TForm28", Art<TForm28>());
    PreisdialogAnmelden();
    PreislistenFensterAnmelden();
    LagerFensterAnmelden();
    FotoberichtAnmelden();
    DokumentDienste().Befehl = Ausfuehren;
    DokumentDienste().Vorhanden = Vorhanden;
    // Form1 is looked up when the hand-over runs, so this can be installed before the main window
    // exists.
    UebergabeDienste().QBDruckWord = [] {
        if (Form1) DruckWord(*Form1, kDruckQuerschnitt);
    };
}

} // namespace tarifo
