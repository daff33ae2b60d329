/*
 * Turns the placeholders in a text into declined German words. P_BegriffeEinsetzen cuts out one
 * "((...))" after another, reads key, case and number from the first field and passes a term to
 * f_BegriffMitArtikel or a pronoun to f_ArtikelForm. For a term, the dialect picks the row,
 * f_BegriffVariante the word key and WortTabelle the gender and forms. That gender stays in
 * BegriffGeschlecht, so a term has to be resolved before the pronoun that refers to it. The tables
 * of 24 forms share one index from FormIndex; lookups run in lower case and capitals are put back
 * at the end.
 */
#include "common/terminology.h"

#include "common/common_services.h"
#include "common/text_helpers.h"
#include "platform/rtl/strings.h"

#include <array>
#include <string_view>

namespace ofenix {

// Set to 1 by P_BegriffeEinsetzen for each non-empty text and to the gender of the word found by
// f_BegriffMitArtikel, so a pronoun placeholder does not agree with a term from an earlier text.
int BegriffGeschlecht = 1;

namespace {

// Words are code page 1252; the tables are the program's own constant data.

struct TBegriffZeile {
    // Selects the rule in f_BegriffVariante, whose result minus 1 is the index into Wort.
    int Typ;
    std::string_view Schluessel;
    std::array<std::string_view, 3> Wort; // word key of variant 1, 2, 3
};

// The three dialect blocks hold the same twelve keys in the same order. Keep it so: f_IstBegriff
// looks only in the block of the current dialect, and a key that is absent there ends up between
// stars in the text.
constexpr int BegriffZeilen = 12;

// clang-format off
constexpr std::array<std::array<TBegriffZeile, BegriffZeilen>, 3> BegriffTabelle{{
    {{
        {1, "werz", {"werz", "feust", "ger"}},
        {1, "werzk", {"werzk", "feustk", "gerk"}},
        {1, "werzkk", {"werzkk", "feustkk", "gerkk"}},
        {1, "abgassystem", {"asys", "asys", "asys"}},
        {1, "abgasanlage", {"ala", "ala", "ala"}},
        {1, "abgasanlagek", {"alak", "alak", "alak"}},
        {1, "abgasanlagekk", {"alakk", "alakk", "alakk"}},
        {1, "abgasleitung", {"alei", "alei", "alei"}},
        {1, "schornstein", {"schorn", "schorn", "schorn"}},
        {2, "schornx", {"schorn", "alei", "ala"}},
        {2, "schornxk", {"schornk", "aleik", "alak"}},
        {2, "schornxkk", {"schornkk", "aleikk", "alakk"}},
    }},
    {{
        {1, "werz", {"werz", "feust", "ger"}},
        {1, "werzk", {"werzk", "feustk", "gerk"}},
        {1, "werzkk", {"werzkk", "feustkk", "gerkk"}},
        {1, "abgassystem", {"asys", "asys", "asys"}},
        {1, "abgasanlage", {"feula", "feula", "ala"}},
        {1, "abgasanlagek", {"alak", "alak", "alak"}},
        {1, "abgasanlagekk", {"alakk", "alakk", "alakk"}},
        {1, "abgasleitung", {"afang", "alei", "alei"}},
        {1, "schornstein", {"rfang", "rfang", "rfang"}},
        {2, "schornx", {"rfang", "alei", "ala"}},
        {2, "schornxk", {"rfangk", "aleik", "alak"}},
        {2, "schornxkk", {"rfangkk", "aleikk", "alakk"}},
    }},
    {{
        {1, "werz", {"werz", "feust", "ger"}},
        {1, "werzk", {"werzk", "feustk", "gerk"}},
        {1, "werzkk", {"werzkk", "feustkk", "gerkk"}},
        {1, "abgassystem", {"asys", "asys", "asys"}},
        {1, "abgasanlage", {"ala", "ala", "ala"}},
        {1, "abgasanlagek", {"alak", "alak", "alak"}},
        {1, "abgasanlagekk", {"alakk", "alakk", "alakk"}},
        {1, "abgasleitung", {"akamin", "alei", "alei"}},
        {1, "schornstein", {"kamin", "kamin", "kamin"}},
        {2, "schornx", {"kamin", "alei", "ala"}},
        {2, "schornxk", {"kamink", "aleik", "alak"}},
        {2, "schornxkk", {"kaminkk", "aleikk", "alakk"}},
    }},
}};

// One word with its gender and eight forms. The first form of each number must be spelled out,
// because the "-" entries build on it: for "schorn" the genitive singular "-s" gives
// "schornsteins" and the dative plural "-n" gives "schornsteinen".
struct TWortZeile {
    std::string_view Schluessel;
    int Geschlecht;
    // [number 1..2][case 1..4]; "-" plus letters: the nominative of that number plus them.
    std::array<std::array<std::string_view, 4>, 2> Formen;
};

// Each word key used in BegriffTabelle needs a row here, otherwise the term is output as its bare
// key. The words are in lower case because capitals come from the placeholder. A hex escape also
// swallows hex digits that follow it, so a word with a letter from a to f right after the umlaut
// needs a split literal.
constexpr std::array<TWortZeile, 31> WortTabelle{{
    {"werz", 1, {{{"w\xE4rmeerzeuger", "-s", "-", "-"}, {"w\xE4rmeerzeuger", "-", "-n", "-"}}}},
    {"werzk", 1, {{{"w\xE4rmeerz.", "-", "-", "-"}, {"w\xE4rmeerz.", "-", "-", "-"}}}},
    {"werzkk", 1, {{{"w.", "-", "-", "-"}, {"w.", "-", "-", "-"}}}},
    {"feust", 2, {{{"feuerst\xE4tte", "-", "-", "-"}, {"feuerst\xE4tten", "-", "-", "-"}}}},
    {"feustk", 2, {{{"feuerst.", "-", "-", "-"}, {"feuerst.", "-", "-", "-"}}}},
    {"feustkk", 2, {{{"f.", "-", "-", "-"}, {"f.", "-", "-", "-"}}}},
    {"ger", 3, {{{"ger\xE4t", "-s", "-", "-"}, {"ger\xE4te", "-", "-n", "-"}}}},
    {"gerk", 3, {{{"ger\xE4t", "-", "-", "-"}, {"ger\xE4te", "-", "-", "-"}}}},
    {"gerkk", 3, {{{"g.", "-", "-", "-"}, {"g.", "-", "-", "-"}}}},
    {"ala", 2, {{{"abgasanlage", "-", "-", "-"}, {"abgasanlagen", "-", "-", "-"}}}},
    {"alak", 2, {{{"abgasanl.", "-", "-", "-"}, {"abgasanl.", "-", "-", "-"}}}},
    {"alakk", 2, {{{"a.", "-", "-", "-"}, {"a.", "-", "-", "-"}}}},
    {"asys", 2, {{{"abgassystem", "-", "-", "-"}, {"abgassysteme", "-", "-", "-"}}}},
    {"alu", 2, {{{"abluftanlage", "-", "-", "-"}, {"abluftanlagen", "-", "-", "-"}}}},
    {"aluk", 2, {{{"abluftanl.", "-", "-", "-"}, {"abluftanl.", "-", "-", "-"}}}},
    {"alukk", 2, {{{"a.", "-", "-", "-"}, {"a.", "-", "-", "-"}}}},
    {"feula", 2, {{{"feuerungsanlage", "-", "-", "-"}, {"feuerungsanlagen", "-", "-", "-"}}}},
    {"alei", 2, {{{"abgasleitung", "-", "-", "-"}, {"abgasleitungen", "-", "-", "-"}}}},
    {"aleik", 2, {{{"abgasl.", "-", "-", "-"}, {"abgasl.", "-", "-", "-"}}}},
    {"aleikk", 2, {{{"a.", "-", "-", "-"}, {"a.", "-", "-", "-"}}}},
    {"schorn", 1, {{{"schornstein", "-s", "-", "-"}, {"schornsteine", "-", "-n", "-"}}}},
    {"schornk", 1, {{{"schornst.", "-", "-", "-"}, {"schornst.", "-", "-", "-"}}}},
    {"schornkk", 1, {{{"s.", "-", "-", "-"}, {"s.", "-", "-", "-"}}}},
    {"afang", 1, {{{"abgasfang", "-s", "-", "-"}, {"abgasf\xE4nge", "-", "-n", "-"}}}},
    {"rfang", 1, {{{"rauchfang", "-s", "-", "-"}, {"rauchf\xE4nge", "-", "-n", "-"}}}},
    {"rfangk", 1, {{{"rauchf.", "-", "-", "-"}, {"rauchf.", "-", "-", "-"}}}},
    {"rfangkk", 1, {{{"rf.", "-", "-", "-"}, {"rf.", "-", "-", "-"}}}},
    {"kamin", 1, {{{"kamin", "-s", "-", "-"}, {"kamine", "-", "-n", "-"}}}},
    {"kamink", 1, {{{"kamin", "-s", "-", "-"}, {"kamine", "-", "-n", "-"}}}},
    {"kaminkk", 1, {{{"k.", "-", "-", "-"}, {"k.", "-", "-", "-"}}}},
    {"akamin", 1, {{{"abgaskamin", "-s", "-", "-"}, {"abgaskamine", "-", "-n", "-"}}}},
}};

// 24 forms: masculine singular, masculine plural, feminine singular, feminine plural, neuter
// singular, neuter plural, each nominative, genitive, dative, accusative.
using TFormen = std::array<std::string_view, 24>;

// The article in a placeholder may be given in any form of its family: it selects the family, and
// FormIndex selects the form. An empty entry means that no article is written, as in the plural of
// "ein".
constexpr std::array<TFormen, 4> ArtikelTabelle{{
    {"der", "des", "dem", "den", "die", "der", "den", "die", "die", "der", "der", "die",
     "die", "der", "den", "die", "das", "des", "dem", "das", "die", "der", "den", "die"},
    {"kein", "keines", "keinem", "keinen", "keine", "keiner", "keinen", "keine",
     "keine", "keiner", "keiner", "keine", "keine", "keiner", "keinen", "keine",
     "kein", "keines", "keinem", "kein", "keine", "keiner", "keinen", "keine"},
    {"ein", "eines", "einem", "einen", "", "", "", "", "eine", "einer", "einer", "eine",
     "", "", "", "", "ein", "eines", "einem", "einen", "", "", "", ""},
    {"dieser", "dieses", "diesem", "diesen", "diese", "dieser", "diesen", "diese",
     "diese", "dieser", "dieser", "diese", "diese", "dieser", "diesen", "diese",
     "dieses", "dieses", "diesem", "dieses", "diese", "dieser", "diesen", "diese"},
}};

// Some forms occur in several families and f_ArtikelForm keeps the last match, so the order of the
// families matters. "dessen" is in the first and the third; for feminine singular nominative,
// index 8, the third one wins and gives "welche".
constexpr std::array<TFormen, 8> PronomenTabelle{{
    {"der", "dessen", "dem", "den", "die", "deren", "denen", "die", "die", "der", "der", "die",
     "die", "deren", "denen", "die", "das", "des", "dem", "das", "die", "deren", "denen", "die"},
    {"einer", "eines", "einem", "einen", "", "", "", "", "eine", "einer", "einer", "eine",
     "", "", "", "", "eines", "eines", "einem", "einen", "", "", "", ""},
    {"welcher", "dessen", "welchem", "welchen", "welche", "deren", "welchen", "welche",
     "welche", "deren", "welcher", "welche", "welche", "deren", "welchen", "welche",
     "welches", "dessen", "welchem", "welches", "welche", "deren", "welchen", "welche"},
    {"er", "seiner", "ihm", "ihn", "sie", "ihrer", "ihnen", "sie", "sie", "ihrer", "ihr", "sie",
     "sie", "ihrer", "ihnen", "sie", "es", "seiner", "ihm", "sich", "sie", "ihrer", "ihnen", "sie"},
    {"keiner", "keines", "keinem", "keinen", "keine", "keiner", "keinen", "keine",
     "keine", "keiner", "keiner", "keine", "keine", "keiner", "keinen", "keine",
     "keines", "keines", "keinem", "kein", "keine", "keiner", "keinen", "keine"},
    {"dieser", "dieses", "diesem", "diesen", "diese", "dieser", "diesen", "diese",
     "diese", "dieser", "dieser", "diese", "diese", "dieser", "diesen", "diese",
     "dieses", "dieses", "diesem", "dieses", "diese", "dieser", "diesen", "diese"},
    {"jener", "jenes", "jenem", "jenen", "jene", "jener", "jenen", "jene",
     "jene", "jener", "jener", "jene", "jene", "jener", "jenen", "jene",
     "jenes", "jenes", "jenem", "jenes", "jene", "jener", "jenen", "jene"},
    {"sein", "seiner", "seinem", "seinen", "ihre", "ihrer", "ihren", "ihre",
     "ihre", "ihrer", "ihrer", "ihre", "ihre", "ihrer", "ihren", "ihre",
     "sein", "seines", "seinem", "seinen", "ihre", "ihrer", "ihren", "ihre"},
}};

// Adjective endings without article, after a determiner, after another article.
constexpr std::array<TFormen, 3> AdjektivEndungen{{
    {"er", "es", "em", "en", "e", "er", "en", "e", "e", "er", "er", "e",
     "e", "er", "en", "e", "es", "er", "em", "en", "e", "er", "en", "e"},
    {"e", "en", "en", "en", "en", "en", "en", "en", "e", "en", "en", "e",
     "en", "en", "en", "en", "e", "en", "en", "e", "en", "en", "en", "en"},
    {"er", "en", "em", "en", "e", "er", "en", "e", "e", "en", "en", "e",
     "e", "er", "en", "e", "es", "en", "en", "es", "e", "er", "en", "e"},
}};
// clang-format on

constexpr std::string_view Bestimmungswoerter = "*der*des*dem*den*die*das*dieser*dieses*diesem*diesen*diese";

// Position of (gender, number, case) in a table of 24 forms; -1 outside the ranges.
int FormIndex(int geschlecht, int zahl, int fall) {
    // Example: feminine, plural, dative (2, 2, 3) gives ((2 - 1) * 2 + 1) * 4 + 2 = 14, which is
    // "den" in the first article family. With all three ranges checked, a valid result lies within
    // 0..23.
    if (geschlecht < 1 || geschlecht > 3 || zahl < 1 || zahl > 2 || fall < 1 || fall > 4) return -1;
    return ((geschlecht - 1) * 2 + (zahl - 1)) * 4 + (fall - 1);
}

// The comparison is exact, so callers pass lower case. An empty word matches a family that has
// empty plural forms.
bool EnthaeltForm(const TFormen& formen, std::string_view wort) {
    for (std::string_view f : formen)
        if (f == wort) return true;
    return false;
}

// A dialect number outside 1..3 falls back to the first block, which keeps the index in range.
const std::array<TBegriffZeile, BegriffZeilen>& DialektZeilen() {
    const int dialekt = CommonServices().DialektNummer();
    return BegriffTabelle[static_cast<std::size_t>(dialekt >= 1 && dialekt <= 3 ? dialekt - 1 : 0)];
}

// Returns a pointer into the constant table, valid for the whole run, or null for an unknown key.
const TWortZeile* SucheWort(std::string_view schluessel) {
    for (const TWortZeile& w : WortTabelle)
        if (w.Schluessel == schluessel) return &w;
    return nullptr;
}

// Needs zahl 1..2 and fall 1..4 and does not check them; f_BegriffMitArtikel calls it only after
// FormIndex has accepted both.
std::string Form(const TWortZeile& wort, int zahl, int fall) {
    const auto& formen = wort.Formen[static_cast<std::size_t>(zahl - 1)];
    const std::string_view f = formen[static_cast<std::size_t>(fall - 1)];
    if (!f.empty() && f.front() == '-') return std::string(formen[0]) + std::string(f.substr(1));
    return std::string(f);
}

// Changes one byte, which is a whole character in code page 1252.
void ErstesGross(std::string& s) {
    if (!s.empty()) s.front() = f_ZeichenGross(s.front());
}

// The field before the first "," taken off the text, trimmed.
std::string KommaFeld(std::string& rest) {
    std::string feld;
    P_SchneideFeldAb(rest, ",", feld);
    return rtl::Trim(feld);
}

} // namespace

// A character without a separate upper-case form, such as a digit, equals its own upper case and
// therefore counts as a capital; an empty text does not.
bool f_IstGrossGeschrieben(std::string_view text) {
    return !text.empty() && rtl::AnsiUpperChar(text.front()) == text.front();
}

char f_ZeichenGross(char c) { return rtl::AnsiUpperChar(c); }

bool f_IstBegriff(std::string_view wort) {
    const std::string klein = rtl::AnsiLowerCase(wort);
    for (const TBegriffZeile& z : DialektZeilen())
        if (z.Schluessel == klein) return true;
    return false;
}

// An empty word counts as an article, because the "einer" family has empty plural forms. Together
// with the empty result of f_ArtikelForm this makes "(())" vanish instead of leaving stars.
bool f_IstArtikel(std::string_view wort) {
    const std::string klein = rtl::AnsiLowerCase(wort);
    for (const TFormen& familie : PronomenTabelle)
        if (EnthaeltForm(familie, klein)) return true;
    return false;
}

// The leading star ties the match to the start of a listed word, so "er" is not found inside
// "der".
bool f_IstBestimmungswort(std::string_view wort) {
    const std::string such = "*" + rtl::Trim(wort);
    return f_GrossKleinPos(such, Bestimmungswoerter) > 0;
}

// For type 1 WerzKat100Vorhanden outranks the norm option, while type 2 does not ask it. With both
// true and FestbrennstoffWerzVorhanden false, "werz" takes variant 3 ("ger") but "schornx" takes
// variant 2 ("alei"). The result must stay within 1..3, since the caller indexes with it.
int f_BegriffVariante(int typ) {
    const TCommonServices& d = CommonServices();
    switch (typ) {
    case 1:
        if (d.WerzKat100Vorhanden()) return 3;
        return d.NormOption2Gewaehlt() ? 2 : 1;
    case 2:
        return d.NormOption2Gewaehlt() && !d.FestbrennstoffWerzVorhanden() ? 2 : 1;
    default:
        return 1;
    }
}

// Finds the family that contains the word and takes its form at the index. A word in no family, or
// a case, number or gender out of range, comes back unchanged. The form can be empty, as for
// "einer" in the plural. A capital first letter is carried over.
std::string f_ArtikelForm(std::string_view wort, int fall, int zahl, int geschlecht) {
    if (wort.empty()) return {};
    std::string ergebnis(wort);
    const int i = FormIndex(geschlecht, zahl, fall);
    if (i >= 0) {
        const std::string klein = rtl::AnsiLowerCase(wort);
        for (const TFormen& familie : PronomenTabelle)
            if (EnthaeltForm(familie, klein)) ergebnis = familie[static_cast<std::size_t>(i)];
    }
    if (f_IstGrossGeschrieben(wort)) ErstesGross(ergebnis);
    return ergebnis;
}

std::string f_BegriffMitArtikel(std::string_view schluessel, int fall, int zahl, std::string_view adjektiv,
                                std::string_view artikel, std::string_view praeposition) {
    if (schluessel.empty()) return {};
    // The capitals are noted from the arguments here, because the table forms that replace them
    // are in lower case.
    const bool grossBegriff = f_IstGrossGeschrieben(schluessel);
    const bool grossAdjektiv = f_IstGrossGeschrieben(adjektiv);
    const bool grossArtikel = f_IstGrossGeschrieben(artikel);
    const bool grossPraeposition = f_IstGrossGeschrieben(praeposition);

    std::string begriff(schluessel), adj(adjektiv), art(artikel), praep(praeposition);
    // The gender is not known yet, so 1 stands in and only case and number are checked. If one is
    // out of range or the key is unknown, the word tables are skipped and term, adjective and
    // article keep the wording given.
    const int formIndex = FormIndex(1, zahl, fall);
    const std::string kleinSchluessel = rtl::AnsiLowerCase(schluessel);
    const TBegriffZeile* zeile = nullptr;
    for (const TBegriffZeile& z : DialektZeilen())
        if (z.Schluessel == kleinSchluessel) zeile = &z;
    if (zeile && formIndex >= 0) {
        const int v = f_BegriffVariante(zeile->Typ);
        std::string_view wortSchluessel = zeile->Wort[static_cast<std::size_t>(v - 1)];
        // A variant without a word of its own falls back to the word of variant 1.
        if (wortSchluessel.empty()) wortSchluessel = zeile->Wort[0];
        if (const TWortZeile* wort = wortSchluessel.empty() ? nullptr : SucheWort(wortSchluessel)) {
            const int g = wort->Geschlecht;
            // Left for the pronoun placeholders that follow in the same text.
            BegriffGeschlecht = g;
            const auto i = static_cast<std::size_t>(FormIndex(g, zahl, fall));
            begriff = Form(*wort, zahl, fall);

            // Only the part before the first "." is the stem; the ending comes from the table.
            // Example in dialect 1: adjective "neu." and article "der" with "schornstein" in the
            // dative plural give index 6, hence ending "en", article "den" and in total "den neuen
            // schornsteinen".
            std::string stamm = rtl::AnsiLowerCase(adjektiv);
            if (const auto punkt = stamm.find('.'); punkt != std::string::npos) stamm.resize(punkt);
            if (stamm.empty()) {
                adj.clear();
            } else if (stamm.back() == '-') {
                // A stem that ends in "-" forms a compound with the term, so it gets no ending
                // here and no blank after it below.
                adj = stamm;
            } else {
                // The ending depends on the article as written in the placeholder: none, one of
                // the Bestimmungswoerter, or another one such as "ein".
                const TFormen& endungen = artikel.empty()                    ? AdjektivEndungen[0]
                                          : f_IstBestimmungswort(artikel) ? AdjektivEndungen[1]
                                                                          : AdjektivEndungen[2];
                adj = stamm + std::string(endungen[i]);
            }

            // An article that is in no family stays as it was written.
            if (!artikel.empty()) {
                const std::string klein = rtl::AnsiLowerCase(artikel);
                for (const TFormen& familie : ArtikelTabelle)
                    if (EnthaeltForm(familie, klein)) art = familie[i];
            }
        }
    }

    // The contraction compares lower-case words and needs the declined article, so it comes after
    // the tables and before the capitals. "In" and "der" with "schornstein" in the dative singular
    // first give "in" and "dem", then "im" without an article, and finally "Im schornstein". A
    // feminine term has "der" here and is not contracted.
    if (fall == 3 && art == "dem") {
        praep = rtl::AnsiLowerCase(praeposition);
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> Zusammenzug{{
            {"an", "am"}, {"bei", "beim"}, {"in", "im"}, {"von", "vom"}, {"zu", "zum"}}};
        for (const auto& [lang, kurz] : Zusammenzug)
            if (praep == lang) {
                praep = kurz;
                art.clear();
                break;
            }
    }

    if (grossPraeposition) ErstesGross(praep);
    if (grossArtikel) ErstesGross(art);
    if (grossAdjektiv) ErstesGross(adj);
    if (grossBegriff) ErstesGross(begriff);

    std::string ergebnis;
    bool ohneLuecke = false; // after an adjective that ends in "-"
    // Empty parts are skipped before a blank is added, so a missing part leaves no double blank.
    for (const std::string* teil : {&praep, &art, &adj, &begriff}) {
        if (teil->empty()) continue;
        if (!ergebnis.empty() && !ohneLuecke) ergebnis += ' ';
        ergebnis += *teil;
        ohneLuecke = teil == &adj && adj.back() == '-';
    }
    return rtl::Trim(ergebnis);
}

void P_BegriffeEinsetzen(std::string& text) {
    if (text.empty()) return;
    BegriffGeschlecht = 1;
    // Every pass removes the opening pair and puts back at most the brackets of its content,
    // so the number of "(" falls and the loop ends.
    std::size_t i;
    while ((i = text.find("((")) != std::string::npos) {
        while (i + 2 < text.size() && text[i + 2] == '(') ++i;
        // The inner loop has moved i to the last "((" of a run: in "(((schornstein))" the first
        // bracket stays as text and the key starts after the third.
        const std::size_t inhaltAnfang = i + 2;
        // Without a closing "))" the placeholder reaches to the end of the text.
        const std::size_t zu = text.find("))", inhaltAnfang);
        const std::size_t ende = zu == std::string::npos ? text.size() : zu + 2;
        std::string inhalt = text.substr(inhaltAnfang, (zu == std::string::npos ? text.size() : zu) - inhaltAnfang);

        std::string feld = KommaFeld(inhalt);
        // Only the key field loses braces and hyphens; the adjective keeps the "-" that
        // f_BegriffMitArtikel looks for.
        std::erase_if(feld, [](char c) { return c == '{' || c == '}' || c == '-'; });
        int zahl = 1;
        // The number letter stands last with the case digit before it: "schornstein3P" gives
        // plural, then case 3, then the key "schornstein". Without them singular and nominative
        // apply. The letter is cut even when no digit precedes it, so a word that itself ends in s
        // or p, such as "des", must be followed by its digit or letter.
        if (!feld.empty() && (feld.back() == 'P' || feld.back() == 'p')) {
            feld.pop_back();
            zahl = 2;
        } else if (!feld.empty() && (feld.back() == 'S' || feld.back() == 's')) {
            feld.pop_back();
        }
        feld = rtl::Trim(feld);
        int fall = 1;
        if (!feld.empty() && feld.back() >= '1' && feld.back() <= '4') {
            fall = feld.back() - '0';
            feld.pop_back();
        }
        feld = rtl::Trim(feld);

        std::string ersatz;
        if (f_IstBegriff(feld)) {
            // Each call shortens inhalt, so the order of these three lines fixes the field order:
            // adjective, article, preposition. The output has them the other way round.
            const std::string adjektiv = KommaFeld(inhalt);
            const std::string artikel = KommaFeld(inhalt);
            const std::string praeposition = KommaFeld(inhalt);
            ersatz = f_BegriffMitArtikel(feld, fall, zahl, adjektiv, artikel, praeposition);
        } else if (f_IstArtikel(feld)) {
            // Agrees with the last term: after "((abgasleitung1S))" in dialect 1 the gender is 2,
            // so "((welcher1S))" becomes "welche".
            ersatz = f_ArtikelForm(feld, fall, zahl, BegriffGeschlecht);
        } else {
            // An unknown key stays visible between stars, while its opening pair goes, so the loop
            // moves on.
            ersatz = "***" + feld + "***";
        }
        text.replace(i, ende - i, ersatz);
    }
}

std::string f_TextMitBegriffen(std::string_view text) {
    std::string s(text);
    P_BegriffeEinsetzen(s);
    return s;
}

std::string f_TextTeil(std::string_view text, int teil, bool aufloesen) {
    std::string s;
    const auto strich = text.find('|');
    if (strich == std::string_view::npos || (teil != 1 && teil != 2))
        s.assign(text);
    else if (teil == 1)
        s.assign(text.substr(0, strich));
    else
        s.assign(text.substr(strich + 1));
    // Resolving follows the split, so a placeholder must lie wholly on one side of the "|", and a
    // pronoun agrees only with a term in its own half.
    if (aufloesen) P_BegriffeEinsetzen(s);
    return s;
}

std::string f_TextEinzahl(std::string_view text) { return f_TextTeil(text, 1, true); }
// For a text without "|" this equals f_TextEinzahl, so callers need not check whether a plural
// half exists.
std::string f_TextMehrzahl(std::string_view text) { return f_TextTeil(text, 2, true); }
std::string f_TextEinzahlAusgabe(std::string_view text) { return f_TextEinzahl(text); }

} // namespace ofenix
