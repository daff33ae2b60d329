/*
 * Gives the chimney configurator windows their common behaviour: the button row, the reading of
 * code, width and length, and the handling of results and errors. LaengeLesen checks the length
 * field before converting it, and Uebernehmen runs a calculation passed to it and hands its rows
 * on only when it returns normally. The data of the current order come from BauAuftrag(). Form1
 * may be null; its users then fall back to a plain message, an empty value or no action.
 */
#include "pricetool/config/chimney_form.h"

#include "pricetool/config/config_services.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/multi_lang.h"

#include "pricetool/main/file_copy.h"

#include "platform/rtl/errors.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/application.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/printers.h"

namespace tarifo {

TSchornsteinKonfigurator::TSchornsteinKonfigurator(vcl::TComponent* AOwner) : TKonfiguratorForm(AOwner) {
    SetPosition(vcl::poScreenCenter);
    SetBorderStyle(vcl::bsDialog);
}

// Four buttons of equal size stand in one row with gaps of 8, at the height y the caller gives.
// Enter triggers OkButton1 and Esc AbButton2 through the default and cancel settings.
void TSchornsteinKonfigurator::KnoepfeBauen(int y) {
    using vcl::CreateControl;
    OkButton1 = CreateControl<vcl::TButton>(this, "OkButton1", 16, y, 100, 28);
    OkButton1->SetCaption(Key("#form10.button:&Ok#"));
    OkButton1->SetDefault(true);
    OkButton1->OnClick = [this](vcl::TObject*) { OkButton1Click(); };
    AbButton2 = CreateControl<vcl::TButton>(this, "AbButton2", 124, y, 100, 28);
    AbButton2->SetCaption(Key("#form10.button:A&bbruch#"));
    AbButton2->SetCancel(true);
    AbButton2->OnClick = [this](vcl::TObject*) { Abbrechen(); };
    BitBtn1 = CreateControl<vcl::TButton>(this, "BitBtn1", 232, y, 100, 28);
    BitBtn1->SetCaption(Key("#form1.menue:&Drucken#"));
    BitBtn1->OnClick = [this](vcl::TObject*) { BitBtn1Click(); };
    Zu_Skizze = CreateControl<vcl::TButton>(this, "Zu_Skizze", 340, y, 100, 28);
    Zu_Skizze->SetCaption(Key("#form1.menue.drucken:Ski&zze#"));
    Zu_Skizze->OnClick = [this](vcl::TObject*) { Zu_SkizzeClick(); };
}

// A missing or unreadable code becomes 0 instead of raising.
int TSchornsteinKonfigurator::Code() const {
    return rtl::StrToIntDef(rtl::Trim(BauAuftrag().SysKennung), 0);
}

// An unreadable width becomes 0, for which Stuetzhoehe has no height.
int TSchornsteinKonfigurator::Nennweite() const {
    return rtl::StrToIntDef(rtl::Trim(BauAuftrag().NennweiteText), 0);
}

// BitBtn1Click uses this caption as the print title too.
void TSchornsteinKonfigurator::TitelSetzen(const char* dnKey) {
    const TBauAuftrag& a = BauAuftrag();
    SetCaption(a.SystemName + " " + Uebersetzt(dnKey) + " " + a.NennweiteText + " mm");
}

// mitAusruf is the message for a foreign character, ohneAusruf the one for a second separator. On
// false the caller must not go on with L.
bool TSchornsteinKonfigurator::LaengeLesen(const char* mitAusruf, const char* ohneAusruf, int& L) {
    const std::string text = LEdit1->Text();
    switch (LaengePruefen(text)) {
    case TLaengenPruefung::Zeichen:
        Hinweis(Uebersetzt(mitAusruf));
        return false;
    case TLaengenPruefung::Trenner:
        Hinweis(Uebersetzt(ohneAusruf));
        return false;
    case TLaengenPruefung::Gueltig:
        break;
    }
    // L is set before the confirmation, so it holds the new length even when the result is false.
    // A text that does not come to whole millimetres raises here, and the exception is left to the
    // caller.
    L = LaengeInMm(text);
    return !Form1 || Form1->LaengeBestaetigt(L);
}

void TSchornsteinKonfigurator::BildLaden(vcl::TImage* bild, const std::string& name) {
    bild->Picture().LoadFromFile(rtl::OsName(rtl::ResolvePath(BauAuftrag().ProgrammOrdner + "Bitmaps/" + name)));
}

std::string TSchornsteinKonfigurator::Din4705Wert(const std::string& sektion, const std::string& schluessel) const {
    if (!Form1) return {};
    const std::string ordner = Form1->IniLesen("PATH", "dinpath");
    // Folder and file name are joined as they stand, with no delimiter added here.
    return Form1->IniDateiLesen(ordner + kDin4705Datei, sektion, schluessel);
}

// An article on two marked rows gets two lines, which matches how Dichtungsliste counts it.
// Without a marked row the file is still written, with empty text.
void TSchornsteinKonfigurator::DichtungsdateiSchreiben(const std::vector<TGpackSatz>& teile, int bedarf) const {
    std::string text;
    for (const std::string& artikel : Dichtungsbedarf(teile, bedarf))
        text += artikel + "\r\n";
    const std::string datei = BauAuftrag().ProgrammOrdner + kDichtungsDatei;
    if (!rtl::SafeWriteFile(rtl::ResolvePath(datei), text)) throw EInOutError(rtl::ErrorText(rtl::RtlError::FileNotWritten, datei));
}

void TSchornsteinKonfigurator::Hinweis(const std::string& text) {
    if (Form1)
        Form1->MeldungHinweis(text);
    else
        vcl::ShowMessage(text);
}

void TSchornsteinKonfigurator::Fehler(const std::exception& e) {
    if (Form1)
        Form1->FehlerZeigen(e);
    else
        vcl::Application->ShowException(e);
}

// When berechnen throws, WahlUebernehmen is not reached and no rows are handed on. The specific
// handlers have to stand before the one for std::exception, from which their types derive and
// which would otherwise catch them first.
void TSchornsteinKonfigurator::Uebernehmen(const std::function<std::vector<TTeilWahlSatz>()>& berechnen) {
    try {
        WahlUebernehmen(berechnen());
    } catch (const EKeinAnschlussteil&) {
        // Reported where it was met.
    } catch (const EKeineRohre&) {
        Hinweis(Uebersetzt("#unit10_2.showmsg:Die Teiledaten enthalten keine passenden Längenelemente.#"));
    } catch (const EKeineStuetzhoehe&) {
        Hinweis(Uebersetzt("#unit10_2.showmsg:Für diese Nennweite ist keine Stützhöhe hinterlegt.#"));
    } catch (const std::exception& e) {
        Fehler(e);
    }
}

void TSchornsteinKonfigurator::BitBtn1Click() {
    try {
        // Named before the dialog, which proposes a file after it.
        vcl::Printer()->SetTitle(Caption());
        vcl::TPrintDialog dialog(nullptr);
        if (!dialog.Execute()) return;
        // The window is captured only once the dialog is confirmed, so a cancelled print does no
        // drawing.
        vcl::TBitmap bild;
        vcl::GetControlImage(this, bild);
        vcl::PrintImageFitted(bild, Caption());
    } catch (const std::exception& e) {
        Fehler(e);
    }
}

void TSchornsteinKonfigurator::Zu_SkizzeClick() {
    try {
        if (Form1) Form1->FormZuSkizze();
    } catch (const std::exception& e) {
        Fehler(e);
    }
}

} // namespace tarifo
