// Shared helpers of Tarifo's tests: a program folder with the data the build wrote and
// registered as the price tool's installed folder, a language file written byte by byte, and a responder that answers Tarifo's message box.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "pricetool/config/config_services.h"
#include "pricetool/docs/docs_services.h"
#include "pricetool/main/main_services.h"
#include "pricetool/main/multi_lang.h"
#include "pricetool/main/ofenix_handoff.h"
#include "pricetool/main/program_reset.h"
#include "pricetool/main/windows.h"
#include "pricetool/run/run_thread.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"
#include "platform/vcl/application.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/testing.h"
#include "platform/win/machine.h"
#include "platform/win/registry.h"
#include "tools/shared/price_tool_folder.h"

namespace tarifo_test {

namespace fs = std::filesystem;

inline std::string Wurzel() {
    return std::getenv("MIVO_ROOT");
}

// A fresh program folder in the machine root holding the data files of the build's
// program folder; it becomes the program folder of the process and, as the setup would
// register it, the price tool's installed folder (Tarifo does not start without one).
// The folder's name is cp1252, as the program keeps it.
inline std::string ProgrammOrdner(const std::string& name = "programm") {
    const std::string ordner = Wurzel() + "/" + name + "/";
    const std::string aufPlatte = rtl::OsName(ordner);
    fs::create_directories(aufPlatte);
    for (const char* datei :
         {"Tabellen.dat", "Gewicht.dat", "Leer.dbf", "0Leer.dbf", "custom.lng", "starten.jpg"})
        fs::copy_file(fs::path(MIVO_SUITE_DIR) / datei, aufPlatte + datei, fs::copy_options::overwrite_existing);
    // The sample catalogue's price and working tables.
    for (const auto& e : fs::directory_iterator(MIVO_SUITE_DIR)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("read_", 0) == 0 || name.rfind("write_", 0) == 0)
            fs::copy_file(e.path(), aufPlatte + name, fs::copy_options::overwrite_existing);
    }
    win::SetProgramFolder(ordner.substr(0, ordner.size() - 1));
    win::TRegistry reg(win::HKEY_LOCAL_MACHINE);
    EXPECT_TRUE(reg.OpenKey(mivo_ofenix_tools::PreistoolSchluessel, true));
    reg.WriteString("Ort", ordner);
    return ordner;
}

// A file's bytes; empty when it cannot be read.
inline std::string Lesen(const std::string& datei) {
    std::string text;
    rtl::ReadFileBytes(datei, text);
    return text;
}

// A text of the source (UTF-8) in the program's code page.
inline std::string Ansi(const char* utf8) {
    return rtl::FromUtf8(utf8);
}

// A message box: its text (or caption, without a "Message" label) is noted and the next
// queued button pressed, else OK or Yes; a window without them is closed.
inline void MeldungBeantworten(vcl::TForm& form, std::vector<std::string>& texte,
                               std::deque<std::string>& knoepfe) {
    auto* text = dynamic_cast<vcl::TLabel*>(vcl::testing::FindControl(&form, "Message"));
    texte.push_back(text ? text->Caption() : form.Caption());
    std::string knopf;
    if (!knoepfe.empty()) {
        knopf = knoepfe.front();
        knoepfe.pop_front();
    }
    for (const std::string& name : {knopf, std::string("OK"), std::string("Yes")})
        if (auto* b = dynamic_cast<vcl::TButton*>(vcl::testing::FindControl(&form, name))) {
            b->Click();
            return;
        }
    form.Close();
}

// A language file: int32 count, the names, then rows of count + 1 strings.
struct Sprachdatei {
    std::string bytes;
    void Zahl(std::int32_t n) {
        for (int i = 0; i < 4; ++i)
            bytes += static_cast<char>((static_cast<std::uint32_t>(n) >> (8 * i)) & 0xFF);
    }
    void Text(const std::string& s) {
        Zahl(static_cast<std::int32_t>(s.size()));
        bytes += s;
    }
    Sprachdatei(const std::vector<std::string>& namen) {
        Zahl(static_cast<std::int32_t>(namen.size()));
        for (const std::string& n : namen)
            Text(n);
    }
    Sprachdatei& Zeile(const std::vector<std::string>& spalten) {
        for (const std::string& s : spalten)
            Text(s);
        return *this;
    }
    std::string Schreiben(const std::string& name) const {
        const std::string pfad = Wurzel() + "/" + name;
        EXPECT_TRUE(rtl::WriteFileBytes(pfad, bytes));
        return pfad;
    }
};

// Answers every modal window: records the text of a message box (or its caption when it
// has no "Message" label) and presses the named button, or closes the window.
struct Antworten {
    std::vector<std::string> texte;
    std::vector<std::string> titel;
    std::string knopf = "OK";

    void Einsetzen() {
        vcl::testing::SetModalResponder([this](vcl::TForm& f) {
            auto* text = dynamic_cast<vcl::TLabel*>(vcl::testing::FindControl(&f, "Message"));
            texte.push_back(text ? text->Caption() : std::string());
            titel.push_back(f.Caption());
            if (auto* b = dynamic_cast<vcl::TButton*>(vcl::testing::FindControl(&f, knopf)))
                b->Click();
            else
                f.Close();
        });
    }
};

// A choice by key in a drop-down list, as the user makes it (index from 0).
inline void Waehlen(vcl::TComboBox* liste, int index) {
    liste->SetFocus();
    liste->SetItemIndex(index > 0 ? index - 1 : 1);
    vcl::testing::SendKey(index > 0 ? vcl::VK_DOWN : vcl::VK_UP);
    ASSERT_EQ(liste->ItemIndex(), index);
}

// Puts every service and registry back and frees the windows.
inline void Aufraeumen() {
    tarifo::TarifoZuruecksetzen();
}

} // namespace tarifo_test
