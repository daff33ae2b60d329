/*
 * Shows a month calendar and carries each date clicked in it into the project value behind the
 * current field. P_KalenderZeigen starts the calendar on that field's date and shows the window,
 * and a click looks the field up again and hands it the new date. The form itself stores neither
 * field nor date. Closing it asks for the page to be refreshed.
 */
#include "ui/framework/date_picker.h"

#include "common/program_state.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "model/project_record.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/strings.h"
#include "ui/framework/design.h"
#include "ui/framework/form_services.h"
#include "ui/framework/help_form.h"
#include "ui/framework/page_display.h"
#include "ui/framework/progress.h"
#include "ui/framework/window_services.h"

namespace ofenix {

using namespace vcl;

namespace {

constexpr int KalenderHilfe = 10100;
constexpr int KalenderTitel = 1030;

// The selection value a date field is bound to, nullptr for any other field.
TAuswahl* DatumsWert(TMV* feld) {
    if (!feld) return nullptr;
    void* daten = SeitenDienste().FeldDaten(feld);
    if (!daten) return nullptr;
    TAdrE& adr = EDaten->AdrE;
    // The match is by address, not by content, so two dates with the same text stay distinct. The
    // returned pointer leads into the project record itself.
    if (daten == &adr.Tagesdatum) return &adr.Tagesdatum;
    for (TAuswahl& termin : adr.Termin)
        if (daten == &termin) return &termin;
    return nullptr;
}

} // namespace

void TKalender::Click() {
    // The target is looked up at each click, not remembered from opening. Without a current date
    // field the click only moves the calendar's own selection.
    TMV* feld = f_DatumsFeld();
    if (TAuswahl* wert = DatumsWert(feld))
        FensterDienste().DatumUebernehmen(feld, *wert, rtl::DateToStr(Date()));
    TMonthCalendar::Click();
}

void TKalender::KeyDown(std::uint16_t& key, TShiftState shift) {
    if (key == VK_ESCAPE) {
        // Going through Close means DoClose runs here too, so the page is refreshed after Escape
        // as well.
        if (TForm* f = GetParentForm(this)) f->Close();
        return;
    }
    if (key == VK_F1) {
        FensterDienste().HilfeZeigen(KalenderHilfe, f_TextMehrzahl(Tst[KalenderTitel]), false);
        return;
    }
    TMonthCalendar::KeyDown(key, shift);
}

TKalForm::TKalForm(TComponent* owner) : TzqForm(owner) {
    // The calendar is built within the constructor, because P_KalenderZeigen uses Kalender without
    // a null test.
    FormCreate(this);
}

void TKalForm::FormCreate(TObject*) {
    PoolsAnlegen(0, 0, 0, 0, 0, 0, 0, 0);
    FormtypSetzen(FormtypKal);
    SchliessenBei = {};
    Grundfarbe = FarbeFenster;
    Zentriert = true;
    SetPosition(poDefault);
    SetFormStyle(fsStayOnTop);
    SetAutoScroll(false);
    HorzScrollBar().SetVisible(false);
    VertScrollBar().SetVisible(false);
    SetBorderIcons({biSystemMenu, biMaximize});
    SetBorderWidth(0);
    SetCaption("");
    SetColor(FarbeFenster);
    P_StandardSchrift(Font(), -1);
    SetBorderStyle(bsDialog);
    KalenderAnlegen();
}

void TKalForm::KalenderAnlegen() {
    Kalender = new TKalender(this);
    Kalender->SetParent(this);
    Kalender->SetBounds(0, 0, Kalender->Width(), Kalender->Height());
    Kalender->SetVisible(true);
    Kalender->SetDate(rtl::Date());
    Kalender->SetShowToday(true);
    Kalender->SetShowTodayCircle(true);
    Kalender->SetWeekNumbers(true);
    Kalender->SetHint(rtl::StringReplace(f_TextMehrzahl(Tst[449]), "%%", "\r\n", rtl::rfNone));
    Kalender->SetShowHint(true);
    TMonthCalColors farben;
    farben.BackColor = FarbeFenster;
    farben.TitleBackColor = FarbeFenster;
    // Days of the neighbouring months take the window colour on the white month background, so
    // they stand back behind the shown month.
    farben.TrailingTextColor = FarbeFenster;
    farben.MonthBackColor = clWhite;
    farben.TextColor = clBlack;
    farben.TitleTextColor = clBlack;
    Kalender->SetCalColors(farben);
    // The control picks its own size, which is why P_KalenderZeigen fits the window to the
    // calendar and not the reverse.
    Kalender->SetAutoSize(true);
}

void TKalForm::Ausrichten() {
    if (InteraktiverModus) TzqForm::Ausrichten();
}

void TKalForm::Activate() {
    TzqForm::Activate();
}

void TKalForm::DoClose(TCloseAction& action) {
    // The help window that F1 can open from the calendar closes along with the picker.
    if (THilfeForm* hilfe = f_HilfeForm(); hilfe && hilfe->Visible()) hilfe->Close();
    // The field shows the picked date once its page is built again.
    FormDienste().SeiteAktualisieren();
    TzqForm::DoClose(action);
}

TKalForm* f_KalForm() {
    return dynamic_cast<TKalForm*>(f_Formular(FormtypKal));
}

TMV* f_DatumsFeld() {
    TMV* feld = f_AktuellesFeld();
    return DatumsWert(feld) ? feld : nullptr;
}

void P_KalenderZeigen() {
    TKalForm* f = f_KalForm();
    if (!f || !InteraktiverModus || f_ProzessLaeuft()) return;
    rtl::TDateTime datum = rtl::Date();
    if (const TAuswahl* wert = DatumsWert(f_DatumsFeld())) {
        rtl::TDateTime gelesen;
        // A blank or unreadable text leaves datum on today.
        if (!rtl::Trim(wert->Text).empty() && rtl::TryStrToDate(rtl::Trim(wert->Text), gelesen))
            datum = gelesen;
    }
    TKalender* k = f->Kalender;
    k->SetDate(datum);
    k->SetVisible(true);
    f->SetCaption(f_TextMehrzahl(Tst[KalenderTitel]));
    f->SetClientWidth(k->Width());
    f->SetClientHeight(k->Height());
    f->Ausrichten();
    FormDienste().Ton(2);
    f->Show();
    // The client size is set again in case showing the window changed the calendar's auto size.
    f->SetClientWidth(k->Width());
    f->SetClientHeight(k->Height());
}

} // namespace ofenix
