// The date picker: a small window with a month calendar in which the user picks the date
// of one of the project's date fields (the day's date and the three appointments). Each
// click in the calendar puts the selected date into the field.
#pragma once

#include "platform/vcl/comctrls.h"
#include "ui/framework/base_form.h"

#include <cstdint>

namespace ofenix {

class TMV;

class TKalender : public vcl::TMonthCalendar {
  public:
    using vcl::TMonthCalendar::TMonthCalendar;
    void Click() override;
    void KeyDown(std::uint16_t& key, vcl::TShiftState shift) override;
};

class TKalForm : public TzqForm {
  public:
    explicit TKalForm(vcl::TComponent* owner);

    void FormCreate(vcl::TObject* sender);
    void Ausrichten() override;
    void Activate() override;
    void DoClose(vcl::TCloseAction& action) override;

    TKalender* Kalender = nullptr;

  private:
    void KalenderAnlegen();
};

// The date picker of the program, nullptr before it exists.
TKalForm* f_KalForm();
// The focused field when it is bound to the project's day's date or one of its three
// appointments; nullptr otherwise.
TMV* f_DatumsFeld();
// Opens the picker on the current field's date, or on today (interactive modes only).
void P_KalenderZeigen();

} // namespace ofenix
