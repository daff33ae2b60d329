#include "pricetool/main/program_wait.h"

#include "pricetool/main/language_keys.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/multi_lang.h"

#include "pricetool/run/run_thread.h"

#include "platform/vcl/application.h"

#include <algorithm>
#include <vector>

namespace tarifo {

namespace {

TWarteFenster* g_fenster = nullptr;
bool g_wartet = false;
// The windows the wait took the input from; they get it back at its end.
std::vector<vcl::TForm*> g_gesperrt;

class TWarteFensterMitAbmeldung : public TWarteFenster {
  public:
    using TWarteFenster::TWarteFenster;
    ~TWarteFensterMitAbmeldung() override {
        if (g_fenster == this) g_fenster = nullptr;
    }
};

bool Lebt(vcl::TForm* form) {
    for (int i = 0; i < vcl::Screen->FormCount(); ++i)
        if (vcl::Screen->Forms(i) == form) return true;
    return false;
}

void WarteBeginn() {
    g_wartet = true;
    if (!g_fenster) g_fenster = new TWarteFensterMitAbmeldung(vcl::Application);
    g_fenster->Aufgegeben = false;
    g_gesperrt.clear();
    for (int i = 0; i < vcl::Screen->FormCount(); ++i) {
        vcl::TForm* form = vcl::Screen->Forms(i);
        if (form != g_fenster && form->Visible() && form->Enabled()) {
            form->SetEnabled(false);
            g_gesperrt.push_back(form);
        }
    }
    g_fenster->Show();
}

void WarteEnde() {
    g_wartet = false;
    if (g_fenster) g_fenster->Hide();
    for (vcl::TForm* form : g_gesperrt)
        if (Lebt(form)) form->SetEnabled(true);
    g_gesperrt.clear();
}

} // namespace

TWarteFenster::TWarteFenster(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
    SetName("WarteFenster");
    SetCaption(Key("#form1.caption:Varo Kalkulation#"));
    SetBorderStyle(vcl::bsDialog);
    // Not on top of the others: the started program's window is to be in front.
    SetPosition(vcl::poScreenCenter);
    SetClientWidth(360);
    SetClientHeight(110);
    Label1 = new vcl::TLabel(this);
    Label1->SetName("Label1");
    Label1->SetParent(this);
    Label1->SetBounds(16, 16, 328, 40);
    // The text first: a word-wrapped label keeps the width it has when the wrap is set.
    Label1->SetCaption(Key("#unit1.warten:Bitte warten, bis das gestartete Programm beendet ist.#"));
    Label1->SetWordWrap(true);
    AufgebenButton = new vcl::TButton(this);
    AufgebenButton->SetName("AufgebenButton");
    AufgebenButton->SetParent(this);
    AufgebenButton->SetBounds(100, 68, 160, 26);
    AufgebenButton->SetCaption(Key("#unit1.warten:&Nicht mehr warten#"));
    AufgebenButton->OnClick = [this](vcl::TObject*) { Aufgegeben = true; };
    // Closed by its frame, the window would leave the others without input.
    OnClose = [this](vcl::TObject*, vcl::TCloseAction&) { Aufgegeben = true; };
    if (TMultiLang* sprache = SprachKomponente()) sprache->TranslateComponent(this, true, 0);
}

TWarteFenster* WarteFenster() {
    return g_wartet ? g_fenster : nullptr;
}

void WarteDiensteEinsetzen() {
    TWarteDienste& w = WarteDienste();
    w.NachrichtenBearbeiten = [] { vcl::Application->ProcessMessages(); };
    w.AnwendungEndet = [] { return vcl::Application->Terminated(); };
    w.NichtGestartet = [] {
        if (Form1) Form1->MeldungHinweis(Uebersetzt("#unit1.showMsg:could not start copy...#"));
    };
    w.WarteBeginn = WarteBeginn;
    w.WarteEnde = WarteEnde;
    w.WartenAufgeben = [] { return g_fenster && g_fenster->Aufgegeben; };
}

} // namespace tarifo
