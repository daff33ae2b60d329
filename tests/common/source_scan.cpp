/*
 * Searches C++ source text for the message and text numbers a program uses, without compiling it.
 * Each file is cleaned of comments and literal contents, then split into calls and function bodies
 * by counting brackets. Starting from a few known routines, the Scanner learns which functions
 * pass a parameter on as a number, repeating this over all files until nothing new is found. Only
 * then does a second pass resolve the number arguments to sets of possible values and record them
 * with file and line. Cleaned and raw text have the same length, so one position is valid in both;
 * much of the code relies on that.
 */
#include "tests/common/source_scan.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <tuple>

namespace ofenix::testing {

namespace {

bool IstNamenZeichen(char c) {
    // The cast is needed because isalnum is undefined for negative values, which a plain char
    // above ASCII can have.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Comments and the insides of string and character literals become blanks, so that
// positions stay and nothing in them reads as code; an empty literal stays empty.
std::string Bereinigt(std::string_view s) {
    // Characters are replaced one for one and line breaks are kept, so offsets and line numbers of
    // the original stay valid.
    std::string out(s);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const char c = out[i];
        if (c == '"' || c == '\'') {
            // A digit separator (1'000) is no character literal.
            if (c == '\'' && i > 0 && std::isdigit(static_cast<unsigned char>(out[i - 1]))) continue;
            // The quotes themselves stay: "abc" becomes a pair of quotes with three blanks
            // between, which still counts as one argument.
            for (++i; i < out.size() && out[i] != c; ++i) {
                // Blanks the backslash and steps on to the escaped character, so that an escaped
                // quote does not end the literal. The text may end there, hence the range check
                // that follows.
                if (out[i] == '\\') out[i++] = ' ';
                if (i < out.size() && out[i] != '\n') out[i] = ' ';
            }
        } else if (c == '/' && i + 1 < out.size() && out[i + 1] == '/') {
            while (i < out.size() && out[i] != '\n')
                out[i++] = ' ';
        } else if (c == '/' && i + 1 < out.size() && out[i + 1] == '*') {
            const std::size_t ende = out.find("*/", i + 2);
            const std::size_t bis = ende == std::string::npos ? out.size() : ende + 2;
            for (; i < bis; ++i)
                if (out[i] != '\n') out[i] = ' ';
            // The loop stops one past the comment, and the outer ++i would then skip a character.
            --i;
        }
    }
    return out;
}

// Index of the bracket that closes the one at `auf`; npos when it is not closed.
std::size_t Schliessende(std::string_view s, std::size_t auf) {
    // The three kinds of bracket share one depth and are not matched by kind. That is enough for
    // code that compiles, provided it was cleaned first, since a bracket inside a literal would
    // upset the count.
    int tiefe = 0;
    for (std::size_t i = auf; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '(' || c == '[' || c == '{') {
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

// The top-level parts of s separated by `trenner`.
std::vector<std::string> Teile(std::string_view s, char trenner = ',') {
    // Separators inside brackets do not split: "a, f(b, c)" gives "a" and "f(b, c)".
    std::vector<std::string> teile;
    int tiefe = 0;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '(' || c == '[' || c == '{') {
            ++tiefe;
        } else if (c == ')' || c == ']' || c == '}') {
            --tiefe;
        } else if (c == trenner && tiefe == 0) {
            teile.push_back(Getrimmt(s.substr(anfang, i - anfang)));
            anfang = i + 1;
        }
    }
    const std::string letzter = Getrimmt(s.substr(anfang));
    // Empty input gives no parts, so a call "f()" has zero arguments, while "a," gives "a" and an
    // empty part.
    if (!letzter.empty() || !teile.empty()) teile.push_back(letzter);
    return teile;
}

// A decimal literal, with an integer suffix.
std::optional<long long> Ganzzahl(std::string_view s) {
    // "92396L" gives 92396. Signs, hexadecimal numbers, digit separators and floating-point
    // numbers contain other characters and give nullopt. The limit of 12 characters keeps
    // std::stoll within range.
    std::string t = Getrimmt(s);
    while (!t.empty() && (t.back() == 'L' || t.back() == 'l' || t.back() == 'U' || t.back() == 'u'))
        t.pop_back();
    if (t.empty() || t.size() > 12 ||
        !std::all_of(t.begin(), t.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    return std::stoll(t);
}

// The positive integer literals of an initializer; floating-point numbers are skipped.
std::vector<long long> Ganzzahlen(std::string_view s) {
    std::vector<long long> zahlen;
    for (std::size_t i = 0; i < s.size();) {
        // A digit starts a number only when no name character or point stands before it, so the 2
        // in "x2" and the 5 in ".5" are passed over.
        if (std::isdigit(static_cast<unsigned char>(s[i])) &&
            (i == 0 || (!IstNamenZeichen(s[i - 1]) && s[i - 1] != '.'))) {
            std::size_t j = i;
            // Takes the whole token with letters and points, so that "1.5" fails in Ganzzahl as
            // one piece instead of giving 1 and 5. "{3, 1.5, 0, 7}" gives 3 and 7.
            while (j < s.size() && (IstNamenZeichen(s[j]) || s[j] == '.'))
                ++j;
            if (const auto z = Ganzzahl(s.substr(i, j - i)); z && *z > 0) zahlen.push_back(*z);
            i = j;
        } else {
            ++i;
        }
    }
    return zahlen;
}

// True for a single plain identifier; "a.b", "n::x" and "f()" fail because of their other
// characters.
bool IstName(std::string_view s) {
    return !s.empty() && !std::isdigit(static_cast<unsigned char>(s[0])) &&
           std::all_of(s.begin(), s.end(), IstNamenZeichen);
}

// Guards the plain text searches: "nr" found inside "nrAlt" or "_nr" is rejected. The ends of the
// text count as word borders.
bool GanzesWort(std::string_view s, std::size_t p, std::size_t n) {
    return (p == 0 || !IstNamenZeichen(s[p - 1])) && (p + n >= s.size() || !IstNamenZeichen(s[p + n]));
}

// Returns i itself when nothing is to be skipped and s.size() when only blanks follow, so callers
// must check the range before they read.
std::size_t NaechstesZeichen(std::string_view s, std::size_t i) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
        ++i;
    return i;
}

std::size_t VorigesZeichen(std::string_view s,
                           std::size_t i) { // index of the last non-blank before i, npos none
    while (i > 0 && std::isspace(static_cast<unsigned char>(s[i - 1])))
        --i;
    return i == 0 ? std::string::npos : i - 1;
}

// Any name in front of a round bracket is entered here, which includes "if (...)" and the heads of
// function definitions. Funktionen sorts those out later.
struct Aufruf {
    std::string name;
    bool mitglied; // called through "." or "->"
    std::vector<std::string> argumente;
    // Start of the name. It determines both the line reported and the functions whose parameters
    // and locals are visible to the arguments.
    std::size_t position;
    std::size_t klammer; // the opening bracket of the arguments
};

// The scan goes on right behind each opening bracket, so calls nested in arguments get entries of
// their own.
std::vector<Aufruf> Aufrufe(const std::string& s) {
    std::vector<Aufruf> aufrufe;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '(' || i == 0) continue;
        std::size_t e = i;
        while (e > 0 && (s[e - 1] == ' ' || s[e - 1] == '\t'))
            --e;
        std::size_t a = e;
        while (a > 0 && IstNamenZeichen(s[a - 1]))
            --a;
        // Skips brackets without a name before them, such as casts and grouped expressions.
        if (a == e || std::isdigit(static_cast<unsigned char>(s[a]))) continue;
        const std::size_t zu = Schliessende(s, i);
        if (zu == std::string::npos) continue;
        // "x.Name(" and "x->Name(" are member calls, whereas "n::Name(" counts as a free one
        // because a colon precedes the name.
        const bool mitglied = (a >= 1 && s[a - 1] == '.') || (a >= 2 && s[a - 2] == '-' && s[a - 1] == '>');
        aufrufe.push_back(
            {s.substr(a, e - a), mitglied, Teile(std::string_view(s).substr(i + 1, zu - i - 1)), a, i});
    }
    return aufrufe;
}

// The body is held as offsets into the cleaned text of its Datei, so it is meaningful only
// together with that text.
struct Funktion {
    std::string name; // empty for a lambda without a name
    bool mitglied;    // a lambda assigned to a member (a service hook)
    std::vector<std::string> parameter;
    std::size_t anfang, ende; // the body's braces
};

// Takes the last identifier before a default value: "int nr = 0" gives "nr". One entry is kept for
// each parameter even if it comes out empty, because the index must match the argument place in a
// call.
std::vector<std::string> ParameterNamen(const std::vector<std::string>& liste) {
    std::vector<std::string> namen;
    for (const std::string& p : liste) {
        std::string name = Getrimmt(p.substr(0, p.find('=')));
        std::size_t b = name.size();
        while (b > 0 && IstNamenZeichen(name[b - 1]))
            --b;
        namen.push_back(name.substr(b));
    }
    return namen;
}

// The body that follows a parameter list closed at `zu`, past qualifiers and a trailing
// return type; npos when none follows.
std::size_t KoerperNach(const std::string& s, std::size_t zu) {
    std::size_t i = NaechstesZeichen(s, zu + 1);
    // Repeats until a full round finds no qualifier, since they may follow each other in differing
    // order, as in "const noexcept override".
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (std::string_view w : {"const", "noexcept", "override", "final", "mutable"}) {
            if (s.compare(i, w.size(), w) == 0 && GanzesWort(s, i, w.size())) {
                i = NaechstesZeichen(s, i + w.size());
                weiter = true;
            }
        }
    }
    if (s.compare(i, 2, "->") == 0) {
        // Skips the return type up to the body. A semicolon or closing bracket ends the search,
        // since then no body belongs to this list.
        while (i < s.size() && s[i] != '{' && s[i] != ';' && s[i] != ')')
            ++i;
    }
    // Anything but an opening brace means no definition: a declaration ends in ";" and an ordinary
    // call goes on with its expression.
    return i < s.size() && s[i] == '{' ? i : std::string::npos;
}

// Function definitions "name(parameters) {...}" and lambdas "name = [...](parameters) {...}".
std::vector<Funktion> Funktionen(const std::string& s, const std::vector<Aufruf>& aufrufe) {
    // These are followed by a bracket and often a block, just like a definition, and would
    // otherwise be taken for functions.
    static const std::set<std::string> keine{"if",    "for",    "while",  "switch",
                                             "catch", "return", "sizeof", "decltype"};
    std::vector<Funktion> funktionen;
    for (const Aufruf& a : aufrufe) {
        // A member call through "." or "->" cannot be the head of a definition.
        if (keine.count(a.name) || a.mitglied) continue;
        const std::size_t auf = KoerperNach(s, Schliessende(s, a.klammer));
        if (auf == std::string::npos) continue;
        const std::size_t zu = Schliessende(s, auf);
        if (zu == std::string::npos) continue;
        funktionen.push_back({a.name, false, ParameterNamen(a.argumente), auf, zu});
    }
    // Lambdas are appended after the functions, so the list is not sorted by position; Umgebend
    // sorts what it returns.
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '[') continue;
        const std::size_t vor = VorigesZeichen(s, i);
        // After a name or a closing bracket this is an index such as "a[i]" and not a capture
        // list.
        if (vor != std::string::npos && (IstNamenZeichen(s[vor]) || s[vor] == ')' || s[vor] == ']')) continue;
        const std::size_t capture = Schliessende(s, i);
        if (capture == std::string::npos) continue;
        const std::size_t auf = NaechstesZeichen(s, capture + 1);
        // A lambda without a parameter list is not recorded. Its code then belongs to the function
        // around it, which still finds the names used there.
        if (auf >= s.size() || s[auf] != '(') continue;
        const std::size_t zu = Schliessende(s, auf);
        if (zu == std::string::npos) continue;
        const std::size_t koerper = KoerperNach(s, zu);
        if (koerper == std::string::npos) continue;
        const std::size_t ende = Schliessende(s, koerper);
        if (ende == std::string::npos) continue;
        Funktion f{{},
                   false,
                   ParameterNamen(Teile(std::string_view(s).substr(auf + 1, zu - auf - 1))),
                   koerper,
                   ende};
        // "name = [...]" or "x.name = [...]"
        if (vor != std::string::npos && s[vor] == '=' &&
            (vor == 0 || std::string_view("=!<>+-*/").find(s[vor - 1]) == std::string_view::npos)) {
            // Walks back from the "=" over the name, so that "auto Melde = [&](int nr) {...}" is
            // known as Melde and its calls can be followed.
            const std::size_t e = VorigesZeichen(s, vor);
            if (e != std::string::npos && IstNamenZeichen(s[e])) {
                std::size_t a = e + 1;
                while (a > 0 && IstNamenZeichen(s[a - 1]))
                    --a;
                f.name = s.substr(a, e + 1 - a);
                // "x.Hook = [...]" makes the lambda a member, to be matched only by calls written
                // as "y.Hook(...)" or "y->Hook(...)".
                f.mitglied = (a >= 1 && s[a - 1] == '.') || (a >= 2 && s[a - 2] == '-' && s[a - 1] == '>');
            }
        }
        funktionen.push_back(std::move(f));
    }
    return funktionen;
}

struct Datei {
    std::string wo;
    // Kept beside the cleaned text because numbers inside string literals can be read only here.
    std::string roh;
    std::string s;
    std::vector<Aufruf> aufrufe;
    std::vector<Funktion> funktionen;
    // Names of the free functions defined here. Passt and Aufloesen use them to let a file's own
    // function hide one of the same name elsewhere.
    std::set<std::string> definiert;
    std::vector<std::size_t> zeilen; // start of each line

    std::string Stelle(std::size_t pos) const {
        const auto it = std::upper_bound(zeilen.begin(), zeilen.end(), pos);
        return wo + ":" + std::to_string(it - zeilen.begin());
    }
    // Functions holding pos, innermost first.
    std::vector<const Funktion*> Umgebend(std::size_t pos) const {
        std::vector<const Funktion*> r;
        for (const Funktion& f : funktionen)
            if (f.anfang < pos && pos < f.ende) r.push_back(&f);
        // Bodies nest, so the one that begins last is the innermost. Callers use front() for the
        // innermost and back() for the outermost function.
        std::sort(r.begin(), r.end(),
                  [](const Funktion* a, const Funktion* b) { return a->anfang > b->anfang; });
        return r;
    }
};

// How a routine passes the parameters of its message on.
enum class PArt {
    Keine,      // not checked
    Liste,      // a list of strings at argument `wert`
    Hoechstens, // at most `wert` slots are filled
    Abbildung,  // `konstant` parameters of its own and one for each argument place in `plaetze` given
};

// A function known to take a message or text number as argument. The basic ones are entered at the
// start, the others are learned from calls. Argument places count from 0.
struct Routine {
    bool text; // a text index, else a message number
    std::string name;
    bool mitglied;
    std::string datei;        // where it is defined; empty for the routines every file calls
    std::vector<int> nummern; // argument places of numbers
    std::vector<int> weitere; // places of further message numbers (exclusions, second messages)
    PArt part = PArt::Keine;
    // Its meaning depends on part: the place of the list for Liste, an upper limit for Hoechstens,
    // unused otherwise.
    int wert = 0;
    int konstant = 0;
    std::vector<int> plaetze{};
    // Handed on to functions that wrap this one and into the findings of their calls.
    bool erklaerung = false;
};

// The end of a search that arrived at a parameter: the number is not known here but comes from the
// callers of that function.
struct Blatt {
    std::size_t datei;
    // Points into the funktionen of an entry in dateien_, and stays valid because that vector no
    // longer changes after construction.
    const Funktion* funktion;
    int platz;
    bool direkt; // the argument is the parameter itself
};

// What is known about an expression: the values it can take, the parameters it may come from, and
// the fixed bases of sums with an unknown rest.
struct Wert {
    std::set<long long> zahlen;
    std::vector<Blatt> blaetter;
    std::set<long long> basen;
    // A union, because whichever branch or assignment applies at run time, its numbers count as
    // used.
    void Dazu(const Wert& w) {
        zahlen.insert(w.zahlen.begin(), w.zahlen.end());
        blaetter.insert(blaetter.end(), w.blaetter.begin(), w.blaetter.end());
        basen.insert(w.basen.begin(), w.basen.end());
    }
    bool Leer() const { return zahlen.empty() && blaetter.empty() && basen.empty(); }
};

const std::set<std::string> ZeichenkettenNummern{"components/expert_assessment.cpp"};

class Scanner {
  public:
    // The steps build on each other: calls are found in the cleaned text, and functions are found
    // from the calls.
    explicit Scanner(const std::vector<std::pair<std::string, std::string>>& quellen) {
        for (const auto& [wo, inhalt] : quellen) {
            Datei d;
            d.wo = wo;
            d.roh = inhalt;
            d.s = Bereinigt(inhalt);
            d.aufrufe = Aufrufe(d.s);
            d.funktionen = Funktionen(d.s, d.aufrufe);
            // Lambdas assigned to members are left out, since they must not hide free functions of
            // the same name.
            for (const Funktion& f : d.funktionen)
                if (!f.name.empty() && !f.mitglied) d.definiert.insert(f.name);
            d.zeilen.push_back(0);
            for (std::size_t i = 0; i < d.s.size(); ++i)
                if (d.s[i] == '\n') d.zeilen.push_back(i + 1);
            dateien_.push_back(std::move(d));
        }
        // Waits until every file is loaded, because a constant may be used in a file other than
        // the one that defines it.
        for (const Datei& d : dateien_)
            Konstanten(d);
        Grundroutinen();
    }

    Fundstellen Ergebnis() {
        // Routines that pass a parameter on to a known routine become known, across all
        // files, until nothing new turns up.
        for (bool neu = true; neu;) {
            // A round that adds a routine or an argument place causes another one. There are
            // finitely many functions and places, and Lernen returns true only for a new one, so
            // the loop ends.
            neu = false;
            for (std::size_t di = 0; di < dateien_.size(); ++di) {
                const Datei& d = dateien_[di];
                for (std::size_t p = d.s.find("Tst["); p != std::string::npos; p = d.s.find("Tst[", p + 1)) {
                    // Passes over longer names that merely end in Tst.
                    if (p > 0 && IstNamenZeichen(d.s[p - 1])) continue;
                    const std::size_t zu = Schliessende(d.s, p + 3);
                    if (zu == std::string::npos) continue;
                    const Wert w = Aufloesen(di, p, d.s.substr(p + 4, zu - p - 4), 0);
                    for (const Blatt& b : w.blaetter)
                        neu |= Lernen(true, b, nullptr, nullptr, 0);
                }
                for (const Aufruf& a : d.aufrufe) {
                    // Goes by index because Lernen may append to routinen_, which would invalidate
                    // iterators. Routines added meanwhile are tried on this call as well.
                    for (std::size_t ri = 0; ri < routinen_.size(); ++ri) {
                        if (!Passt(routinen_[ri], a, d)) continue;
                        // A copy, since a reference into routinen_ could dangle once Lernen
                        // enlarges the vector.
                        const Routine r = routinen_[ri];
                        for (const auto& [plaetze, haupt] :
                             {std::pair{r.nummern, true}, std::pair{r.weitere, false}}) {
                            for (int platz : plaetze) {
                                // The call leaves this argument to its default value, so there is
                                // nothing to resolve.
                                if (static_cast<int>(a.argumente.size()) <= platz) continue;
                                const Wert w = Aufloesen(di, a.position,
                                                         a.argumente[static_cast<std::size_t>(platz)], 0);
                                for (const Blatt& b : w.blaetter)
                                    neu |= Lernen(haupt, b, &r, &a, di);
                            }
                        }
                    }
                }
            }
        }

        Fundstellen funde;
        // The second pass repeats the search now that the routines are complete. Recording during
        // the first would miss calls seen before their routine was learned.
        for (std::size_t di = 0; di < dateien_.size(); ++di) {
            const Datei& d = dateien_[di];
            for (std::size_t p = d.s.find("Tst["); p != std::string::npos; p = d.s.find("Tst[", p + 1)) {
                if (p > 0 && IstNamenZeichen(d.s[p - 1])) continue;
                const std::size_t zu = Schliessende(d.s, p + 3);
                if (zu == std::string::npos) continue;
                const Wert w = Aufloesen(di, p, d.s.substr(p + 4, zu - p - 4), 0);
                Eintragen(funde, true, w, d, d.Stelle(p) + ": Tst", nullptr, nullptr);
            }
            for (const Aufruf& a : d.aufrufe) {
                // P_SetzeA(x, {1, 2}, 3) is recorded as the list 1, 2 with the number 3. An empty
                // list is passed over, and so are list elements that are not plain integers.
                if (a.name == "P_SetzeA" && a.argumente.size() >= 3 && a.argumente[1].size() > 2 &&
                    a.argumente[1].front() == '{')
                    if (const auto n = Ganzzahl(a.argumente[2])) {
                        std::vector<long long> listen;
                        for (const std::string& l :
                             Teile(std::string_view(a.argumente[1]).substr(1, a.argumente[1].size() - 2)))
                            if (const auto z = Ganzzahl(l)) listen.push_back(*z);
                        funde.vorgaben.push_back({listen, *n, d.Stelle(a.position)});
                    }
                for (const Routine& r : routinen_) {
                    if (!Passt(r, a, d)) continue;
                    for (const auto& [plaetze, haupt] :
                         {std::pair{r.nummern, true}, std::pair{r.weitere, false}}) {
                        for (int platz : plaetze) {
                            if (static_cast<int>(a.argumente.size()) <= platz) continue;
                            const Wert w =
                                Aufloesen(di, a.position, a.argumente[static_cast<std::size_t>(platz)], 0);
                            // Further numbers are recorded without the routine, because its
                            // parameter list belongs to the main message alone.
                            Eintragen(funde, r.text, w, d, d.Stelle(a.position) + ": " + a.name,
                                      haupt ? &r : nullptr, &a);
                        }
                    }
                }
            }
            // Files that join message numbers into a text and read them back: "100101",
            // "100109," + value, ";100999".
            if (ZeichenkettenNummern.count(d.wo)) {
                // Searches the raw text, as the digits are blank in the cleaned one.
                for (std::size_t p = d.roh.find('"'); p != std::string::npos; p = d.roh.find('"', p + 1)) {
                    if (d.s[p] != '"') continue; // inside a comment
                    std::size_t q = p + 1;
                    if (q < d.roh.size() && d.roh[q] == ';') ++q;
                    const std::size_t ziffern = q;
                    while (q < d.roh.size() && std::isdigit(static_cast<unsigned char>(d.roh[q])))
                        ++q;
                    // At least five digits must be followed directly by the closing quote or a
                    // comma. Both "100101" and "100109," qualify, while short numbers and digits
                    // within running text do not.
                    if (q - ziffern >= 5 && (d.roh[q] == '"' || d.roh[q] == ',')) {
                        Meldungsstelle m;
                        m.nr = std::stoll(d.roh.substr(ziffern, q - ziffern));
                        m.wo = d.Stelle(p) + ": number in a string";
                        funde.meldungen.push_back(m);
                    }
                    // Moves on to the closing quote, so the next search starts behind it and does
                    // not take it for an opening one.
                    p = d.roh.find('"', p + 1); // the closing quote
                    if (p == std::string::npos) break;
                }
            }
            // Message references in the program's strings: "[M#40670]", "[M#" + std::to_string(n) + "]".
            for (std::size_t p = d.roh.find("\"[M#"); p != std::string::npos;
                 p = d.roh.find("\"[M#", p + 1)) {
                // The position p is that of the quote, so the digits start four characters later,
                // behind the "#".
                std::size_t q = p + 4;
                while (q < d.roh.size() && std::isdigit(static_cast<unsigned char>(d.roh[q])))
                    ++q;
                if (q > p + 4 && d.roh.compare(q, 2, "]\"") == 0) {
                    Meldungsstelle m;
                    m.nr = std::stoll(d.roh.substr(p + 4, q - p - 4));
                    m.wo = d.Stelle(p) + ": [M#]";
                    funde.meldungen.push_back(m);
                } else if (q == p + 4 && d.roh[q] == '"') {
                    // The literal ended right after "#", so the number is joined on by code. From
                    // here the cleaned text is read, skipping the "+".
                    std::size_t i = NaechstesZeichen(d.s, q + 1);
                    if (i < d.s.size() && d.s[i] == '+') i = NaechstesZeichen(d.s, i + 1);
                    // The searched text is 15 characters long: its bracket lies at i + 14 and the
                    // argument starts at i + 15.
                    if (d.s.compare(i, 15, "std::to_string(") == 0) {
                        const std::size_t zu = Schliessende(d.s, i + 14);
                        if (zu == std::string::npos) continue;
                        const Wert w = Aufloesen(di, i, d.s.substr(i + 15, zu - i - 15), 0);
                        Eintragen(funde, false, w, d, d.Stelle(p) + ": [M#]", nullptr, nullptr);
                    }
                }
            }
        }
        return funde;
    }

  private:
    // Must not change after construction: leaves hold pointers into it, and Eintragen computes a
    // file's index from its address.
    std::vector<Datei> dateien_;
    // Grows while Ergebnis learns and stays fixed while it records.
    std::vector<Routine> routinen_;
    // Holds every value found under a name. If two files define the same name differently, both
    // numbers count as possible.
    std::map<std::string, std::set<long long>> konstanten_;

    // The starting points of the search, without which nothing could be learned about messages.
    // For P_BemerkungMelden the entries mean: number at place 0, further numbers at place 4,
    // parameter list at place 2.
    void Grundroutinen() {
        const auto meldung = [this](std::string name, bool mitglied, std::vector<int> nummern,
                                    std::vector<int> weitere, PArt art, int wert, bool erklaerung = false) {
            // The empty file name makes the routine valid in every file.
            Routine r{false, std::move(name), mitglied, {}, std::move(nummern), std::move(weitere), art,
                      wert};
            r.erklaerung = erklaerung;
            routinen_.push_back(std::move(r));
        };
        meldung("P_MeldungNrVorbereiten", false, {2}, {}, PArt::Liste, 3);
        meldung("f_MeldungNrZeigen", false, {2}, {}, PArt::Liste, 3);
        meldung("f_MeldungNrFrage", false, {2}, {}, PArt::Liste, 3);
        meldung("f_MeldungsText", false, {0}, {}, PArt::Keine, 0);
        meldung("P_HoleMeldung", false, {0}, {}, PArt::Keine, 0);
        // The service hook passes its one parameter as it is, perhaps empty.
        meldung("MeldungNrVorbereiten", true, {0}, {}, PArt::Hoechstens, 1);
        // Check messages: the first "%%" takes the value; the line after the message explains it.
        meldung("P_PruefMeldung", false, {5}, {}, PArt::Hoechstens, 1, true);
        meldung("P_PruefRealFeld", false, {4}, {}, PArt::Hoechstens, 1, true);
        meldung("P_PruefAuswahlFeld", false, {4}, {}, PArt::Hoechstens, 1, true);
        meldung("P_PruefWertFeld", false, {4}, {}, PArt::Hoechstens, 1, true);
        // Calculation remarks with their exclusions.
        meldung("P_BemerkungMelden", false, {0}, {4}, PArt::Liste, 2);
        meldung("P_BemerkungHinzu", false, {2}, {3}, PArt::Liste, 1);
        meldung("P_LvbBemerkungHinzu", false, {2}, {4}, PArt::Liste, 3);
        meldung("P_AllgBemerkungHinzu", false, {0}, {2}, PArt::Liste, 1);
        // The message and the second message of a segment's designation.
        meldung("AbsMeldung", false, {1, 2}, {}, PArt::Keine, 0);
        // The progress window's text.
        meldung("ProzessText", true, {0}, {}, PArt::Keine, 0);
        routinen_.push_back(Routine{true, "TextEinzahl", true, {}, {0}, {}});
    }

    // Named constants: "constexpr ... Name = 92396;" in any file.
    void Konstanten(const Datei& d) {
        for (std::size_t p = d.s.find("const"); p != std::string::npos; p = d.s.find("const", p + 1)) {
            // The search for "const" also hits the start of "constexpr", where the whole-word test
            // with five characters fails, hence the second test with nine.
            if (!GanzesWort(d.s, p, 5) && !(d.s.compare(p, 9, "constexpr") == 0 && GanzesWort(d.s, p, 9)))
                continue;
            // A bracket or brace before the semicolon means a function, a parameter or a braced
            // initializer, none of which is a plain number constant.
            const std::size_t ende = d.s.find_first_of(";{}()", p);
            if (ende == std::string::npos || d.s[ende] != ';') continue;
            const std::string satz = d.s.substr(p, ende - p);
            const std::size_t gleich = satz.rfind('=');
            if (gleich == std::string::npos || gleich == 0) continue;
            const auto zahl = Ganzzahl(std::string_view(satz).substr(gleich + 1));
            if (!zahl) continue;
            std::size_t e = gleich;
            while (e > 0 && satz[e - 1] == ' ')
                --e;
            std::size_t a = e;
            while (a > 0 && IstNamenZeichen(satz[a - 1]))
                --a;
            // The name is empty when the last "=" belongs to a comparison, as in "const bool b = x
            // == 3;", and then nothing is stored.
            if (a < e) konstanten_[satz.substr(a, e - a)].insert(*zahl);
        }
    }

    // Name and way of calling must agree. Member routines are matched across files, because a hook
    // is usually set in one place and called in another.
    bool Passt(const Routine& r, const Aufruf& a, const Datei& d) const {
        if (a.name != r.name || a.mitglied != r.mitglied) return false;
        // A file's own function of that name hides the routines of other files.
        return r.datei.empty() || r.datei == d.wo || (!r.mitglied && !d.definiert.count(a.name)) ||
               r.mitglied;
    }

    const Routine* Bekannt(bool text, const std::string& name, bool mitglied,
                           const std::string& datei) const {
        for (const Routine& r : routinen_)
            if (r.text == text && r.name == name && r.mitglied == mitglied &&
                (r.datei.empty() || r.datei == datei))
                return &r;
        return nullptr;
    }

    // The number of parameters a call passes to routine r's message; -1 unknown.
    int ParameterZahl(const Routine& r, const Aufruf& a, std::size_t di) const {
        if (r.part == PArt::Liste) {
            // The list argument was left out, so the message gets no parameters.
            if (static_cast<int>(a.argumente.size()) <= r.wert) return 0;
            const auto elemente =
                ListenElemente(di, a.position, a.argumente[static_cast<std::size_t>(r.wert)]);
            return elemente ? static_cast<int>(elemente->size()) : -1;
        }
        if (r.part == PArt::Abbildung) {
            // With konstant 1 and plaetze 2 and 3, a call with three arguments fills place 2 but
            // not place 3 and passes two parameters.
            int n = r.konstant;
            for (int p : r.plaetze)
                if (static_cast<int>(a.argumente.size()) > p) ++n;
            return n;
        }
        // No exact count exists for the other kinds; for Hoechstens the limit is reported
        // separately by Eintragen.
        return -1;
    }

    // The elements of a parameter list: "{a, b}" or a local set from one.
    std::optional<std::vector<std::string>> ListenElemente(std::size_t di, std::size_t pos,
                                                           const std::string& arg) const {
        const std::string t = Getrimmt(arg);
        if (t.size() >= 2 && t.front() == '{' && t.back() == '}') {
            std::vector<std::string> e = Teile(std::string_view(t).substr(1, t.size() - 2));
            if (e.size() == 1 && e[0].empty()) e.clear();
            return e;
        }
        // Beyond a braced list only a plain local name can be followed. The nullopt means an
        // unknown count, unlike an empty list, which means zero.
        if (!IstName(t)) return std::nullopt;
        const Datei& d = dateien_[di];
        const auto umgebend = d.Umgebend(pos);
        if (umgebend.empty()) return std::nullopt;
        // The outermost function is searched, so that a lambda finds a list declared in the
        // function around it.
        const Funktion& f = *umgebend.back();
        for (std::size_t p = d.s.find(t, f.anfang); p != std::string::npos && p < f.ende;
             p = d.s.find(t, p + 1)) {
            if (!GanzesWort(d.s, p, t.size())) continue;
            std::size_t q = NaechstesZeichen(d.s, p + t.size());
            // Accepts both "name = {...}" and "name{...}". Other uses of the name fail the test
            // for a brace, and the search goes on to the next one.
            if (q < d.s.size() && d.s[q] == '=' && d.s[q + 1] != '=') q = NaechstesZeichen(d.s, q + 1);
            if (q >= d.s.size() || d.s[q] != '{') continue;
            const std::size_t zu = Schliessende(d.s, q);
            if (zu == std::string::npos) continue;
            return ListenElemente(di, pos, d.s.substr(q, zu - q + 1));
        }
        return std::nullopt;
    }

    // A leaf of a number argument is a parameter of the function it lies in: that function
    // passes the number on and becomes a routine itself.
    bool Lernen(bool haupt, const Blatt& b, const Routine* r, const Aufruf* a, std::size_t di) {
        const Funktion& f = *b.funktion;
        // A lambda without a name cannot be found by its calls, so nothing can be learned from it.
        if (f.name.empty()) return false;
        const bool text = r == nullptr || r->text;
        const std::string& datei = dateien_[b.datei].wo;
        for (Routine& x : routinen_) {
            if (x.text != text || x.name != f.name || x.mitglied != f.mitglied) continue;
            // A function of the same name in another file is a different routine.
            if (!x.datei.empty() && x.datei != datei) continue;
            if (!x.datei.empty()) {
                std::vector<int>& plaetze = haupt ? x.nummern : x.weitere;
                // Returning false for a place already known is what lets the rounds in Ergebnis
                // come to an end.
                if (std::find(plaetze.begin(), plaetze.end(), b.platz) != plaetze.end()) return false;
                plaetze.push_back(b.platz);
                return true;
            }
            return false; // the routines every file calls are given
        }
        Routine neu{text, f.name, f.mitglied, datei, {}, {}};
        (haupt ? neu.nummern : neu.weitere).push_back(b.platz);
        // How parameters are passed is worked out once, from the call that first made the function
        // known, and only for main message numbers.
        if (r != nullptr && !text && haupt) {
            neu.erklaerung = r->erklaerung;
            // The place of f's own parameter that is handed on unchanged as this argument, or -1
            // for any other expression.
            const auto platzVon = [&](const std::string& arg) {
                const auto it = std::find(f.parameter.begin(), f.parameter.end(), Getrimmt(arg));
                return it == f.parameter.end() ? -1 : static_cast<int>(it - f.parameter.begin());
            };
            // The function derives its number from the parameter, so one call need not stand for
            // all its messages. The count found here is therefore kept as an upper limit, not as
            // an exact number.
            if (!b.direkt) {
                const int n = ParameterZahl(*r, *a, di);
                if (n >= 0) {
                    neu.part = PArt::Hoechstens;
                    neu.wert = n;
                } else if (r->part == PArt::Hoechstens) {
                    neu.part = PArt::Hoechstens;
                    neu.wert = r->wert;
                }
            } else if (r->part == PArt::Hoechstens) {
                neu.part = PArt::Hoechstens;
                neu.wert = r->wert;
            } else if (r->part == PArt::Liste) {
                // Stays unset when the function hands on its own list parameter or when the list
                // cannot be followed. In the latter case part remains Keine and no count is
                // checked.
                std::optional<std::vector<std::string>> elemente;
                if (static_cast<int>(a->argumente.size()) <= r->wert) {
                    elemente.emplace();
                } else {
                    const std::string& arg = a->argumente[static_cast<std::size_t>(r->wert)];
                    if (const int q = platzVon(arg); q >= 0) {
                        neu.part = PArt::Liste;
                        neu.wert = q;
                    } else {
                        elemente = ListenElemente(di, a->position, arg);
                    }
                }
                // For Melde(int nr, std::string a) with the inner call f_MeldungNrZeigen(x, y, nr,
                // {a, "z"}), a lies at place 1 and "z" is fixed, which gives plaetze {1} and
                // konstant 1.
                if (elemente) {
                    neu.part = PArt::Abbildung;
                    for (const std::string& e : *elemente) {
                        if (const int q = platzVon(e); q >= 0)
                            neu.plaetze.push_back(q);
                        else
                            ++neu.konstant;
                    }
                }
            } else if (r->part == PArt::Abbildung) {
                neu.part = PArt::Abbildung;
                neu.konstant = r->konstant;
                // Translates the places of the inner routine into those of this function. An
                // argument the inner call leaves out adds no parameter, and one that is not an own
                // parameter counts as fixed.
                for (int p : r->plaetze) {
                    if (static_cast<int>(a->argumente.size()) <= p) continue;
                    if (const int q = platzVon(a->argumente[static_cast<std::size_t>(p)]); q >= 0)
                        neu.plaetze.push_back(q);
                    else
                        ++neu.konstant;
                }
            }
        }
        routinen_.push_back(std::move(neu));
        return true;
    }

    void Eintragen(Fundstellen& funde, bool text, const Wert& w, const Datei& d, const std::string& wo,
                   const Routine* r, const Aufruf* a) const {
        // An expression with several possible values gives one finding for each, all at the same
        // place.
        for (long long n : w.zahlen) {
            if (text) {
                funde.texte.emplace(n, wo);
                continue;
            }
            Meldungsstelle m;
            m.nr = n;
            m.wo = wo;
            if (r != nullptr) {
                // The index follows from the address, so d must be an element of dateien_ and not
                // a copy.
                const std::size_t di = static_cast<std::size_t>(&d - dateien_.data());
                m.parameter = a != nullptr ? ParameterZahl(*r, *a, di) : -1;
                if (r->part == PArt::Hoechstens) m.hoechstens = r->wert;
                m.erklaerung = r->erklaerung;
            }
            funde.meldungen.push_back(m);
        }
        for (long long b : w.basen)
            funde.berechnet.push_back({text, b, d.wo, wo});
        // Counts expressions about which nothing was found, a literal 0 included, because
        // Aufloesen keeps positive numbers only. An expression that leads to a parameter is not
        // counted, as its callers supply the numbers.
        if (w.Leer()) ++funde.offen;
    }

    // The literals of an array initialised in the file: "A[] = {...}", "A[][2] = {...}", "A = {...}".
    std::optional<std::vector<long long>> Tabelle(const Datei& d, const std::string& name) const {
        for (std::size_t p = d.s.find(name); p != std::string::npos; p = d.s.find(name, p + 1)) {
            if (!GanzesWort(d.s, p, name.size())) continue;
            std::size_t q = NaechstesZeichen(d.s, p + name.size());
            // Steps over the dimensions. A mere use such as "A[i];" gets this far too, but then
            // fails the test for a brace, and the search continues.
            while (q < d.s.size() && d.s[q] == '[') {
                const std::size_t zu = Schliessende(d.s, q);
                if (zu == std::string::npos) break;
                q = NaechstesZeichen(d.s, zu + 1);
            }
            if (q < d.s.size() && d.s[q] == '=') q = NaechstesZeichen(d.s, q + 1);
            if (q >= d.s.size() || d.s[q] != '{') continue;
            const std::size_t zu = Schliessende(d.s, q);
            if (zu == std::string::npos) continue;
            // Nested rows are flattened: "{{3, 4}, {5, 6}}" gives 3, 4, 5 and 6.
            return Ganzzahlen(std::string_view(d.s).substr(q, zu - q));
        }
        return std::nullopt;
    }

    // Finds the numbers an expression can have at pos by trying one form after another:
    // conditional, sum, cast, literal, name, table element, call. The order matters, since
    // operators with weak binding must be split before their operands are looked at. An empty
    // result means the expression could not be followed.
    Wert Aufloesen(std::size_t di, std::size_t pos, std::string ausdruck, int tiefe) const {
        Wert w;
        // Stops chains that would not end, such as locals assigned from each other or functions
        // that call themselves.
        if (tiefe > 8) return w;
        const Datei& d = dateien_[di];
        std::string e = Getrimmt(ausdruck);
        // Removes brackets only when they enclose the whole expression: in "(a)+(b)" the first one
        // closes too early and stays.
        while (e.size() >= 2 && e.front() == '(' && Schliessende(e, 0) == e.size() - 1)
            e = Getrimmt(std::string_view(e).substr(1, e.size() - 2));
        if (e.empty()) return w;

        // a ? b : c
        {
            int tiefeK = 0;
            std::size_t frage = std::string::npos;
            for (std::size_t i = 0; i < e.size() && frage == std::string::npos; ++i) {
                if (e[i] == '(' || e[i] == '[' || e[i] == '{') ++tiefeK;
                if (e[i] == ')' || e[i] == ']' || e[i] == '}') --tiefeK;
                if (e[i] == '?' && tiefeK == 0) frage = i;
            }
            if (frage != std::string::npos) {
                // Counts inner conditionals whose colon is still due. In "a ? b ? 1 : 2 : 3" the
                // first colon belongs to the inner one, the second splits the whole, and the
                // result is 1, 2 and 3.
                int offen = 0;
                tiefeK = 0;
                for (std::size_t i = frage + 1; i < e.size(); ++i) {
                    if (e[i] == '(' || e[i] == '[' || e[i] == '{') ++tiefeK;
                    if (e[i] == ')' || e[i] == ']' || e[i] == '}') --tiefeK;
                    if (tiefeK != 0) continue;
                    if (e[i] == '?') ++offen;
                    // A double colon is part of a qualified name and does not separate the
                    // branches.
                    if (e[i] == ':' && (i + 1 >= e.size() || e[i + 1] != ':') && e[i - 1] != ':') {
                        if (offen-- == 0) {
                            w.Dazu(Aufloesen(di, pos, e.substr(frage + 1, i - frage - 1), tiefe + 1));
                            w.Dazu(Aufloesen(di, pos, e.substr(i + 1), tiefe + 1));
                            return w;
                        }
                    }
                }
                return w;
            }
        }

        // a + b: a base and an offset the search cannot follow
        if (const std::vector<std::string> summanden = Teile(e, '+');
            summanden.size() > 1 && !summanden[0].empty()) {
            // Builds every combination of the summands: "(a ? 1 : 2) + 10" gives 11 and 12.
            std::set<long long> summen{0};
            bool ganz = true;
            for (const std::string& t : summanden) {
                const Wert tw = Aufloesen(di, pos, t, tiefe + 1);
                for (long long b : tw.basen)
                    w.basen.insert(b);
                // In "40100 + i" the literal is kept as a base. Numbers below 10 are taken for
                // plain offsets and not for bases.
                if (const auto z = Ganzzahl(t); z && *z >= 10) w.basen.insert(*z);
                // One summand that cannot be fully resolved makes the sum unknown, leaving its
                // bases. Parameters within a sum are not passed on as leaves, so a function is not
                // learned through one.
                if (tw.zahlen.empty() || !tw.blaetter.empty() || !tw.basen.empty()) ganz = false;
                std::set<long long> neu;
                for (long long s : summen)
                    for (long long z : tw.zahlen)
                        neu.insert(s + z);
                summen = std::move(neu);
            }
            if (ganz) {
                w.zahlen = summen;
                w.basen.clear();
            } else {
                w.zahlen.clear();
            }
            return w;
        }

        if (e.rfind("static_cast<", 0) == 0) {
            const std::size_t auf = e.find('(');
            if (auf != std::string::npos && Schliessende(e, auf) == e.size() - 1)
                return Aufloesen(di, pos, e.substr(auf + 1, e.size() - auf - 2), tiefe + 1);
        }
        if (const auto z = Ganzzahl(e)) {
            if (*z > 0) w.zahlen.insert(*z);
            return w;
        }
        // Other operators are not evaluated and give an empty result. Arrows and qualified names
        // contain some of the same characters and are let through.
        if (e.find_first_of("-*/%<>&|!=") != std::string::npos && e.find("->") == std::string::npos &&
            e.find("::") == std::string::npos)
            return w;

        const auto umgebend = d.Umgebend(pos);
        if (IstName(e)) {
            // Parameters come first, from the innermost function outwards, then locals, then
            // constants, so that a nearer name hides a farther one.
            for (const Funktion* f : umgebend) {
                const auto it = std::find(f->parameter.begin(), f->parameter.end(), e);
                if (it != f->parameter.end()) {
                    // A leaf is direct only at depth 0. A parameter reached through a cast, a
                    // conditional or a local variable is not.
                    w.blaetter.push_back({di, f, static_cast<int>(it - f->parameter.begin()), tiefe == 0});
                    return w;
                }
            }
            if (!umgebend.empty()) {
                const Funktion& f = *umgebend.back();
                bool gefunden = false;
                Wert lokal;
                // Collects every assignment in the function without regard to the flow of control:
                // "int nr = 3; if (x) nr = 4;" gives 3 and 4.
                for (std::size_t p = d.s.find(e, f.anfang); p != std::string::npos && p < f.ende;
                     p = d.s.find(e, p + 1)) {
                    if (!GanzesWort(d.s, p, e.size())) continue;
                    // A member of another object, as in "x.nr", is not this variable.
                    const std::size_t vor = VorigesZeichen(d.s, p);
                    if (vor != std::string::npos &&
                        (d.s[vor] == '.' || (d.s[vor] == '>' && vor > 0 && d.s[vor - 1] == '-')))
                        continue;
                    if (vor != std::string::npos && vor > 0 &&
                        (d.s.compare(vor - 1, 2, "++") == 0 || d.s.compare(vor - 1, 2, "--") == 0))
                        return w; // changed in place: not a fixed number
                    const std::size_t q = NaechstesZeichen(d.s, p + e.size());
                    if (q + 1 >= d.s.size()) continue;
                    const std::string_view zwei = std::string_view(d.s).substr(q, 2);
                    if (zwei == "++" || zwei == "--" || zwei == "+=" || zwei == "-=" || zwei == "*=" ||
                        zwei == "/=")
                        return w;
                    if (d.s[q] == '=' && d.s[q + 1] != '=') {
                        const std::size_t ende = d.s.find(';', q);
                        lokal.Dazu(Aufloesen(di, q, d.s.substr(q + 1, ende - q - 1), tiefe + 1));
                        gefunden = true;
                    } else if (d.s[q] == ':' && d.s[q + 1] != ':') {
                        // for (... e : A)
                        const std::size_t zu = d.s.find(')', q);
                        const std::string reihe = Getrimmt(std::string_view(d.s).substr(q + 1, zu - q - 1));
                        if (IstName(reihe))
                            if (const auto t = Tabelle(d, reihe)) lokal.zahlen.insert(t->begin(), t->end());
                        // Set even if the table is unknown, so that the loop variable is not
                        // mistaken for a constant of the same name.
                        gefunden = true;
                    }
                }
                // A local hides a constant even when nothing could be found out about its value.
                if (gefunden) return lokal;
            }
            if (const auto it = konstanten_.find(e); it != konstanten_.end()) w.zahlen = it->second;
            return w;
        }

        // z.eintrag[g], paar[0]: an element of a table, or of the row a loop takes from one
        std::size_t n = 0;
        while (n < e.size() && IstNamenZeichen(e[n]))
            ++n;
        if (n > 0 && n < e.size() && (e[n] == '[' || e[n] == '.') &&
            !std::isdigit(static_cast<unsigned char>(e[0]))) {
            // The column or index is not told apart, so the whole table counts. With "for (auto& z
            // : Reihen)" over {{3, 40}, {5, 41}}, the expression "z.nr" gives 3, 40, 5 and 41.
            const std::string basis = e.substr(0, n);
            if (!umgebend.empty()) {
                const Funktion& f = *umgebend.back();
                for (std::size_t p = d.s.find(basis, f.anfang); p != std::string::npos && p < f.ende;
                     p = d.s.find(basis, p + 1)) {
                    if (!GanzesWort(d.s, p, basis.size())) continue;
                    const std::size_t q = NaechstesZeichen(d.s, p + basis.size());
                    if (q + 1 < d.s.size() && d.s[q] == ':' && d.s[q + 1] != ':') {
                        const std::size_t zu = d.s.find(')', q);
                        const std::string reihe = Getrimmt(std::string_view(d.s).substr(q + 1, zu - q - 1));
                        if (IstName(reihe))
                            if (const auto t = Tabelle(d, reihe)) w.zahlen.insert(t->begin(), t->end());
                        return w;
                    }
                }
            }
            // Without a loop over it, the name is taken as the table itself, as in "A[i]".
            if (e[n] == '[')
                if (const auto t = Tabelle(d, basis)) w.zahlen.insert(t->begin(), t->end());
            return w;
        }

        // f(...): the numbers a function of the sources returns
        if (n > 0 && n < e.size() && e[n] == '(' && Schliessende(e, n) == e.size() - 1) {
            const std::string name = e.substr(0, n);
            for (std::size_t dj = 0; dj < dateien_.size(); ++dj) {
                const Datei& z = dateien_[dj];
                // A function defined in the calling file hides those of the same name in other
                // files.
                if (dj != di && d.definiert.count(name)) continue;
                for (const Funktion& f : z.funktionen) {
                    if (f.name != name || f.mitglied) continue;
                    for (std::size_t p = z.s.find("return", f.anfang); p != std::string::npos && p < f.ende;
                         p = z.s.find("return", p + 1)) {
                        // A return inside a lambda belongs to the lambda and not to the function
                        // around it.
                        if (!GanzesWort(z.s, p, 6) || z.Umgebend(p).front() != &f) continue;
                        const std::size_t ende = z.s.find(';', p);
                        const Wert r = Aufloesen(dj, p, z.s.substr(p + 6, ende - p - 6), tiefe + 1);
                        // Only the numbers are taken over. Leaves would name parameters of the
                        // called function, which mean nothing at the place of the call.
                        w.zahlen.insert(r.zahlen.begin(), r.zahlen.end());
                    }
                }
            }
        }
        return w;
    }
};

} // namespace

// Takes pairs of path and content, so sources held in memory can be searched without touching the
// disk. Their paths appear in the findings.
Fundstellen Durchsuchen(const std::vector<std::pair<std::string, std::string>>& dateien) {
    Scanner scanner(dateien);
    return scanner.Ergebnis();
}

Fundstellen QuelltexteDurchsuchen() {
    namespace fs = std::filesystem;
    std::vector<std::pair<std::string, std::string>> dateien;
    // The Ofenix parts of the sources (the other programs have language data of their own).
    for (const char* ordner : {"common", "model", "components", "calc", "ui", "output", "app"}) {
        const fs::path wurzel = fs::path(MIVO_SOURCE_DIR) / ordner;
        // The iterator would throw on a folder that does not exist.
        if (!fs::exists(wurzel)) continue;
        std::vector<fs::path> pfade;
        for (const auto& e : fs::recursive_directory_iterator(wurzel)) {
            const std::string endung = e.path().extension().string();
            if (e.is_regular_file() && (endung == ".cpp" || endung == ".h")) pfade.push_back(e.path());
        }
        // The order in which a directory is iterated is unspecified; sorting gives the findings
        // the same order on each run.
        std::sort(pfade.begin(), pfade.end());
        for (const fs::path& p : pfade) {
            // Binary mode hands over the bytes as they are, without translating line ends.
            std::ifstream datei(p, std::ios::binary);
            std::stringstream inhalt;
            inhalt << datei.rdbuf();
            // The path relative to the source root is what ZeichenkettenNummern is compared with
            // and what the findings show.
            dateien.emplace_back(fs::relative(p, MIVO_SOURCE_DIR).string(), inhalt.str());
        }
    }
    return Durchsuchen(dateien);
}

} // namespace ofenix::testing
