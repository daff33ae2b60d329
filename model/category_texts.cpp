/*
 * Turns stored codes and answer keys into display words. A code usually passes through a switch or
 * a constant table to an entry number and then through Einzahl or Teil to the text; values tied to
 * a selection list go through AuswahlText to the model services instead. The tables hold entry
 * numbers rather than words, so the wording stays in the text table. Several functions also ask
 * the common services for the operating state at call time, so their result can change without any
 * change of the argument.
 */
#include "model/category_texts.h"

#include "common/code_maps.h"
#include "common/common_services.h"
#include "common/numbers.h"
#include "common/program_state.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "model/component_rules.h"
#include "model/element_numbering.h"
#include "model/model_services.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "platform/rtl/first_use.h"
#include "platform/rtl/strings.h"

#include <array>
#include <span>

namespace ofenix {

namespace {

std::string Einzahl(int index) {
    return f_TextEinzahl(Tst[index]);
}
std::string Teil(int index, int teil) {
    return f_TextTeil(Tst[index], teil, true);
}

std::string AuswahlText(const TAuswahl& wert, std::span<const std::int32_t> listen) {
    return ModelServices().AuswahlText(wert, listen);
}

// The span covers the by-value parameter and is valid only while the inner call runs.
std::string AuswahlText(const TAuswahl& wert, std::int32_t liste) {
    return AuswahlText(wert, std::span<const std::int32_t>(&liste, 1));
}

// Checks the range before indexing, so the functions using it accept any record number: one
// outside the array reads an empty record instead of memory beyond it.
const TWerzE& Werz(int r) {
    return EDaten->WerzE.InRange(r) ? EDaten->WerzE[r] : rtl::EmptyOnFirstUse<TWerzE>();
}

// Returns an entry number, not a text. 0 means "no entry" and becomes "?" in f_WKatText, so entry
// 0 itself cannot stand for a category.
int KategorieText(std::int32_t kategorie) {
    switch (kategorie) {
    case 10:
        return 1513;
    case 16:
        return 519;
    case 20:
        return 825;
    case 26:
        return 832;
    case 30:
        return 1518;
    case 31:
        return 1517;
    case 32:
        return 1516;
    case 33:
        return 1514;
    case 34:
        return 1515;
    case 40:
        return 822;
    case 41:
        return 834;
    case 42:
        return 829;
    case 43:
        return 827;
    case 44:
        return 828;
    case 50:
        return 727;
    case 51:
        return 1520;
    case 52:
        return 1034;
    case 53:
        return 1029;
    case 54:
        return 1033;
    case 57:
        return 1573;
    case 58:
        return 1574;
    case 60:
        return 1512;
    case 70:
        return 824;
    case 80:
        return 1528;
    case 91:
        return 898;
    case 100:
        return 2026;
    default:
        return 0;
    }
}

// Compares the key with each list item, ignoring case as AnsiSameText does; an empty list gives
// false.
bool EinerVon(std::string_view schluessel, std::initializer_list<std::string_view> liste) {
    for (std::string_view s : liste)
        if (rtl::AnsiSameText(schluessel, s)) return true;
    return false;
}

// Fuel groups of the category table: oil, gas, solid, any other.
int BrennstoffGruppe(std::string_view schluessel) {
    // The returned number is the column index into TKategorieZeile::eintrag, so the order of the
    // groups and of the columns must change together. Unlisted keys, the air media among them,
    // fall into group 3.
    if (EinerVon(schluessel, {"BSTAw_Oel", "BSTAw_SOel", "BSTAw_BOel"})) return 0;
    if (EinerVon(schluessel, {"BSTAw_Gas", "BSTAw_EGas", "BSTAw_FGas", "BSTAw_SGas"})) return 1;
    if (EinerVon(schluessel, {"BSTAw_Fest", "BSTAw_Braunkohle", "BSTAw_FestFU", "BSTAw_Getreide",
                              "BSTAw_Holz", "BSTAw_Kohle", "BSTAw_Pellets"}))
        return 2;
    return 3;
}

// One row of the table that f_WKatBstText searches: a category key and its entry number for each
// fuel group.
struct TKategorieZeile {
    std::string_view schluessel;
    std::array<int, 4> eintrag; // by fuel group; 0 leaves "?"
};

// Rows with four equal entries ignore the fuel. Every entry other than 0 also occurs in
// KategorieText, so a category that gets a new text entry needs the change in both places, as with
// 1513 for code 10 and for WKatAw_Gebl with oil.
constexpr TKategorieZeile KategorieZeilen[] = {
    {"WKatAw_Atm", {1518, 822, 0, 0}},       {"WKatAw_Bw", {1512, 824, 0, 0}},
    {"WKatAw_FB", {727, 727, 727, 727}},     {"WKatAw_Gebl", {1513, 825, 0, 0}},
    {"WKatAw_KA", {1516, 829, 1034, 1034}},  {"WKatAw_KC", {1514, 827, 1029, 0}},
    {"WKatAw_KE", {1515, 828, 1033, 0}},     {"WKatAw_Mot", {519, 832, 0, 0}},
    {"WKatAw_OF", {1517, 834, 1520, 0}},     {"WKatAw_OK", {1528, 1528, 1528, 1528}},
    {"WKatAw_Tr", {2026, 2026, 2026, 2026}},
};

// One row of the table that f_BstAwText searches: a fuel key and its entry number.
struct TBrennstoffZeile {
    std::string_view schluessel;
    int eintrag;
};

// Holds the same fourteen keys that BrennstoffGruppe sorts into oil, gas and solid. A new fuel
// needs a row here and, unless it belongs to group 3, a place there too. The air keys are missing
// because their texts are joined from several entries.
constexpr TBrennstoffZeile BrennstoffZeilen[] = {
    {"BSTAw_BOel", 1667},  {"BSTAw_Braunkohle", 431}, {"BSTAw_EGas", 664}, {"BSTAw_Fest", 727},
    {"BSTAw_FestFU", 727}, {"BSTAw_FGas", 767},       {"BSTAw_Gas", 821},  {"BSTAw_Getreide", 868},
    {"BSTAw_Holz", 954},   {"BSTAw_Kohle", 1941},     {"BSTAw_Oel", 926},  {"BSTAw_Pellets", 1575},
    {"BSTAw_SGas", 1915},  {"BSTAw_SOel", 1858},
};

// Takes the overpressure code first and the normal code second. Swapping them at a call would show
// the wrong symbol in both modes.
std::string FormelSymbol(int ueberdruckCode, int code) {
    return CommonServices().FormelZeichen(CommonServices().IstUeberdruckBetrieb() ? ueberdruckCode : code, 1);
}

} // namespace

std::string f_WKatText(std::int32_t kategorie) {
    const int eintrag = KategorieText(kategorie);
    return eintrag ? Einzahl(eintrag) : "?";
}

std::string f_WKatAuswahlText(const TAuswahl& kategorie) {
    std::string text = AuswahlText(kategorie, 6010);
    // The length counts bytes, so a text of exactly five is kept.
    if (text.size() >= 5) return text;
    text = f_WKatText(kategorie.Nr);
    if (text != "?") return text;
    // Changes a copy, so the record of the caller keeps its full code.
    TAuswahl zehner = kategorie;
    // Integer division drops the last digit: code 47 has no category text and is looked up as 47 /
    // 10 * 10 = 40.
    zehner.Nr = kategorie.Nr / 10 * 10;
    return AuswahlText(zehner, 6010);
}

std::string f_WKatBstText(std::string_view kategorieSchluessel, std::string_view brennstoffSchluessel) {
    for (const TKategorieZeile& z : KategorieZeilen) {
        if (!rtl::AnsiSameText(kategorieSchluessel, z.schluessel)) continue;
        // BrennstoffGruppe returns only 0 to 3, which keeps the index inside the four columns.
        // WKatAw_KA with BSTAw_Holz gives group 2 and so entry 1034.
        const int eintrag = z.eintrag[static_cast<std::size_t>(BrennstoffGruppe(brennstoffSchluessel))];
        return eintrag ? Einzahl(eintrag) : "?";
    }
    // Reached only when no row has the category key; a known category without a text for this fuel
    // has already returned "?" inside the loop.
    return "?";
}

std::string f_BstAwText(std::string_view schluessel) {
    for (const TBrennstoffZeile& z : BrennstoffZeilen)
        if (rtl::AnsiSameText(schluessel, z.schluessel)) return Einzahl(z.eintrag);
    // The air media join their words.
    if (rtl::AnsiSameText(schluessel, "BSTAw_Luft1")) return Einzahl(69);
    if (rtl::AnsiSameText(schluessel, "BSTAw_Luft2")) return f_Verkette({Einzahl(69), " / ", Einzahl(32)});
    if (rtl::AnsiSameText(schluessel, "BSTAw_Luft3"))
        return f_Verkette({Einzahl(69), " / ", Einzahl(32), " / ", Einzahl(468)});
    return "?";
}

std::string f_SKatAuswahlText(const TAuswahl& typ, std::initializer_list<std::int32_t> listen) {
    TAuswahl kategorie = typ;
    // The lists are keyed by category code, so the type number is converted first, on a copy that
    // leaves typ as it is.
    kategorie.Nr = f_SKatCode(typ.Nr);
    // The two double-wall categories with an inner shaft share the texts of 31001/31002.
    if (kategorie.Nr == 32001) kategorie.Nr = 31001;
    if (kategorie.Nr == 32002) kategorie.Nr = 31002;
    return AuswahlText(kategorie, std::span<const std::int32_t>(listen.begin(), listen.size()));
}

std::string f_SKatText8012(const TAuswahl& typ) {
    return f_SKatAuswahlText(typ, {8012});
}

std::string f_SKatTextListe(const TAuswahl& typ) {
    // The list number is requested on each call and may differ between calls, unlike the fixed
    // list of f_SKatText8012.
    return f_SKatAuswahlText(typ, {f_AuswahlListe8014()});
}

std::string f_WaermeerzeugerWort(int r) {
    // Returns the table entry as stored, without Einzahl, so a caller that wants a single part has
    // to cut it out itself. f_WaermeerzeugerWort2 works the same way with another pair of entries.
    return Tst[Werz(r).Kategorie.Nr == 100 ? 1297 : 437];
}

std::string f_WaermeerzeugerWort2(int r) {
    return Tst[Werz(r).Kategorie.Nr == 100 ? 1231 : 57];
}

std::string f_WaermeerzeugerZusatzText(int r) {
    return Tst[f_WerzMitKleinsterLeistung(r) ? 2148 : 1416];
}

std::string f_TstText1992() {
    return Tst[1992];
}

std::string f_NormText15287() {
    // With this flag set the name is fixed and the text table is not consulted.
    if (ProgrammKonfigFlag) return "EN 15287";
    return f_TextMitBegriffen(Tst[523]);
}

std::string f_TypText(std::int32_t typ) {
    switch (typ) {
    case 1:
        return Einzahl(969);
    case 2:
        return Einzahl(972);
    // Covers every code other than 1 and 2, including 0, so this function never returns "?" for an
    // unknown type.
    default:
        return Einzahl(983);
    }
}

std::string f_TypenText() {
    const std::string teil1 = CommonServices().ZusatzSchichtVorhanden(1) ? Einzahl(969) : std::string();
    const std::string teil2 = CommonServices().ZusatzSchichtVorhanden(2) ? Einzahl(972) : std::string();
    // A layer that is not present contributes an empty part. The test below depends on f_Verkette
    // dropping the " / " when both are empty.
    const std::string text = f_Verkette({teil1, " / ", teil2});
    return text.empty() ? f_TextKeinWert() : text;
}

std::string f_Text1287Oder1463(double wert, int teil) {
    // f_WaermeerzeugerText1287 chooses between the same two entries, but by a PWXFak code below 1
    // instead of a negative number.
    return Teil(f_Kleiner(wert, 0) ? 1287 : 1463, teil);
}

std::string f_WaermeerzeugerText1287(int r, int teil) {
    return Teil(Werz(r).PWXFak.Nr < 1 ? 1287 : 1463, teil);
}

std::string f_Text734Oder735(std::int32_t wert) {
    // Only the value 2 selects 735; everything else, 0 included, gives 734. In f_Text1441Oder1775
    // the deciding value is 1 instead.
    return Einzahl(wert == 2 ? 735 : 734);
}

std::string f_Text1441Oder1775(std::int32_t wert) {
    return Einzahl(wert == 1 ? 1441 : 1775);
}

std::string f_Text967Oder965(std::int32_t wert1, std::int32_t wert2) {
    // Both values must be 2 for entry 967; one alone is not enough.
    return Einzahl(wert1 == 2 && wert2 == 2 ? 967 : 965);
}

std::string f_ModusText916() {
    return Einzahl(f_IstHausanlage() ? 916 : 994);
}

std::string f_Text1568Oder1588() {
    return Tst[CommonServices().NormOption2Gewaehlt() ? 1568 : 1588];
}

std::string f_EinstellungText1151() {
    // f_EinstellungText210 switches on the same field, so a new position code has to be added in
    // both. The entries do not rise with the code (1150, 1151, 1147), so they cannot be calculated
    // from it.
    switch (EDaten->KonzepE.LageVerlauf.Nr) {
    case 1:
        return Einzahl(1150);
    case 2:
        return Einzahl(1151);
    case 3:
        return Einzahl(1147);
    default:
        return {};
    }
}

std::string f_EinstellungText210() {
    switch (EDaten->KonzepE.LageVerlauf.Nr) {
    case 1:
        return Einzahl(209);
    case 2:
        return Einzahl(210);
    case 3:
        return Einzahl(206);
    default:
        return {};
    }
}

std::string f_Text2048Oder2087(int teil) {
    return Teil(CommonServices().IstUeberdruckBetrieb() ? 2048 : 2087, teil);
}

std::string f_Text1488Oder1467(int teil) {
    return Teil(CommonServices().IstUeberdruckBetrieb() ? 1488 : 1467, teil);
}

// The three symbol functions differ only in their pair of codes. Here overpressure operation takes
// 16260 and other operation 16190.
std::string f_FormelSymbol16190() {
    return FormelSymbol(16260, 16190);
}
std::string f_FormelSymbol16240() {
    return FormelSymbol(16270, 16240);
}
std::string f_FormelSymbol16220() {
    return FormelSymbol(16280, 16220);
}

int f_Richtungsfaktor() {
    // As a factor this turns the sign in overpressure operation: 12 becomes -12 there and stays 12
    // otherwise.
    return CommonServices().IstUeberdruckBetrieb() ? -1 : 1;
}

void P_KeineAusgabe1(std::string& text) {
    // Clears the string of the caller, so no symbol from an earlier line remains in it.
    text.clear();
}
void P_KeineAusgabe2(std::string& text) {
    text.clear();
}

std::string f_SystemArtText() {
    const std::string art = AuswahlText(EDaten->KonzepE.Betriebsweise, 4030);
    // Entry 729 or 2024 is appended as stored, while the first half comes from selection list
    // 4030.
    return f_Verkette({art, ", ", Tst[CommonServices().IstFeuchtBetrieb() ? 729 : 2024]});
}

// This and the next two functions fix the list number, so a caller passes only the stored choice.
std::string f_AuswahlText8130(const TAuswahl& wert) {
    return AuswahlText(wert, 8130);
}
std::string f_AuswahlText8170(const TAuswahl& wert) {
    return AuswahlText(wert, 8170);
}
std::string f_AuswahlText8512(const TAuswahl& wert) {
    return AuswahlText(wert, 8512);
}

std::string f_KorrosionsZiffer(std::int32_t code) {
    switch (code) {
    case 1:
        return "1";
    case 2:
    // Codes 2 and 12 share a digit, so the original code cannot be recovered from the result.
    case 12:
        return "2";
    case 3:
        return "3";
    default:
        return {};
    }
}

bool f_ArtEinsBisDrei(std::int32_t art) {
    // Both limits are included; 0 and 4 give false.
    return art >= 1 && art <= 3;
}

} // namespace ofenix
