// The plain-text printouts "druck.txt": the offer and the purchase prices of the open
// project as fixed columns, with the letter head, one block per section in use (heading
// with the approval line of "zulassung.txt", article lines and subtotal) and the sums
// block. Amounts are written with the locale's decimal separator; running sums are
// double precision. The file goes into the folder of the open project and is opened in
// the text editor.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pricetool/docs/project_view.h"

#include "platform/rtl/array.h"
#include "platform/rtl/types.h"

namespace tarifo {

class TForm1;

inline constexpr const char* kDruckDatei = "druck.txt";
inline constexpr const char* kZulassungen = "zulassung.txt";

// A: conditions shown on a net-price offer (discounted unit prices); B: conditions shown
// (list price, discount and net price); C: conditions hidden (list prices).
enum class TDruckVariante { A, B, C };
TDruckVariante AngebotsVariante(bool konditionenAn, bool nettoAngebot);

// The approval text of an approval key: characters 5 on of the first line whose first
// two characters are the key; empty when there is none or that line is too short.
std::string Zulassungstext(const std::vector<std::string>& zulassungen, std::string_view schluessel);

struct TDruckAngaben {
    // The user's letter head.
    std::string Name1, Name2, Strasse, Ort, Telefon, Telefax, Mobil;
    std::string Mwst;         // VAT rate in percent
    std::string LzTz;         // the project's LZ/TZ total
    std::string ObjektRabatt; // object discount of the project in percent
    bool KonditionenAn = false;
    bool NettoAngebot = false;
    rtl::TDateTime Heute = 0;
    std::string Kundengruppe; // heading of the customer's lines on the purchase prices
};

// The files' texts. Numbers that are no numbers (quantities, prices, discounts, the VAT
// rate) or a missing "zulassung.txt" or working table raise an error. A section whose
// system or width this price list does not have is left out and its number put into
// ohneSystem; when no section is left, EBereichOhneSystem names one.
std::string AngebotText(const TProjektSicht& projekt, const TDruckAngaben& angaben,
                        std::vector<int>* ohneSystem = nullptr);
// With the purchase discounts of the groups 1 to 30 in place of each row's discount (a
// text that is no number counts 0); rabattGruppe maps an article group to its group.
std::string EinkaufspreiseText(const TProjektSicht& projekt, const TDruckAngaben& angaben,
                               const rtl::Array<std::string, 1, 30>& einkaufsRabatte,
                               const std::function<int(std::string_view artgrp)>& rabattGruppe,
                               std::vector<int>* ohneSystem = nullptr);

// The menu commands "Angebot" and "Einkaufspreise": with a project open, the current
// section stored, the file written through the safe write into the project's folder and
// opened in the text editor. An error is raised before the editor is started.
void AsciiAngebotClick(TForm1& form);
void Druck_EKP_Click(TForm1& form);

} // namespace tarifo
