#include "pricetool/docs/document_commands.h"

#include "pricetool/docs/invoice_numbers.h"
#include "pricetool/docs/word_documents.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/msg_dlg.h"
#include "pricetool/main/multi_lang.h"

#include "platform/rtl/datetime.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"

namespace tarifo {

namespace {

// What every command does first; false without an open project.
bool Beginnen(TForm1& form) {
    if (!form.ProjektOffen) return false;
    form.AbschnittSichern();
    return true;
}

void MitQuerschnitt(TForm1& form, int druckArt) {
    if (!Beginnen(form)) return;
    form.ANG_QBClick();
    DruckWord(form, druckArt);
}

void Ohne(TForm1& form, int druckArt) {
    if (!Beginnen(form)) return;
    DruckWord(form, druckArt);
}

// "dd.mm.yyyy": the day, month and year of a valid date.
bool DatumGueltig(const std::string& t) {
    if (t.size() != 10) return false;
    int tag = 0, monat = 0, jahr = 0;
    rtl::TDateTime datum = 0;
    return rtl::TryStrToInt(t.substr(0, 2), tag) && rtl::TryStrToInt(t.substr(3, 2), monat) &&
           rtl::TryStrToInt(rtl::Trim(t.substr(6, 4)), jahr) && rtl::TryEncodeDate(jahr, monat, tag, datum);
}

} // namespace

void LVAngebotClick(TForm1& form) {
    MitQuerschnitt(form, kDruckKomplettAngebot);
}

void KurzangebotClick(TForm1& form) {
    MitQuerschnitt(form, kDruckKurzAngebot);
}

void LeistungsverzeichnisClick(TForm1& form) {
    MitQuerschnitt(form, kDruckLV);
}

void AuftragClick(TForm1& form) {
    if (!Beginnen(form)) return;
    if (!MontageTerminAbfragen(form)) return;
    DruckWord(form, kDruckAuftrag);
}

void LieferscheinClick(TForm1& form) {
    Ohne(form, kDruckLieferschein);
}

void GutschriftClick(TForm1& form) {
    if (!Beginnen(form)) return;
    // A credit note stands against an invoice of its own project; once one exists the credit
    // note goes into a copy of the project saved under a new name.
    const int antwort =
        form.FrageJaNeinAbbrechen(Uebersetzt("#docs.gutschrift:Ist für das Projekt#") + " " + form.ProjektDatei +
                                  "\r\n\r\n" + Uebersetzt("#docs.gutschrift:schon eine Rechnung erstellt?#"));
    if (antwort == vcl::mrYes) {
        form.MeldungInfo(Uebersetzt("#docs.gutschrift:Gutschrift wird abgebrochen!#") + "\r\n\r\n" +
                         Uebersetzt("#docs.gutschrift:Bitte Projekt unter neuem Namen speichern#") + "\r\n" +
                         Uebersetzt("#docs.gutschrift:und neue Gutschrift erstellen#"));
        return;
    }
    if (antwort != vcl::mrNo) return;
    DruckWord(form, kDruckGutschrift);
}

void BriefClick(TForm1& form) {
    Ohne(form, kDruckBrief);
}

void VaroBestellClick(TForm1& form) {
    Ohne(form, kDruckBestellung);
}

void RechnungClick(TForm1& form) {
    if (!Beginnen(form)) return;
    if (form.Abschnitte[1].Zeilen[15].empty()) {
        form.MeldungInfo(Uebersetzt("#docs.msg:Bitte Kunden Nr in Projektdaten eingeben#"));
        return;
    }
    // A project invoiced before keeps its number.
    bool neu = form.Abschnitte[1].Zeilen[13].find("RENR-") == std::string::npos;
    const rtl::TDateTime zahlungsziel = rtl::IncDay(rtl::Date(), 10);
    TRechnungsNummer nummer(form.ProgrammPfad + kRechnungsZaehler);
    DruckWord(
        form, kDruckRechnung,
        [&](TDokumentAngaben& a) {
            a.Zahlungsziel = zahlungsziel;
            if (!neu) return true;
            const std::int64_t nr = nummer.Ziehen();
            // Under the counter's lock the file tells whether another user invoiced this
            // project since it was opened here: then it keeps that number, and the one
            // drawn goes back.
            const std::string dort = AbschnittLesen(form.ProjektDatei, 1).Zeilen[13];
            if (dort.find("RENR-") != std::string::npos) {
                neu = false;
                form.Abschnitte[1].Zeilen[13] = dort;
                a.Projekt.Abschnitte[1].Zeilen[13] = dort;
                return true;
            }
            a.Projekt.Abschnitte[1].Zeilen[13] = ("RENR-" + std::to_string(nr)).substr(0, 80);
            return true;
        },
        [&](const TDokumentAngaben& a) {
            if (!neu) return;
            form.Abschnitte[1].Zeilen[13] = a.Projekt.Abschnitte[1].Zeilen[13];
            // The number goes into the project before the counter is let go, so the next
            // user's check above finds it. The invoice is saved: its number is issued even
            // when the project cannot be written.
            try {
                AbschnittSchreiben(form.ProjektDatei, 1, form.Abschnitte[1]);
            } catch (...) {
                nummer.Behalten();
                throw;
            }
            nummer.Behalten();
        });
}

void DokumentAnzeigenClick(TForm1& form, int druckArt) {
    if (!Beginnen(form)) return;
    AnzeigenWord(form, druckArt);
}

bool MontageTerminAbfragen(TForm1& form) {
    std::string antwort = rtl::DateToStr(rtl::IncDay(rtl::Date(), 10));
    for (;;) {
        if (!EingabeDialog(Uebersetzt("#docs.montage:MontageTermin#"), Uebersetzt("#form1.wv:Eingabe#"), antwort))
            return false;
        if (DatumGueltig(antwort)) break;
        vcl::ShowMessage(Uebersetzt("#form1.wv:Bitte Datum eingeben TT.MM.JJJJ#"));
    }
    TAbschnittSatz& kopf = form.Abschnitte[1];
    kopf.Montagetermin = antwort.substr(0, 2) + antwort.substr(3, 2) + antwort.substr(6, 4) + "#";
    form.AbschnittSichern();
    // The date belongs to the project's first record, whichever section is shown.
    AbschnittSchreiben(form.ProjektDatei, 1, kopf);
    return true;
}

} // namespace tarifo
