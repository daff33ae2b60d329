// The texts, messages and selection lists that the build installs, checked against the places
// in the program's sources that name them: every text index and message number the code uses
// has wording in German and English, a message has as many "%%" slots as the code fills, and
// the selection lists are well formed and hold the entries the code sets as defaults.
#include "common/data_file_format.h"
#include "common/folders.h"
#include "common/numbers.h"
#include "common/undefined.h"
#include "common/messages.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "model/data_files.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"
#include "platform/rtl/stringlist.h"
#include "platform/win/process.h"
#include "tests/common/text_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

using namespace ofenix;
using ofenix::testing::TextTest;

namespace {

// ---- A small reader of C++ sources: enough to find calls and their arguments. ----

bool IstNamenZeichen(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Comments and the insides of string and character literals become blanks, so that
// positions stay and nothing in them reads as code; an empty literal stays empty.
std::string Bereinigt(std::string_view s) {
    std::string out(s);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const char c = out[i];
        if (c == '"' || c == '\'') {
            for (++i; i < out.size() && out[i] != c; ++i) {
                if (out[i] == '\\') out[i++] = ' ';
                if (i < out.size() && out[i] != '\n') out[i] = ' ';
            }
        } else if (c == '/' && i + 1 < out.size() && out[i + 1] == '/') {
            while (i < out.size() && out[i] != '\n') out[i++] = ' ';
        } else if (c == '/' && i + 1 < out.size() && out[i + 1] == '*') {
            const std::size_t ende = out.find("*/", i + 2);
            const std::size_t bis = ende == std::string::npos ? out.size() : ende + 2;
            for (; i < bis; ++i)
                if (out[i] != '\n') out[i] = ' ';
            --i;
        }
    }
    return out;
}

// Index of the bracket that closes the one at `auf`; npos when it is not closed.
std::size_t Schliessende(const std::string& s, std::size_t auf) {
    int tiefe = 0;
    for (std::size_t i = auf; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"' || c == '\'') {
            for (++i; i < s.size() && s[i] != c; ++i)
                if (s[i] == '\\') ++i;
        } else if (c == '(' || c == '[' || c == '{') {
            ++tiefe;
        } else if (c == ')' || c == ']' || c == '}') {
            if (--tiefe == 0) return i;
        }
    }
    return std::string::npos;
}

std::string Getrimmt(std::string_view s) {
    const auto a = s.find_first_not_of(" \t\r\n");
    if (a == std::string_view::npos) return {};
    const auto b = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(a, b - a + 1));
}

// The top-level comma-separated parts of an argument list.
std::vector<std::string> Teile(const std::string& s) {
    std::vector<std::string> teile;
    int tiefe = 0;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"' || c == '\'') {
            for (++i; i < s.size() && s[i] != c; ++i)
                if (s[i] == '\\') ++i;
        } else if (c == '(' || c == '[' || c == '{') {
            ++tiefe;
        } else if (c == ')' || c == ']' || c == '}') {
            --tiefe;
        } else if (c == ',' && tiefe == 0) {
            teile.push_back(Getrimmt(std::string_view(s).substr(anfang, i - anfang)));
            anfang = i + 1;
        }
    }
    const std::string letzter = Getrimmt(std::string_view(s).substr(anfang));
    if (!letzter.empty() || !teile.empty()) teile.push_back(letzter);
    return teile;
}

std::optional<long long> Ganzzahl(std::string_view s) {
    const std::string t = Getrimmt(s);
    if (t.empty() || t.size() > 12 || !std::all_of(t.begin(), t.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    return std::stoll(t);
}

std::vector<long long> Ganzzahlen(std::string_view s, long long ab) {
    std::vector<long long> zahlen;
    for (std::size_t i = 0; i < s.size();) {
        if (std::isdigit(static_cast<unsigned char>(s[i])) && (i == 0 || !IstNamenZeichen(s[i - 1]))) {
            std::size_t j = i;
            while (j < s.size() && IstNamenZeichen(s[j])) ++j;
            if (const auto z = Ganzzahl(s.substr(i, j - i)); z && *z >= ab) zahlen.push_back(*z);
            i = j;
        } else {
            ++i;
        }
    }
    return zahlen;
}

bool IstName(const std::string& s) {
    return !s.empty() && !std::isdigit(static_cast<unsigned char>(s[0])) && std::all_of(s.begin(), s.end(), IstNamenZeichen);
}

struct Aufruf {
    std::string name;
    bool mitglied; // called through "." or "->"
    std::vector<std::string> argumente;
    std::size_t position;
};

std::vector<Aufruf> Aufrufe(const std::string& s) {
    std::vector<Aufruf> aufrufe;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '(' || i == 0) continue;
        std::size_t e = i;
        while (e > 0 && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
        std::size_t a = e;
        while (a > 0 && IstNamenZeichen(s[a - 1])) --a;
        if (a == e) continue;
        const std::size_t zu = Schliessende(s, i);
        if (zu == std::string::npos) continue;
        const bool mitglied = (a >= 1 && s[a - 1] == '.') || (a >= 2 && s[a - 2] == '-' && s[a - 1] == '>');
        aufrufe.push_back({s.substr(a, e - a), mitglied, Teile(s.substr(i + 1, zu - i - 1)), a});
    }
    return aufrufe;
}

struct Funktion {
    std::string name;
    std::vector<std::string> parameter; // their names
    std::size_t anfang, ende;           // the body
};

// Function definitions "name(parameters) {...}", control statements left out.
std::vector<Funktion> Funktionen(const std::string& s) {
    static const std::set<std::string> keine{"if", "for", "while", "switch", "catch", "return", "sizeof"};
    std::vector<Funktion> funktionen;
    for (const Aufruf& a : Aufrufe(s)) {
        if (keine.count(a.name) || a.mitglied) continue;
        const std::size_t auf = s.find('(', a.position);
        std::size_t i = Schliessende(s, auf) + 1;
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        if (s.compare(i, 5, "const") == 0) i += 5;
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        if (i >= s.size() || s[i] != '{') continue;
        const std::size_t zu = Schliessende(s, i);
        if (zu == std::string::npos) continue;
        Funktion f{a.name, {}, i, zu};
        for (const std::string& p : a.argumente) {
            std::string name = p.substr(0, p.find('='));
            name = Getrimmt(name);
            std::size_t b = name.size();
            while (b > 0 && IstNamenZeichen(name[b - 1])) --b;
            f.parameter.push_back(name.substr(b));
        }
        funktionen.push_back(std::move(f));
    }
    return funktionen;
}

// ---- Where the sources name texts, messages and list defaults. ----

enum class Parameter { Keine, Liste, Einer };

// A routine that takes a message number: the argument places of the number and of the
// parameters, and how the parameters are passed (an initializer list, or exactly one).
struct MeldungsRoutine {
    std::string name;
    bool mitglied;
    int nummer;
    int parameter; // -1 none, -2 one that the routine makes itself
    Parameter art;
};

const std::vector<MeldungsRoutine>& Grundroutinen() {
    static const std::vector<MeldungsRoutine> r{
        {"P_MeldungNrVorbereiten", false, 2, 3, Parameter::Liste},
        {"f_MeldungNrZeigen", false, 2, 3, Parameter::Liste},
        {"f_MeldungNrFrage", false, 2, 3, Parameter::Liste},
        {"f_MeldungsText", false, 0, -1, Parameter::Keine},
        {"P_HoleMeldung", false, 0, -1, Parameter::Keine},
        {"MeldungNrVorbereiten", true, 0, 3, Parameter::Einer},
    };
    return r;
}

struct Meldungsstelle {
    long long nr;
    int parameter; // number of parameters passed; -1 unknown
    bool hoechstensEiner;
    std::string wo;
};

struct Vorgabe {
    std::vector<long long> listen;
    long long nr;
    std::string wo;
};

struct Fundstellen {
    std::map<long long, std::string> texte;
    std::vector<Meldungsstelle> meldungen;
    std::vector<Vorgabe> vorgaben;
};

int Listenlaenge(const std::string& a) {
    if (a.size() < 2 || a.front() != '{' || a.back() != '}') return -1;
    return static_cast<int>(Teile(a.substr(1, a.size() - 2)).size());
}

void Durchsuchen(const std::string& wo, std::string_view quelltext, Fundstellen& funde) {
    const std::string s = Bereinigt(quelltext);
    const std::vector<Funktion> funktionen = Funktionen(s);
    const std::vector<Aufruf> aufrufe = Aufrufe(s);
    const auto umgebend = [&](std::size_t pos) -> const Funktion* {
        const Funktion* beste = nullptr;
        for (const Funktion& f : funktionen)
            if (f.anfang < pos && pos < f.ende && (!beste || f.anfang > beste->anfang)) beste = &f;
        return beste;
    };

    // Routines of this file that pass their own number argument on to a message routine.
    std::vector<MeldungsRoutine> routinen = Grundroutinen();
    for (int runde = 0; runde < 2; ++runde) {
        const std::vector<MeldungsRoutine> bisher = routinen;
        for (const Aufruf& a : aufrufe) {
            for (const MeldungsRoutine& r : bisher) {
                if (a.name != r.name || a.mitglied != r.mitglied || static_cast<int>(a.argumente.size()) <= r.nummer) continue;
                const Funktion* f = umgebend(a.position);
                if (!f) continue;
                const auto platz = [&](const std::string& arg) {
                    const auto it = std::find(f->parameter.begin(), f->parameter.end(), arg);
                    return it == f->parameter.end() ? -1 : static_cast<int>(it - f->parameter.begin());
                };
                const int nummer = platz(a.argumente[static_cast<std::size_t>(r.nummer)]);
                const bool bekannt = std::any_of(routinen.begin(), routinen.end(),
                                                 [&](const MeldungsRoutine& x) { return x.name == f->name; });
                if (nummer < 0 || bekannt) continue;
                int parameter = -1;
                Parameter art = Parameter::Keine;
                if (r.art == Parameter::Einer) {
                    art = Parameter::Einer;
                    const bool hat = static_cast<int>(a.argumente.size()) > r.parameter;
                    parameter = hat ? platz(a.argumente[static_cast<std::size_t>(r.parameter)]) : -1;
                    if (parameter < 0) parameter = -2;
                }
                routinen.push_back({f->name, false, nummer, parameter, art});
            }
        }
    }

    for (const Aufruf& a : aufrufe) {
        // Texts: Tst[N], Tst[c ? N : M] and the services' TextEinzahl(N).
        if (a.name == "TextEinzahl" && a.argumente.size() == 1)
            if (const auto n = Ganzzahl(a.argumente[0])) funde.texte.emplace(*n, wo);
        if (a.name == "P_SetzeA" && a.argumente.size() >= 3 && Listenlaenge(a.argumente[1]) > 0)
            if (const auto n = Ganzzahl(a.argumente[2]))
                funde.vorgaben.push_back({Ganzzahlen(a.argumente[1], 0), *n, wo});

        for (const MeldungsRoutine& r : routinen) {
            if (a.name != r.name || a.mitglied != r.mitglied || static_cast<int>(a.argumente.size()) <= r.nummer) continue;
            const std::string& nrArg = a.argumente[static_cast<std::size_t>(r.nummer)];
            Meldungsstelle m{0, -1, false, wo + ": " + a.name};
            if (r.art == Parameter::Liste)
                m.parameter = static_cast<int>(a.argumente.size()) <= r.parameter
                                  ? 0
                                  : Listenlaenge(a.argumente[static_cast<std::size_t>(r.parameter)]);
            // One parameter, perhaps empty, whatever the caller passes.
            m.hoechstensEiner = r.art == Parameter::Einer;
            std::vector<long long> nummern;
            if (const auto n = Ganzzahl(nrArg)) {
                nummern.push_back(*n);
            } else if (IstName(nrArg)) {
                // A local number: the literals it is set from in the same routine.
                if (const Funktion* f = umgebend(a.position)) {
                    const std::string koerper = s.substr(f->anfang, f->ende - f->anfang);
                    for (std::size_t p = koerper.find(nrArg); p != std::string::npos; p = koerper.find(nrArg, p + 1)) {
                        const bool ganz = (p == 0 || !IstNamenZeichen(koerper[p - 1])) &&
                                          (p + nrArg.size() >= koerper.size() || !IstNamenZeichen(koerper[p + nrArg.size()]));
                        std::size_t q = p + nrArg.size();
                        while (q < koerper.size() && koerper[q] == ' ') ++q;
                        if (!ganz || q + 1 >= koerper.size() || koerper[q] != '=' || koerper[q + 1] == '=') continue;
                        const std::size_t ende = koerper.find(';', q);
                        for (long long n : Ganzzahlen(std::string_view(koerper).substr(q, ende - q), 10000)) nummern.push_back(n);
                    }
                }
            }
            for (long long n : nummern) {
                m.nr = n;
                funde.meldungen.push_back(m);
            }
        }
    }
    for (std::size_t p = s.find("Tst["); p != std::string::npos; p = s.find("Tst[", p + 1)) {
        if (p > 0 && IstNamenZeichen(s[p - 1])) continue;
        const std::size_t zu = Schliessende(s, p + 3);
        if (zu == std::string::npos) continue;
        const std::string ausdruck = s.substr(p + 4, zu - p - 4);
        if (const auto n = Ganzzahl(ausdruck)) {
            funde.texte.emplace(*n, wo);
        } else if (const auto frage = ausdruck.find('?'); frage != std::string::npos) {
            for (const std::string& zweig : Teile(ausdruck.substr(frage + 1)))
                for (std::size_t d = 0, b = 0; b <= zweig.size(); ++b)
                    if (b == zweig.size() || zweig[b] == ':') {
                        if (const auto n = Ganzzahl(std::string_view(zweig).substr(d, b - d))) funde.texte.emplace(*n, wo);
                        d = b + 1;
                    }
        }
    }
}

// The Ofenix parts of the sources (the other programs have language data of their own).
Fundstellen QuelltexteDurchsuchen() {
    namespace fs = std::filesystem;
    Fundstellen funde;
    for (const char* ordner : {"common", "model", "components", "calc", "ui", "output", "app"}) {
        const fs::path wurzel = fs::path(MIVO_SOURCE_DIR) / ordner;
        if (!fs::exists(wurzel)) continue;
        for (const auto& e : fs::recursive_directory_iterator(wurzel)) {
            const std::string endung = e.path().extension().string();
            if (!e.is_regular_file() || (endung != ".cpp" && endung != ".h")) continue;
            std::ifstream datei(e.path(), std::ios::binary);
            std::stringstream inhalt;
            inhalt << datei.rdbuf();
            Durchsuchen(fs::relative(e.path(), MIVO_SOURCE_DIR).string(), inhalt.str(), funde);
        }
    }
    return funde;
}

std::vector<std::string> Felder(const std::string& zeile) {
    std::vector<std::string> f;
    std::size_t anfang = 0;
    for (std::size_t p; (p = zeile.find(';', anfang)) != std::string::npos; anfang = p + 1) f.push_back(zeile.substr(anfang, p - anfang));
    f.push_back(zeile.substr(anfang));
    return f;
}

int Platzhalter(const std::string& text) {
    int n = 0;
    for (std::size_t p = text.find("%%"); p != std::string::npos; p = text.find("%%", p + 2)) ++n;
    return n;
}

class AutorenTexte : public TextTest {
  protected:
    void Installieren() {
        for (const char* name : {"ofe_LNG.TX$", "ofe_DLK.TX$", "ofe_MLD.TX$", "ofe_AWL.TX$"})
            ASSERT_TRUE(rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/" + name, prog + "/" + name, false)) << name;
    }

    void Laden(int nummer) {
        sprache = nummer;
        ASSERT_TRUE(f_TextTabelleLaden());
        ASSERT_TRUE(f_SprachListeLaden(f_ProgrammPfad("ofe_MLD.TX$"), &MeldungsListe, true));
    }
};

TEST(QuelltextSuche, FindetJedeArtDerNennung) {
    const std::string quelle = R"cpp(
void Melde(int nr, const std::string& p) { CommonServices().MeldungNrVorbereiten(nr, 1, std::string(), p); }
void F() {
    x = Tst[12] + Tst[a == 3 ? 14 : 15] + CommonServices().TextEinzahl(16) + Tst[i];
    // Tst[99] and Melde(20099, x) in a comment
    Melde(20001, "a");
    Melde(20002, std::string());
    P_MeldungNrVorbereiten(1, t, 20003, {a, f(b, c)});
    f_MeldungNrFrage(2, t, 20004);
    const int nr = b ? 20005 : 20006;
    P_MeldungNrVorbereiten(1, t, nr);
    s = f_MeldungsText(20007) + "Tst[98]";
    P_SetzeA(r, {9112, 9160}, 2, "", 0);
}
)cpp";
    Fundstellen f;
    Durchsuchen("beispiel.cpp", quelle, f);

    std::set<long long> texte;
    for (const auto& [n, wo] : f.texte) texte.insert(n);
    EXPECT_EQ(texte, (std::set<long long>{12, 14, 15, 16}));

    struct Erwartet {
        long long nr;
        int parameter;
        bool hoechstensEiner;
    };
    const Erwartet erwartet[] = {{20001, -1, true}, {20002, -1, true}, {20003, 2, false}, {20004, 0, false},
                                 {20005, 0, false}, {20006, 0, false}, {20007, -1, false}};
    ASSERT_EQ(f.meldungen.size(), std::size(erwartet));
    for (const Erwartet& e : erwartet) {
        const auto it = std::find_if(f.meldungen.begin(), f.meldungen.end(), [&](const Meldungsstelle& m) { return m.nr == e.nr; });
        ASSERT_NE(it, f.meldungen.end()) << e.nr;
        EXPECT_EQ(it->parameter, e.parameter) << e.nr;
        EXPECT_EQ(it->hoechstensEiner, e.hoechstensEiner) << e.nr;
    }
    ASSERT_EQ(f.vorgaben.size(), 1u);
    EXPECT_EQ(f.vorgaben[0].listen, (std::vector<long long>{9112, 9160}));
    EXPECT_EQ(f.vorgaben[0].nr, 2);
}

// Texts the code names but no use of which is known: their wording comes with the Part that
// shows them.
const std::set<long long> OhneBekannteVerwendung{150};

TEST_F(AutorenTexte, JederTextDesCodesHatWortlaut) {
    Installieren();
    const Fundstellen funde = QuelltexteDurchsuchen();
    // The accessors of the text table name these; without them the search has gone blind.
    for (long long n : {1021, 1415, 1227, 780}) EXPECT_TRUE(funde.texte.count(n)) << n;
    for (int nummer : {1, 2}) {
        Laden(nummer);
        EXPECT_EQ(Tst[TextTabelleLetzter], "ZZZ");
        for (const auto& [n, wo] : funde.texte) {
            ASSERT_TRUE(n >= 0 && n < TextTabelleLetzter) << wo << ": text " << n;
            const std::string& text = Tst[static_cast<int>(n)];
            EXPECT_FALSE(text.empty()) << wo << ": text " << n << ", language " << nummer;
            if (!OhneBekannteVerwendung.count(n)) {
                EXPECT_NE(text, "#" + std::to_string(n)) << wo << ": text " << n << " is still a placeholder";
            }
        }
    }
}

TEST_F(AutorenTexte, JedeMeldungDesCodesHatWortlautUndPassendeParameter) {
    Installieren();
    const Fundstellen funde = QuelltexteDurchsuchen();
    for (long long n : {20040, 20060, 21000, 21008}) {
        EXPECT_TRUE(std::any_of(funde.meldungen.begin(), funde.meldungen.end(), [n](const Meldungsstelle& m) { return m.nr == n; }))
            << n;
    }
    for (int nummer : {1, 2}) {
        Laden(nummer);
        for (const Meldungsstelle& m : funde.meldungen) {
            std::string text, sprachliste;
            P_HoleMeldung(m.nr, text, sprachliste);
            EXPECT_FALSE(text.empty()) << m.wo << ": message " << m.nr << ", language " << nummer;
            const int platz = Platzhalter(text);
            if (m.parameter >= 0) {
                EXPECT_EQ(platz, m.parameter) << m.wo << ": message " << m.nr << ": " << text;
            }
            if (m.hoechstensEiner) {
                EXPECT_LE(platz, 1) << m.wo << ": message " << m.nr << ": " << text;
            }
        }
    }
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
                        EXPECT_EQ(i < f.size() ? f[i] : "", i < d.size() ? d[i] : "") << "list " << nr << " field " << i + 1;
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

TEST_F(AutorenTexte, AuswahllistenBloeckeInDerCodePageIhrerSprache) {
    // Each block of the UTF-8 list source takes the code page of the language its head names.
    const std::string quellen = root + "/quellen";
    rtl::ForceDirectories(quellen);
    const std::string polnisch = "Komin \xC4\x85";
    const auto bauen = [&](const std::string& inhalt) {
        EXPECT_TRUE(rtl::SafeWriteFile(quellen + "/ofe_AWL.CSV", inhalt));
        return win::RunAndWait(win::TStartInfo(MIVO_DATABUILD, {quellen, root + "/zwischen", prog})).ExitCode;
    };
    ASSERT_EQ(bauen("Auswahllisten;Nummer;Sprache\r\n#;4010;DEU\r\n;1;;00;;;;Stra\xC3\x9F" "e;;;\r\n"
                    "#;4010;POL\r\n;1;;00;;;;" + polnisch + ";;;\r\n"),
              0);
    rtl::TStringList zeilen;
    ASSERT_TRUE(f_TextDateiLaden(f_ProgrammPfad("ofe_AWL.TX$"), &zeilen, true, false, false));
    ASSERT_EQ(zeilen.Count(), 5);
    EXPECT_EQ(zeilen.Strings(2), ";1;;00;;;;Stra\xDF" "e;;;");
    EXPECT_EQ(zeilen.Strings(4), ";1;;00;;;;" + rtl::FromUtf8(polnisch, 1250) + ";;;");

    // A letter that the block's code page cannot hold fails the build.
    EXPECT_EQ(bauen("#;4010;DEU\r\n;1;;00;;;;" + polnisch + ";;;\r\n"), 1);
}

} // namespace
