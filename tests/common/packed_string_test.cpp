#include "common/packed_string.h"
#include "platform/rtl/files.h"
#include "tests/common/lzhuf_reference.h"
#include "tests/common/packed_string_inputs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace ofenix;
using namespace packtest;

namespace {

std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int c : b) s.push_back(static_cast<char>(c));
    return s;
}

} // namespace

// Worked by hand from the initial tree (symbol c at node c, parent of node k at
// 314 + k / 2): the code of a literal is the parity of the nodes on its path, root first.
TEST(Gepackt, FirstCodesFollowTheInitialTree) {
    // "A": nodes 625 623 619 610 592 557 487 346 65 -> 111001101, padded with zeros.
    EXPECT_EQ(f_TextGepackt("A"), "//LZP//" + Bytes({1, 0, 0, 0, 0xE6, 0x80}));
    // Empty input still sends the (zero) byte at the start of the look-ahead: 110001100.
    EXPECT_EQ(f_TextGepackt(""), "//LZP//" + Bytes({0, 0, 0, 0, 0xC6, 0x00}));
}

TEST(Gepackt, RoundTrips) {
    const std::string projekt = ProjektAehnlich(200 * 1024);
    struct Fall {
        const char* name;
        std::string text;
    } faelle[] = {
        {"empty", ""},
        {"one byte", "A"},
        {"10000 blanks", std::string(10000, ' ')},
        {"bytes 0..255", AlleBytes(1)},
        {"bytes 0..255 repeated", AlleBytes(300)},
        {"zero bytes", std::string(5000, '\0')},
        {"project-like 200 KB", projekt},
        {"random 100 KB", Zufall(100 * 1024, 1)},
        {"marker inside", "//LZP//" + projekt.substr(0, 5000)},
        {"exactly the look-ahead", std::string(60, 'x')},
        {"window wrap", projekt.substr(0, 4096 + 61)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string gepackt = f_TextGepackt(f.text);
        ASSERT_EQ(gepackt.substr(0, 7), "//LZP//");
        EXPECT_EQ(f_LaengeAusBytes(gepackt.substr(7)), f.text.size());
        const auto zurueck = f_TextEntpackt(gepackt);
        ASSERT_TRUE(zurueck.has_value());
        EXPECT_TRUE(*zurueck == f.text);
    }
}

TEST(Gepackt, Compresses) {
    EXPECT_LT(f_TextGepackt(std::string(10000, ' ')).size(), 1000u);
    const std::string projekt = ProjektAehnlich(200 * 1024);
    EXPECT_LT(f_TextGepackt(projekt).size(), projekt.size() / 2);
}

TEST(Gepackt, UnpackedTextPassesThrough) {
    for (const std::string& s : {std::string(), std::string("Projekt"), std::string("//LZP/"), std::string("//lzp//xxxx"),
                                 AlleBytes(1)}) {
        const auto r = f_TextEntpackt(s);
        ASSERT_TRUE(r.has_value());
        EXPECT_TRUE(*r == s);
    }
}

TEST(Gepackt, DamageIsReportedNotDecoded) {
    const std::string projekt = ProjektAehnlich(20000);
    const std::string gepackt = f_TextGepackt(projekt);
    const std::string strom = gepackt.substr(11);
    auto mitLaenge = [&](std::uint32_t n) { return "//LZP//" + f_LaengeAlsBytes(n) + strom; };
    struct Fall {
        const char* name;
        std::string text;
    } faelle[] = {
        {"marker only", "//LZP//"},
        {"short length", "//LZP//" + Bytes({1, 0, 0})},
        {"no stream", "//LZP//" + Bytes({5, 0, 0, 0})},
        {"truncated to half", gepackt.substr(0, gepackt.size() / 2)},
        {"last byte missing", gepackt.substr(0, gepackt.size() - 1)},
        {"length beyond the data", mitLaenge(static_cast<std::uint32_t>(projekt.size() * 3))},
        {"huge length", mitLaenge(0xFFFFFFFFu)},
        {"just above the cap", mitLaenge(MaxEntpackteLaenge + 1)},
    };
    for (const auto& f : faelle) EXPECT_FALSE(f_TextEntpackt(f.text).has_value()) << f.name;

    std::string ergebnis = "alt";
    EXPECT_FALSE(P_LzhTextWandeln(TLzhRichtung::Entpacken, gepackt.substr(7, gepackt.size() / 2), ergebnis));
    EXPECT_TRUE(ergebnis.empty());
}

// Damaged streams of every kind: the reader either refuses them or gives exactly the stored
// number of bytes; it never runs past its input (an address-sanitizer build checks that).
TEST(Gepackt, DamagedStreamsNeverOverrun) {
    const std::string projekt = ProjektAehnlich(8000);
    const std::string gepackt = f_TextGepackt(projekt);
    std::mt19937 zufall(99);
    int abgelehnt = 0;
    for (int i = 0; i < 300; ++i) {
        std::string kaputt = gepackt;
        switch (i % 3) {
        case 0: // flipped bytes in the stream
            for (int k = 0; k < 3; ++k) kaputt[11 + zufall() % (kaputt.size() - 11)] ^= static_cast<char>(1 + zufall() % 255);
            break;
        case 1: // cut anywhere after the marker
            kaputt.resize(7 + zufall() % (kaputt.size() - 7));
            break;
        default: // random stream with a plausible length
            kaputt = "//LZP//" + f_LaengeAlsBytes(zufall() % 50000) + Zufall(zufall() % 2000, zufall());
        }
        const auto r = f_TextEntpackt(kaputt);
        if (!r) {
            ++abgelehnt;
            continue;
        }
        EXPECT_EQ(r->size(), f_LaengeAusBytes(kaputt.substr(7)));
    }
    EXPECT_GT(abgelehnt, 0);
}

TEST(Gepackt, WorkerAndLengthBytes) {
    EXPECT_EQ(f_LaengeAlsBytes(0x04030201u), Bytes({1, 2, 3, 4}));
    EXPECT_EQ(f_LaengeAusBytes(Bytes({1, 2, 3, 4, 9})), 0x04030201u);
    EXPECT_EQ(f_LaengeAusBytes(f_LaengeAlsBytes(0xFFFFFFFFu)), 0xFFFFFFFFu);
    EXPECT_EQ(f_LaengeAusBytes("abc"), 0u);

    std::string strom;
    ASSERT_TRUE(P_LzhTextWandeln(TLzhRichtung::Packen, "Abgasanlage", strom));
    EXPECT_EQ(strom.substr(0, 4), f_LaengeAlsBytes(11));
    EXPECT_EQ("//LZP//" + strom, f_TextGepackt("Abgasanlage"));
    std::string text;
    ASSERT_TRUE(P_LzhTextWandeln(TLzhRichtung::Entpacken, strom, text));
    EXPECT_EQ(text, "Abgasanlage");
}

namespace {

// Inputs of every kind the packer meets, at sizes from 0 to 200 KB: the boundaries of the
// look-ahead and of the window, project-like records, texts of the program's data sources,
// repetitive and incompressible bytes.
std::vector<std::pair<std::string, std::string>> VergleichsEingaben() {
    std::vector<std::pair<std::string, std::string>> e;
    const std::string projekt = ProjektAehnlich(200 * 1024);
    std::string texte;
    for (const char* name : {"ofe_LNG.CSV", "ofe_MLD.CSV", "ofe_SCH.TXT", "ofe_AWL.CSV"}) {
        std::string t;
        if (rtl::ReadFileBytes(std::string(MIVO_SOURCE_DIR) + "/data/ofenix/" + name, t)) texte += t;
    }
    EXPECT_GT(texte.size(), 200u * 1024u) << "the data sources are missing";
    std::mt19937 zufall(20240611);
    for (std::size_t n :
         {0, 1, 2, 3, 4, 59, 60, 61, 62, 120, 4035, 4036, 4037, 4095, 4096, 4097, 4156, 8192, 8253}) {
        const std::string zahl = std::to_string(n);
        e.emplace_back("project " + zahl, projekt.substr(0, n));
        e.emplace_back("text " + zahl, texte.substr(0, n));
        e.emplace_back("random " + zahl, Zufall(n, static_cast<unsigned>(n)));
    }
    const auto groesse = [&] { return static_cast<std::size_t>(zufall() % (200 * 1024 + 1)); };
    for (int k = 0; k < 12; ++k) {
        const std::size_t n = groesse();
        e.emplace_back("project slice " + std::to_string(n),
                       projekt.substr(zufall() % (projekt.size() - n + 1), n));
        const std::size_t m = std::min(groesse(), texte.size());
        e.emplace_back("text slice " + std::to_string(m), texte.substr(zufall() % (texte.size() - m + 1), m));
    }
    for (int k = 0; k < 6; ++k)
        e.emplace_back("random", Zufall(groesse() / 4, zufall()));
    // Few symbols, runs and blocks repeated with small changes: many equally long matches.
    for (int k = 0; k < 8; ++k) {
        const int alphabet = 2 + k;
        e.emplace_back("repetitive " + std::to_string(alphabet), Wiederholend(groesse() / 2, alphabet, zufall()));
    }
    e.emplace_back("blanks", std::string(70000, ' '));
    e.emplace_back("zero bytes", std::string(70000, '\0'));
    e.emplace_back("bytes 0..255 repeated", AlleBytes(700));
    return e;
}

// The longest our stream of an input may be beside the published packer's: 5 % more for one
// input (a small slice of text can lose a few matches), 3 % over all of them. Inputs of a few
// symbols with blocks copied from copies are the exception: there the published search tree
// finds the one longest match among thousands of equally started strings, which a bounded
// hash-chain search does not; half as much again is allowed.
std::size_t HoechstensGepackt(const std::string& name, std::size_t veroeffentlicht) {
    const std::size_t zuschlag = name.starts_with("repetitive") ? veroeffentlicht / 2 : veroeffentlicht * 5 / 100;
    return veroeffentlicht + zuschlag + 8;
}

} // namespace

// Our streams decode with the reader written from the format alone (a ring buffer, bit by
// bit), not only with our own; they are at most 3 % longer than the published packer's (the
// search there finds the longest match in the whole window; see HoechstensGepackt for the
// exception); the published packer's streams
// unpack with our reader; and on damaged data both readers agree.
TEST(Gepackt, StreamsDecodeWithTheReferenceReader) {
    std::size_t gesamt = 0, unsere = 0, veroeffentlichte = 0;
    std::mt19937 zufall(7);
    for (const auto& [name, text] : VergleichsEingaben()) {
        SCOPED_TRACE(name);
        gesamt += text.size();
        const std::string gepackt = f_TextGepackt(text);
        const std::string referenz = lzhuf_referenz::Gepackt(text);
        unsere += gepackt.size();
        veroeffentlichte += referenz.size();
        EXPECT_LE(gepackt.size(), HoechstensGepackt(name, referenz.size()));
        ASSERT_EQ(f_LaengeAusBytes(gepackt.substr(7)), text.size());
        const auto gelesen = lzhuf_referenz::Entpackt(gepackt);
        ASSERT_TRUE(gelesen.has_value());
        ASSERT_TRUE(*gelesen == text);
        const auto zurueck = f_TextEntpackt(gepackt);
        ASSERT_TRUE(zurueck.has_value());
        ASSERT_TRUE(*zurueck == text);
        const auto veroeffentlicht = f_TextEntpackt(referenz);
        ASSERT_TRUE(veroeffentlicht.has_value());
        ASSERT_TRUE(*veroeffentlicht == text);
        for (const std::string* strom : {&gepackt, &referenz})
            for (int k = 0; k < 3; ++k) {
                std::string kaputt = *strom;
                if (k == 0)
                    kaputt.resize(7 + zufall() % (kaputt.size() - 6));
                else if (kaputt.size() > 11)
                    kaputt[11 + zufall() % (kaputt.size() - 11)] ^= static_cast<char>(1 + zufall() % 255);
                EXPECT_EQ(f_TextEntpackt(kaputt), lzhuf_referenz::Entpackt(kaputt));
            }
    }
    EXPECT_GT(gesamt, 2u * 1024u * 1024u);
    EXPECT_LE(unsere, veroeffentlichte + veroeffentlichte * 3 / 100);
    // Random streams decode to something more often than not, with matches reaching back
    // before the start of the data, where the window held blanks and zeros.
    int gelesen = 0;
    for (int k = 0; k < 1000; ++k) {
        const std::string strom =
            "//LZP//" + f_LaengeAlsBytes(zufall() % 400) + Zufall(200 + zufall() % 800, zufall());
        const auto erwartet = lzhuf_referenz::Entpackt(strom);
        gelesen += erwartet.has_value();
        EXPECT_EQ(f_TextEntpackt(strom), erwartet);
    }
    EXPECT_GT(gelesen, 50);
}

// Stored files carry the bytes the published packer wrote. The lines were recorded once
// with it (see the fixture's head); they are no output of the packer under test. Those bytes
// must go on unpacking; the reference packer must still write them, so that its streams
// stand for the long inputs; and our packer's stream of the same input decodes with the
// reference reader and is at most 3 % longer.
TEST(Gepackt, PublishedStreamsOfStoredFilesUnpack) {
    std::string datei;
    ASSERT_TRUE(rtl::ReadFileBytes(std::string(MIVO_SOURCE_DIR) + "/tests/fixtures/common/packed_strings.txt", datei));
    std::vector<std::vector<std::string>> zeilen;
    std::size_t ab = 0;
    while (ab < datei.size()) {
        std::size_t ende = datei.find('\n', ab);
        if (ende == std::string::npos) ende = datei.size();
        const std::string zeile = datei.substr(ab, ende - ab);
        ab = ende + 1;
        if (zeile.empty() || zeile[0] == '#') continue;
        std::vector<std::string> felder;
        for (std::size_t p = 0;;) {
            const std::size_t q = zeile.find('|', p);
            felder.push_back(zeile.substr(p, q == std::string::npos ? std::string::npos : q - p));
            if (q == std::string::npos) break;
            p = q + 1;
        }
        ASSERT_EQ(felder.size(), 5u) << zeile;
        zeilen.push_back(felder);
    }
    const auto eingaben = FesteEingaben();
    ASSERT_EQ(zeilen.size(), eingaben.size());
    for (std::size_t i = 0; i < eingaben.size(); ++i) {
        const auto& [name, text] = eingaben[i];
        const auto& z = zeilen[i];
        SCOPED_TRACE(name);
        ASSERT_EQ(z[0], name);
        EXPECT_EQ(z[1], std::to_string(text.size()));
        const std::string veroeffentlicht = lzhuf_referenz::Gepackt(text);
        EXPECT_EQ(z[2], std::to_string(veroeffentlicht.size()));
        char hash[17];
        std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fnv1a(veroeffentlicht)));
        EXPECT_EQ(z[3], hash);
        if (!z[4].empty()) {
            std::string bytes;
            for (std::size_t k = 0; k + 1 < z[4].size(); k += 2)
                bytes.push_back(static_cast<char>(std::stoi(z[4].substr(k, 2), nullptr, 16)));
            const auto zurueck = f_TextEntpackt(bytes);
            ASSERT_TRUE(zurueck.has_value());
            EXPECT_TRUE(*zurueck == text);
        }
        const auto zurueck = f_TextEntpackt(veroeffentlicht);
        ASSERT_TRUE(zurueck.has_value());
        EXPECT_TRUE(*zurueck == text);

        const std::string gepackt = f_TextGepackt(text);
        const std::size_t alt = std::stoul(z[2]);
        EXPECT_LE(gepackt.size(), HoechstensGepackt(name, alt));
        const auto gelesen = lzhuf_referenz::Entpackt(gepackt);
        ASSERT_TRUE(gelesen.has_value());
        EXPECT_TRUE(*gelesen == text);
    }
}
