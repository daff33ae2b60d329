// The companion tools' own files with seeded random content: zazez's address file and
// hand-over file, Knickplan's leg table. What a user can enter is written by the tool's
// writer, read by its reader and compared field by field; damaged files are refused or
// read as the format documents, and never written to by a failed read.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/rtl/files.h"
#include "platform/vcl/dialogs.h"
#include "tests/tools/tool_fixture.h"
#include "tools/offset/core/leg_table.h"
#include "tools/zazez/core/address_file.h"
#include "tools/zazez/forms/main_form.h"

namespace {

// Characters a user can type into a one-line field, in code page 1252: letters with
// umlauts, sharp s and the euro sign, the separators other formats use, quotes.
const std::string kZeichen = std::string("aZ09 -.,;=[]\"'#/\\&()") + "\xE4\xF6\xFC\xC4\xD6\xDC\xDF\x80\xB0\xE9";

std::string Text(std::mt19937& zufall, std::size_t maxLaenge) {
    std::uniform_int_distribution<std::size_t> laenge(0, maxLaenge);
    std::uniform_int_distribution<std::size_t> zeichen(0, kZeichen.size() - 1);
    // Empty and full-length texts come often enough to be seen in every run.
    std::size_t n = laenge(zufall);
    if (zufall() % 5 == 0) n = (zufall() & 1) ? 0 : maxLaenge;
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += kZeichen[zeichen(zufall)];
    return s;
}

zazez::TZazezAdresse ZufallsAdresse(std::mt19937& zufall) {
    zazez::TZazezAdresse a;
    for (const zazez::AdressFeld& f : zazez::AdressFelder) a.*f.member = Text(zufall, zazez::FeldLaenge);
    return a;
}

class ToolFiles : public tooltest::ToolFixture {};

} // namespace

TEST_F(ToolFiles, AddressFileAndHandOverKeepEveryFieldOfRandomAddresses) {
    std::mt19937 zufall(4705);
    const std::string datei = folder + "/" + zazez::AdressDateiName;
    const std::string uebergabe = folder + "/" + zazez::UebergabeDateiName;
    std::vector<zazez::TZazezAdresse> geschrieben;
    for (int i = 0; i < 60; ++i) {
        geschrieben.push_back(ZufallsAdresse(zufall));
        ASSERT_EQ(zazez::AdresseAnhaengen(datei, geschrieben.back()), i);
    }
    // Some replaced in place, one marked deleted: the others stay.
    for (int k = 0; k < 10; ++k) {
        const int nr = static_cast<int>(zufall() % geschrieben.size());
        geschrieben[nr] = k == 9 ? zazez::AlsGeloescht(geschrieben[nr]) : ZufallsAdresse(zufall);
        zazez::AdresseErsetzen(datei, nr, geschrieben[nr]);
    }
    const std::vector<zazez::TZazezAdresse> gelesen = zazez::AdressenLesen(datei);
    ASSERT_EQ(gelesen.size(), geschrieben.size());
    for (std::size_t i = 0; i < gelesen.size(); ++i)
        for (const zazez::AdressFeld& f : zazez::AdressFelder)
            EXPECT_EQ(gelesen[i].*f.member, geschrieben[i].*f.member) << "record " << i << " " << f.name;

    for (const zazez::TZazezAdresse& a : geschrieben) {
        zazez::UebergabeSchreiben(uebergabe, a);
        EXPECT_EQ(zazez::AdresseLesen(uebergabe, 0), a);
        EXPECT_EQ(zazez::AdressenLesen(uebergabe).size(), 1u);
    }
}

// The address file has no header: a file cut anywhere reads as its whole records, a
// foreign or empty file as what its bytes hold, and reading never writes.
TEST_F(ToolFiles, CutOrForeignAddressFilesReadTheirWholeRecordsAndStayUntouched) {
    std::mt19937 zufall(31);
    const std::string datei = folder + "/" + zazez::AdressDateiName;
    std::vector<zazez::TZazezAdresse> geschrieben;
    for (int i = 0; i < 3; ++i) {
        geschrieben.push_back(ZufallsAdresse(zufall));
        zazez::AdresseAnhaengen(datei, geschrieben.back());
    }
    const std::string ganz = Bytes(zazez::AdressDateiName);
    for (std::size_t n = 0; n <= ganz.size(); n += 7) {
        SCOPED_TRACE(n);
        const std::string teil = ganz.substr(0, n);
        ASSERT_TRUE(rtl::WriteFileBytes(datei, teil));
        const std::vector<zazez::TZazezAdresse> gelesen = zazez::AdressenLesen(datei);
        ASSERT_EQ(gelesen.size(), n / zazez::AdressSatzGroesse);
        for (std::size_t i = 0; i < gelesen.size(); ++i) EXPECT_EQ(gelesen[i], geschrieben[i]);
        EXPECT_THROW(zazez::AdresseLesen(datei, static_cast<int>(gelesen.size())), zazez::EDateiFehler);
        EXPECT_EQ(Bytes(zazez::AdressDateiName), teil);
    }
    // Flipped bytes and a foreign file: texts of at most 30 characters, no fault.
    std::string fremd(2 * zazez::AdressSatzGroesse, '\0');
    for (char& c : fremd) c = static_cast<char>(zufall());
    ASSERT_TRUE(rtl::WriteFileBytes(datei, fremd));
    for (const zazez::TZazezAdresse& a : zazez::AdressenLesen(datei))
        for (const zazez::AdressFeld& f : zazez::AdressFelder) EXPECT_LE((a.*f.member).size(), zazez::FeldLaenge);
    EXPECT_EQ(Bytes(zazez::AdressDateiName), fremd);
}

// What the user sees in a field of zazez's window is what the file keeps: the format
// holds 30 characters a field, so the window takes no more.
TEST_F(ToolFiles, ZazezWindowTakesNoMoreThanTheFileKeeps) {
    auto* form = new zazez::TForm1(vcl::Application);
    form->Show();
    vcl::TEdit* const edits[] = {form->Edit1, form->Edit2, form->Edit3, form->Edit4,
                                 form->Edit5, form->Edit6, form->Edit7};
    std::vector<std::string> getippt;
    for (vcl::TEdit* edit : edits) {
        edit->SetFocus();
        edit->SetText("");
        vcl::testing::TypeText(std::string(45, 'x'), edit);
        getippt.push_back(edit->Text());
    }
    vcl::testing::Click(form->Button3); // add
    const std::vector<zazez::TZazezAdresse> gelesen = zazez::AdressenLesen(folder + "/" + zazez::AdressDateiName);
    ASSERT_EQ(gelesen.size(), 1u);
    for (std::size_t i = 0; i < zazez::AdressFelder.size(); ++i) {
        const zazez::AdressFeld& f = zazez::AdressFelder[i];
        EXPECT_EQ(gelesen[0].*f.member, getippt[i]) << f.name;
        EXPECT_EQ(getippt[i].size(), zazez::FeldLaenge) << f.name;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(ToolFiles, LegTableKeepsEveryRandomCellThroughFileAndEditor) {
    std::mt19937 zufall(8484);
    const std::string datei = folder + "/" + knickplan::SchenkelDateiName;
    for (int runde = 0; runde < 20; ++runde) {
        knickplan::TSchenkelTabelle t;
        for (long i = t.Low; i <= t.High; ++i) {
            switch (zufall() % 4) {
            case 0: t[i] = 0; break;
            case 1: t[i] = static_cast<std::int32_t>(zufall() % 5000); break;
            case 2: t[i] = std::numeric_limits<std::int32_t>::max() - static_cast<std::int32_t>(zufall() % 3); break;
            default: t[i] = -static_cast<std::int32_t>(zufall() % 100000); break;
            }
        }
        knickplan::SchenkelTabelleSchreiben(datei, t);
        const knickplan::TSchenkelTabelle gelesen = knickplan::SchenkelTabelleLesen(datei);
        for (long i = t.Low; i <= t.High; ++i) {
            EXPECT_EQ(gelesen[i], t[i]) << "element " << i;
            // The editor shows a cell and reads its own text back to the same leg.
            EXPECT_EQ(knickplan::ZellenWert(knickplan::ZellenText(t[i])), t[i]) << knickplan::ZellenText(t[i]);
        }
    }
}

// Less than one record is refused with a message naming the file; anything longer reads
// its last whole record, as the format says. The file stays as it was.
TEST_F(ToolFiles, CutEmptyOrForeignLegTables) {
    const std::string datei = folder + "/" + knickplan::SchenkelDateiName;
    knickplan::TSchenkelTabelle t;
    for (long i = t.Low; i <= t.High; ++i) t[i] = static_cast<std::int32_t>(100 + i);
    knickplan::SchenkelTabelleSchreiben(datei, t);
    const std::string ganz = Bytes(knickplan::SchenkelDateiName);
    for (std::size_t n = 0; n < ganz.size(); n += 5) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(rtl::WriteFileBytes(datei, ganz.substr(0, n)));
        try {
            (void)knickplan::SchenkelTabelleLesen(datei);
            ADD_FAILURE() << "a cut table was read";
        } catch (const knickplan::ETabellenFehler& e) {
            EXPECT_NE(std::string(e.what()).find(datei), std::string::npos);
        }
        EXPECT_EQ(Bytes(knickplan::SchenkelDateiName), ganz.substr(0, n));
    }
    // A second record cut short: the first, whole one is read.
    ASSERT_TRUE(rtl::WriteFileBytes(datei, ganz + ganz.substr(0, 100)));
    EXPECT_EQ(knickplan::SchenkelTabelleLesen(datei), t);
    EXPECT_THROW((void)knickplan::SchenkelTabelleLesen(folder + "/fehlt.Dat"), knickplan::ETabellenFehler);
}
