// The keys of the automatic-mode job file: pairs of the short key, which a job is written
// with, and the long name. Ofenix accepts both forms (and its English ones).
#pragma once

#include <array>
#include <string_view>

namespace mivo_ofenix_tools {

// One key in its two spellings. Both views point at string literals, which live as long as the
// program, so a pair can be copied freely; a view of a temporary string must not be put in here.
// The two members have the same type, so a pair written the wrong way round still compiles and
// would put the long name into the job.
struct TAutomatSchluessel {
    // TImportStringList::Wert writes this form in front of the "=", so AUTO with the value "0"
    // becomes the line "AUTO=0".
    std::string_view Kurz;
    std::string_view Lang;
};

namespace schluessel {
// NAME to BETRW stand in AutomatSchluesselAllgemein below, in this order; a new constant does not
// join a table by itself. The count 28 has to grow with the list: one entry more than the count
// does not compile, while a count set too high leaves pairs of two empty texts at the end.
inline constexpr TAutomatSchluessel NAME{"NAME", "Name"};
inline constexpr TAutomatSchluessel VER{"VER", "Version"};
inline constexpr TAutomatSchluessel PFAD{"PFAD", "Pfad"};
// With the value "0" this is the only entry of the job that OfenixAutomatBeenden saves, under the
// section "[Programm]".
inline constexpr TAutomatSchluessel AUTO{"AUTO", "Automat"};
inline constexpr TAutomatSchluessel BEARB{"BEARB", "Bearbeiter"};
inline constexpr TAutomatSchluessel DATUM{"DATUM", "Datum"};
inline constexpr TAutomatSchluessel NEU{"NEU", "ProjektNeu"};
inline constexpr TAutomatSchluessel LOAD{"LOAD", "ProjektLesen"};
inline constexpr TAutomatSchluessel SAVE{"SAVE", "ProjektSpeichern"};
// NAME is the beginning of NAME1 and NAME2. TExportStringList::WertLesen compares the key together
// with its "=", so a question for NAME does not hit a line "NAME1=..."; a search by the beginning
// alone would.
inline constexpr TAutomatSchluessel NAME1{"NAME1", "Name1"};
inline constexpr TAutomatSchluessel NAME2{"NAME2", "Name2"};
inline constexpr TAutomatSchluessel ZUS{"ZUS", "Zusatz"};
inline constexpr TAutomatSchluessel STR{"STR", "Strasse"};
inline constexpr TAutomatSchluessel PLZ{"PLZ", "PLZ"};
inline constexpr TAutomatSchluessel ORT{"ORT", "Ort"};
inline constexpr TAutomatSchluessel TEL{"TEL", "Telefon"};
inline constexpr TAutomatSchluessel FAX{"FAX", "Telefax"};
inline constexpr TAutomatSchluessel EMAIL{"EMAIL", "eMail"};
inline constexpr TAutomatSchluessel KON{"KON", "Konzeption"};
inline constexpr TAutomatSchluessel BEL{"BEL", "Belegungen"};
// FAB1 to FAB5 follow one another in AutomatSchluesselAllgemein from index 20 on, so number n sits
// at 19 + n, for example FAB3 at 22. A key inserted before them in the table moves that offset.
inline constexpr TAutomatSchluessel FAB1{"FAB1", "FeuAnBelegung1"};
inline constexpr TAutomatSchluessel FAB2{"FAB2", "FeuAnBelegung2"};
inline constexpr TAutomatSchluessel FAB3{"FAB3", "FeuAnBelegung3"};
inline constexpr TAutomatSchluessel FAB4{"FAB4", "FeuAnBelegung4"};
inline constexpr TAutomatSchluessel FAB5{"FAB5", "FeuAnBelegung5"};
inline constexpr TAutomatSchluessel LAGE{"LAGE", "Lage"};
inline constexpr TAutomatSchluessel HAUSINDU{"HAUSINDU", "HausIndustrie"};
// Last entry of the general table, at index 27. A loop over the two tables meets this key but not
// BETRWP, which has to be named directly.
inline constexpr TAutomatSchluessel BETRW{"BETRW", "Betriebsweise"};
// Not in the job table: Ofenix takes BETRW as a plain remark and presets positive pressure
// only from this form.
inline constexpr TAutomatSchluessel BETRWP{"BETRWP", "BetriebsweiseP"};
// LUFTV to KNO are 55 keys and stand in AutomatSchluesselKomponenten in the order declared here;
// the repeated TYPNR and TYP bring that table to its 57 entries.
inline constexpr TAutomatSchluessel LUFTV{"LUFTV", "Luftversorgung"};
inline constexpr TAutomatSchluessel HGEO{"HGEO", "GeodaetischeHoehe"};
inline constexpr TAutomatSchluessel SE{"SE", "Sicherheitszahl"};
// The short form cannot be derived from the long one: SH belongs to "Korrekturfaktor" just as PW
// belongs to "Zugbedarf". Both spellings therefore have to be kept as literal texts.
inline constexpr TAutomatSchluessel SH{"SH", "Korrekturfaktor"};
inline constexpr TAutomatSchluessel KAT{"KAT", "Kategorie"};
inline constexpr TAutomatSchluessel FEU{"FEU", "Feuerstaette"};
inline constexpr TAutomatSchluessel HERNR{"HERNR", "HerstellerNr"};
inline constexpr TAutomatSchluessel HER{"HER", "Hersteller"};
// In the component table TYPNR and TYP take the indexes 8 and 9 and again 10 and 11. A search from
// the front ends at the first pair, and from BST on, at index 12, an entry sits two places further
// back than in this list.
inline constexpr TAutomatSchluessel TYPNR{"TYPNR", "FabrikatNr"};
inline constexpr TAutomatSchluessel TYP{"TYP", "Fabrikat"};
inline constexpr TAutomatSchluessel BST{"BST", "Brennstoff"};
inline constexpr TAutomatSchluessel QNMINANG{"QNMINANG", "QNminAngegeben"};
inline constexpr TAutomatSchluessel LAST{"LAST", "Last"};
inline constexpr TAutomatSchluessel QN{"QN", "Nennwaermeleistung"};
inline constexpr TAutomatSchluessel QF{"QF", "Feuerungswaermeleistung"};
inline constexpr TAutomatSchluessel CO2W{"CO2W", "CO2Gehalt"};
inline constexpr TAutomatSchluessel MW{"MW", "Abgasmassenstrom"};
inline constexpr TAutomatSchluessel TW{"TW", "Abgastemperatur"};
inline constexpr TAutomatSchluessel PW{"PW", "Zugbedarf"};
inline constexpr TAutomatSchluessel HGV{"HGV", "Heizgasverlust"};
inline constexpr TAutomatSchluessel GEBL{"GEBL", "Geblaese"};
inline constexpr TAutomatSchluessel FDETAIL{"FDETAIL", "FDetailwerte"};
inline constexpr TAutomatSchluessel GEBLG{"GEBLG", "Geregelt"};
inline constexpr TAutomatSchluessel AR{"AR", "Aufstellraum"};
inline constexpr TAutomatSchluessel ZUL{"ZUL", "Zuluft"};
inline constexpr TAutomatSchluessel ABL{"ABL", "Abluft"};
inline constexpr TAutomatSchluessel PBBER{"PBBER", "PBBerechnung"};
inline constexpr TAutomatSchluessel ZULOEFF{"ZULOEFF", "Zuluftoeffnung"};
// SBAU and VBAU differ only in the first letter, in both forms, and so do SGEO and VGEO. All
// constants share one type, so a mix-up is not noticed by the compiler.
inline constexpr TAutomatSchluessel SBAU{"SBAU", "SBauart"};
inline constexpr TAutomatSchluessel VBAU{"VBAU", "VBauart"};
inline constexpr TAutomatSchluessel SCHALE{"SCHALE", "Schale"};
inline constexpr TAutomatSchluessel QFORM{"QFORM", "QForm"};
inline constexpr TAutomatSchluessel QZUG{"QZUG", "QZug"};
inline constexpr TAutomatSchluessel QX{"QX", "Durchmesser1"};
inline constexpr TAutomatSchluessel QY{"QY", "Durchmesser2"};
inline constexpr TAutomatSchluessel MART{"MART", "MantelArt"};
inline constexpr TAutomatSchluessel MAT{"MAT", "Material"};
inline constexpr TAutomatSchluessel D{"D", "Dicke"};
// Both forms are the same text here, as with PLZ, WLZ, H and L, so comparing the texts cannot tell
// which form a line was written in.
inline constexpr TAutomatSchluessel WDW{"WDW", "WDW"};
inline constexpr TAutomatSchluessel WLZ{"WLZ", "WLZ"};
inline constexpr TAutomatSchluessel RAU{"RAU", "Rauigkeit"};
inline constexpr TAutomatSchluessel TEMPKL{"TEMPKL", "TemperaturKlasse"};
inline constexpr TAutomatSchluessel DRUCKKL{"DRUCKKL", "DruckKlasse"};
inline constexpr TAutomatSchluessel KONDKL{"KONDKL", "KondensatKlasse"};
inline constexpr TAutomatSchluessel KORRKL{"KORRKL", "KorrosionsKlasse"};
inline constexpr TAutomatSchluessel RUSSKL{"RUSSKL", "RussbrandKlasse"};
inline constexpr TAutomatSchluessel WDWKL{"WDWKL", "WDWKlasse"};
inline constexpr TAutomatSchluessel VERI{"VERI", "Verifikation"};
inline constexpr TAutomatSchluessel RISPA{"RISPA", "Ringspalt"};
inline constexpr TAutomatSchluessel SGEO{"SGEO", "SGeometrie"};
inline constexpr TAutomatSchluessel VGEO{"VGEO", "VGeometrie"};
inline constexpr TAutomatSchluessel H{"H", "H"};
inline constexpr TAutomatSchluessel L{"L", "L"};
inline constexpr TAutomatSchluessel WID{"WID", "Widerstand"};
inline constexpr TAutomatSchluessel KNO{"KNO", "Knoten"};
} // namespace schluessel

// Program, project, address and concept entries.
inline constexpr std::array<TAutomatSchluessel, 28> AutomatSchluesselAllgemein{
    schluessel::NAME,  schluessel::VER,      schluessel::PFAD,  schluessel::AUTO, schluessel::BEARB,
    schluessel::DATUM, schluessel::NEU,      schluessel::LOAD,  schluessel::SAVE, schluessel::NAME1,
    schluessel::NAME2, schluessel::ZUS,      schluessel::STR,   schluessel::PLZ,  schluessel::ORT,
    schluessel::TEL,   schluessel::FAX,      schluessel::EMAIL, schluessel::KON,  schluessel::BEL,
    schluessel::FAB1,  schluessel::FAB2,     schluessel::FAB3,  schluessel::FAB4, schluessel::FAB5,
    schluessel::LAGE,  schluessel::HAUSINDU, schluessel::BETRW,
};
// Component entries; TYPNR and TYP stand twice, as Ofenix's own table has them.
inline constexpr std::array<TAutomatSchluessel, 57> AutomatSchluesselKomponenten{
    schluessel::LUFTV,  schluessel::HGEO,   schluessel::SE,     schluessel::SH,       schluessel::KAT,
    schluessel::FEU,    schluessel::HERNR,  schluessel::HER,    schluessel::TYPNR,    schluessel::TYP,
    schluessel::TYPNR,  schluessel::TYP,    schluessel::BST,    schluessel::QNMINANG, schluessel::LAST,
    schluessel::QN,     schluessel::QF,     schluessel::CO2W,   schluessel::MW,       schluessel::TW,
    schluessel::PW,     schluessel::HGV,    schluessel::GEBL,   schluessel::FDETAIL,  schluessel::GEBLG,
    schluessel::AR,     schluessel::ZUL,    schluessel::ABL,    schluessel::PBBER,    schluessel::ZULOEFF,
    schluessel::SBAU,   schluessel::VBAU,   schluessel::SCHALE, schluessel::QFORM,    schluessel::QZUG,
    schluessel::QX,     schluessel::QY,     schluessel::MART,   schluessel::MAT,      schluessel::D,
    schluessel::WDW,    schluessel::WLZ,    schluessel::RAU,    schluessel::TEMPKL,   schluessel::DRUCKKL,
    schluessel::KONDKL, schluessel::KORRKL, schluessel::RUSSKL, schluessel::WDWKL,    schluessel::VERI,
    schluessel::RISPA,  schluessel::SGEO,   schluessel::VGEO,   schluessel::H,        schluessel::L,
    schluessel::WID,    schluessel::KNO,
};

} // namespace mivo_ofenix_tools
