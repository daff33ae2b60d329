// What the chimney configurator windows share beyond the hand-over base: the length read
// from the length field with the window's two messages, the pictures from "Bitmaps", the
// build-up preset from the DIN 4705 program's result file, the message and error display
// through the main window, and the print and sketch buttons.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "pricetool/config/chimney_builder.h"
#include "pricetool/config/configurator_form.h"

#include "platform/vcl/extctrls.h"

namespace tarifo {

inline constexpr const char* kDin4705Datei = "varokal.dat";

class TSchornsteinKonfigurator : public TKonfiguratorForm {
  public:
    explicit TSchornsteinKonfigurator(vcl::TComponent* AOwner);

    vcl::TButton* OkButton1 = nullptr;
    vcl::TButton* AbButton2 = nullptr;
    vcl::TButton* BitBtn1 = nullptr;    // print the window
    vcl::TButton* Zu_Skizze = nullptr;  // the window as the project's sketch

    // The system code and width being built, as whole numbers (0 when none).
    int Code() const;
    int Nennweite() const;

    // The caption "<system> DN <width> mm" with the window's translated "DN".
    void TitelSetzen(const char* dnKey);
    // The length field checked: false after the message of a character that does not
    // belong (mitAusruf) or of more than one separator (ohneAusruf). Then L in mm; a text
    // that is no length raises rtl::EConvertError.
    bool LaengeLesen(const char* mitAusruf, const char* ohneAusruf, int& L);
    // A picture of "Bitmaps" of the program folder into the image; a missing file raises
    // the platform's file error.
    void BildLaden(vcl::TImage* bild, const std::string& name);
    // "Aufbau" of [Sonstiges] and "Isolierung" of [SCHORNSTEIN_1] of the DIN 4705
    // program's result file in the folder of [PATH] dinpath; empty when there is none.
    std::string Din4705Wert(const std::string& sektion, const std::string& schluessel) const;

    // "Dichtung.dat" anew: the article numbers of the parts rows marked in field bedarf,
    // one a line.
    void DichtungsdateiSchreiben(const std::vector<TGpackSatz>& teile, int bedarf) const;

    // Messages and errors shown by the main window.
    static void Hinweis(const std::string& text);
    static void Fehler(const std::exception& e);

    // OK: the answers computed into "GP_wahl.dat" and the window closed.
    virtual void OkButton1Click() = 0;
    void BitBtn1Click();
    void Zu_SkizzeClick();

  protected:
    // The OK, cancel, print and sketch buttons along the bottom at y.
    void KnoepfeBauen(int y);
    // The computed rows taken, or the error shown: a missing pipe element or support
    // height in its own words, any other error as the main window shows it.
    void Uebernehmen(const std::function<std::vector<TTeilWahlSatz>()>& berechnen);
};

} // namespace tarifo
