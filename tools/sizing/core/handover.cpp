/*
 * Finds the program's files in two places and keeps the boiler hand-over between them. Reading
 * goes through Pfad, which prefers the user's working folder, while writing goes through
 * SchreibPfad and touches that folder alone, so the files the program brings stay unchanged. The
 * ini functions build on this pair and keep nothing in memory between calls. StartPruefung and
 * KesselDreiAusVdi use them to check the hand-over and to fill one section of it.
 */
#include "tools/sizing/core/handover.h"

#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/stringlist.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/win/inifile.h"
#include "platform/win/machine.h"
#include "tools/shared/ofenix_settings.h"
#include "tools/shared/price_tool_folder.h"
#include "tools/sizing/core/sizing_rules.h"

namespace varoauslegung {

namespace {

// ".\ini_csv\x" -> "ini_csv/x".
std::string Relativ(const std::string& name) {
    std::string r = rtl::StringReplace(name, "\\", "/", rtl::rfReplaceAll);
    // A loop, because the prefix may be repeated: ".\.\x" ends as "x".
    while (r.rfind("./", 0) == 0)
        r.erase(0, 2);
    return r;
}

} // namespace

std::string Arbeitsordner() {
    return win::AppDataFolder() + "/varoauslegung";
}

std::string Pfad(const std::string& name) {
    // The choice is made anew at each call, so the same name leads to the program folder at first
    // and to the working folder once a copy lies there. A name found in neither still yields a
    // path in the program folder; callers have to test for the file.
    const std::string eigene = rtl::ResolvePath(Arbeitsordner() + "/" + Relativ(name));
    if (rtl::FileExists(eigene)) return eigene;
    return rtl::ResolvePath(win::ProgramFolder() + "/" + Relativ(name));
}

std::string SchreibPfad(const std::string& name) {
    const std::string pfad = rtl::ResolvePath(Arbeitsordner() + "/" + Relativ(name));
    // Asking for the path already creates the folder, so that a caller can write at once; the file
    // itself is not created here.
    rtl::ForceDirectories(rtl::ExtractFileDir(pfad));
    return pfad;
}

std::string KesselIniLesen(const std::string& abschnitt, const std::string& schluessel) {
    return win::TIniFile(Pfad(KesselDatei)).ReadString(abschnitt, schluessel, "");
}

void KesselIniSchreiben(const std::string& abschnitt, const std::string& schluessel,
                        const std::string& wert) {
    // The user's own copy of the hand-over, begun from the one the program brings.
    const std::string eigene = SchreibPfad(KesselDatei);
    // Once this file exists, Pfad prefers it to the program's copy. Were it begun empty, one
    // written key would make all the other entries read as missing. Here Pfad still leads to the
    // program folder, as the user's copy does not exist yet.
    if (!rtl::FileExists(eigene)) {
        std::string text;
        if (rtl::ReadFileBytes(Pfad(KesselDatei), text)) rtl::SafeWriteFile(eigene, text);
    }
    win::TIniFile(eigene).WriteString(abschnitt, schluessel, wert);
}

std::string StartPruefung() {
    // Without the setup Ofenix has no folders: a job would land in whatever folder is
    // current, the program folder too, and no Ofenix would ever answer it.
    if (mivo_ofenix_tools::OfenixProgDir().empty())
        return mivo_ofenix_tools::NichtEingerichtetText(
            "varoauslegung", "Ofenix ist nicht registriert, und ohne Ofenix kann es nicht rechnen.");
    for (const char* name : {TeileEW, TeileDW, ArtikelDatei})
        if (!rtl::FileExists(Pfad(std::string(DatenOrdner) + name)))
            return std::string("Datei fehlt : ") + DatenOrdner + name + " --- Exit";
    for (const char* datei : {KesselDatei, BildDW, BildEW})
        if (!rtl::FileExists(Pfad(datei))) return std::string("Datei fehlt : ") + datei + " --- Exit";

    int anzahl = 0;
    if (!rtl::TryStrToInt(KesselIniLesen("Kesseluebergabe", "Anzahl"), anzahl) || anzahl < 1 || anzahl > 3)
        return "Falsche Anzahl - Programm bricht ab";
    const auto ganzzahl = [](const std::string& text) {
        int wert = 0;
        return rtl::TryStrToInt(text, wert);
    };
    // The check covers the sections that Anzahl counts: with 2, Kessel_1 and Kessel_2 have to be
    // complete and Kessel_3 may hold anything.
    for (int n = 1; n <= anzahl; ++n) {
        const std::string abschnitt = "Kessel_" + std::to_string(n);
        const auto wert = [&](const char* schluessel) { return KesselIniLesen(abschnitt, schluessel); };
        const char* fehler = nullptr;
        // A missing key reads as an empty text and fails like a wrong one. The first fault found
        // decides, for example "Kessel_2 -- Falsche Bauart - Programm bricht ab".
        if (!ganzzahl(wert("TGA700Index")))
            fehler = " -- Falscher Index";
        else if (wert("Feuerungsart").empty())
            fehler = " -- Falsche Feuerungsart";
        else if (wert("Bauart").empty())
            fehler = " -- Falsche Bauart";
        else if (!ganzzahl(wert("Brennstoff")))
            fehler = " -- Falscher Brennstoff";
        else if (!ganzzahl(wert("Luftzufuhr")))
            fehler = " -- Falsche Luftzufuhr";
        else if (!ganzzahl(wert("Nennleistung")))
            fehler = " -- Falsche Nennleistung";
        if (fehler) return abschnitt + fehler + " - Programm bricht ab";
    }
    return {};
}

std::string KesselDreiAusVdi() {
    rtl::TStringList zeilen;
    try {
        zeilen.LoadFromFile(Pfad("vdi.csv"));
    } catch (const rtl::EFOpenError&) {
        return "no ergebnis";
    }
    for (int i = 3; i < zeilen.Count(); ++i) {
        // Field 5 holds the rated output. Its first point becomes a comma before parsing, so
        // "60.0" is parsed as "60,0"; a line with another value is passed over.
        const std::vector<std::string> felder = Zerlegen(zeilen.Strings(i), ";");
        double leistung = 0;
        if (!rtl::TryStrToFloat(ErstesErsetzen(Feld(felder, 5), ".", ","), leistung) || leistung != 60)
            continue;
        const std::string abschnitt = "Kessel_3";
        // The six keys written here are the ones StartPruefung checks in a boiler section.
        KesselIniSchreiben(abschnitt, "TGA700Index", OhneNullen(rtl::Copy(Feld(felder, 8), 46, 5)));
        KesselIniSchreiben(abschnitt, "Nennleistung", rtl::IntToStr(rtl::Trunc(leistung)));
        KesselIniSchreiben(abschnitt, "Feuerungsart", Feld(felder, 14));
        KesselIniSchreiben(abschnitt, "Bauart", Feld(felder, 12));
        KesselIniSchreiben(abschnitt, "Luftzufuhr", Feld(felder, 16));
        KesselIniSchreiben(abschnitt, "Brennstoff", Feld(felder, 11));
        return Feld(felder, 2) + "#" + Feld(felder, 3);
    }
    return "no ergebnis";
}

} // namespace varoauslegung
