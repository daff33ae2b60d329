// The texts, messages and selection lists that the build installs, checked against the places
// in the program's sources that name them: every text index and message number the code uses
// has wording in German and English, a message has as many "%%" slots as the code fills, and
// the selection lists are well formed and hold the entries the code sets as defaults.
#include "common/data_file_format.h"
#include "common/data_files.h"
#include "common/folders.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "common/undefined.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"
#include "platform/rtl/stringlist.h"
#include "platform/win/process.h"
#include "tests/common/source_scan.h"
#include "tests/common/text_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

using namespace ofenix;
using namespace ofenix::testing;

namespace {

std::string Getrimmt(std::string_view s) {
    const auto a = s.find_first_not_of(" \t\r\n");
    if (a == std::string_view::npos) return {};
    const auto b = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(a, b - a + 1));
}

std::optional<long long> Ganzzahl(std::string_view s) {
    const std::string t = Getrimmt(s);
    if (t.empty() || t.size() > 12 ||
        !std::all_of(t.begin(), t.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    return std::stoll(t);
}

std::vector<std::string> Felder(const std::string& zeile) {
    std::vector<std::string> f;
    std::size_t anfang = 0;
    for (std::size_t p; (p = zeile.find(';', anfang)) != std::string::npos; anfang = p + 1)
        f.push_back(zeile.substr(anfang, p - anfang));
    f.push_back(zeile.substr(anfang));
    return f;
}

int Platzhalter(const std::string& text) {
    int n = 0;
    for (std::size_t p = text.find("%%"); p != std::string::npos; p = text.find("%%", p + 2))
        ++n;
    return n;
}

class AutorenTexte : public TextTest {
  protected:
    void Installieren() {
        for (const char* name : {"ofe_LNG.TX$", "ofe_DLK.TX$", "ofe_MLD.TX$", "ofe_AWL.TX$"})
            ASSERT_TRUE(rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/" + name, prog + "/" + name, false))
                << name;
    }

    void Laden(int nummer) {
        sprache = nummer;
        ASSERT_TRUE(f_TextTabelleLaden());
        ASSERT_TRUE(f_SprachListeLaden(f_ProgrammPfad("ofe_MLD.TX$"), &MeldungsListe, true));
    }
};

TEST(QuelltextSuche, FindetJedeArtDerNennung) {
    // Two files: routines that pass a number on are found in one and called in the other.
    const std::string helfer = R"cpp(
void Melde(int nr, const std::string& p) { CommonServices().MeldungNrVorbereiten(nr, 1, std::string(), p); }
void Bemerkung(int n, std::int32_t nr, std::int32_t aus, const std::string& raum, const std::string& wert = {}) {
    const std::array<std::string, 2> parameter = {raum, wert};
    P_LvbBemerkungHinzu(n, 1, nr, parameter, aus);
}
void Hook() {
    s.TabellenText = [](int index) { return f_TextMitBegriffen(Tst[index]); };
}
constexpr std::int64_t GrossMeldung = 92396;
)cpp";
    const std::string quelle = R"cpp(
namespace {
std::string Einzahl(int index) { return f_TextEinzahl(Tst[index]); }
int KategorieText(int k) {
    switch (k) {
    case 10: return 1513;
    default: return 0;
    }
}
struct TZeile { std::string_view s; std::array<int, 2> e; };
constexpr TZeile Zeilen[] = {{"a", {31, 0}}, {"b", {32, 33}}};
}
void F(int feld, int variante) {
    x = Tst[12] + Tst[a == 3 ? 14 : b ? 15 : 17] + CommonServices().TextEinzahl(16) + Tst[i];
    // Tst[99] and Melde(20099, x) in a comment
    Melde(20001, "a");
    Melde(c ? 20002 : 20008, std::string());
    P_MeldungNrVorbereiten(1, t, 20003, {a, f(b, c)});
    f_MeldungNrFrage(2, t, 20004);
    const int nr = b ? 20005 : 20006;
    P_MeldungNrVorbereiten(1, t, nr);
    s = f_MeldungsText(20007) + "Tst[98]";
    P_SetzeA(r, {9112, 9160}, 2, "", 0);
    y = Einzahl(69) + ShellServices().TabellenText(1400) + Einzahl(KategorieText(k));
    for (const TZeile& z : Zeilen) y += Einzahl(z.e[1]);
    static constexpr int paare[][2] = {{2133, 2134}};
    for (const auto& paar : paare) y += Einzahl(paar[1]);
    int index = -1;
    switch (variante) { case 1: index = 374; break; default: index = 323; }
    y += Tst[index] + Tst[100 + feld];
    for (int k = 0; k < 3; ++k) y += Tst[k];
    P_PruefRealFeld(1, false, c, e, 50810, "", "", 7, nullptr, 1, 2, 3);
    Bemerkung(1, 91010, 0, r);
    Bemerkung(1, 91020, 91200, r, w);
    std::int32_t meldung = 0;
    auto waehle = [&](std::int32_t m) { meldung = m; };
    waehle(91030);
    if (meldung > 0) Bemerkung(1, meldung, 0, r, w);
    const std::int32_t basis = 91060 + (variante - 2) * 10;
    Bemerkung(1, basis + 2, 0, r);
    P_BemerkungMelden(GrossMeldung, alle, {}, true, 0);
    b1 = "[M#40670]";
    b2 = "[M#" + std::to_string(40600 + 2 * variante) + "]";
    FileServices().ProzessText(20032);
}
)cpp";
    // The expert-assessment reasons are joined into a text and read back by number.
    const std::string gruende = R"cpp(
void G(std::string& A) { Anfuegen(A, k ? "100106" : "100107"); A = "100100," + M + ";" + A; A += ";100999"; x = "12 Pa"; }
)cpp";
    const Fundstellen f = Durchsuchen(
        {{"helfer.cpp", helfer}, {"beispiel.cpp", quelle}, {"components/expert_assessment.cpp", gruende}});

    std::set<long long> texte;
    for (const auto& [n, wo] : f.texte)
        texte.insert(n);
    EXPECT_EQ(texte,
              (std::set<long long>{12, 14, 15, 16, 17, 31, 32, 33, 69, 323, 374, 1400, 1513, 2133, 2134}));

    struct Erwartet {
        long long nr;
        int parameter;
        int hoechstens;
        bool erklaerung;
    };
    const Erwartet erwartet[] = {
        {20001, -1, 1, false},   {20002, -1, 1, false},   {20008, -1, 1, false},   {20003, 2, -1, false},
        {20004, 0, -1, false},   {20005, 0, -1, false},   {20006, 0, -1, false},   {20007, -1, -1, false},
        {50810, -1, 1, true},    {91010, 1, -1, false},   {91020, 2, -1, false},   {91200, -1, -1, false},
        {91030, -1, 2, false},   {92396, 0, -1, false},   {40670, -1, -1, false},  {20032, -1, -1, false},
        {100106, -1, -1, false}, {100107, -1, -1, false}, {100100, -1, -1, false}, {100999, -1, -1, false},
    };
    std::set<long long> meldungen;
    for (const Meldungsstelle& m : f.meldungen)
        meldungen.insert(m.nr);
    std::set<long long> erwarteteNummern;
    for (const Erwartet& e : erwartet)
        erwarteteNummern.insert(e.nr);
    EXPECT_EQ(meldungen, erwarteteNummern);
    for (const Erwartet& e : erwartet) {
        const auto it = std::find_if(f.meldungen.begin(), f.meldungen.end(),
                                     [&](const Meldungsstelle& m) { return m.nr == e.nr; });
        ASSERT_NE(it, f.meldungen.end()) << e.nr;
        EXPECT_EQ(it->parameter, e.parameter) << e.nr;
        EXPECT_EQ(it->hoechstens, e.hoechstens) << e.nr;
        EXPECT_EQ(it->erklaerung, e.erklaerung) << e.nr;
    }

    // Computed numbers are reported with their base.
    std::set<std::tuple<bool, long long, std::string>> berechnet;
    for (const Berechnet& b : f.berechnet)
        berechnet.emplace(b.text, b.basis, b.datei);
    EXPECT_EQ(berechnet,
              (std::set<std::tuple<bool, long long, std::string>>{{true, 100, "beispiel.cpp"},
                                                                  {false, 91060, "beispiel.cpp"},
                                                                  {false, 40600, "beispiel.cpp"}}));

    ASSERT_EQ(f.vorgaben.size(), 1u);
    EXPECT_EQ(f.vorgaben[0].listen, (std::vector<long long>{9112, 9160}));
    EXPECT_EQ(f.vorgaben[0].nr, 2);
}

// Texts the code names but no use of which is known: their wording comes with the Part that
// shows them.
const std::set<long long> OhneBekannteVerwendung{150};

// Numbers the code computes from a base, by file and base: the numbers in use.
struct Anker {
    bool text;
    std::string_view datei;
    long long basis;
    std::vector<long long> nummern;
};

std::vector<long long> Bereich(long long von, long long bis, long long schritt = 1) {
    std::vector<long long> r;
    for (long long n = von; n <= bis; n += schritt)
        r.push_back(n);
    return r;
}

const std::vector<Anker>& AnkerListe() {
    static const std::vector<Anker> anker{
        // address fields 1..20
        {true, "model/caption_texts.cpp", 100, Bereich(101, 120)},
        // result kinds 1..4 of the variant remarks
        {false, "model/caption_texts.cpp", 40600, Bereich(40602, 40608, 2)},
        // supply air by opening, duct or fan (91060, 91070, 91080) and the exhaust kind (+0..+6)
        {false,
         "components/air_balance.cpp",
         91060,
         {91060, 91062, 91064, 91066, 91070, 91072, 91074, 91076, 91080, 91082, 91084, 91086}},
        // verdicts of check 1 of a room's combustion air: category (+0, +30, +60), result kind
        // (+10, +20, +30), failed or passed (+1, +3)
        {false,
         "output/details/room_air_tables.cpp",
         90300,
         {90311, 90313, 90321, 90323, 90331, 90333, 90341, 90343, 90351, 90353, 90361, 90363, 90371, 90373, 90381,
          90383, 90391, 90393}},
        // the ambient zones of a section as lengths (1147..1149) or as shares (206..208)
        {true, "output/printout/flue_sections.cpp", 1146, Bereich(1147, 1149)},
        {true, "output/printout/flue_sections.cpp", 205, Bereich(206, 208)},
        // the texts of the two outlet kinds the program sets itself
        {false, "components/outlet_and_fan.cpp", 1438000000, {1438999901, 1438999902}},
    };
    return anker;
}

TEST_F(AutorenTexte, BerechneteNummernHabenAnker) {
    const Fundstellen funde = QuelltexteDurchsuchen();
    std::set<std::tuple<bool, std::string, long long>> genutzt;
    for (const Berechnet& b : funde.berechnet) {
        const auto it = std::find_if(AnkerListe().begin(), AnkerListe().end(), [&](const Anker& a) {
            return a.text == b.text && a.datei == b.datei && a.basis == b.basis;
        });
        EXPECT_NE(it, AnkerListe().end()) << b.wo << ": a " << (b.text ? "text index" : "message number")
                                          << " computed from " << b.basis << " that no anchor names";
        genutzt.emplace(b.text, b.datei, b.basis);
    }
    for (const Anker& a : AnkerListe())
        EXPECT_TRUE(genutzt.count({a.text, std::string(a.datei), a.basis}))
            << a.datei << ": anchor " << a.basis << " is no longer used";
}

TEST_F(AutorenTexte, JederTextDesCodesHatWortlaut) {
    Installieren();
    Fundstellen funde = QuelltexteDurchsuchen();
    for (const Anker& a : AnkerListe())
        if (a.text)
            for (long long n : a.nummern)
                funde.texte.emplace(n, std::string(a.datei) + ": anchor " + std::to_string(a.basis));
    // Named in every way the search knows; without them it has gone blind.
    for (long long n : {1021, 1415, 1227, 780, 69, 969, 1400, 1513, 519, 825, 2134, 1126, 1824, 1667, 1388})
        EXPECT_TRUE(funde.texte.count(n)) << n;
    std::cout << "texts the code names: " << funde.texte.size() << "\n";
    for (int nummer : {1, 2}) {
        Laden(nummer);
        EXPECT_EQ(Tst[TextTabelleLetzter], "ZZZ");
        for (const auto& [n, wo] : funde.texte) {
            if (n == TextTabelleLetzter) continue; // the end mark
            ASSERT_TRUE(n >= 0 && n < TextTabelleLetzter) << wo << ": text " << n;
            const std::string& text = Tst[static_cast<int>(n)];
            EXPECT_FALSE(text.empty()) << wo << ": text " << n << ", language " << nummer;
            if (!OhneBekannteVerwendung.count(n)) {
                EXPECT_NE(text, "#" + std::to_string(n)) << wo << ": text " << n << " is still a placeholder";
            }
        }
    }
}

// The plural nouns of the group labels ("Abschnitte des Verbindungsst\xFC" "cks 2 und 3") are
// read in both text parts: the input check's and the printout's labels take part 1, the
// titles part 2. A plural entry split as singular|plural would name two sections
// "Abschnitt ... 1 und 2" in the labels.
TEST_F(AutorenTexte, DieMehrzahlDerGruppenbezeichnungenIstInBeidenTeilenMehrzahl) {
    Installieren();
    for (int nummer : {1, 2}) {
        Laden(nummer);
        for (int n : {2240, 2184, 43, 249, 2111, 1814, 631})
            EXPECT_EQ(f_TextTeil(Tst[n], 1, true), f_TextTeil(Tst[n], 2, true))
                << "text " << n << ", language " << nummer;
    }
}

// The group labels begin the input check's lines and the printout's titles: in English their
// nouns are written with a capital, as "Heat generator 2" is ("connecting-piece section 2:"
// stood among capitalised ones). The chimney's short label (1825) heads the section columns
// of the result overview ("chimney Section:" stood beside "Heat generator:") and rows of the
// result tables.
TEST_F(AutorenTexte, EnglischeGruppenbezeichnungenBeginnenGross) {
    Installieren();
    Laden(2);
    for (int n : {2243, 2240, 44, 43, 252, 250, 249, 2119, 2112, 2111, 1824, 1825, 1815, 1814, 632, 631})
        for (int teil : {1, 2}) {
            const std::string t = f_TextTeil(Tst[n], teil, true);
            ASSERT_FALSE(t.empty()) << "text " << n;
            EXPECT_TRUE(t[0] >= 'A' && t[0] <= 'Z') << "text " << n << ": " << t;
        }
}

bool IstPlatzhalter(const std::string& text, long long nr) {
    const std::string t = Getrimmt(text);
    return t.empty() || t == "?" || t == "#" + std::to_string(nr);
}

TEST_F(AutorenTexte, JedeMeldungDesCodesHatWortlautUndPassendeParameter) {
    Installieren();
    Fundstellen funde = QuelltexteDurchsuchen();
    for (const Anker& a : AnkerListe())
        if (!a.text)
            for (long long n : a.nummern) {
                Meldungsstelle m;
                m.nr = n;
                m.wo = std::string(a.datei) + ": anchor " + std::to_string(a.basis);
                funde.meldungen.push_back(m);
            }
    // Named in every way the search knows; without them it has gone blind.
    for (long long n : {20040, 20060, 21000, 21008, 50810, 60160, 91000, 91318, 30200, 30218, 20174, 20176,
                        20100, 20110, 40670, 92396, 20032, 100101, 100999}) {
        EXPECT_TRUE(std::any_of(funde.meldungen.begin(), funde.meldungen.end(), [n](const Meldungsstelle& m) {
            return m.nr == n;
        })) << n;
    }
    std::set<long long> nummern;
    for (const Meldungsstelle& m : funde.meldungen)
        nummern.insert(m.nr);
    std::cout << "message numbers the code names: " << nummern.size() << "\n";
    for (int nummer : {1, 2}) {
        Laden(nummer);
        for (const Meldungsstelle& m : funde.meldungen) {
            std::string text, sprachliste;
            P_HoleMeldung(m.nr, text, sprachliste);
            EXPECT_FALSE(IstPlatzhalter(text, m.nr))
                << m.wo << ": message " << m.nr << ", language " << nummer;
            const int platz = Platzhalter(text);
            if (m.parameter >= 0) {
                EXPECT_EQ(platz, m.parameter) << m.wo << ": message " << m.nr << ": " << text;
            }
            if (m.hoechstens >= 0) {
                EXPECT_LE(platz, m.hoechstens) << m.wo << ": message " << m.nr << ": " << text;
            }
            if (m.erklaerung) {
                std::string erklaerung;
                P_HoleMeldung(m.nr + 1, erklaerung, sprachliste);
                EXPECT_FALSE(IstPlatzhalter(erklaerung, m.nr + 1))
                    << m.wo << ": explanation " << m.nr + 1 << ", language " << nummer;
            }
        }
        // A reference "[M#n]" in a message names a message that exists.
        for (int i = 0; i < MeldungsListe.Count(); ++i) {
            const std::string& zeile = MeldungsListe.Strings(i);
            for (std::size_t p = zeile.find("[M#"); p != std::string::npos; p = zeile.find("[M#", p + 1)) {
                const long long verweis = std::stoll(zeile.substr(p + 3));
                std::string text, sprachliste;
                P_HoleMeldung(verweis, text, sprachliste);
                EXPECT_FALSE(IstPlatzhalter(text, verweis)) << zeile;
            }
        }
    }
}

// A generic name of the system written out ("Abgasanlage", "Schornstein", "Abgasleitung" as a
// word of its own) would not follow dialects 2 and 3; compounds and product names may stay.
bool NenntAnlageWoertlich(std::string text) {
    for (const auto& [auf, zu] : {std::pair{"((", "))"}, std::pair{"[[", "]]"}}) {
        for (std::size_t p; (p = text.find(auf)) != std::string::npos;) {
            const std::size_t e = text.find(zu, p);
            text.erase(p, e == std::string::npos ? std::string::npos : e + 2 - p);
        }
    }
    const auto buchstabe = [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0xC0;
    };
    for (std::string_view wort : {"Abgasanlage", "Schornstein", "Abgasleitung"}) {
        for (std::size_t p = text.find(wort); p != std::string::npos; p = text.find(wort, p + 1)) {
            if (p > 0 && buchstabe(text[p - 1])) continue;
            std::size_t e = p + wort.size();
            while (e < text.size() && buchstabe(text[e]))
                ++e;
            const std::string endung = text.substr(p + wort.size(), e - p - wort.size());
            if (endung.empty() || endung == "n" || endung == "s" || endung == "e" || endung == "en")
                return true;
        }
    }
    return false;
}

TEST_F(AutorenTexte, AnlagenbegriffeFolgenDemDialekt) {
    Installieren();
    Laden(1);
    // 532 names a folder on disk; list 1120 names the words of each dialect.
    for (int i = 0; i < TextTabelleLetzter; ++i)
        if (i != 532) EXPECT_FALSE(NenntAnlageWoertlich(Tst[i])) << "text " << i << ": " << Tst[i];
    for (int i = 0; i < MeldungsListe.Count(); ++i)
        EXPECT_FALSE(NenntAnlageWoertlich(MeldungsListe.Strings(i))) << MeldungsListe.Strings(i);
    rtl::TStringList listen;
    ASSERT_TRUE(f_TextDateiLaden(f_ProgrammPfad("ofe_AWL.TX$"), &listen, true, false, false));
    std::string block;
    for (int i = 0; i < listen.Count(); ++i) {
        const std::string& z = listen.Strings(i);
        if (z.rfind("#;", 0) == 0)
            block = z;
        else if (block.find(";DEU") != std::string::npos && block != "#;1120;DEU")
            EXPECT_FALSE(NenntAnlageWoertlich(z)) << block << ": " << z;
    }

    struct Fall {
        int dialekt;
        long long meldung;
        const char* enthaelt; // UTF-8
    };
    const Fall faelle[] = {
        {1, 50951, "zum Schornstein hin"},
        {2, 50951, "zum Rauchfang hin"},
        {3, 50951, "zum Kamin hin"},
        {2, 92396, "Die Feuerungsanlage hat"},
        {2, 30218, "Bei rußbrandbeständigen Feuerungsanlagen"},
        {1, 30218, "Bei rußbrandbeständigen Abgasanlagen"},
        {2, 40991, "Der Aufbau des Abgasfangs"},
        {2, 40350, "in den er"},
        {1, 40350, "in die er"},
        {3, 50201, "den Kamin"},
    };
    for (const Fall& f : faelle) {
        dialekt = f.dialekt;
        std::string text, sprachliste;
        P_HoleMeldung(f.meldung, text, sprachliste);
        EXPECT_NE(text.find(rtl::FromUtf8(f.enthaelt, 1252)), std::string::npos)
            << "dialect " << f.dialekt << ", message " << f.meldung << ": " << text;
    }
    dialekt = 3;
    EXPECT_EQ(f_TextEinzahl(Tst[2320]), "Kamin");
    dialekt = 2;
    EXPECT_EQ(f_TextEinzahl(Tst[60]), "Feuerungsanlage im Katalog suchen");
}

// A term placeholder brings its own article: a text that writes the article before it as well
// reads "Länge des des Schornsteins".
TEST_F(AutorenTexte, EinBegriffMitArtikelStehtNichtHinterDemselbenArtikel) {
    Installieren();
    Laden(1);
    const auto doppelt = [](const std::string& text) -> std::string {
        static const char* const artikel[] = {"der", "die", "das", "des", "dem", "den",
                                              "ein", "eine", "einen", "einem", "einer", "eines"};
        std::vector<std::string> worte;
        std::string wort;
        for (char c : text + " ") {
            if (std::isalpha(static_cast<unsigned char>(c))) {
                wort += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            } else if (!wort.empty()) {
                worte.push_back(wort);
                wort.clear();
            }
        }
        for (std::size_t i = 1; i < worte.size(); ++i)
            for (const char* a : artikel)
                if (worte[i] == a && worte[i - 1] == a) return worte[i] + " " + worte[i];
        return {};
    };
    for (int d = 1; d <= 3; ++d) {
        dialekt = d;
        for (int i = 0; i < TextTabelleLetzter; ++i) {
            const std::string t = f_TextMitBegriffen(Tst[i]);
            EXPECT_EQ(doppelt(t), "") << "dialect " << d << ", text " << i << ": " << t;
        }
        for (int i = 0; i < MeldungsListe.Count(); ++i) {
            const std::optional<long long> nr = Ganzzahl(Felder(MeldungsListe.Strings(i) + ";").front());
            if (!nr) continue;
            std::string text, sprachliste;
            P_HoleMeldung(*nr, text, sprachliste);
            EXPECT_EQ(doppelt(text), "") << "dialect " << d << ", message " << *nr << ": " << text;
        }
    }
}

// An article before a term of one thing goes into the placeholder, so that it agrees with
// the word the project's terms give: "Keine Feuerstätte", not "Kein Feuerstätte".
TEST_F(AutorenTexte, EinArtikelVorEinemBegriffRichtetSichNachDessenGeschlecht) {
    Installieren();
    Laden(1);
    CommonServices().NormOption2Gewaehlt = [] { return true; }; // the appliance is a "Feuerstätte"
    ASSERT_EQ(f_TextMitBegriffen("((Werz1S))"), rtl::FromUtf8("Feuerstätte", 1252));
    struct Fall {
        long long meldung;
        const char* enthaelt; // UTF-8
    };
    const Fall faelle[] = {
        {92308, "Keine Feuerstätte hat"},
        {50623, "Eine Feuerstätte ohne"},
        {40330, "hinter der Feuerstätte"},
        {90413, "Bei nur einer Feuerstätte"},
    };
    for (const Fall& f : faelle) {
        std::string text, sprachliste;
        P_HoleMeldung(f.meldung, text, sprachliste);
        EXPECT_NE(text.find(rtl::FromUtf8(f.enthaelt, 1252)), std::string::npos) << f.meldung << ": " << text;
    }
    CommonServices().NormOption2Gewaehlt = [] { return false; };
    std::string text, sprachliste;
    P_HoleMeldung(92308, text, sprachliste);
    EXPECT_NE(text.find(rtl::FromUtf8("Kein Wärmeerzeuger hat", 1252)), std::string::npos) << text;
}

TEST_F(AutorenTexte, AuswahllistenSindWohlgeformtUndHaltenDieVorgaben) {
    Installieren();
    Laden(1);
    rtl::TStringList zeilen;
    ASSERT_TRUE(f_TextDateiLaden(f_ProgrammPfad("ofe_AWL.TX$"), &zeilen, true, false, false));

    // list number -> language -> its selection lines
    std::map<long long, std::map<std::string, std::vector<std::string>>> listen;
    std::vector<std::string>* block = nullptr;
    for (int i = 0; i < zeilen.Count(); ++i) {
        const std::string& z = zeilen.Strings(i);
        if (z.rfind("#;", 0) == 0) {
            const std::vector<std::string> kopf = Felder(z.substr(2));
            ASSERT_GE(kopf.size(), 2u) << z;
            const auto nr = Ganzzahl(kopf[0]);
            ASSERT_TRUE(nr) << z;
            ASSERT_TRUE(kopf[1] == "DEU" || kopf[1] == "ENG") << z;
            ASSERT_FALSE(listen[*nr].count(kopf[1])) << "a second block: " << z;
            block = &listen[*nr][kopf[1]];
        } else if (z.rfind(";", 0) == 0) {
            ASSERT_NE(block, nullptr) << "a line before the first block: " << z;
            block->push_back(z.substr(1));
        }
    }
    ASSERT_FALSE(listen.empty());

    for (const auto& [nr, sprachen] : listen) {
        ASSERT_TRUE(sprachen.count("DEU")) << "list " << nr;
        const std::vector<std::string>& deutsch = sprachen.at("DEU");
        EXPECT_FALSE(deutsch.empty()) << "list " << nr;
        for (const auto& [sprache, zeilenDerSprache] : sprachen) {
            ASSERT_EQ(zeilenDerSprache.size(), deutsch.size()) << "list " << nr << " " << sprache;
            for (std::size_t k = 0; k < deutsch.size(); ++k) {
                const std::vector<std::string> f = Felder(zeilenDerSprache[k]);
                const std::vector<std::string> d = Felder(deutsch[k]);
                ASSERT_GE(f.size(), 7u) << "list " << nr << ": " << zeilenDerSprache[k];
                // The value, code, class, pictures and data columns are the same in every language.
                for (std::size_t i = 0; i < std::max(f.size(), d.size()); ++i) {
                    if (i < 6 || i >= 10) {
                        EXPECT_EQ(i < f.size() ? f[i] : "", i < d.size() ? d[i] : "")
                            << "list " << nr << " field " << i + 1;
                    }
                }
                EXPECT_FALSE(f_Undefiniert(f_TextZahl(f[0]))) << "list " << nr << ": " << zeilenDerSprache[k];
                for (std::size_t i = 6; i < 9 && i < f.size(); ++i) {
                    const std::string t = f_TextMitBegriffen(f[i]);
                    EXPECT_EQ(t.find("***"), std::string::npos) << "list " << nr << ": " << f[i];
                }
            }
        }
    }

    // Defaults the code takes from lists of the list file name entries those lists hold.
    const Fundstellen funde = QuelltexteDurchsuchen();
    EXPECT_FALSE(funde.vorgaben.empty());
    for (const Vorgabe& v : funde.vorgaben) {
        if (v.nr < 1) continue;
        std::vector<long long> ausDerDatei;
        for (long long l : v.listen)
            if (l < 90000 || l >= 1000000) ausDerDatei.push_back(l);
        if (ausDerDatei.empty()) continue;
        bool gefunden = false;
        for (long long l : ausDerDatei) {
            const auto it = listen.find(l);
            if (it == listen.end()) continue;
            for (const std::string& z : it->second.at("DEU"))
                if (Ganzzahl(z.substr(0, z.find(';'))) == v.nr) gefunden = true;
        }
        EXPECT_TRUE(gefunden) << v.wo << ": entry " << v.nr << " of list " << ausDerDatei.front();
    }
}

TEST_F(AutorenTexte, HoehenlistenJedesLandesWerdenGebaut) {
    // Every country's altitude list of the source folder becomes its scrambled data file; a
    // name whose country part is no number is not one of them.
    const std::string quellen = root + "/quellen";
    rtl::ForceDirectories(quellen);
    ASSERT_TRUE(rtl::SafeWriteFile(quellen + "/ofe_GDH10.CSV",
                                   "1010115;;00;;;;D-10115;K\xC3\xB6ln;34 m;;10;10115;K\xC3\xB6ln;34;2\r\n"));
    ASSERT_TRUE(rtl::SafeWriteFile(quellen + "/ofe_GDH40.CSV",
                                   "4000100;;00;;;;I-00100;Roma;21 m;;40;00100;Roma;21;2\r\n"));
    ASSERT_TRUE(rtl::SafeWriteFile(quellen + "/ofe_GDHxy.CSV", "1;;;;;;x\r\n"));
    ASSERT_EQ(win::RunAndWait(win::TStartInfo(MIVO_DATABUILD, {quellen, root + "/zwischen", prog})).ExitCode,
              0);
    rtl::TStringList zeilen;
    ASSERT_TRUE(f_TextDateiLaden(f_ProgrammPfad("ofe_GDH10.TX$"), &zeilen, true, false, false));
    ASSERT_EQ(zeilen.Count(), 1);
    EXPECT_EQ(zeilen.Strings(0), "1010115;;00;;;;D-10115;K\xF6ln;34 m;;10;10115;K\xF6ln;34;2");
    ASSERT_TRUE(f_TextDateiLaden(f_ProgrammPfad("ofe_GDH40.TX$"), &zeilen, true, false, false));
    EXPECT_EQ(zeilen.Strings(0).substr(0, 8), "4000100;");
    EXPECT_FALSE(rtl::FileExists(prog + "/ofe_GDHxy.TX$"));
}

TEST_F(AutorenTexte, AuswahllistenBloeckeInDerCodePageIhrerSprache) {
    // Each block of the UTF-8 list source takes the code page of the language its head names.
    const std::string quellen = root + "/quellen";
    rtl::ForceDirectories(quellen);
    const std::string polnisch = "Komin \xC4\x85";
    const auto bauen = [&](const std::string& inhalt) {
        EXPECT_TRUE(rtl::SafeWriteFile(quellen + "/ofe_AWL.CSV", inhalt));
        return win::RunAndWait(win::TStartInfo(MIVO_DATABUILD, {quellen, root + "/zwischen", prog})).ExitCode;
    };
    ASSERT_EQ(bauen("Auswahllisten;Nummer;Sprache\r\n#;4010;DEU\r\n;1;;00;;;;Stra\xC3\x9F"
                    "e;;;\r\n"
                    "#;4010;POL\r\n;1;;00;;;;" +
                    polnisch + ";;;\r\n"),
              0);
    rtl::TStringList zeilen;
    ASSERT_TRUE(f_TextDateiLaden(f_ProgrammPfad("ofe_AWL.TX$"), &zeilen, true, false, false));
    ASSERT_EQ(zeilen.Count(), 5);
    EXPECT_EQ(zeilen.Strings(2), ";1;;00;;;;Stra\xDF"
                                 "e;;;");
    EXPECT_EQ(zeilen.Strings(4), ";1;;00;;;;" + rtl::FromUtf8(polnisch, 1250) + ";;;");

    // A letter that the block's code page cannot hold fails the build.
    EXPECT_EQ(bauen("#;4010;DEU\r\n;1;;00;;;;" + polnisch + ";;;\r\n"), 1);
}

} // namespace
