// The updater's wizard window (connect, check, download, install, finish) and its message
// window.
#pragma once

#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/stdctrls.h"
#include "updater/list_display.h"
#include "updater/texts.h"
#include "updater/update_protocol.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace fetchora {

inline constexpr vcl::TColor HellGrau = 0xDDDDDD;

class TFormMeldung : public vcl::TForm {
  public:
    explicit TFormMeldung(vcl::TComponent* AOwner);
    void Activate() override;

    vcl::TImage* ImageMeldung;
    vcl::TLabel* LabelMeldung;
    vcl::TButton* ButtonOK;

  private:
    void Auslegen();
};

class TFormFetchora : public vcl::TForm {
  public:
    explicit TFormFetchora(vcl::TComponent* AOwner);
    ~TFormFetchora() override;

    // Reads the command line and puts the language's texts into the window.
    void TexteSetzen(const std::vector<std::string>& parameter);

    void FormActivate();
    void ButtonStartClick();
    void ButtonWeiterClick();
    void FormClose();

    void SchrittZeigen(int n);
    void ListeZeileAnfuegen(vcl::TListBox* liste, const std::string& name, std::int64_t groesse);
    void ListeZeileErgaenzen(vcl::TListBox* liste, const std::string& text);

    void Activate() override;
    void DoClose(vcl::TCloseAction& Action) override;

    int Sprache() const { return sprache_; }
    // The run, made at the first activation.
    TUpdate* Update() const { return update_.get(); }

    vcl::TShape* ShapeTitel;
    vcl::TImage* Image1;
    vcl::TLabel* LabelTitel;
    vcl::TListBox* ListBox1;
    vcl::TButton* ButtonStart;
    vcl::TButton* ButtonWeiter;
    vcl::TButton* ButtonAbbruch;
    vcl::TButton* ButtonEnde;
    vcl::TMemo* MemoMeldung;
    std::array<vcl::TPanel*, 5> SchrittPanels{};
    std::array<vcl::TLabel*, 5> SchrittLabels{};

  private:
    TFortschritt Fortschritt();
    TMeldungsDetails Details() const;
    // Buttons, message field and message window after a check or an installation.
    void Melden(bool weiterAnbieten, const TMeldung& m);
    void GroesseSetzen();

    std::vector<std::string> parameter_;
    int sprache_ = 1;
    bool aktiviert_ = false;
    std::unique_ptr<TUpdate> update_;
    TTypZaehler zaehler_{};
};

extern TFormFetchora* FormFetchora;
extern TFormMeldung* FormMeldung;

// Shows the message window modally with the caption and text; true once it is closed.
bool MeldungZeigen(const std::string& titel, const std::string& text);

} // namespace fetchora
