// A second process for the window layer's tests: a later copy of a single-instance
// program, a first copy that holds the guard for a while (or until a text is handed
// over), or a sound player that notes what it was given to play, or a program that prints
// and tells which libraries its printing brought in, or a window with a menu bar that tells
// whether the bar, a calendar or a bitmap read brought in Qt's image-format plugins, or a
// program started under a German desktop that tells how it writes numbers, or a program
// restarted by the desktop's session manager, or a program whose X server goes away.
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/vcl/bitmap.h"
#include "platform/vcl/classes.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/instance.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/printers.h"
#include "platform/vcl/media.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/testing.h"

#include <QtGui/QGuiApplication>

namespace {

// "loaded" when one of the libraries is mapped into this process, else "not loaded".
const char* Geladen(std::initializer_list<const char*> bibliotheken) {
    std::ifstream maps("/proc/self/maps");
    std::stringstream ss;
    ss << maps.rdbuf();
    const std::string m = ss.str();
    for (const char* b : bibliotheken)
        if (m.find(b) != std::string::npos) return "loaded";
    return "not loaded";
}

// A main menu of these entries, each with one item, on the form.
void MenueLeiste(vcl::TForm* form, std::initializer_list<const char*> eintraege) {
    auto* mm = new vcl::TMainMenu(form);
    for (const char* caption : eintraege) {
        auto* item = new vcl::TMenuItem(form);
        item->SetCaption(caption);
        mm->Items().Add(item);
        auto* sub = new vcl::TMenuItem(form);
        sub->SetCaption("Eintrag");
        item->Add(sub);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "session-restart") {
        // 0 when the toolkit restored the session "10abcdef" with key "1234" under this
        // program's name and the program kept only its mode and "/S".
        const std::string name = argv[0];
        vcl::TakeToolkitArguments(argc, argv);
        if (argc != 3 || std::string(argv[2]) != "/S") return 3;
        vcl::Application->Initialize();
        if (!qApp->isSessionRestored()) return 4;
        if (qApp->sessionId() != "10abcdef" || qApp->sessionKey() != "1234") return 5;
        if (QCoreApplication::arguments().value(0).toStdString() != name) return 6;
        return 0;
    }
    if (argc < 2) return 2;
    const std::string mode = argv[1];
    const char* root = std::getenv("MIVO_ROOT");
    if (!root) return 2;
    if (mode == "display-lost" && argc == 2) {
        // A shown window on the X server of DISPLAY; the keeping notes "kept" in
        // display-lost.log. The test ends the server once "display.ready" is there.
        const std::string log = std::string(root) + "/display-lost.log";
        vcl::Application->Initialize();
        vcl::Application->OnDisplayLost = [log](vcl::TObject*) {
            std::ofstream(log, std::ios::app) << (vcl::Application->EndsFromOutside() ? "kept" : "kept, no end") << "\n";
        };
        vcl::TForm* form = nullptr;
        vcl::Application->CreateForm(form);
        form->Show();
        vcl::testing::Pump(50);
        std::ofstream(std::string(root) + "/display.ready") << "ready";
        vcl::Application->Run();
        std::ofstream(log, std::ios::app) << "loop ended\n";
        return 7;
    }
    if (mode == "instance-second" && argc >= 3) {
        if (vcl::AcquireInstanceGuard(argv[2])) return 3; // no other copy runs
        const std::vector<std::string> params(argv + 3, argv + argc);
        return vcl::HandOverToFirstInstance(argv[2], vcl::InstanceParameterText(params)) ? 0 : 4;
    }
    if (mode == "instance-first" && argc == 4) {
        if (!vcl::AcquireInstanceGuard(argv[2])) return 3;
        std::ofstream(std::string(root) + "/" + argv[2] + ".ready") << "ready";
        vcl::testing::Pump(std::atoi(argv[3]) * 1000);
        return 0;
    }
    if (mode == "instance-ending" && argc == 4) {
        // A first copy that is ending: it still runs (and holds the guard) for a while.
        if (!vcl::AcquireInstanceGuard(argv[2])) return 3;
        vcl::SetInstanceEnding();
        std::ofstream(std::string(root) + "/" + argv[2] + ".ready") << "ready";
        vcl::testing::Pump(std::atoi(argv[3]));
        return 0;
    }
    if (mode == "instance-until-handover" && argc == 4) {
        // Ends once a text was handed over, noting it.
        std::string got;
        vcl::SetInstanceHandOverHandler([&](const std::string& t) { got = t; });
        if (!vcl::AcquireInstanceGuard(argv[2])) return 3;
        std::ofstream(std::string(root) + "/" + argv[2] + ".ready") << "ready";
        for (int waited = 0; got.empty() && waited < std::atoi(argv[3]) * 1000; waited += 20)
            vcl::testing::Pump(20);
        if (got.empty()) return 5;
        std::ofstream(std::string(root) + "/" + argv[2] + ".got") << got;
        return 0;
    }
    if (mode == "play-hold" && argc == 4) {
        // A slow player: notes the start at once and the end after a while.
        std::ifstream in(argv[3], std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        std::ofstream(std::string(root) + "/played.log", std::ios::app)
            << "start " << vcl::WavLength(ss.str()) << "\n";
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[2])));
        std::ofstream(std::string(root) + "/played.log", std::ios::app) << "done\n";
        return 0;
    }
    if (mode == "play" && argc == 3) {
        std::ifstream in(argv[2], std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        std::ofstream(std::string(root) + "/played.log", std::ios::app)
            << vcl::WavLength(ss.str()) << " " << ss.str().size() << "\n";
        return 0;
    }
    if (mode == "print-first-use" && argc == 2) {
        // Notes in print.log, line by line: whether Qt's print support is loaded once a window
        // is shown, the printer list, whether it is loaded then, and what the print dialog did.
        std::ofstream log(std::string(root) + "/print.log");
        const auto geladen = [] { return Geladen({"libQt6PrintSupport"}); };
        auto* form = new vcl::TForm(nullptr);
        form->Show();
        vcl::testing::Pump(20);
        log << geladen() << "\n";
        std::string liste;
        for (const std::string& name : vcl::Printer()->Printers()) liste += name + ";";
        log << liste << "\n" << geladen() << "\n";
        vcl::testing::SetNativeDialogProbe([&log](const vcl::testing::NativeDialog& d) { log << d.title << "\n"; });
        try {
            vcl::TPrintDialog dialog(nullptr);
            dialog.SetTitle("Probe");
            dialog.Execute();
        } catch (const vcl::EPrinter& e) {
            log << "EPrinter: " << e.Message() << "\n";
        }
        delete form;
        return 0;
    }
    if (mode == "menu-bar-fonts" && argc == 2) {
        // Notes in menubar-fonts.log: whether a font file is mapped once a window with a menu
        // bar, a fixed-size label and an empty list is made, and right after it is shown;
        // the bar's height before the window is on the screen and once it is (where the
        // measured height differs, it is taken then); the menu Alt+D opens right after the
        // window shows; whether a font file is mapped once the window is drawn.
        std::ofstream log(std::string(root) + "/menubar-fonts.log");
        const auto schrift = [] { return Geladen({"/fonts/"}); };
        auto* form = new vcl::TForm(nullptr);
        form->SetBounds(0, 0, 600, 200);
        const int ohneLeiste = form->ClientHeight();
        MenueLeiste(form, {"&Datei", "&Abschnitt", "&?"});
        auto* label = new vcl::TLabel(form);
        label->SetAutoSize(false);
        label->SetParent(form);
        label->SetBounds(8, 8, 200, 13);
        label->SetCaption("Abschnitt:");
        auto* liste = new vcl::TListBox(form);
        liste->SetParent(form);
        liste->SetBounds(8, 30, 100, 100);
        log << schrift() << "\n";
        const int vorher = ohneLeiste - form->ClientHeight();
        form->Show();
        log << schrift() << "\n";
        vcl::testing::SendKey('D', {vcl::ssAlt});
        vcl::TMenuItem* offen = vcl::testing::OpenMenuOfBar(form);
        log << (offen ? offen->Caption() : std::string("none")) << "\n";
        vcl::testing::CloseMenuOfBar(form);
        vcl::testing::Pump(20);
        log << vorher << " " << ohneLeiste - form->ClientHeight() << "\n" << schrift() << "\n";
        delete form;
        return 0;
    }
    if (mode == "menu-bar-first-use" && argc == 2) {
        // Notes in menubar.log: whether an image-format plugin is loaded once a bitmap was read,
        // a calendar made and a window with a menu bar shown, then, with the window too narrow
        // for its items, how many dark pixels the overflow button at the bar's right end shows
        // and whether one is loaded.
        std::ofstream log(std::string(root) + "/menubar.log");
        const auto geladen = [] {
            return Geladen({"libqgif", "libqico", "libqjpeg", "libqsvg", "libqwebp", "libqtiff"});
        };
        auto* form = new vcl::TForm(nullptr);
        form->SetBounds(0, 0, 600, 200);
        const int ohneLeiste = form->ClientHeight();
        MenueLeiste(form, {"&Datei", "&Abschnitt", "&Konditionen", "Be&rechnung", "&Weiteres", "&?"});
        // A bitmap read before the window shows, as the programs' start reads their pictures.
        vcl::TBitmap quelle;
        quelle.SetSize(4, 3);
        quelle.SetPixel(1, 2, vcl::clRed);
        vcl::TMemoryStream bmp;
        quelle.SaveToStream(bmp);
        bmp.SetPosition(0);
        vcl::TBitmap gelesen;
        gelesen.LoadFromStream(bmp);
        // A calendar made on a window not shown yet, as Ofenix makes its date picker at start.
        auto* spaeter = new vcl::TForm(nullptr);
        auto* kalender = new vcl::TMonthCalendar(spaeter);
        kalender->SetParent(spaeter);
        form->Show();
        vcl::testing::Pump(20);
        log << geladen() << "\n";
        const int bar = ohneLeiste - form->ClientHeight();
        form->SetWidth(150);
        vcl::testing::Pump(20);
        vcl::TBitmap shot;
        vcl::testing::GrabBitmap(form, shot);
        int dunkel = 0;
        for (int y = 0; y < bar; ++y)
            for (int x = shot.Width() - 24; x < shot.Width(); ++x) {
                const vcl::TColor c = shot.Pixel(x, y);
                if ((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF) < 600) ++dunkel;
            }
        log << dunkel << "\n" << geladen() << "\n";
        log << gelesen.Width() << "x" << gelesen.Height() << " " << (gelesen.Pixel(1, 2) == vcl::clRed ? "red" : "not red")
            << "\n";
        delete spaeter;
        delete form;
        return 0;
    }
    if (mode == "numbers" && argc == 2) {
        // Started under a German desktop's locale: the files' notation holds once the
        // toolkit is up.
        char zahl[16];
        if (!std::setlocale(LC_ALL, "")) return 4;
        std::snprintf(zahl, sizeof zahl, "%.1f", 2.5);
        if (std::string(zahl) != "2,5") return 4;
        std::setlocale(LC_ALL, "C");
        vcl::TForm form(nullptr);
        std::snprintf(zahl, sizeof zahl, "%.1f", 2.5);
        return std::string(zahl) == "2.5" && std::strtod("0.25", nullptr) == 0.25 ? 0 : 1;
    }
    return 2;
}
