/*
 * Fills the order dialog from the open project and turns its fields into an order once the user
 * confirms. BestelldatenClick loads records 1 and 2 of the project into the fields and shows the
 * dialog; Button1Click collects the fields through Kopf, gives the order its time, keeps the data
 * in record 2 and then writes the files. The button handlers reach the project through the global
 * Form1, so they first check that it exists and has a project open. The article list does not
 * depend on the fields, so it can also be made without showing the dialog.
 */
#include "pricetool/docs/order_form.h"

#include "pricetool/docs/export_services.h"
#include "pricetool/docs/online_order.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/msg_dlg.h"
#include "pricetool/main/multi_lang.h"
#include "pricetool/main/windows.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/paths.h"
#include "platform/vcl/application.h"

using namespace vcl;

namespace tarifo {

namespace {
constexpr int kBestellFeldLaenge = 80;
} // namespace

TForm28::TForm28(TComponent* AOwner) : TForm(AOwner) {
    SetName("Form28");
    SetCaption(SpaeterUebersetzt("#form28:Bestelldaten#"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(560);
    SetClientHeight(400);
    int zeile = 0;
    // Rows are 38 pixels apart and eight fill a column. zeile is shared by the calls, so their
    // order decides the places: the eighth call puts its label at 12 + 7 * 38 = 278 and its field
    // at 293, which ends at 314, above the buttons at 360.
    const auto feld = [this, &zeile](const char* name, const char* titel, int spalte) {
        const int links = spalte == 0 ? 12 : 290;
        const int oben = 12 + (zeile++ % 8) * 38;
        auto* l = CreateControl<TLabel>(this, std::string("Label_") + name, links, oben, 250, 14);
        l->SetCaption(SpaeterUebersetzt(titel));
        return CreateControl<TEdit>(this, name, links, oben + 15, 250, 21);
    };
    Edit1 = feld("Edit1", "#form28.label:Kundennr.#", 0);
    Edit12 = feld("Edit12", "#form28.label:Projektdatum#", 0);
    Edit9 = feld("Edit9", "#form28.label:Belegtyp#", 0);
    Edit14 = feld("Edit14", "#form28.label:Status#", 0);
    Edit15 = feld("Edit15", "#form28.label:Datum#", 0);
    Edit11 = feld("Edit11", "#form28.label:Projekt/Kom.#", 0);
    Edit13 = feld("Edit13", "#form28.label:Bemerkung#", 0);
    Edit10 = feld("Edit10", "#form28.label:Gewünschter Liefertermin#", 0);
    for (TEdit* e : {Edit1, Edit12, Edit9, Edit14, Edit15})
        e->SetReadOnly(true);
    // The project keeps each order field in a text line of 80 characters: what goes out with
    // the order is what the project keeps and shows again.
    for (TEdit* e : {Edit11, Edit13, Edit10})
        e->SetMaxLength(kBestellFeldLaenge);
    CheckBox1 = CreateControl<TCheckBox>(this, "CheckBox1", 290, 12, 250, 20);
    CheckBox1->SetCaption(SpaeterUebersetzt("#form28.label:Lieferanschrift#"));
    // Row 0 of the right column belongs to CheckBox1, so the seven address fields start in row 1,
    // at 50, and end level with the last field on the left.
    zeile = 1;
    Edit2 = feld("Edit2", "#form28.label:Anrede#", 1);
    Edit3 = feld("Edit3", "#form28.label:Name#", 1);
    Edit4 = feld("Edit4", "#form28.label:Name 2#", 1);
    Edit5 = feld("Edit5", "#form28.label:Strasse#", 1);
    Edit6 = feld("Edit6", "#form28.label:Land#", 1);
    Edit7 = feld("Edit7", "#form28.label:PLZ#", 1);
    Edit8 = feld("Edit8", "#form28.label:Ort#", 1);
    for (TEdit* e : {Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8})
        e->SetMaxLength(kBestellFeldLaenge);
    Button1 = CreateControl<TButton>(this, "Button1", 290, 360, 120, 28);
    Button1->SetCaption(SpaeterUebersetzt("#form28.button:Weiter#"));
    Button1->OnClick = [this](TObject*) { Button1Click(); };
    Button2 = CreateControl<TButton>(this, "Button2", 420, 360, 120, 28);
    Button2->SetCaption(SpaeterUebersetzt("#form28.button:Abbruch#"));
    Button2->SetCancel(true);
    Button2->OnClick = [this](TObject*) { Button2Click(); };
    Button3 = CreateControl<TButton>(this, "Button3", 12, 360, 160, 28);
    Button3->SetCaption(SpaeterUebersetzt("#form28.button:BC Datei erzeugen#"));
    // Made before the language table is read: translated when shown.
    OnShow = [this](TObject*) {
        if (TMultiLang* sprache = SprachKomponente()) sprache->TranslateComponent(this, true, 0);
    };
    Button3->OnClick = [this](TObject*) { BCButtonClick(); };
}

// Zeit stays empty here, because finding a free time needs the customer number determined below;
// the caller must set it before it builds a line. Edit1 is not read: it shows the project's
// number, while the order may go out under the user's own.
TBestellKopf TForm28::Kopf(TForm1& form) const {
    TBestellKopf k;
    k.Adm = form.IniLesen("USER", "adm");
    k.Kundennr = BestellKundennr(k.Adm, form.IniLesen("USER", "kundennr"), form.Abschnitte[1].Zeilen[15]);
    k.Belegtyp = Edit9->Text();
    k.Kommission = Edit11->Text();
    k.Liefertermin = Edit10->Text();
    k.Lieferanschrift = CheckBox1->Checked();
    k.Anrede = Edit2->Text();
    k.Name = Edit3->Text();
    k.Name2 = Edit4->Text();
    k.Strasse = Edit5->Text();
    k.Land = Edit6->Text();
    k.Plz = Edit7->Text();
    k.Ort = Edit8->Text();
    k.Bemerkung = Edit13->Text();
    return k;
}

void TForm28::Button1Click() {
    TForm1* f = Form1;
    if (!f || !f->ProjektOffen) return SetModalResult(mrOk);
    try {
        TBestellKopf kopf = Kopf(*f);
        // Customer number and time tie the article lines to their header, so the time is fixed
        // once and used for both. If the upload file already has an order of this customer at
        // 2011-3-5 9:7:3, this one gets 9:7:4.
        kopf.Zeit =
            FreieBestellZeit(f->ProgrammPfad + kUploadOrdner + kBestelldaten, kopf.Kundennr, rtl::Now());
        const std::string kopfZeile = BestellKopfZeile(kopf);
        // Kept with the project also when the order is not given now.
        BestelldatenMerken(kopf, f->Abschnitte[2]);
        if (MsgDlgAnzeigen(rtl::FromUtf8("Bestellung zur Übertragung bereitstellen?"), mtConfirmation,
                           mbJa | mbNein, 0) != mrYes)
            return SetModalResult(mrOk);
        f->AbschnittSichern();
        const TProjektSicht projekt = ProjektSicht(*f);
        // Both folders are checked and the positions collected before the first write, so a
        // missing folder or working table raises while the order files are still untouched.
        const std::string bestellung = BestellOrdnerPruefen(projekt.ProgrammOrdner, kBestellOrdner);
        const std::string upload = BestellOrdnerPruefen(projekt.ProgrammOrdner, kUploadOrdner);
        const std::string artikel = BestellArtikelZeile(kopf.Kundennr, kopf.Zeit, BestellPositionen(projekt));
        const std::string name = rtl::ExtractFileName(rtl::NativePath(projekt.ProjektDatei));
        // The project's two copies hold just its latest order and are replaced each time, while
        // the upload files below grow by one order.
        DateiSchreiben(bestellung + rtl::ChangeFileExt(name, ".tbs"), kopfZeile + "\r\n");
        DateiSchreiben(bestellung + rtl::ChangeFileExt(name, ".tbd"), artikel + "\r\n");
        ZeileAnhaengen(upload + kBestelldaten, kopfZeile);
        ZeileAnhaengen(upload + kArtikeldaten, artikel);
        // Marked as waiting only once it waits in the out-box.
        TAbschnittSatz satz2 = f->Abschnitte[2];
        satz2.Zeilen[2] = kStatusAusgangskorb;
        // The marked copy goes to the project file first and into memory afterwards: if the write
        // raises, Abschnitte[2] keeps its former state.
        AbschnittSchreiben(f->ProjektDatei, 2, satz2);
        f->Abschnitte[2] = std::move(satz2);
        Edit14->SetText(StatusText(kStatusAusgangskorb));
        // Last step of the try block: after an exception no modal result has been set, which is
        // what keeps the dialog open.
        SetModalResult(mrOk);
    } catch (...) {
        Application->HandleException(this);
    }
}

// The fields are not read here, so what was typed since the dialog opened does not reach record 2.
void TForm28::Button2Click() {
    Fortsetzen = false;
    SetModalResult(mrCancel);
}

void TForm28::BCButtonClick() {
    TForm1* f = Form1;
    if (!f || !f->ProjektOffen) return;
    try {
        f->AbschnittSichern();
        const TProjektSicht projekt = ProjektSicht(*f);
        const std::string datei = BestellOrdnerPruefen(projekt.ProgrammOrdner, kBestellOrdner) + kBCListe;
        // The file is replaced as a whole, so it lists the project open now; it is shown only
        // after the write has succeeded.
        DateiSchreiben(datei, BCListeText(projekt));
        ExportDienste().TextZeigen(datei);
    } catch (...) {
        Application->HandleException(this);
    }
}

void BestelldatenClick(TForm1& form) {
    if (!form.ProjektOffen) return;
    auto* d = dynamic_cast<TForm28*>(Fenster("TForm28"));
    if (!d) return;
    const TAbschnittSatz& projekt = form.Abschnitte[1];
    const TAbschnittSatz& bestellung = form.Abschnitte[2];
    d->Edit1->SetText(projekt.Zeilen[15]);
    d->Edit12->SetText(projekt.Zeilen[3]);
    d->Edit9->SetText("Auftrag");
    // An unknown state leaves the field as it was.
    if (const std::string status = StatusText(bestellung.Zeilen[2]); !status.empty())
        d->Edit14->SetText(status);
    d->Edit15->SetText(bestellung.Zeilen[3]);
    d->Edit11->SetText(bestellung.Zeilen[4]);
    d->Edit13->SetText(bestellung.Zeilen[5]);
    d->Edit10->SetText(bestellung.Zeilen[6]);
    // Only "1" stands for a delivery address. With other content, an empty line included, the
    // seven fields are cleared, so no address from an earlier showing remains.
    const bool anschrift = bestellung.Zeilen[7] == "1";
    d->CheckBox1->SetChecked(anschrift);
    TEdit* const adresse[] = {d->Edit2, d->Edit3, d->Edit4, d->Edit5, d->Edit6, d->Edit7, d->Edit8};
    for (int i = 0; i < 7; ++i)
        adresse[i]->SetText(anschrift ? bestellung.Zeilen[8 + i] : std::string());
    d->Fortsetzen = true;
    d->ShowModal();
}

void BCButtonClick(TForm1& form) {
    if (!form.ProjektOffen) return;
    if (auto* d = dynamic_cast<TForm28*>(Fenster("TForm28"))) d->BCButtonClick();
}

} // namespace tarifo
