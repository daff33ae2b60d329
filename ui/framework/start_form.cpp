/*
 * Builds the borderless start window in code: a picture behind three labels, and a progress bar
 * that starts hidden. The constructor publishes the finished window in StartFenster and the
 * destructor withdraws it. The progress function, reached through a FormDienste hook, therefore
 * does nothing while no start window exists.
 */
#include "ui/framework/start_form.h"

#include "common/folders.h"
#include "common/program_state.h"
#include "common/text_preparation.h"
#include "model/file_access.h"
#include "platform/rtl/files.h"
#include "platform/vcl/application.h"
#include "ui/framework/form_services.h"
#include "ui/framework/window_services.h"

namespace ofenix {

using namespace vcl;

TStartForm* StartFenster = nullptr;

namespace {

TLabel* Zeile(TStartForm* f, int oben, int hoehe) {
    auto* l = new TLabel(f);
    // Fixed size before it joins the window: an autosized label would measure its empty
    // text, and that first measurement loads the font system before the window is up.
    l->SetAutoSize(false);
    l->SetParent(f);
    // Takes the width from f, so the window needs its size before the first call.
    l->SetBounds(0, oben, f->Width(), hoehe);
    l->SetAlignment(taCenter);
    l->SetLayout(tlTop);
    l->SetTransparent(true);
    l->SetWordWrap(false);
    l->SetCaption("");
    return l;
}

} // namespace

TStartForm::TStartForm(TComponent* owner) : TForm(owner) {
    // Runs before the window is published, so that P_StartFortschritt finds Balken already made.
    FormCreate(this);
    StartFenster = this;
}

TStartForm::~TStartForm() {
    if (StartFenster == this) StartFenster = nullptr;
}

void TStartForm::FormCreate(TObject*) {
    TFensterDienste& d = FensterDienste();
    SetBorderStyle(bsNone);
    SetCaption(Application ? Application->Title() : std::string());
    SetClientWidth(400);
    SetClientHeight(260);
    Font().SetName("Arial");
    Font().SetSize(9);
    Font().SetCharset(static_cast<TFontCharset>(f_SprachZeichensatz()));
    Font().SetStyle({});
    SetColor(RGB(224, 224, 224));

    // The picture joins the window before the labels, because graphic controls paint in the order
    // they were added and the transparent text has to lie on top.
    Bild = new TImage(this);
    Bild->SetParent(this);
    Bild->SetAlign(alClient);
    const std::string datei = f_ProgrammPfad(d.StartBildDatei());
    if (f_DateiVorhanden(datei)) {
        try {
            Bild->Picture().LoadFromFile(rtl::OsName(datei));
        } catch (...) {
            // A damaged picture leaves the grey background.
            Bild->Picture().SetGraphic(nullptr);
        }
    }

    Zeile1 = Zeile(this, d.StartBildTextLinks(), 80);
    Zeile1->SetParentFont(true);
    Zeile2 = Zeile(this, d.StartBildTextOben(), 24);
    // Assign comes first, since it would overwrite a size, style or colour set earlier.
    Zeile2->Font().Assign(Font());
    Zeile2->Font().SetSize(Font().Size() + 2);
    Zeile2->Font().SetStyle({fsBold});
    Zeile2->Font().SetColor(clBlack);
    Zeile3 = Zeile(this, Zeile2->Top() + 24, 24);
    Zeile3->Font().Assign(Font());
    Zeile3->Font().SetColor(clBlack);

    Balken = new TProgressBar(this);
    Balken->SetParent(this);
    Balken->SetBounds(0, ClientHeight() - 8, ClientWidth(), 8);
    Balken->SetVisible(false);
    Balken->SetOrientation(pbHorizontal);
    Balken->SetSmooth(true);
    Balken->SetStep(1);
    Balken->SetMax(StartSchritte);
}

// Steps stop at the bar's maximum: at position 20 of 22, n = 5 advances it by two. Zero or a
// negative n does nothing.
void P_StartFortschritt(int n) {
    if (!InteraktiverModus || !StartFenster) return;
    TProgressBar* b = StartFenster->Balken;
    for (int i = 0; i < n; ++i)
        if (b->Position() < b->Max()) b->StepIt();
}

void P_StartFensterInstallieren() {
    FormDienste().StartFortschritt = P_StartFortschritt;
}

} // namespace ofenix
