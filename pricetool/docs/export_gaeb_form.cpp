/*
 * A modal dialog that turns the open project into a tender file. ExportGaeb1Click stores the
 * current section, presets the format and shows the form; showing it fills the fields from the
 * project. The export button gathers the fields into a head record, collects the bill from the
 * project, renders it as text in the chosen format and writes it. Gaeb90 links these steps: the
 * preset and the radio buttons set it, and it picks both the renderer and the file name.
 */
#include "pricetool/docs/export_gaeb_form.h"

#include "pricetool/docs/tender_export.h"
#include "pricetool/main/file_copy.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/multi_lang.h"
#include "pricetool/main/windows.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/vcl/application.h"

using namespace vcl;

namespace tarifo {

TExportGaeb::TExportGaeb(TComponent* AOwner) : TForm(AOwner) {
    SetName("ExportGaeb");
    SetCaption(SpaeterUebersetzt("#exportgaeb:Export Gaeb#"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(470);
    SetClientHeight(330);
    Button1 = CreateControl<TButton>(this, "Button1", 250, 290, 100, 28);
    Button1->SetCaption("E&xport");
    Button1->SetDefault(true);
    Button1->OnClick = [this](TObject*) { GaebExportClick(); };
    Button2 = CreateControl<TButton>(this, "Button2", 360, 290, 100, 28);
    Button2->SetCaption(SpaeterUebersetzt("#exportgaeb:A&bbruch#"));
    Button2->SetCancel(true);
    Button2->OnClick = [this](TObject*) { Button2Click(); };
    Label1 = CreateControl<TLabel>(this, "Label1", 12, 14, 110, 16);
    Label1->SetCaption(SpaeterUebersetzt("#exportgaeb:LV Name#"));
    Label2 = CreateControl<TLabel>(this, "Label2", 12, 42, 110, 16);
    Label2->SetCaption(SpaeterUebersetzt("#exportgaeb:LV Bezeichnung#"));
    Label3 = CreateControl<TLabel>(this, "Label3", 12, 70, 110, 16);
    Label3->SetCaption(SpaeterUebersetzt("#exportgaeb:LV Datum#"));
    Edit1 = CreateControl<TEdit>(this, "Edit1", 130, 10, 330, 22);
    Edit2 = CreateControl<TEdit>(this, "Edit2", 130, 38, 330, 22);
    Edit3 = CreateControl<TEdit>(this, "Edit3", 130, 66, 120, 22);
    Label4 = CreateControl<TLabel>(this, "Label4", 12, 98, 110, 16);
    Label4->SetCaption(SpaeterUebersetzt("#exportgaeb:LV Beschreibung#"));
    Memo1 = CreateControl<TMemo>(this, "Memo1", 130, 96, 330, 110);
    CheckBox1 = CreateControl<TCheckBox>(this, "CheckBox1", 130, 214, 330, 20);
    CheckBox1->SetCaption(SpaeterUebersetzt("#exportgaeb:Systembeschreibung für jeden LV Bereich#"));
    RadioButton1 = CreateControl<TRadioButton>(this, "RadioButton1", 130, 244, 110, 20);
    RadioButton1->SetCaption("GAEB 90");
    RadioButton2 = CreateControl<TRadioButton>(this, "RadioButton2", 250, 244, 110, 20);
    RadioButton2->SetCaption("GAEB 2000");
    // Both buttons share one handler, which reads the state of RadioButton1 alone, so it need not
    // know which was clicked.
    RadioButton1->OnClick = [this](TObject*) { GaebFormatWechsel(); };
    RadioButton2->OnClick = [this](TObject*) { GaebFormatWechsel(); };
    // Filled when shown, not on every activation: what the user typed survives a message.
    // Made before the language table is read: translated when shown (twice does no harm).
    OnShow = [this](TObject*) {
        if (TMultiLang* sprache = SprachKomponente()) sprache->TranslateComponent(this, true, 0);
        LVBeschreiben();
    };
}

// Runs at each showing and overwrites what was typed the time before. Without a main window the
// fields stay as they are.
void TExportGaeb::LVBeschreiben() {
    if (!Form1) return;
    const TAbschnittSatz& kopf = Form1->Abschnitte[1];
    // The suggested name is the project file without folder and extension: "Haus.abc" gives
    // "Haus".
    Edit1->SetText(rtl::ChangeFileExt(rtl::ExtractFileName(rtl::NativePath(Form1->ProjektDatei)), ""));
    Edit2->SetText(kopf.Zeilen[10]);
    Edit3->SetText(kopf.Datum);
    // Entries 11 to 13 become the memo's lines. Empty ones among 12 and 13 are skipped: "A", ""
    // and "B" give two lines, not three.
    std::string memo = kopf.Zeilen[11];
    for (int i = 12; i <= 13; ++i)
        if (!kopf.Zeilen[i].empty()) memo += "\r\n" + kopf.Zeilen[i];
    Memo1->SetText(memo);
    CheckBox1->SetChecked(true);
    if (Edit1->CanFocus()) Edit1->SetFocus();
}

// The choice is saved at the click, so cancelling the dialog afterwards does not undo it.
void TExportGaeb::GaebFormatWechsel() {
    Gaeb90 = RadioButton1->Checked();
    if (Form1) Form1->IniSchreiben("User", "Gaeb90", Gaeb90 ? "1" : "0");
}

void TExportGaeb::GaebExportClick() {
    if (!Form1) return;
    try {
        TAusschreibungsKopf kopf;
        // The bill is named as the field says; it shows the project's name unless changed.
        kopf.Name = Edit1->Text();
        kopf.Bezeichnung = Edit2->Text();
        kopf.Datum = Edit3->Text();
        kopf.Beschreibung = Memo1->Text();
        kopf.SystemtextJederBereich = CheckBox1->Checked();
        // The whole text is built in memory before the disk is touched, so an error while
        // collecting leaves an earlier export as it was.
        const TLeistungsverzeichnis lv = AusschreibungSammeln(ProjektSicht(*Form1), kopf);
        const std::string text = Gaeb90 ? Gaeb90Text(lv) : Gaeb2000Text(lv);
        const std::string ordner = Form1->IniLesen("PATH", "gaebpath");
        // The file name comes from the project file and the format; changing the bill's name in
        // Edit1 does not change it.
        const std::string datei = ordner + GaebDateiName(Form1->ProjektDatei, Gaeb90);
        // An earlier export is replaced only when the user says so; the dialog stays open.
        if (rtl::FileExists(rtl::ResolvePath(datei)) &&
            Form1->FrageJaNeinAbbrechen(datei + " " + Uebersetzt("#unit1.frageMsg:vorhanden!#") + "\r\n\r\n" +
                                        Uebersetzt("#unit1.frageMsg:Überschreiben?#")) != mrYes)
            return;
        // A failed write becomes an exception, which skips the success message and the closing
        // below and ends in the same handler as other errors.
        if (!GaebDateiSchreiben(datei, text)) throw EInOutError(rtl::ErrorText(rtl::RtlError::FileNotWritten, datei));
        Form1->MeldungInfo(std::string(Gaeb90 ? "Gaeb 90" : "Gaeb 2000") + " erstellt im Ordner:\r\n\r\n" +
                           datei);
        SetModalResult(mrOk);
    } catch (...) {
        Application->HandleException(this);
    }
}

void TExportGaeb::Button2Click() {
    SetModalResult(mrCancel);
}

void ExportGaeb1Click(TForm1& form) {
    if (!form.ProjektOffen) return;
    auto* dialog = dynamic_cast<TExportGaeb*>(Fenster("TExportGaeb"));
    if (!dialog) return;
    // Must come before ShowModal, since the dialog fills its fields from the stored sections.
    form.AbschnittSichern();
    // Only "1" selects GAEB 90; a missing or different value gives GAEB 2000. The flag is set here
    // directly, so it is right even if checking the button below runs no click handler.
    dialog->Gaeb90 = form.IniLesen("User", "Gaeb90") == "1";
    (dialog->Gaeb90 ? dialog->RadioButton1 : dialog->RadioButton2)->SetChecked(true);
    dialog->ShowModal();
}

} // namespace tarifo
