// The project file: the section record byte by byte against a record laid out by hand,
// the conversion of old files, and files that are refused or cannot be written.
#include "tarifo_fixture.h"

#include "pricetool/main/file_copy.h"
#include "pricetool/main/section_record.h"

#include <csignal>
#include <cstring>

#include <sys/wait.h>
#include <unistd.h>

using namespace tarifo;
using namespace tarifo_test;

namespace {

// A length-prefixed text at an offset, as the file holds it.
void Text(std::string& b, std::size_t offset, const std::string& s) {
    // The length takes one byte, so s must stay under 256 characters. The replace swaps equal
    // lengths and keeps the record's size; bytes of the field behind the text keep the zeros the
    // buffer was created with.
    b[offset] = static_cast<char>(s.size());
    b.replace(offset + 1, s.size(), s);
}

// Lowest byte first: 50 becomes 32 00 00 00 in hex. The cast to unsigned keeps the shift well
// defined for negative values too.
void Int32(std::string& b, std::size_t offset, std::int32_t v) {
    for (int i = 0; i < 4; ++i)
        b[offset + static_cast<std::size_t>(i)] =
            static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
}

// Sets the first and last entry of several arrays (Zeilen 1 and 30, Anzahl, ArtId and Position 1
// and 50), so a wrong entry width or count shows up as a shifted byte. BeispielBytes lays out the
// same values by hand; a change here needs the matching change there.
TAbschnittSatz Beispiel() {
    TAbschnittSatz s;
    s.Name = "Schornstein 1";
    s.Zeilen[1] = "Projekt M\xFCller";
    s.Zeilen[30] = "Zeile 30";
    s.Datum = "01.02.2024";
    s.Rabatt[1] = "12,50";
    s.Rabatt[26] = "3,00";
    s.TZ[30] = "1,00";
    s.SystemNr = "6";
    s.DnIndex = "2";
    s.ObjektRabatt = "5,00";
    s.Anzahl[1] = "  2,00";
    s.Anzahl[50] = " 10,00";
    s.ArtId[1] = "40150001";
    s.ArtId[50] = "99400002";
    s.Position[1] = "1.2";
    s.Position[50] = "3 4";
    s.PosAnzahl = 50;
    s.Gespeichert = true;
    s.KonditionenAn = true;
    s.LzProzent = "100,00";
    // The literal is split because a hex escape takes in all hex digits that follow: "\xFCber"
    // would read "be" as part of the number. "M\xFCller" needs no split, since "l" is no hex
    // digit.
    s.Bemerkung = "Anfahrt \xFC"
                  "ber Hof";
    return s;
}

// The same record laid out from the table of offsets.
std::string BeispielBytes() {
    // Starting from zeros makes the unused bytes part of the expectation: the writer has to leave
    // padding and the ends of short texts at zero.
    std::string b(7480, '\0');
    Text(b, 0, "Schornstein 1");
    Text(b, 255, "Projekt M\xFCller");
    Text(b, 255 + 29 * 81, "Zeile 30");
    Text(b, 2685, "01.02.2024");
    Text(b, 2698, "12,50");
    Text(b, 2698 + 25 * 13, "3,00");
    Text(b, 3088 + 29 * 13, "1,00");
    Text(b, 3478, "6");
    Text(b, 3491, "2");
    Text(b, 3495, "5,00");
    Text(b, 3763, "  2,00");
    Text(b, 3763 + 49 * 9, " 10,00");
    Text(b, 4213, "40150001");
    Text(b, 4213 + 49 * 13, "99400002");
    Text(b, 4863, "1.2");
    // The last position number ends at 4863 + 50 * 31 = 6413. The count follows at 6416, a
    // multiple of four, and the three bytes between stay zero.
    Text(b, 4863 + 49 * 31, "3 4");
    Int32(b, 6416, 50);
    b[6420] = 1;
    b[6422] = 1;
    Text(b, 6436, "100,00");
    const std::string bemerkung = "Anfahrt \xFC"
                                  "ber Hof";
    // The remark has no length byte. A byte 27 straight after its text marks the end.
    b.replace(6478, bemerkung.size(), bemerkung);
    b[6478 + bemerkung.size()] = 27;
    return b;
}

// Each record gets a name with its own number, so a test can tell from the name which place in the
// file a record was read from.
TAbschnitte ZehnSaetze() {
    TAbschnitte a;
    for (int k = 1; k <= kAbschnittAnzahl; ++k)
        a[k].Name = "Abschnitt " + std::to_string(k);
    return a;
}

// Gives each test a project path under the test root and prepared answers for the program's
// messages.
class ProjektDatei : public ::testing::Test {
  protected:
    void SetUp() override {
        antworten.Einsetzen();
        datei = Wurzel() + "/Meier.klx";
    }
    void TearDown() override {
        // The fault hook outlives the test that set it. Clearing it here covers a test that stops
        // early, whose hook would otherwise make later writes fail.
        rtl::SetWriteFaultHook(nullptr);
        Aufraeumen();
    }
    std::string Bytes(const std::string& pfad) {
        std::string b;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot stand in
        // a function that returns a string.
        EXPECT_TRUE(rtl::ReadFileBytes(pfad, b));
        return b;
    }
    Antworten antworten;
    std::string datei;
};

} // namespace

TEST(AbschnittSatz, IsWrittenByteForByteAsTheFileLaysItOutAndReadBack) {
    const std::string golden = BeispielBytes();
    const std::string geschrieben = AbschnittSatzSchreiben(Beispiel());
    // Has to stop the test on a wrong size, as the loop below indexes the written record by the
    // length of the golden one.
    ASSERT_EQ(geschrieben.size(), kAbschnittSatzGroesse);
    for (std::size_t i = 0; i < golden.size(); ++i)
        ASSERT_EQ(static_cast<int>(static_cast<unsigned char>(geschrieben[i])),
                  static_cast<int>(static_cast<unsigned char>(golden[i])))
            << "byte " << i;
    // Reads the hand-made bytes, not the written ones, so an offset that writer and reader both
    // get wrong cannot cancel out.
    EXPECT_EQ(AbschnittSatzLesen(golden), Beispiel());
}

// The limits follow from the field widths less the length byte: 255 gives 254 characters for the
// name, 9 gives 8 for a quantity. The remark has 1000 bytes and no length byte.
TEST(AbschnittSatz, CutsLongTextsAndReadsDamagedLengthsAndFullRemarks) {
    TAbschnittSatz s;
    s.Name = std::string(300, 'N');
    s.Anzahl[3] = "123456789";
    s.Bemerkung = std::string(1200, 'b');
    const std::string b = AbschnittSatzSchreiben(s);
    EXPECT_EQ(static_cast<unsigned char>(b[0]), 254);
    EXPECT_EQ(static_cast<unsigned char>(b[3763 + 2 * 9]), 8);
    // A remark of the full length has no end mark; the padding after it stays zero.
    EXPECT_EQ(b.substr(6478, 1000), std::string(1000, 'b'));
    // 6478 + 1000 = 7478, which leaves two bytes up to the record size of 7480.
    EXPECT_EQ(b.substr(7478), std::string(2, '\0'));
    const TAbschnittSatz r = AbschnittSatzLesen(b);
    EXPECT_EQ(r.Name, std::string(254, 'N'));
    EXPECT_EQ(r.Anzahl[3], "12345678");
    EXPECT_EQ(r.Bemerkung, std::string(1000, 'b'));

    std::string kaputt = b;
    kaputt[3478] = static_cast<char>(200); // SystemNr holds at most 12 characters
    // The field spans 13 bytes from 3478, and DnIndex starts at 3491. Believing the length of 200
    // would pull the following fields into the text, so the reader caps it at 12.
    EXPECT_EQ(AbschnittSatzLesen(kaputt).SystemNr.size(), 12u);
    // One byte short of a record is already refused.
    EXPECT_THROW(AbschnittSatzLesen(std::string_view(b).substr(0, 7479)), EInOutError);
}

TEST(AbschnittSatz, OldRecordsAreConvertedWithTheirFieldsAndTheNewDefaults) {
    // The old record has 3840 bytes and its own offsets: 15 lines of 81 bytes from 81 up to the
    // date at 1296, and neither TZ amounts nor position numbers.
    std::string alt(3840, '\0');
    Text(alt, 0, "Alt 1");
    Text(alt, 81, "Kunde");
    Text(alt, 81 + 14 * 81, "Zeile 15");
    Text(alt, 1296, "03.04.1999");
    Text(alt, 1309 + 29 * 13, "7,50");
    Text(alt, 1699, "1");
    Text(alt, 1712, "3");
    Text(alt, 1716, "2,00");
    // Entry 2 of the quantities, one width of 9 behind the base; the article number below is
    // likewise entry 2, one width of 13 on.
    Text(alt, 1729 + 9, "  4,00");
    Text(alt, 2179 + 13, "11180004");
    Int32(alt, 2832, 2);
    alt[2836] = 1;
    alt[2837] = 1;
    const std::string bemerkung = "alte Bemerkung";
    alt.replace(2839, bemerkung.size(), bemerkung);
    alt[2839 + bemerkung.size()] = 27;

    const TAbschnittSatz s = AltSatzKonvertieren(alt);
    EXPECT_EQ(s.Name, "Alt 1");
    EXPECT_EQ(s.Zeilen[1], "Kunde");
    EXPECT_EQ(s.Zeilen[15], "Zeile 15");
    EXPECT_EQ(s.Zeilen[16], "");
    EXPECT_EQ(s.Datum, "03.04.1999");
    EXPECT_EQ(s.Rabatt[30], "7,50");
    EXPECT_EQ(s.SystemNr, "1");
    EXPECT_EQ(s.DnIndex, "3");
    EXPECT_EQ(s.ObjektRabatt, "2,00");
    EXPECT_EQ(s.Anzahl[2], "  4,00");
    EXPECT_EQ(s.ArtId[2], "11180004");
    EXPECT_EQ(s.PosAnzahl, 2);
    EXPECT_TRUE(s.Gespeichert);
    EXPECT_TRUE(s.BemerkungDa);
    EXPECT_FALSE(s.KonditionenAn);
    EXPECT_EQ(s.Bemerkung, bemerkung);
    // These values have no source in the old record, so the conversion must supply them: zero
    // amounts as "0,00", empty position numbers and an LzProzent of "100,00".
    for (int i = 1; i <= 30; ++i)
        EXPECT_EQ(s.TZ[i], "0,00") << i;
    for (int i = 1; i <= 50; ++i)
        EXPECT_EQ(s.Position[i], "") << i;
    EXPECT_EQ(s.LzProzent, "100,00");
}

TEST_F(ProjektDatei, KlkFilesAreConvertedRecordByRecordAndShortOnesRefused) {
    std::string alt;
    for (int k = 1; k <= 10; ++k) {
        std::string r(3840, '\0');
        Text(r, 0, "Alt " + std::to_string(k));
        alt += r;
    }
    const std::string klk = Wurzel() + "/Alt.klk";
    const std::string klx = Wurzel() + "/Alt.klx";
    ASSERT_TRUE(rtl::WriteFileBytes(klk, alt));
    KlkKonvertieren(klk, klx);
    // Ten new records of 7480 bytes. Checking the tenth record below shows that the conversion
    // steps through the source by 3840 bytes and not by the new size.
    EXPECT_EQ(rtl::FileSize(klx), 74800);
    TAbschnitte a;
    ProjektdateiLesen(klx, a);
    EXPECT_EQ(a[10].Name, "Alt 10");
    EXPECT_EQ(a[10].TZ[1], "0,00");

    ASSERT_TRUE(rtl::WriteFileBytes(klk, alt.substr(0, 9 * 3840)));
    EXPECT_THROW(KlkKonvertieren(klk, Wurzel() + "/Kurz.klx"), EInOutError);
    // The refusal must come before a target file exists, or a project with missing sections would
    // be left behind.
    EXPECT_FALSE(rtl::FileExists(Wurzel() + "/Kurz.klx"));
}

TEST_F(ProjektDatei, ShortOrDamagedFilesAreRefusedWithoutTouchingTheRecordsHeld) {
    ProjektdateiSchreiben(datei, ZehnSaetze());
    const std::string gut = Bytes(datei);
    TAbschnitte gehalten;
    // A marker for the records already in memory: if the reader filled them before it had checked
    // the file, the name would change although the call throws.
    gehalten[1].Name = "offen";
    const struct {
        const char* fall;
        std::string bytes;
    } faelle[] = {
        {"nine records", gut.substr(0, 9 * 7480)},
        {"ends inside a record", gut + "x"},
        {"empty", ""},
    };
    for (const auto& f : faelle) {
        ASSERT_TRUE(rtl::WriteFileBytes(datei, f.bytes));
        EXPECT_THROW(ProjektdateiLesen(datei, gehalten), EInOutError) << f.fall;
        EXPECT_EQ(gehalten[1].Name, "offen") << f.fall;
        // Record 1 is complete in the first two cases, yet reading it alone is refused as well:
        // the size of the whole file counts, not just the part asked for.
        EXPECT_THROW(AbschnittLesen(datei, 1), EInOutError) << f.fall;
    }
    EXPECT_THROW(ProjektdateiLesen(Wurzel() + "/fehlt.klx", gehalten), EInOutError);
    // Records behind the tenth are not read.
    ASSERT_TRUE(rtl::WriteFileBytes(datei, gut + gut.substr(0, 7480)));
    // Eleven whole records are accepted, while a single extra byte was refused above.
    ProjektdateiLesen(datei, gehalten);
    EXPECT_EQ(gehalten[10].Name, "Abschnitt 10");
}

TEST_F(ProjektDatei, ARecordIsWrittenAtItsPlaceAndAFailedWriteKeepsTheFile) {
    ProjektdateiSchreiben(datei, ZehnSaetze());
    TAbschnittSatz s = Beispiel();
    AbschnittSchreiben(datei, 4, s);
    const std::string b = Bytes(datei);
    EXPECT_EQ(b.size(), 74800u);
    // Record k starts at (k - 1) * 7480, so record 4 begins at 22440. Record 5, read next, must be
    // untouched.
    EXPECT_EQ(b.substr(3 * 7480, 7480), AbschnittSatzSchreiben(s));
    EXPECT_EQ(AbschnittLesen(datei, 5).Name, "Abschnitt 5");

    // The disk fills: the old file stays whole.
    rtl::SetWriteFaultHook([](const std::string& p) { return p.find("Meier") != std::string::npos; });
    s.Name = "neu";
    EXPECT_THROW(AbschnittSchreiben(datei, 4, s), EInOutError);
    EXPECT_THROW(ProjektdateiSchreiben(datei, ZehnSaetze()), EInOutError);
    rtl::SetWriteFaultHook(nullptr);
    // Compares with the bytes from before both failed writes, so neither a shortened file nor a
    // half-replaced record would pass.
    EXPECT_EQ(Bytes(datei), b);

    // Sections count from 1 to 10. Without the range check 11 would extend the file and 0 would
    // give an offset before its start.
    for (const int k : {0, 11, -1}) {
        EXPECT_THROW(AbschnittSchreiben(datei, k, s), EInOutError) << k;
        EXPECT_THROW(AbschnittLesen(datei, k), EInOutError) << k;
    }
    EXPECT_EQ(Bytes(datei), b);
}

// Two users of one project folder store their sections at the same moment: each writes
// its record into the file it has just read, and neither may put back the other's record
// as it was before. The other user is a child process in the middle of its write.
TEST_F(ProjektDatei, TwoUsersWritingRecordsAtOnceKeepBothRecords) {
    ProjektdateiSchreiben(datei, ZehnSaetze());
    // The pipe sets the order: the child sends its byte once it holds the lock and has read the
    // file, and the parent waits for that byte before it writes.
    int kanal[2];
    ASSERT_EQ(::pipe(kanal), 0);
    const pid_t anderer = ::fork();
    ASSERT_GE(anderer, 0);
    if (anderer == 0) {
        // Reads, lets the first user start, then writes its record 2 into what it read.
        const TProjektSchreibSperre sperre(datei);
        std::string bytes;
        rtl::ReadFileBytes(datei, bytes);
        // The view runs from record 2 to the end of the file; the reader takes one record from its
        // front.
        TAbschnittSatz s = AbschnittSatzLesen(std::string_view(bytes).substr(7480));
        s.Name = "von B";
        bytes.replace(7480, 7480, AbschnittSatzSchreiben(s));
        (void)!::write(kanal[1], "x", 1);
        ::usleep(300000);
        ::_exit(rtl::SafeWriteFile(datei, bytes) ? 0 : 1);
    }
    char c = 0;
    ASSERT_EQ(::read(kanal[0], &c, 1), 1);
    TAbschnittSatz a = AbschnittLesen(datei, 1);
    a.Name = "von A";
    // Has to wait for the child's lock. Writing at once would lose "von A", because the child,
    // after its pause of 0.3 seconds, puts back the whole file with the record 1 it read earlier.
    AbschnittSchreiben(datei, 1, a);
    int status = 0;
    ASSERT_EQ(::waitpid(anderer, &status, 0), anderer);
    // Exit code 0 reports that the child's own write succeeded; a failed expectation inside the
    // child would not reach this process.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ::close(kanal[0]);
    ::close(kanal[1]);
    EXPECT_EQ(AbschnittLesen(datei, 1).Name, "von A");
    EXPECT_EQ(AbschnittLesen(datei, 2).Name, "von B");

    // A user whose program was killed while writing locks nobody out.
    ASSERT_EQ(::pipe(kanal), 0);
    const pid_t getoetet = ::fork();
    ASSERT_GE(getoetet, 0);
    if (getoetet == 0) {
        // The child never gets to release this lock itself: it sleeps until it is killed, and a
        // kill runs no destructors. The lock has to end with the process.
        const TProjektSchreibSperre sperre(datei);
        (void)!::write(kanal[1], "x", 1);
        ::pause();
        ::_exit(0);
    }
    ASSERT_EQ(::read(kanal[0], &c, 1), 1);
    ::kill(getoetet, SIGKILL);
    // Waiting for the child makes sure it is gone, and its lock with it, before the next write
    // tries to take the lock.
    ASSERT_EQ(::waitpid(getoetet, &status, 0), getoetet);
    ::close(kanal[0]);
    ::close(kanal[1]);
    a.Name = "nach dem Absturz";
    AbschnittSchreiben(datei, 1, a);
    EXPECT_EQ(AbschnittLesen(datei, 1).Name, "nach dem Absturz");
}
