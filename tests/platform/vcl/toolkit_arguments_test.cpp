// The command line a program is restarted with by the desktop's session manager: the
// toolkit's options are taken out before the program reads its own arguments, and the
// toolkit gets them, with the program's real name, when it starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/application.h"
#include "tests/platform/vcl/helper_process.h"

namespace {

struct Fall {
    std::vector<std::string> befehlszeile;
    std::vector<std::string> programm;  // what the program reads afterwards
    std::vector<std::string> werkzeug;  // what the toolkit is started with
};

TEST(ToolkitArguments, TakenOutOfTheProgramsCommandLine) {
    const std::vector<Fall> faelle = {
        // The restart command of the session manager: program, id and key, the name.
        {{"/opt/mivo/ofenix", "-session", "10abcdef_1234", "-name", "Mivo-Ofenix"},
         {"/opt/mivo/ofenix"},
         {"/opt/mivo/ofenix", "-session", "10abcdef_1234", "-name", "Mivo-Ofenix"}},
        // The program's own switches before and after, in their order.
        {{"montano", "/S", "-display", ":74", "/daten/medium"},
         {"montano", "/S", "/daten/medium"},
         {"montano", "-display", ":74"}},
        {{"ofenix", "/F/p/Haus 1.ofx", "--style", "Windows", "/U2", "-reverse", "-stylesheet=a.qss"},
         {"ofenix", "/F/p/Haus 1.ofx", "/U2"},
         {"ofenix", "--style", "Windows", "-reverse", "-stylesheet=a.qss"}},
        // A value is taken as it stands, even when it looks like a switch of the program.
        {{"knickplan", "-title", "/S", "/daten/varo"}, {"knickplan", "/daten/varo"}, {"knickplan", "-title", "/S"}},
        // Look-alikes stay the program's: the toolkit reads none of them.
        {{"tarifo", "-sessions", "-", "--", "-name=x", "-session=1", "sitzung"},
         {"tarifo", "-sessions", "-", "--", "-name=x", "-session=1", "sitzung"},
         {"tarifo"}},
        // An option without its value at the end is no argument of the program either.
        {{"zazez", "/X1", "-session"}, {"zazez", "/X1"}, {"zazez"}},
        {{"werkhelfer"}, {"werkhelfer"}, {"werkhelfer"}},
    };
    for (const Fall& f : faelle) {
        std::vector<std::string> texte = f.befehlszeile;
        std::vector<char*> argv;
        for (std::string& t : texte)
            argv.push_back(t.data());
        argv.push_back(nullptr);
        int argc = static_cast<int>(texte.size());
        vcl::TakeToolkitArguments(argc, argv.data());
        const std::vector<std::string> gelesen(argv.begin(), argv.begin() + argc);
        EXPECT_EQ(gelesen, f.programm) << f.befehlszeile.back();
        EXPECT_EQ(argv[argc], nullptr);
        EXPECT_EQ(vcl::ToolkitArguments(), f.werkzeug) << f.befehlszeile.back();
    }
}

// A program restarted by the session manager: the toolkit knows the restored session and
// the program's own name, which its next restart command names; the program sees only its
// own switch.
TEST(ToolkitArguments, TheToolkitRestoresTheSession) {
    EXPECT_EQ(helper::Run({"session-restart", "/S", "-session", "10abcdef_1234", "-name", "Montano"}), 0);
}

} // namespace
