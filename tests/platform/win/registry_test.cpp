/*
 * Exercises a registry whose roots are kept as text files, both through TRegistry objects and
 * through the raw file text. One object writes and another reads, or the file is replaced
 * underneath, to show that the objects follow the file and not a private copy. The files are not
 * cleared between tests, so values written by one test can still be there in the next. Write
 * rights and the write fault hook hold for the whole process and are reset after each test.
 */
#include "platform/rtl/files.h"
#include "platform/win/registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace win;
using namespace std::string_literals;

namespace {

// The stored text of a root as it is on disk, or empty text if the file cannot be read.
std::string FileText(HKEY root) {
    std::string s;
    rtl::ReadFileBytes(RegistryFileName(root), s);
    return s;
}

class WinRegistry : public ::testing::Test {
protected:
    // Also runs after a failed ASSERT; a root left read-only or a hook left in place would make
    // later tests fail.
    void TearDown() override {
        for (HKEY r : {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) SetRegistryRootWritable(r, true);
        rtl::SetWriteFaultHook(nullptr);
    }
};

TEST_F(WinRegistry, KeysAndValueNamesIgnoreCase) {
    TRegistry w(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(w.OpenKey("SOFTWARE\\Mivo\\ofenix", true));
    EXPECT_EQ(w.CurrentPath(), "SOFTWARE\\Mivo\\ofenix");
    w.WriteString("ProgDir", "/opt/mivo");
    w.WriteString("ProgExe", "/opt/mivo/ofenix");

    TRegistry r(HKEY_LOCAL_MACHINE);
    // Slashes at either end and the case of the letters make no difference to which key is opened.
    ASSERT_TRUE(r.OpenKeyReadOnly("\\software\\MIVO\\OFENIX\\"));
    EXPECT_EQ(r.ReadString("progdir"), "/opt/mivo");
    // Names keep the spelling and order in which they were first written. The exact list holds
    // only while no earlier test has put other values under this key.
    EXPECT_EQ(r.GetValueNames(), (std::vector<std::string>{"ProgDir", "ProgExe"}));
    // A missing string reads as empty, a missing number throws. Only ValueExists tells a missing
    // string from an empty one.
    EXPECT_EQ(r.ReadString("Missing"), "");
    EXPECT_FALSE(r.ValueExists("Missing"));
    EXPECT_THROW(r.ReadInteger("Missing"), ERegistryException);

    // Writing under another spelling changes the one value.
    w.WriteString("PROGDIR", "/srv/mivo");
    EXPECT_EQ(r.ReadString("ProgDir"), "/srv/mivo");
    EXPECT_EQ(r.GetValueNames().size(), 2u);

    // Each root is its own tree.
    TRegistry user(HKEY_CURRENT_USER);
    EXPECT_FALSE(user.KeyExists("\\SOFTWARE\\Mivo\\ofenix"));
    EXPECT_FALSE(user.OpenKey("\\SOFTWARE\\Mivo\\ofenix", false));
    // A failed open leaves no key open, so the path is empty.
    EXPECT_EQ(user.CurrentPath(), "");
}

TEST_F(WinRegistry, RelativeAndAbsoluteKeysDefaultValuesAndDeletion) {
    TRegistry reg(HKEY_CLASSES_ROOT);
    ASSERT_TRUE(reg.OpenKey(".ofp", true));
    // The empty name is the key's default value. As in Windows file associations, the extension's
    // default names the type key, whose Shell\Open\Command holds the command.
    reg.WriteString("", "ofpfile");
    ASSERT_TRUE(reg.OpenKey("\\ofpfile", true));
    ASSERT_TRUE(reg.OpenKey("Shell\\Open\\Command", true)) << "relative to the open key";
    EXPECT_EQ(reg.CurrentPath(), "ofpfile\\Shell\\Open\\Command");
    reg.WriteString("", "\"/opt/mivo/ofenix\" \"/F%1\"");
    EXPECT_TRUE(reg.CreateKey("\\ofpfile\\DefaultIcon"));
    EXPECT_EQ(reg.CurrentPath(), "ofpfile\\Shell\\Open\\Command") << "CreateKey keeps the open key";

    TRegistry r(HKEY_CLASSES_ROOT);
    ASSERT_TRUE(r.OpenKeyReadOnly("\\OFPFILE\\shell\\open\\command"));
    EXPECT_EQ(r.ReadString(""), "\"/opt/mivo/ofenix\" \"/F%1\"");
    ASSERT_TRUE(r.OpenKeyReadOnly("\\ofpfile"));
    // Only direct sub-keys are listed, in the order they were created; Open and Command lie deeper
    // and do not appear.
    EXPECT_EQ(r.GetKeyNames(), (std::vector<std::string>{"Shell", "DefaultIcon"}));
    ASSERT_TRUE(r.OpenKeyReadOnly("\\.OFP"));
    EXPECT_EQ(r.ReadString(""), "ofpfile");

    // With no key open, the relative names below start at the root. Otherwise they would be looked
    // up beneath the Command key.
    reg.CloseKey();
    EXPECT_TRUE(reg.DeleteKey("OfpFile\\shell"));
    EXPECT_FALSE(reg.KeyExists("\\ofpfile\\Shell\\Open\\Command")) << "sub-keys go with their key";
    EXPECT_TRUE(reg.KeyExists("ofpfile\\DefaultIcon"));
    EXPECT_FALSE(reg.DeleteKey("ofpfile\\Shell"));
    // With no key open an empty name could only mean the root itself, which must not be deleted.
    EXPECT_FALSE(reg.DeleteKey(""));

    ASSERT_TRUE(reg.OpenKey("\\.ofp", false));
    EXPECT_TRUE(reg.DeleteValue(""));
    EXPECT_FALSE(reg.ValueExists(""));
    EXPECT_FALSE(reg.DeleteValue(""));
}

TEST_F(WinRegistry, NumbersAndTypeMismatches) {
    TRegistry reg(HKEY_CURRENT_USER);
    ASSERT_TRUE(reg.OpenKey("\\Software\\Test", true));
    reg.WriteInteger("Count", -5);
    reg.WriteString("Text", "12");
    EXPECT_EQ(reg.ReadInteger("count"), -5);
    EXPECT_EQ(reg.GetDataType("Count"), TRegDataType::rdInteger);
    EXPECT_EQ(reg.GetDataType("Text"), TRegDataType::rdString);
    EXPECT_EQ(reg.GetDataType("None"), TRegDataType::rdUnknown);
    // Reading never converts between types: even the text "12" is refused as a number below.
    EXPECT_THROW(reg.ReadString("Count"), ERegistryException);
    EXPECT_THROW(reg.ReadInteger("Text"), ERegistryException);
    // Writing replaces the type along with the value, so the former number is now read as a
    // string.
    reg.WriteString("Count", "now text");
    EXPECT_EQ(reg.ReadString("Count"), "now text");

    TRegistry again(HKEY_CURRENT_USER);
    ASSERT_TRUE(again.OpenKeyReadOnly("\\Software\\Test"));
    EXPECT_EQ(again.ReadString("Count"), "now text");
    EXPECT_NE(FileText(HKEY_CURRENT_USER).find("\"Count\"=\"now text\""), std::string::npos);
}

TEST_F(WinRegistry, FileIsReadableAndAnyTextRoundTrips) {
    TRegistry reg(HKEY_CURRENT_USER);
    ASSERT_TRUE(reg.OpenKey("\\Software\\VB and VBA Program Settings\\Dravune_Angebotsprogramm\\Mivo", true));
    // The literal is split before the last e because e is a hex digit and would otherwise be taken
    // into the \xDF escape.
    const std::string tricky = "a \"quoted\" C:\\path\r\nsecond line\t\x01 Stra\xDF" "e";
    reg.WriteString("Name with \"quote\"", tricky);
    reg.WriteInteger("Start", 10);

    const std::string text = FileText(HKEY_CURRENT_USER);
    EXPECT_NE(text.find("[Software\\VB and VBA Program Settings\\Dravune_Angebotsprogramm\\Mivo]\n"), std::string::npos);
    // Numbers are stored as eight lower-case hex digits, so 10 becomes 0000000a.
    EXPECT_NE(text.find("\"Start\"=dword:0000000a\n"), std::string::npos);
    EXPECT_NE(text.find("Stra\xC3\x9F" "e"), std::string::npos) << "stored as UTF-8";
    EXPECT_EQ(text.find("\r\nsecond"), std::string::npos) << "line breaks are escaped";

    // A fresh read from the file (another program's view).
    ASSERT_TRUE(rtl::SafeWriteFile(RegistryFileName(HKEY_CURRENT_USER), text + "\n"));
    // The line end appended above makes the file differ from the last one written, so this read
    // cannot be served from a remembered copy.
    TRegistry r(HKEY_CURRENT_USER);
    ASSERT_TRUE(r.OpenKeyReadOnly("\\software\\vb and vba program settings\\dravune_angebotsprogramm\\mivo"));
    EXPECT_EQ(r.ReadString("name with \"QUOTE\""), tricky);
    EXPECT_EQ(r.ReadInteger("Start"), 10);
}

// Writing a value it already has leaves the file alone; any other value is written.
TEST_F(WinRegistry, AnUnchangedValueDoesNotRewriteTheFile) {
    TRegistry reg(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey("\\Software\\Mivo\\Ofenix", true));
    reg.WriteString("ProgDir", "/opt/mivo");
    reg.WriteInteger("Zahl", 7);
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value.
    const auto stand = [] {
        rtl::FileStamp s;
        EXPECT_TRUE(rtl::ReadableFileStamp(RegistryFileName(HKEY_LOCAL_MACHINE), s));
        return s;
    };
    const rtl::FileStamp vorher = stand();
    // Only the case of the name differs, and names ignore case, so nothing counts as changed.
    reg.WriteString("progdir", "/opt/mivo");
    reg.WriteInteger("Zahl", 7);
    EXPECT_EQ(stand(), vorher);
    // An empty text selects WriteInteger with zahl. The rows build on each other: a text that
    // differs only in case, then 7 to 8, then the number 8 to the text "7". Going from 7 to 8
    // keeps the file's length, so the stamp must rest on more than the size.
    const struct {
        const char* name;
        std::string text;
        int zahl;
    } aenderungen[] = {{"ProgDir", "/opt/Mivo", 0}, {"Zahl", "", 8}, {"Zahl", "7", 0}};
    for (const auto& a : aenderungen) {
        const rtl::FileStamp davor = stand();
        if (a.text.empty())
            reg.WriteInteger(a.name, a.zahl);
        else
            reg.WriteString(a.name, a.text);
        EXPECT_FALSE(stand() == davor) << a.name;
    }
    EXPECT_EQ(reg.ReadString("ProgDir"), "/opt/Mivo");
    EXPECT_EQ(reg.ReadString("Zahl"), "7") << "a number written as text becomes text";
}

TEST_F(WinRegistry, ChangesByOtherProgramsAreSeenAtOnce) {
    TRegistry reg(HKEY_CURRENT_USER);
    ASSERT_TRUE(reg.OpenKey("\\Software\\VB and VBA Program Settings\\Dravune_Angebotsprogramm\\Mivo", true));
    reg.WriteString("Start", "True");
    EXPECT_EQ(reg.ReadString("Start"), "True");
    // The outside program ends its work: it rewrites the file.
    std::string text = FileText(HKEY_CURRENT_USER);
    const auto at = text.find("\"True\"");
    ASSERT_NE(at, std::string::npos);
    // 6 is the length of "True" with its two quotes.
    text.replace(at, 6, "\"FALSE\"");
    ASSERT_TRUE(rtl::SafeWriteFile(RegistryFileName(HKEY_CURRENT_USER), text));
    // The key stays open throughout, so the read itself has to notice the changed file.
    EXPECT_EQ(reg.ReadString("Start"), "FALSE");
}

TEST_F(WinRegistry, RootWithoutRightsRefusesEveryChange) {
    // Opened for writing before the rights go, to show that the rights are checked at each change
    // and not only on opening.
    TRegistry admin(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(admin.OpenKey("\\SOFTWARE\\VaroKalk", true));
    admin.WriteString("MyApp", "\"Kalkulation\"");
    const std::string before = FileText(HKEY_LOCAL_MACHINE);

    SetRegistryRootWritable(HKEY_LOCAL_MACHINE, false);
    EXPECT_FALSE(RegistryRootWritable(HKEY_LOCAL_MACHINE));
    TRegistry user(HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(user.OpenKey("\\SOFTWARE\\VaroKalk", true)) << "no write access even to an existing key";
    EXPECT_FALSE(user.OpenKey("\\SOFTWARE\\New", true));
    EXPECT_THROW(user.CreateKey("\\SOFTWARE\\New"), ERegistryException);
    EXPECT_THROW(user.WriteString("MyApp", "x"), ERegistryException) << "no key open";
    EXPECT_THROW(admin.WriteString("MyApp", "x"), ERegistryException) << "opened before the rights went";
    // Refusals come in two forms: opening and deleting return false, while creating a key and
    // writing a value throw.
    EXPECT_FALSE(admin.DeleteValue("MyApp"));
    EXPECT_FALSE(user.DeleteKey("\\SOFTWARE\\VaroKalk"));

    // Reading needs no write rights, so the key opens this way although OpenKey was refused.
    ASSERT_TRUE(user.OpenKeyReadOnly("\\SOFTWARE\\VaroKalk"));
    EXPECT_EQ(user.ReadString("MyApp"), "\"Kalkulation\"");
    EXPECT_THROW(user.WriteString("MyApp", "x"), ERegistryException) << "opened read-only";
    // None of the refused calls may have altered a single byte of the file.
    EXPECT_EQ(FileText(HKEY_LOCAL_MACHINE), before);

    SetRegistryRootWritable(HKEY_LOCAL_MACHINE, true);
    // The key has to be opened again, because a key opened read-only refuses writes whatever the
    // root's rights are. False here means only that a missing key is not created.
    EXPECT_TRUE(user.OpenKey("\\SOFTWARE\\VaroKalk", false));
    user.WriteString("Ort", "/opt/varokalk/");
    EXPECT_EQ(user.ReadString("Ort"), "/opt/varokalk/");
}

TEST_F(WinRegistry, FailedWriteKeepsTheOldValue) {
    TRegistry reg(HKEY_CURRENT_USER);
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Mivo\\ofenix", true));
    reg.WriteString("CheckWrite", "old");
    // The hook returns true for a path whose write is to fail; only this root's file is affected.
    rtl::SetWriteFaultHook([](const std::string& p) { return p == RegistryFileName(HKEY_CURRENT_USER); });
    EXPECT_THROW(reg.WriteString("CheckWrite", "new"), ERegistryException);
    // The new value must not survive in memory when it did not reach the file, or readers would
    // see something that was never stored.
    EXPECT_EQ(reg.ReadString("CheckWrite"), "old");
    rtl::SetWriteFaultHook(nullptr);
    EXPECT_EQ(reg.ReadString("CheckWrite"), "old");
}

TEST_F(WinRegistry, DamagedFileIsReadAsFarAsItGoes) {
    // The s suffix keeps the full length; as a plain C string the text would end at its leading
    // null byte. The long run of A checks that an oversized line is skipped and the section after
    // it is still found.
    std::string junk = "\x00\xff\xfe garbage\n"s +
                       "[SOFTWARE\\Mivo\n" // no closing bracket: its values are lost
                       "\"Lost\"=\"x\"\n"
                       "[SOFTWARE\\Mivo]\n"
                       "\"MivoIni\"=\"/opt/mivo/MIVO.INI\"\n"
                       "\"Open\"=\"no end\n"
                       "\"Bad\"=dword:xyz\n"
                       "\"TooLong\"=dword:123456789\n"
                       "\"Number\"=dword:0000002A\r\n"
                       "\"MivoIni\"=\"second wins not\"\n"
                       "novalue\n" +
                       std::string(200000, 'A') + "\n" + "[SOFTWARE\\Mivo\\ofenix]\n@=\"def\"\n";
    // Replaces the whole root, so nothing written by earlier tests can show up in the exact lists
    // below.
    ASSERT_TRUE(rtl::SafeWriteFile(RegistryFileName(HKEY_LOCAL_MACHINE), junk));

    TRegistry reg(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Mivo", false));
    EXPECT_EQ(reg.ReadString("MivoIni"), "/opt/mivo/MIVO.INI");
    // Upper-case hex digits and a carriage return at the line end are accepted: 2A is 2 * 16 + 10
    // = 42.
    EXPECT_EQ(reg.ReadInteger("Number"), 42);
    // The unclosed string, the non-hex number and the nine-digit number are left out, and of two
    // lines with the same name the first counts.
    EXPECT_EQ(reg.GetValueNames(), (std::vector<std::string>{"MivoIni", "Number"}));
    ASSERT_TRUE(reg.OpenKey("ofenix", false));
    EXPECT_EQ(reg.ReadString(""), "def");

    // Writing rewrites a clean file with what could be read.
    reg.WriteString("ProgDir", "/opt/mivo");
    TRegistry again(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(again.OpenKeyReadOnly("\\SOFTWARE\\Mivo"));
    EXPECT_EQ(again.ReadString("MivoIni"), "/opt/mivo/MIVO.INI");
    // Lines that could not be read are not carried over, so the first write drops them for good.
    EXPECT_EQ(FileText(HKEY_LOCAL_MACHINE).find("garbage"), std::string::npos);
}

TEST_F(WinRegistry, UnknownRootAndBadKeyNames) {
    // 0 is none of the known roots: opening and looking up return false, creating throws.
    TRegistry none(0);
    EXPECT_FALSE(none.OpenKey("\\SOFTWARE", true));
    EXPECT_FALSE(none.KeyExists("\\SOFTWARE"));
    EXPECT_THROW(none.CreateKey("\\SOFTWARE"), ERegistryException);
    TRegistry reg(HKEY_CURRENT_USER);
    // A key name stands on one line of the file between brackets, so a line break in it would
    // split that line and is refused.
    EXPECT_FALSE(reg.OpenKey("\\a\nb", true));
    EXPECT_THROW(reg.CreateKey("\\a\r\nb"), ERegistryException);
}

} // namespace
