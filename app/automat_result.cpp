/*
 * Condenses the calculation's per-element codes into a few global sign codes and writes these,
 * with the values and times behind them, as a key/value result file, a job log and a report. For
 * each job the codes are cleared, then derived on a path for one or for several heat generators;
 * the writers afterwards only read the globals. An overall code of 0 makes both the result file
 * and the report leave out the details. The report is made by sending "$" script lines, some built
 * here and some from the calculation, through one line converter.
 */
#include "app/automat_result.h"

#include "app/command_line.h"
#include "app/exchange_reader.h"
#include "app/exchange_words.h"
#include "calc/calc_state.h"
#include "calc/script_lines.h"
#include "common/numbers.h"
#include "common/text_cleaning.h"
#include "common/text_helpers.h"
#include "common/undefined.h"
#include "components/calculation_variants.h"
#include "components/cross_sections.h"
#include "components/operating_modes.h"
#include "components/section_lengths.h"
#include "components/standard_options.h"
#include "model/calc_data.h"
#include "model/category_texts.h"
#include "model/component_descriptions.h"
#include "model/element_numbering.h"
#include "model/file_access.h"
#include "model/project_record.h"
#include "model/value_texts.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"
#include "platform/rtl/locale.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace ofenix {

std::int32_t ErgGesamt = 0;
std::int32_t ErgDruck = 0;
rtl::Array<std::int32_t, 1, 4> ErgMassenstrom;
std::int32_t ErgUnterdruck = 0;
std::int32_t ErgUeberdruckVerb = 0;
std::int32_t ErgUeberdruckScho = 0;
std::int32_t ErgTemperatur = 0;
std::int32_t ErgTemperatur2 = 0;

rtl::TDateTime JobBeginn = 0;
rtl::TDateTime RechenBeginn = 0;
rtl::TDateTime RechenEnde = 0;
// Stamped in P_AutomatErgebnisListe in mode 9, so the result list has to be built before the log,
// which prints the same value.
rtl::TDateTime JobEnde = 0;

namespace {

// Logs and reports are taken by the client at once and are worthless after a crash: written
// whole through a rename, without waiting for the disk (the caller says how the result
// file waits).
constexpr rtl::WriteSync AntwortSicherung = rtl::WriteSync::None;

using TCodes = TAbsCodes TBSystem::*;
using TWerte = TAbsWerte TBSystem::*;

// The nominal-load and smallest-output variants of result kind 0, which the codes and the
// condition values are taken from.
struct TVarianten {
    // Variant 2 is nominal load and variant 1 the smallest output, the same digits that end the
    // keys _VAL2 and _VAL1.
    const TBSystem& N = f_ErgebnisBlock(f_VariantenCode(0, 2));
    const TBSystem& K = f_ErgebnisBlock(f_VariantenCode(0, 1));
    // Decides whether the smallest output counts. Without it the code of K is still read, but the
    // combining function ignores it.
    bool MitKleinster = BDaten->Export.ExpMinLast;

    // Combines the codes of one element from both variants. An index outside the code array gives
    // 0, "not judged", so callers can pass on what an index lookup returned without testing it
    // first.
    std::int32_t Code(TCodes feld, int e) const {
        if (!TAbsCodes::InRange(e)) return 0;
        return f_ErgebnisVerknuepfen((N.*feld)[e], (K.*feld)[e], MitKleinster);
    }
};

// Fills the codes for one heat generator. A condition that does not apply leaves its code
// untouched, which is why the codes must be at 0 beforehand.
void Einzel(std::int32_t code) {
    const TVarianten v;
    const int E1 = f_AKIndexScho(1);
    ErgGesamt = code;
    ErgDruck = v.Code(&TBSystem::ErgDruckCode, E1);
    // Reserve of overpressure and underpressure exclude each other: one run sets codes from at
    // most one of the two groups.
    if (f_NormOption2Ueberdruck()) {
        ErgUeberdruckScho = v.Code(&TBSystem::ErgDruckreserveCode, E1);
        if (f_MitVerbindungsstueck())
            ErgUeberdruckVerb = v.Code(&TBSystem::ErgDruckreserveCode, f_AKIndexVerb(1));
    } else if (f_ErgebnisArtUnterdruckVerfuegbar()) {
        ErgUnterdruck = v.Code(&TBSystem::ErgUnterdruckRaumCode, E1);
    }
    // Whether a temperature condition applies is asked for the nominal variant only, even where
    // the code then takes in the smallest output as well.
    const int n = f_VariantenCode(0, 2);
    if (f_ErgebnisArt5Verfuegbar(n))
        ErgTemperatur = v.Code(&TBSystem::ErgTemperaturCode, f_SchornsteinAbsBis());
    const int unten = f_SchornsteinAbsOhneVerlaengerung();
    // The array is indexed directly here, without the range guard of TVarianten::Code, so the test
    // has to stand before the access.
    if (f_ErgebnisArtVerlaengerungVerfuegbar(n) && TAbsCodes::InRange(unten)) {
        const std::int32_t c = v.N.ErgTemperaturCode[unten];
        // The same code goes in twice: this condition is judged at nominal load alone, and the
        // call merely reduces the code to -1, 0 or 1.
        ErgTemperatur2 = f_ErgebnisVerknuepfen(c, c, v.MitKleinster);
    }
}

// True when a chimney section of the flow-element table has a negative code in the block.
bool SchornsteinNegativ(const TBSystem& b, TCodes feld) {
    // Walks the whole code range and stops at the first failure. A section with code 0 was not
    // judged and does not count as failed.
    for (int e = TAbsCodes::Low; e <= TAbsCodes::High; ++e)
        if (f_ElementIstAbschnitt(e) && f_AKArt(e) == 2 && (b.*feld)[e] < 0) return true;
    return false;
}

// Fills the codes for several heat generators. The mass-flow conditions come from ErgebnisZustand,
// the pressures from the block of system 1 and the temperatures from the same two variants that
// Einzel uses.
void Mehrfach() {
    ErgGesamt = 1;
    for (int art = 1; art <= 8; ++art)
        if (ErgebnisZustand[art] < 0) ErgGesamt = -1;
    // Starts as passed and is lowered by a negative mass-flow state. A state of 0 leaves it at 1,
    // so the states 1, 0, 1, 1 still give 1, while 1, -1, 1, 1 give -1.
    ErgDruck = 1;
    for (int i = 1; i <= 4; ++i) {
        ErgMassenstrom[i] = ErgebnisZustand[i];
        if (ErgMassenstrom[i] < 0) ErgDruck = -1;
    }
    // System 1 is every heat generator at nominal load, whose pressures the result page shows.
    const TBSystem& alle = f_ErgebnisBlock(1);
    if (!f_IstUeberdruckBetrieb(-1)) {
        ErgUnterdruck = SchornsteinNegativ(alle, &TBSystem::ErgUnterdruckRaumCode) ? -1 : 1;
    } else {
        ErgUeberdruckVerb = 1;
        ErgUeberdruckScho = SchornsteinNegativ(alle, &TBSystem::ErgDruckreserveCode) ? -1 : 1;
    }
    // The temperature conditions as for one heat generator, from the first two systems.
    const TVarianten v;
    if (f_ErgebnisArt5Verfuegbar(0)) {
        // This assignment has to come before the look at state 5, or it would overwrite the
        // failure found there.
        ErgTemperatur = v.Code(&TBSystem::ErgTemperaturCode, f_SchornsteinAbsBis());
        // Run dry, the condition holds in every chimney section, which the result page judges
        // one by one: a lower section failing it fails the answer as well as the top one.
        if (ErgebnisZustand[5] < 0) ErgTemperatur = -1;
    }
    const int unten = f_SchornsteinAbsOhneVerlaengerung();
    if (f_ErgebnisArtVerlaengerungVerfuegbar(0) && TAbsCodes::InRange(unten)) {
        const std::int32_t c = v.N.ErgTemperaturCode[unten];
        ErgTemperatur2 = f_ErgebnisVerknuepfen(c, c, v.MitKleinster);
    }
}

// Rounding happens before the conversion because f_ZahlText is given no number of decimals here.
std::string Wert(double x, int dezimalen) {
    return f_ZahlText(f_Gerundet(dezimalen, x));
}

void Zeile(rtl::TStringList& liste, std::string_view schluessel, std::string_view wert) {
    liste.Add(P_SchluesselWertText(schluessel, wert));
}

// The symbol is stripped of its markup, since the result file holds plain text.
std::string Formel(int code) {
    return f_OhneMarkup(f_ErgebnisSymbol(code, false));
}

// A condition block: label, formula and the values at nominal (2) and smallest output (1).
struct TBedingung {
    // Prefix and label are views and own nothing: their text must outlive the block, as the string
    // literals passed here do. The formula is put together at run time and is therefore held as a
    // string.
    std::string_view Praefix;
    std::string_view Label;
    std::string Formel;
    double Nenn;
    double Kleinst;
};

// Writes the keys _LBL, _FOR and _VAL2 for the prefix, and _VAL1 only when the smallest output
// counts. With mitWerten false the value keys are still written, but with nothing behind them.
void Bedingung(rtl::TStringList& liste, const TBedingung& b, bool mitKleinster, bool mitWerten = true) {
    const std::string p(b.Praefix);
    Zeile(liste, p + "_LBL", b.Label);
    Zeile(liste, p + "_FOR", b.Formel);
    Zeile(liste, p + "_VAL2", mitWerten ? Wert(b.Nenn, 2) : std::string());
    if (mitKleinster) Zeile(liste, p + "_VAL1", mitWerten ? Wert(b.Kleinst, 2) : std::string());
}

void OptimierungsZeilen(rtl::TStringList& liste) {
    if (!DurchmesserOptimieren) return;
    // The key keeps the index of the entry, so an empty entry leaves a gap: with only 1 and 3
    // filled, the keys are DOPT1 and DOPT3.
    for (int i = DimErgebnis.Low; i <= DimErgebnis.High; ++i)
        if (!DimErgebnis[i].empty()) Zeile(liste, "DOPT" + std::to_string(i), DimErgebnis[i]);
    liste.Add("");
}

// The codes after ERG; the mass-flow conditions only with several heat generators.
void CodeZeilen(rtl::TStringList& liste, bool mehrfach) {
    // Codes of 0 are written too, so a reader finds the key even when the condition did not apply.
    P_ErgebnisZeile(liste, "ERGP", ErgDruck);
    // The key word is picked by adding i - 1 to awERGPMA, so the four mass-flow words must stay
    // next to each other and in this order in the enumeration.
    if (mehrfach)
        for (int i = 1; i <= 4; ++i)
            P_ErgebnisZeile(liste, f_AustauschWort(static_cast<TAustauschWortNr>(awERGPMA + i - 1)),
                            ErgMassenstrom[i]);
    P_ErgebnisZeile(liste, "ERGPU", ErgUnterdruck);
    P_ErgebnisZeile(liste, "ERGPV", ErgUeberdruckVerb);
    P_ErgebnisZeile(liste, "ERGPS", ErgUeberdruckScho);
    P_ErgebnisZeile(liste, "ERGTIO", ErgTemperatur);
    P_ErgebnisZeile(liste, "ERGTIR", ErgTemperatur2);
    liste.Add("");
    OptimierungsZeilen(liste);
}

// Adds the values behind the codes. The condition blocks are switched by the same tests as in
// Einzel; a change to one belongs in the other, or a code would appear without its values.
void EinzelZeilen(rtl::TStringList& liste) {
    CodeZeilen(liste, false);

    const int letzter = EDaten->E2B.SManEN;
    std::string querschnitt;
    // A number outside 1 to 33 has no entry to read. The SQS line is written all the same, with an
    // empty value.
    if (letzter >= 1 && letzter <= 33) {
        // Only the answer 2 selects the second cross-section; every other answer falls back to the
        // first.
        const TAKManE& m = EDaten->AKManE[letzter];
        querschnitt = f_QuerschnittText(m.QS[f_AbgasQuerschnittNr(letzter) == 2 ? 2 : 1], true, false);
    }
    Zeile(liste, "SQS", querschnitt);
    // The height is scaled by 1000 and written as a whole number: 8.5 becomes 8500.
    Zeile(liste, "HGESAMT", std::to_string(f_ZuGanzzahl(f_SchornsteinHoeheMitVerlaengerung(0) * 1000)));
    liste.Add("");

    const TVarianten v;
    const bool f = v.MitKleinster;
    // A block of the condition's values at section e of nominal load and smallest output.
    const auto bedingung = [&](std::string_view praefix, std::string_view label, std::string formel,
                               TWerte feld, int e, bool mitKleinster) {
        // An index outside the value array yields Undefiniert for both loads instead of a read
        // beside the array; label and formula still appear.
        const bool da = TAbsWerte::InRange(e);
        Bedingung(liste,
                  {praefix, label, std::move(formel), da ? (v.N.*feld)[e] : Undefiniert,
                   da ? (v.K.*feld)[e] : Undefiniert},
                  mitKleinster);
    };
    const int E1 = f_AKIndexScho(1);
    bedingung("DBED", "Druckbedingung", f_OhneMarkup(f_FormelSymbol16220()), &TBSystem::ErgDruck, E1, f);
    if (f_NormOption2Ueberdruck()) {
        bedingung("SDBED", "MaxDruckbedingungScho", Formel(16124), &TBSystem::ErgDruckreserve, E1, f);
        if (f_MitVerbindungsstueck())
            bedingung("VDBED", "MaxDruckbedingungVerb", Formel(16124), &TBSystem::ErgDruckreserve,
                      f_AKIndexVerb(1), f);
    } else if (f_ErgebnisArtUnterdruckVerfuegbar()) {
        bedingung("SDBED", "Unterdruckbedingung", Formel(16210), &TBSystem::ErgUnterdruckRaum, E1, f);
        // The two zeros never reach the file: mitWerten is false, so the VDBED keys appear with
        // empty texts.
        Bedingung(liste, {"VDBED", "", "", 0, 0}, f, false);
    }
    const int n = f_VariantenCode(0, 2);
    if (f_ErgebnisArt5Verfuegbar(n))
        bedingung("TBED", "Temperaturbedingung", Formel(20044), &TBSystem::ErgTemperatur,
                  f_SchornsteinAbsBis(), f);
    const int unten = f_SchornsteinAbsOhneVerlaengerung();
    // The last argument is false because this condition is judged at nominal load only, so ZTBED
    // never gets a _VAL1 line.
    if (f_ErgebnisArtVerlaengerungVerfuegbar(n) && unten >= 0)
        bedingung("ZTBED", "Temperaturbedingung", Formel(20054), &TBSystem::ErgTemperatur, unten, false);
    liste.Add("");

    const TExportZusammenfassung& x = BDaten->Export;
    Zeile(liste, "WM2", Wert(x.ExpWM.B, 2));
    if (f) Zeile(liste, "WM1", Wert(x.ExpWM.A, 2));
    // Stays null when neither kind of single heat generator applies, and then no PZW line is
    // written.
    double (*pzw)(int, bool) = nullptr;
    if (f_EinzelWerzUeberdruck())
        pzw = f_ErgebnisWertA;
    else if (f_EinzelWerzOhneUeberdruck())
        pzw = f_ErgebnisWertB;
    if (pzw) {
        // The argument runs against the digit in the key: 0 fetches the value for PZW2, 1 the one
        // for PZW1.
        Zeile(liste, "PZW2", Wert(pzw(0, false), 1));
        if (f) Zeile(liste, "PZW1", Wert(pzw(1, false), 1));
    }
}

std::string DatumZeit(rtl::TDateTime t) {
    // The format comes from the current settings, so the look of the dates follows the locale.
    const rtl::TFormatSettings& f = rtl::FormatSettings();
    return rtl::FormatDateTime(f.ShortDateFormat + " " + f.LongTimeFormat, t);
}

std::string Sekunden(rtl::TDateTime von, rtl::TDateTime bis) {
    // A date-time counts in days, hence the factor 86400: a difference of 0.0005 becomes 43.2 s.
    return Wert((bis - von) * 86400.0, 2) + " s";
}

// The job's four times and its two durations; the log names the job's end second.
void ZeitZeilen(rtl::TStringList& liste, bool jobEndeZweiter) {
    // The keys are padded with blanks to eight characters, the length of CALCTIME.
    Zeile(liste, "JOBBEG  ", DatumZeit(JobBeginn));
    if (jobEndeZweiter) Zeile(liste, "JOBEND  ", DatumZeit(JobEnde));
    Zeile(liste, "CALCBEG ", DatumZeit(RechenBeginn));
    Zeile(liste, "CALCEND ", DatumZeit(RechenEnde));
    if (!jobEndeZweiter) Zeile(liste, "JOBEND  ", DatumZeit(JobEnde));
    liste.Add("");
    Zeile(liste, "CALCTIME", Sekunden(RechenBeginn, RechenEnde));
    Zeile(liste, "JOBTIME ", Sekunden(JobBeginn, JobEnde));
}

// The next ";"-field of the line, taken off it.
std::string Feld(std::string& rest) {
    std::string feld;
    P_SchneideFeldAb(rest, ";", feld);
    return feld;
}

// Splits at every ";" and keeps empty fields, because the caller goes by position: "a;;b" gives
// three fields and "a;" gives two. An empty text gives no field at all.
std::vector<std::string> Felder(std::string_view text) {
    std::vector<std::string> felder;
    if (text.empty()) return felder;
    std::size_t anfang = 0;
    while (true) {
        const std::size_t ende = text.find(';', anfang);
        felder.emplace_back(
            text.substr(anfang, ende == std::string_view::npos ? std::string_view::npos : ende - anfang));
        if (ende == std::string_view::npos) break;
        anfang = ende + 1;
    }
    return felder;
}

// The mark of a result-code cell: "+" passed, "-" failed, nothing when not judged.
std::string ZeichenVonCode(std::string_view zelle) {
    // The first character is the "#" and is cut off before reading, so "#-3" gives "-". The cell
    // must not be empty, since substr(1) would throw; the caller passes only cells that start with
    // "#".
    const std::int32_t code = f_LiesGanzzahl(zelle.substr(1));
    if (code > 0) return "+";
    if (code < 0) return "-";
    return {};
}

// The search goes on at the place of the erased part, so directly adjoining occurrences are found
// as well. The part must not be empty: it would be found again without end.
void Entfernen(std::string& text, std::string_view teil) {
    for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p))
        text.erase(p, teil.size());
}

// Everything not above 0 gets the failed mark, 0 included, so callers leave out codes of 0
// beforehand.
std::string Markierung(std::int32_t code) {
    return code > 0 ? "$ErgOk" : "$ErgNOk";
}

} // namespace

// Has to run before the codes are derived for another job: P_ExportErgebnisErmitteln may return
// without touching them, and would then leave the old answer standing.
void P_ExportErgebnisLeeren() {
    ErgGesamt = ErgDruck = ErgUnterdruck = ErgUeberdruckVerb = ErgUeberdruckScho = ErgTemperatur =
        ErgTemperatur2 = 0;
    ErgMassenstrom = {};
}

void P_ExportErgebnisErmitteln() {
    if (ErsterFehlerNr != 0) return;
    if (ErgebnisseGueltig == 0) return;
    const int art = f_ErsteErgebnisArt();
    // The range test comes first so that the state is never read with an index the array does not
    // have.
    if (!ErgebnisZustand.InRange(art) || ErgebnisZustand[art] == 0) return;
    if (f_RechneNachTeil1())
        Einzel(ErgebnisZustand[art]);
    else
        Mehrfach();
    bool negativ = ErgDruck < 0 || ErgUeberdruckVerb < 0 || ErgUeberdruckScho < 0 || ErgUnterdruck < 0 ||
                   ErgTemperatur < 0 || ErgTemperatur2 < 0;
    for (int i = 1; i <= 4; ++i)
        negativ = negativ || ErgMassenstrom[i] < 0;
    // The overall code is rebuilt from the single codes and replaces what Einzel or Mehrfach
    // stored. One negative code is enough for -1; codes of 0 do not count against it.
    ErgGesamt = negativ ? -1 : 1;
}

std::int32_t f_ErgebnisVerknuepfen(std::int32_t nenn, std::int32_t kleinst, bool mitKleinster) {
    // Failure is tested before success, so a mixed pair fails: 1 and -1 give -1 with the smallest
    // output and 1 without it. For 0 and 1 with the smallest output the answer is 1.
    if (nenn < 0 || (mitKleinster && kleinst < 0)) return -1;
    if (nenn > 0 || (mitKleinster && kleinst > 0)) return 1;
    return 0;
}

void P_ErgebnisZeile(rtl::TStringList& liste, std::string_view schluessel, std::int32_t code) {
    // Only the sign is written, whatever the size of the code: 7 becomes "1".
    Zeile(liste, schluessel, code > 0 ? "1" : code < 0 ? "-1" : "0");
}

// The list has one of three shapes: number and text of the input error, the overall code alone
// when it is 0, or the overall code followed by the details for one or several heat generators.
void P_AutomatErgebnisListe(rtl::TStringList& liste) {
    liste.Add("[Automat-Ergebnis]");
    liste.Add("");
    Zeile(liste, "COMMENT", "");
    if (ErsterFehlerNr != 0) {
        Zeile(liste, "ERROR", std::to_string(ErsterFehlerNr));
        Zeile(liste, "ERRORID", ErsterFehlerText);
    } else {
        P_ErgebnisZeile(liste, f_AustauschWort(awERG), ErgGesamt);
        if (ErgGesamt != 0) {
            if (f_RechneNachTeil1())
                EinzelZeilen(liste);
            else
                CodeZeilen(liste, true);
        }
    }
    if (AutomatModus == 9) {
        // Taken before the file is written, so JOBEND and JOBTIME do not include the saving.
        JobEnde = rtl::Now();
        liste.Add("");
        ZeitZeilen(liste, false);
    }
}

bool P_AutomatErgebnisSchreiben(const std::string& ergebnis, const std::string& protokoll,
                                const std::string& pruefDatei, rtl::WriteSync sicherung) {
    bool ok = true;
    try {
        rtl::TStringList liste;
        P_AutomatErgebnisListe(liste);
        // The two stamps enclose nothing but the write, so the log shows how long saving the
        // result took.
        const rtl::TDateTime vorher = rtl::Now();
        ok = rtl::SafeWriteFile(ergebnis, liste.Text(), sicherung);
        const rtl::TDateTime nachher = rtl::Now();
        // The log needs both names. Without one of them the outcome of the result file is the
        // whole answer.
        if (protokoll.empty() || pruefDatei.empty()) return ok;

        // The log tells the other side that the job is done, so it says whether the file
        // it names could really be read back.
        // A result that could not be written is not waited for to become readable.
        const bool lesbar = (ok || pruefDatei != ergebnis) && f_DateiLesbar(pruefDatei);
        rtl::TStringList log;
        log.Add("Writing and reading of " + pruefDatei + (lesbar ? " ok." : " failed."));
        log.Add("");
        ZeitZeilen(log, true);
        log.Add("");
        Zeile(log, "ExportBeforeSave", P_ZeitText(vorher));
        Zeile(log, "ExportAfterSave ", P_ZeitText(nachher));
        // Taken only now, after the check file was tried, so its distance from ExportAfterSave
        // includes any wait for that file.
        Zeile(log, "SignalBeforeSave", P_ZeitText(rtl::Now()));
        // The log is written first and ok is looked at afterwards. The other way round, a failed
        // result would suppress the log that reports it.
        return rtl::SafeWriteFile(protokoll, log.Text(), AntwortSicherung) && ok;
    } catch (const std::exception&) {
        return false;
    }
}

bool P_ResultDateiSchreiben(const std::string& datei) {
    try {
        // With an overall code of 0 the file is still written, holding only the heading.
        rtl::TStringList liste;
        liste.Add("[RESULT]");
        // Without an overall result the report scripts may still be those of an earlier job.
        if (ErgGesamt != 0) {
            const bool einer = f_RechneNachTeil1();
            // The separators step over the columns that P_BerichtZeileUmsetzen takes off, so the
            // mark becomes the first cell: f3 to f6 with one heat generator, only f3 and f4 with
            // several.
            const std::string t = einer ? ";;;;;" : ";;;";
            for (const char* z : {"$Beg1", "$Tab0|50", "$Lin0", "$Ergebnis;H", "$", "$Lin1"})
                liste.Add(z);
            liste.Add("$Normkonformitaet;K" + t + Markierung(ErgGesamt));
            for (const char* z : {"$Lin0", "$", "$Lin1"})
                liste.Add(z);
            if (einer) {
                if (ErgDruck != 0) liste.Add("$Druckbedingung;" + t + Markierung(ErgDruck));
            } else {
                // The letter follows the index: i = 1 gives "(a)", i = 4 gives "(d)". Conditions
                // that were not judged get no line.
                for (int i = 1; i <= 4; ++i)
                    if (ErgMassenstrom[i] != 0)
                        liste.Add(std::string("$Massenstrombedingung (") + "abcd"[i - 1] + ");" + t +
                                  (ErgMassenstrom[i] > 0 ? "$ErgOK" : "$ErgNok"));
            }
            const std::pair<const char*, std::int32_t> weitere[] = {
                {"$Unterdruck;", ErgUnterdruck},
                {"$MaximalerUeberdruck;", ErgUeberdruckVerb},
                {"$Temperaturbedingung;", ErgTemperatur},
                {"$ZweiteTemperaturbedingung;", ErgTemperatur2}};
            for (const auto& [text, code] : weitere)
                if (code != 0) liste.Add(text + t + Markierung(code));
            for (const char* z : {"$Lin0", "$", "$End"})
                liste.Add(z);
            // Converts the lines built so far in place; the heading does not start with "$" and
            // stays. Lines added below are converted as they are added.
            for (int i = 0; i < liste.Count(); ++i)
                if (liste.Strings(i).starts_with('$'))
                    liste.SetStrings(i, P_BerichtZeileUmsetzen(liste.Strings(i), einer));

            // Takes over only lines that start with "$" and drops the rest of a script.
            const auto skript = [&](const rtl::TStringList& s) {
                for (int i = 0; i < s.Count(); ++i)
                    if (s.Strings(i).starts_with('$')) liste.Add(P_BerichtZeileUmsetzen(s.Strings(i), einer));
            };
            if (einer) {
                // The index is used without a test: an overall code other than 0 means it was
                // found within ErgebnisZustand when the codes were derived.
                const int art = f_ErsteErgebnisArt();
                skript(ErgebnisListen[art][0]);
                skript(ErgebnisListen[art][1]);
            } else {
                for (int art = 0; art <= 8; ++art)
                    skript(ErgebnisListen[art][0]);
            }
        }
        return rtl::SafeWriteFile(datei, liste.Text(), AntwortSicherung);
    } catch (const std::exception&) {
        return false;
    }
}

// Without markup, "$Normkonformitaet;K;;;$ErgOk" becomes "tko = $Normkonformitaet|$ErgOk" for
// several heat generators: the first field is the text, the second picks the line type, two are
// dropped and the rest become cells.
std::string P_BerichtZeileUmsetzen(std::string_view zeile, bool einer) {
    std::string rest = f_OhneMarkup(zeile);
    std::string f1 = Feld(rest);
    // A doubled "$" stands for a single one. The search resumes behind the one that was kept, so
    // "$$$$" becomes "$$".
    for (std::size_t p = f1.find("$$"); p != std::string::npos; p = f1.find("$$", p + 1))
        f1.erase(p, 1);
    const std::string f2 = Feld(rest);
    Feld(rest); // f3, f4: not used
    Feld(rest);

    std::string text = f1;
    if (einer) {
        // With one heat generator two more columns come off: f5 returns as the first cell and f6
        // goes in brackets behind the text. "Druck" with f5 "12", f6 "p" and rest "Pa" gives
        // "Druck (p)" and the cells "12;Pa". An f6 containing "$" is dropped, and an empty f5
        // leaves no cell.
        const std::string f5 = Feld(rest);
        std::string f6 = Feld(rest);
        if (f6.find('$') != std::string::npos) f6.clear();
        if (!f5.empty()) rest = rest.empty() ? f5 : f5 + ";" + rest;
        if (!f6.empty()) text = text.empty() ? "(" + f6 + ")" : text + " (" + f6 + ")";
    }

    // Layout commands keep what follows the prefix: "$Tab0|50" becomes "tab = 0|50". Such lines
    // get no cells, so their remaining fields are not written.
    static constexpr std::pair<std::string_view, std::string_view> anfaenge[] = {
        {"$Tab", "tab = "}, {"$Beg", "beg = "}, {"$End", "end"}, {"$Lin", "lin = "}, {"$T_", "mem = $T_"}};
    bool sonder = false;
    for (const auto& [anfang, ersatz] : anfaenge) {
        if (text.starts_with(anfang)) {
            text.replace(0, anfang.size(), ersatz);
            sonder = true;
            break;
        }
    }
    if (!sonder) {
        // A lone "$" is an empty line and gives "txt = " with nothing behind it.
        if (text == "$") text.clear();
        if (f2 == "H")
            text = "tit = " + text;
        else if (f2 == "K" || f2 == "KL0" || f2 == "KL1")
            text = "tko = " + text;
        else
            text = "txt = " + text;
        const std::vector<std::string> felder = Felder(rest);
        for (std::size_t i = 0; i < felder.size(); ++i) {
            // With one heat generator the third and fifth fields are the result codes.
            if (einer && (i == 2 || i == 4)) continue;
            // Whatever follows a "|" inside a field is cut off, because "|" separates the cells in
            // the report line.
            std::string f = felder[i].substr(0, felder[i].find('|'));
            if (!einer && f.starts_with('#')) f = ZeichenVonCode(f);
            // Empty cells get their separator as well, so the later ones keep their column.
            text += '|';
            text += f;
        }
    }
    // Runs on the finished line, so the word disappears from the cells as well as from the text.
    Entfernen(text, "$FormelzeichenAbk");
    return text;
}

std::string P_ZeitText(rtl::TDateTime t) {
    // A date-time value resolves about a microsecond: taken to the nearest one, then cut.
    const double tag = t - std::floor(t);
    std::int64_t mikro = std::llround(tag * 86400e6);
    // Rounding just before midnight can reach a full day, which would read "24 h"; the limit keeps
    // it at 23 h 59 m 59 s 999999.
    mikro = std::clamp<std::int64_t>(mikro, 0, 86400000000LL - 1);
    const std::int64_t s = mikro / 1000000;
    // The text is 21 characters long for each time the limit above lets through, so it fits.
    char puffer[48];
    std::snprintf(puffer, sizeof puffer, "%02lld h %02lld m %02lld s %06lld",
                  static_cast<long long>(s / 3600), static_cast<long long>(s / 60 % 60),
                  static_cast<long long>(s % 60), static_cast<long long>(mikro % 1000000));
    return puffer;
}

} // namespace ofenix
