#include "pricetool/main/program_start.h"

#include "pricetool/main/copy_dialog.h"
#include "pricetool/main/dialog_windows.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/main_services.h"
#include "pricetool/main/ofenix_handoff.h"
#include "pricetool/main/picture_dialogs.h"
#include "pricetool/main/project_search.h"
#include "pricetool/main/resubmission.h"
#include "pricetool/main/windows.h"

#include "tools/shared/price_tool_folder.h"

#include "platform/db/table.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/extctrls.h"

#include <exception>
#include <stdexcept>

namespace tarifo {

namespace {

std::vector<std::string>& Parameter() {
    static std::vector<std::string> parameter;
    return parameter;
}

} // namespace

const std::vector<std::string>& ProgrammParameter() {
    return Parameter();
}
void ProgrammParameterSetzen(std::vector<std::string> parameter) {
    Parameter() = std::move(parameter);
}

TForm1* HauptfensterStarten() {
    // Without the setup there is no folder of the user's: the program folder is no place
    // for the settings and projects, so the start ends before a window or file is made.
    if (mivo_ofenix_tools::InstallierterPreistoolOrdner().empty())
        throw std::runtime_error(mivo_ofenix_tools::NichtEingerichtetText(
            "Tarifo", "Der Ordner der Varo Kalkulation, in dem es seine Einstellungen und "
                      "Projekte ablegt, ist nicht registriert."));
    // The main window's own dialogs join the start as every other window does.
    if (!FensterArt("TForm14"))
        FensterAnmelden("TForm14", {[](vcl::TComponent* owner) -> vcl::TForm* { return new TForm14(owner); },
                                    [](vcl::TForm& f) { static_cast<TForm14&>(f).FormCreate(); }});
    UebergabeAnmelden();
    DialogeAnmelden();
    ProjektsucheAnmelden();
    BildfensterAnmelden();
    if (!FensterArt("TForm33"))
        FensterAnmelden("TForm33", {[](vcl::TComponent* owner) -> vcl::TForm* { return new TForm33(owner); },
                                    [](vcl::TForm& f) { static_cast<TForm33&>(f).FormCreate(); }});
    if (!HauptfensterDienste().WVErstLauf)
        HauptfensterDienste().WVErstLauf = [] {
            if (Form1) Form1->WVErstLaufClick();
        };
    // A table cut short still opens with its complete rows; the user must learn that the
    // rest, articles of a quotation among them, is missing.
    db::SetCutShortReport([](const std::string& text) {
        if (Form1) Form1->TabelleUnvollstaendig(text);
    });
    vcl::Application->OnException = [](vcl::TObject*, const std::exception& e) {
        if (Form1)
            Form1->FehlerZeigen(e);
        else
            vcl::Application->ShowException(e);
    };
    vcl::Application->Initialize();
    TForm1* haupt = nullptr;
    vcl::Application->CreateForm(haupt);
    FensterMerken("TForm1", haupt);
    haupt->StartVollendet = false;
    haupt->AktivierungAusstehend = false;
    haupt->FormCreate();
    vcl::Application->SetTitle(haupt->Caption());
    haupt->SplashZeigen();
    haupt->InitStartBild();
    return haupt;
}

void StartVollenden(TForm1& haupt) {
    // Where the window was not shown or never came on the screen.
    haupt.VorDemErstenBild();
    // Left out of the first window's drawing: the start picture and the menus' entries.
    haupt.StartBildLaden();
    haupt.MenueEintraegeBauen();
    for (std::string_view klasse : kFensterReihenfolge) {
        const TFensterArt* art = FensterArt(klasse);
        if (klasse == "TForm1" || !art || !art->Erzeugen) continue;
        if (klasse == kFotobericht) {
            // The photo report is not needed to work: without it the program runs on.
            try {
                FensterMerken(klasse, art->Erzeugen(vcl::Application));
            } catch (const std::exception&) {
            }
            continue;
        }
        FensterMerken(klasse, art->Erzeugen(vcl::Application));
    }
    for (std::string_view klasse : kErzeugungsReihenfolge) {
        if (klasse == "TForm1") continue;
        const TFensterArt* art = FensterArt(klasse);
        vcl::TForm* fenster = Fenster(klasse);
        if (art && art->BeimErzeugen && fenster) art->BeimErzeugen(*fenster);
    }
    haupt.BefehleFreischalten();
    haupt.StartFensterEinstellen();
    // The resubmission window's closing brings the shown main window to the front again:
    // that activation and any before it show the start information once, after it.
    if (HauptfensterDienste().WVErstLauf) HauptfensterDienste().WVErstLauf();
    haupt.StartVollendet = true;
    if (haupt.AktivierungAusstehend) {
        haupt.AktivierungAusstehend = false;
        if (HauptfensterDienste().ZeigeStartInfo) HauptfensterDienste().ZeigeStartInfo();
    }
}

TForm1* TarifoStarten() {
    TForm1* haupt = HauptfensterStarten();
    StartVollenden(*haupt);
    return haupt;
}

namespace {

// Runs the message loop until the main window has been drawn once, so that the user sees
// it before the other windows are made; a window that is never drawn (covered, on another
// desktop) holds the start up no longer than a moment.
void ErstesBildAbwarten(TForm1& haupt) {
    bool gemalt = false;
    const vcl::TNotifyEvent vorher = haupt.OnPaint;
    haupt.OnPaint = [&gemalt](vcl::TObject*) { gemalt = true; };
    vcl::TTimer wecker(nullptr);
    wecker.SetInterval(kErstesBildHoechstens);
    bool abgelaufen = false;
    wecker.SetOnTimer([&abgelaufen](vcl::TObject*) { abgelaufen = true; });
    while (!gemalt && !abgelaufen && !vcl::Application->Terminated())
        vcl::Application->HandleMessage();
    haupt.OnPaint = vorher;
}

} // namespace

int TarifoAusfuehren(const std::vector<std::string>& parameter) {
    ProgrammParameterSetzen(parameter);
    try {
        TForm1* haupt = HauptfensterStarten();
        if (vcl::Application->ShowMainForm()) {
            // Its first activation puts the main window in the middle of the screen; there
            // it appears at once rather than jumping there from the corner once the other
            // windows exist.
            haupt->SetPosition(vcl::poDesigned);
            haupt->SetLeft(vcl::Screen->Width() / 2 - haupt->Width() / 2);
            haupt->SetTop(vcl::Screen->Height() / 2 - haupt->Height() / 2);
            // The fonts load after the window maps, before its first drawing.
            haupt->BeforeFirstDrawing([haupt] { haupt->VorDemErstenBild(); });
            haupt->Show();
            ErstesBildAbwarten(*haupt);
        }
        StartVollenden(*haupt);
    } catch (const std::exception& e) {
        vcl::MessageDlg(e.what(), vcl::mtError, {vcl::mbOK});
        return 1;
    }
    vcl::Application->Run();
    return 0;
}

} // namespace tarifo
