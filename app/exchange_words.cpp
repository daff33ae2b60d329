/*
 * Holds the vocabulary of the exchange text format and writes its lines. Two tables give every key
 * in three forms and every section heading in two; the reading side tests a file's text against
 * all forms, while the writing side picks one. The line writers all append to the `Text` of a
 * `TExportDatei`, either as bare key=value or as padded columns, depending on its `Formatiert`.
 * The section heading has to be written before its keys, because the record remembers the current
 * section and names it when a value is noted as one that will not come back whole. The class texts
 * turn numeric codes into the German wording for display.
 */
#include "app/exchange_words.h"

#include "app/program_version.h"
#include "common/common_services.h"
#include "common/folders.h"
#include "common/numbers.h"
#include "common/program_state.h"
#include "common/settings.h"
#include "common/text_helpers.h"
#include "common/text_preparation.h"
#include "model/user_config.h"
#include "platform/rtl/strings.h"

#include <algorithm>

namespace ofenix {

// Indexed directly by the word number, so the rows must stand in the order of that enumeration; a
// row put in the wrong place shifts the meaning of the keys after it. The columns are English,
// short German, long German. The English form is not unique: ENTRIES stands for both BEL and E,
// APPATENTRY for FAB and FEU_E, MODEPRESSURE for BETRW and BETRWP. A caller that tests such words
// has to tell them apart by context or by the order of its tests.
const std::array<TAustauschWort, AustauschWortAnzahl> AustauschWoerter = {{
    {"AUTO", "AUTO", "Automat"},
    {"WEBAUTO", "WEBAUTO", "WebAutomat"},
    {"NAME", "NAME", "Name"},
    {"VERSION", "VER", "Version"},
    {"PATH", "PFAD", "Pfad"},
    {"NEW", "NEU", "ProjektNeu"},
    {"OPEN", "OEFFNEN", "ProjektOeffnen"},
    {"READ", "LESEN", "ProjektLesen"},
    {"LOAD", "LADEN", "ProjektLaden"},
    {"OPENX", "OEFFNENX", "ProjektOeffnenX"},
    {"READX", "LESENX", "ProjektLesenX"},
    {"LOADX", "LADENX", "ProjektLadenX"},
    {"SAVE", "SPEICHERN", "ProjektSpeichern"},
    {"OFFICIAL", "BEARB", "Bearbeiter"},
    {"DATE", "DATUM", "Datum"},
    {"USER", "USER", "User"},
    {"WEBAUTOPRINT", "WEBAUTODRUCKEN", "WebAutomatDrucken"},
    {"WEBAUTOSAVE", "WEBAUTOSPEICHERN", "WebAutomatSpeichern"},
    {"AUTOPRINT", "AUTODRUCKEN", "AutomatDrucken"},
    {"AUTOSAVE", "AUTOSPEICHERN", "AutomatSpeichern"},
    {"NAME1", "NAME1", "Name1"},
    {"NAME2", "NAME2", "Name2"},
    {"NAME3", "NAME3", "Name3"},
    {"ADDRESS", "STR", "Strasse"},
    {"ZIPCODE", "PLZ", "PLZ"},
    {"CITY", "ORT", "Ort"},
    {"PHONE", "TEL", "Telefon"},
    {"FAX", "FAX", "Telefax"},
    {"EMAIL", "EMAIL", "eMail"},
    {"DIAMETEROPTIMIZE", "DOPTI", "DurchmesserOptimieren"},
    {"CONCEPTION", "KON", "Konzeption"},
    {"ENTRIES", "BEL", "Belegungen"},
    {"APPATENTRY", "FAB", "FeuAnBel"},
    {"ENTRIES", "E", "Ebenen"},
    {"APPATENTRY", "FEU_E", "FeuInEbene"},
    {"CASCADEATENTRY", "KAS_E", "KaskadeInEbene"},
    {"SUBABSCONNATENTRY", "ABSVERB_E", "AbsVerbInEbene"},
    {"SUBABSCHIM", "ABSSCHO", "AbsScho"},
    {"POSITION", "LAGE", "Lage"},
    {"HOUSEINDUSTRY", "HAUSINDU", "HausIndustrie"},
    {"MODEPRESSURE", "BETRW", "Betriebsweise"},
    {"MODEPRESSURE", "BETRWP", "BetriebsweiseP"},
    {"MODECONDENS", "BETRWW", "BetriebsweiseW"},
    {"AIRSUPPLY", "LUFTV", "Luftversorgung"},
    {"AIRDIRECT", "LUFTZ", "Luftzufuhr"},
    {"HGEO", "HGEO", "GeodaetischeHoehe"},
    {"REGION", "REGION", "Region"},
    {"SE", "SE", "Sicherheitszahl"},
    {"SH", "SH", "Korrekturfaktor"},
    {"GROUND", "FUND", "Fundament"},
    {"TOTALHEIGHT", "HGES", "Bauhoehe"},
    {"TOTALLENGTH", "LGES", "Baulaenge"},
    {"CATEGORIE", "KAT", "Kategorie"},
    {"APPLIANCE", "FEU", "Feuerstaette"},
    {"MANUFACTURERNO", "HERNR", "HerstellerNr"},
    {"MANUFACTURER", "HER", "Hersteller"},
    {"MODELNO", "TYPNR", "TypNr"},
    {"MODEL", "TYP", "Typ"},
    {"FUEL", "BST", "Brennstoff"},
    {"FAN", "GEBL", "Geblaese"},
    {"CONTROLLEDFAN", "GEBLG", "Geregelt"},
    {"APPLIANCEDETAILS", "FDETAIL", "FDetailwerte"},
    {"WITHLOFIRE", "QNMINANG", "TeillastAngegeben"},
    {"HILOFIRE", "LAST", "Last"},
    {"QN", "QN", "Nennwaermeleistung"},
    {"QF", "QF", "Feuerungswaermeleistung"},
    {"CO2", "CO2W", "CO2Gehalt"},
    {"MASSFLOW", "MW", "Abgasmassenstrom"},
    {"TEMPERATURE", "TW", "Abgastemperatur"},
    {"PRESSURE", "PW", "Zugbedarf"},
    {"HGV", "HGV", "Heizgasverlust"},
    {"INSTALLATIONROOM", "AR", "Aufstellraum"},
    {"APPSINTHISROOM", "FEUIMAR", "FeuerstaettenImAufstellraum"},
    {"FRESHAIR", "ZUL", "Zuluft"},
    {"EXTRACTAIR", "ABL", "Abluft"},
    {"CALCULATEPB", "PBBER", "PBBerechnung"},
    {"OPENING", "ZULOEFF", "Zuluftoeffnung"},
    {"CHIMNEYCONSTRUCTION", "SBAU", "SBauart"},
    {"CONNECTORCONSTRUCTION", "VBAU", "VBauart"},
    {"LAYER", "SCHALE", "Schale"},
    {"CROSSECTIONAUTO", "QAUTO", "QAuto"},
    {"CROSSECTION", "QFORM", "QForm"},
    {"PIPECOUNT", "QZUG", "QZug"},
    {"DIAMETER1", "QX", "Durchmesser1"},
    {"DIAMETER2", "QY", "Durchmesser2"},
    {"WALLCONSTRUCT", "MART", "MantelArt"},
    {"MATERIAL", "MAT", "Material"},
    {"THICKNESS", "D", "Dicke"},
    {"THERMALRESIST", "WDW", "WDW"},
    {"THERMALCONDUCT", "WLZ", "WLZ"},
    {"RUGOSITY", "RAU", "Rauigkeit"},
    {"TEMPCLASS", "TEMPKL", "TemperaturKlasse"},
    {"PRESSCLASS", "DRUCKKL", "DruckKlasse"},
    {"CONDENSCLASS", "KONDKL", "KondensatKlasse"},
    {"CORROSIONCLASS", "KORRKL", "KorrosionsKlasse"},
    {"SOOTCLASS", "RUSSKL", "RussbrandKlasse"},
    {"THERMRESCLASS", "WDWKL", "WDWKlasse"},
    {"VERIFICATION", "VERI", "Verifikation"},
    {"BWLIST", "BwListe", "Betriebsweisenliste"},
    {"DIAMETERLIST", "DListe", "Durchmesserliste"},
    {"THICKNESSLIST", "DiListe", "Dickenliste"},
    {"THERMALRESLIST", "WdwListe", "WdwListe"},
    {"RUGOSITYLIST", "RauListe", "Rauigkeitenliste"},
    {"GAP", "RISPA", "Ringspalt"},
    {"CHIMNEYGEOMETRY", "SGEO", "SGeometrie"},
    {"CONNECTORGEOMETRY", "VGEO", "VGeometrie"},
    {"H", "H", "H"},
    {"L", "L", "L"},
    {"RESISTANCE", "WID", "Widerstand"},
    {"TOPRESISTANCE", "MUEWID", "MuendungsWiderstand"},
    {"KNOT", "KNO", "Knoten"},
    {"RESULT", "ERG", "Ergebnis"},
    {"CERT", "ZERT", "Zertifikat"},
    {"CLASS", "KLASS", "Klassifizierung"},
    {"SYSTEMCLASS", "SYSKLASS", "Systemklass"},
    {"PLANTCLASS", "ANLKLASS", "Anlagenklass"},
    {"STANDARD", "NORM", "Norm"},
    {"DISTANCE", "ABST", "Abstand"},
    {"ERGPMA", "ERGPMA", "ERGPMA"},
    {"ERGPMB", "ERGPMB", "ERGPMB"},
    {"ERGPMC", "ERGPMC", "ERGPMC"},
    {"ERGPMD", "ERGPMD", "ERGPMD"},
}};

// Indexed by the section number, so the order is bound to that enumeration. The brackets belong to
// the text, both for writing and for comparing.
const std::array<TAbschnittPaar, AustauschAbschnittAnzahl> AustauschAbschnitte = {{
    {"[Program]", "[Programm]"},
    {"[Project]", "[Projekt]"},
    {"[Address1]", "[Adresse1]"},
    {"[Address2]", "[Adresse2]"},
    {"[Address3]", "[Adresse3]"},
    {"[Address4]", "[Adresse4]"},
    {"[Chimney]", "[Abgasanlage]"},
    {"[ClassSystem]", "[SystemKlassifizierung]"},
    {"[ClassPlant]", "[AnlageKlassifizierung]"},
    {"[Result]", "[Ergebnis]"},
}};

namespace {

constexpr std::string_view KeineAngabe = "K. A.";
constexpr std::string_view Zeilenende = "\r\n";

// Key widths of the formatted layout by column.
int SchluesselBreite(int spalte) {
    // The widths are minimums. The longest English key, CONNECTORCONSTRUCTION with 21 characters,
    // fits into 25, but some German ones do not fit theirs: WEBAUTOSPEICHERN has 16 characters
    // against 10, and its equals sign simply moves right.
    switch (spalte) {
    case 1:
        return 25;
    case 3:
        return 15;
    default:
        return 10;
    }
}

// Pads with blanks but never cuts. The size test also keeps the unsigned subtraction from wrapping
// when the text is longer than the width. An empty text with width 1 gives one blank, which keeps
// the columns in place when there is no bar.
void Aufgefuellt(std::string& aus, std::string_view text, std::size_t breite) {
    aus += text;
    if (text.size() < breite) aus.append(breite - text.size(), ' ');
}

// The reader ends a value at a comment mark; such a value comes back cut.
void Pruefen(TExportDatei& d, std::string_view schluessel, std::string_view wert) {
    // Only notes the loss; the caller still writes the value unchanged. In section Projekt, key
    // NAME with value A//B is noted as "Projekt NAME: A//B". Before the first heading the section
    // is empty and the entry starts with the key.
    if (wert.find("//") == std::string_view::npos && wert.find("   |") == std::string_view::npos) return;
    std::string eintrag = d.Abschnitt;
    if (!eintrag.empty()) eintrag += ' ';
    eintrag += schluessel;
    eintrag += ": ";
    eintrag += wert;
    d.NichtGanz.push_back(std::move(eintrag));
}

// The plain layout: no padding, and no room for a comment, so units and choice texts are dropped
// here.
void Einfach(TExportDatei& d, std::string_view schluessel, std::string_view wert) {
    Pruefen(d, schluessel, wert);
    d.Text += schluessel;
    d.Text += '=';
    d.Text += wert;
    d.Text += Zeilenende;
}

// Trimmed, so that a setting holding only blanks counts as empty and "1" with blanks around it
// still compares equal.
std::string Einstellung(const char* name) {
    return rtl::Trim(f_EinstellungLesen(win::HKEY_LOCAL_MACHINE, OfenixSchluessel, name, ""));
}

} // namespace

// Column 2 is the short German form; the switches on the column reach it through their default
// branch.
int f_AustauschSpalte() {
    return 2;
}

// Any column other than 1 and 3 gives the short German form. The word number is not range-checked
// and must be a valid row.
std::string_view f_AustauschWort(TAustauschWortNr wort, int spalte) {
    const TAustauschWort& w = AustauschWoerter[static_cast<std::size_t>(wort)];
    switch (spalte) {
    case 1:
        return w.Englisch;
    case 3:
        return w.DeutschLang;
    default:
        return w.DeutschKurz;
    }
}

// Accepts all three forms whatever column the program itself writes, so a file may mix languages.
// For a shared English form such as ENTRIES the answer is true for both of its words.
bool f_IstAustauschWort(std::string_view schluessel, TAustauschWortNr wort) {
    const TAustauschWort& w = AustauschWoerter[static_cast<std::size_t>(wort)];
    return f_TextGleich(schluessel, w.Englisch) || f_TextGleich(schluessel, w.DeutschKurz) ||
           f_TextGleich(schluessel, w.DeutschLang);
}

// Compares the whole line including the brackets, and takes either language independently of the
// installation's own setting.
bool f_IstAbschnitt(std::string_view zeile, TAustauschAbschnitt abschnitt) {
    const TAbschnittPaar& p = AustauschAbschnitte[static_cast<std::size_t>(abschnitt)];
    return f_TextGleich(zeile, p.Englisch) || f_TextGleich(zeile, p.Deutsch);
}

int f_AustauschWortPos(std::string_view text, TAustauschWortNr wort) {
    const TAustauschWort& w = AustauschWoerter[static_cast<std::size_t>(wort)];
    // The forms are tried in the order English, short, long, and the first hit wins even if
    // another form stands further left in the text. Zero means that none was found.
    for (std::string_view form : {w.Englisch, w.DeutschKurz, w.DeutschLang})
        if (const int p = f_GrossKleinPos(form, text); p > 0) return p;
    return 0;
}

bool f_DeutscheAbschnitte() {
    // German is the rule: a missing or different setting is not "1". The Varo version stays German
    // even when the setting is "1".
    return Einstellung("International") != "1" || CommonServices().IstVaroVersion();
}

// Chooses the heading's language by installation, separately from the column that chooses the
// keys. English headings can therefore stand above short German keys, and `f_IstAbschnitt`
// recognises both.
std::string_view f_AbschnittText(TAustauschAbschnitt abschnitt) {
    const TAbschnittPaar& p = AustauschAbschnitte[static_cast<std::size_t>(abschnitt)];
    return f_DeutscheAbschnitte() ? p.Deutsch : p.Englisch;
}

std::string P_DruckklasseText(std::int32_t code) {
    // The tens digit selects the letter (1 N, 2 P, 3 H) and the units digit plus one is the class
    // number, so 21 gives P2. The umlauts are single bytes of the Windows code page. The literal
    // is split after \xDC because the following b is a hex digit and would otherwise be read as
    // part of the escape.
    switch (code) {
    case 10:
        return "N1 (Unterdruck)";
    case 11:
        return "N2 (Unterdruck)";
    case 20:
        return "P1 (\xDC"
               "berdruck bis 200 Pa)";
    case 21:
        return "P2 (\xDC"
               "berdruck bis 200 Pa)";
    case 30:
        return "H1 (Hochdruck bis 5000 Pa)";
    case 31:
        return "H2 (Hochdruck bis 5000 Pa)";
    default:
        return std::string(KeineAngabe);
    }
}

// Codes other than 1 and 2, including 0, give the "K. A." text.
std::string P_KondensatklasseText(std::int32_t code) {
    switch (code) {
    case 1:
        return "D (Trocken)";
    case 2:
        return "W (Feucht)";
    default:
        return std::string(KeineAngabe);
    }
}

// Here the code equals the class number, 1 to 3.
std::string P_KorrosionsklasseText(std::int32_t code) {
    switch (code) {
    case 1:
        return "1 (Gas)";
    case 2:
        return "2 (Gas und \xD6"
               "l)";
    case 3:
        return "3 (Alle Brennstoffe)";
    default:
        return std::string(KeineAngabe);
    }
}

std::string P_RussbrandklasseText(std::int32_t code) {
    // Only 1 and 3 have a text; 2 falls to "K. A." like any other code.
    switch (code) {
    case 1:
        return "O (Nicht ru\xDF"
               "brandbest\xE4"
               "ndig)";
    case 3:
        return "S/G (Ru\xDF"
               "brandbest\xE4"
               "ndig)";
    default:
        return std::string(KeineAngabe);
    }
}

bool f_ExportFormatiert() {
    // Only the value 2 switches the column layout on; every other value means plain key=value
    // lines.
    return UserCfg.DoExportFormatiert.Wert == 2;
}

// `d.Spalte` sets just the key width; the caller has already chosen the key's language. The value
// is checked before padding, so the writer's own blanks and bar are not taken for a mark inside
// it. With a bar, at least two blanks of padding plus the separating one precede it: a value of 25
// characters is padded to 27, then one blank, then the bar. A short value such as 11 is filled to
// 20.
void P_ExportZeilenFormat(TExportDatei& d, std::string_view schluessel, std::string_view gleich,
                          std::string_view wert, std::string_view strich, std::string_view kommentar) {
    Pruefen(d, schluessel, wert);
    std::string& s = d.Text;
    Aufgefuellt(s, schluessel, static_cast<std::size_t>(SchluesselBreite(d.Spalte)));
    s += ' ';
    Aufgefuellt(s, gleich, 1);
    s += ' ';
    // The reader ends a value at three blanks and a bar; a long value keeps them.
    Aufgefuellt(s, wert, strich.empty() ? 20 : std::max<std::size_t>(20, wert.size() + 2));
    s += ' ';
    Aufgefuellt(s, strich, 1);
    s += ' ';
    s += kommentar;
    s += Zeilenende;
}

void P_ExportLeerzeile(TExportDatei& d) {
    // Blank lines are layout only and are left out of the plain form.
    if (d.Formatiert) d.Text += Zeilenende;
}

void P_ExportZeile(TExportDatei& d, std::string_view zeile) {
    // Remembers the section for the notes `Pruefen` makes, so headings have to go through here
    // rather than straight into the text. [Projekt] is kept as Projekt. Both tests together need
    // at least two characters, so the length minus 2 cannot wrap.
    if (zeile.starts_with('[') && zeile.ends_with(']')) d.Abschnitt = zeile.substr(1, zeile.size() - 2);
    d.Text += zeile;
    d.Text += Zeilenende;
}

void P_ExportZeileGanzzahl(TExportDatei& d, std::string_view schluessel, std::int64_t n,
                           std::string_view kommentar) {
    // -1 means not given and is written as a dash, unlike choices and switches, which leave the
    // value empty. 0 is a real value and is written.
    const std::string wert = n == -1 ? std::string("-") : std::to_string(n);
    if (d.Formatiert)
        P_ExportZeilenFormat(d, schluessel, "=", wert, "|", kommentar);
    else
        Einfach(d, schluessel, wert);
}

void P_ExportZeileText(TExportDatei& d, std::string_view schluessel, std::string_view wert,
                       std::string_view kommentar) {
    // A comment of "-" is a signal, not text: it forces the plain line even in the column layout.
    if (d.Formatiert && kommentar != "-")
        P_ExportZeilenFormat(d, schluessel, "=", wert, "|", kommentar);
    else
        Einfach(d, schluessel, wert);
}

void P_ExportZeileAuswahl(TExportDatei& d, std::string_view schluessel, const TAuswahl& auswahl) {
    // The number is the value that counts; -1, nothing chosen, leaves it empty.
    const std::string wert = auswahl.Nr == -1 ? std::string() : std::to_string(auswahl.Nr);
    if (!d.Formatiert) return Einfach(d, schluessel, wert);
    // Works on a copy because the preparation changes its argument in place and the choice is
    // const. The text goes behind the bar as an explanation only.
    std::string text = auswahl.Text;
    P_TextAufbereiten(text, 1);
    P_ExportZeilenFormat(d, schluessel, "=", wert, "|", text);
}

void P_ExportZeileSchalter(TExportDatei& d, std::string_view schluessel, std::int32_t janein) {
    // Three states: -1 leaves the value empty, and 0 or 1 is written as a number.
    const std::string wert = janein == -1 ? std::string() : std::to_string(janein);
    if (d.Formatiert)
        P_ExportZeilenFormat(d, schluessel, "=", wert, "|", "");
    else
        Einfach(d, schluessel, wert);
}

// The unit stands behind the bar as a comment and is not part of the value. There is no marker for
// a number not given, so every x is written.
void P_ExportZeileZahl(TExportDatei& d, std::string_view schluessel, std::string_view einheit, double x) {
    const std::string wert = f_ZahlText(x);
    if (d.Formatiert)
        P_ExportZeilenFormat(d, schluessel, "=", wert, "|", einheit);
    else
        Einfach(d, schluessel, wert);
}

void P_ExportZeileOhneKommentar(TExportDatei& d, std::string_view schluessel, std::string_view wert) {
    // Without a bar, a value longer than 20 characters gets no padding and nothing marks its end
    // but the line itself; the line then ends in blanks.
    if (d.Formatiert)
        P_ExportZeilenFormat(d, schluessel, "=", wert, "", "");
    else
        Einfach(d, schluessel, wert);
}

// Builds just the pair, without line end and without the check for comment marks; a value that
// would come back cut is not noted here.
std::string P_SchluesselWertText(std::string_view schluessel, std::string_view wert) {
    std::string s(schluessel);
    s += '=';
    s += wert;
    return s;
}

void P_ExportProgrammAbschnitt(TExportDatei& d) {
    // Comes first so that notes about the keys below carry this section's name.
    P_ExportZeile(d, f_AbschnittText(abProgramm));
    P_ExportLeerzeile(d);
    P_ExportZeileOhneKommentar(d, f_AustauschWort(awNAME), CommonServices().ProgrammTitel());
    P_ExportZeileOhneKommentar(d, f_AustauschWort(awVER), ProgrammVersionText + "." + ProgrammBuildText);
    std::string hersteller;
    // Empty parts are skipped and blanks go only between filled ones, so company and country
    // without a town are joined by a single blank.
    for (const char* teil : {"HerstellerFirma", "HerstellerOrt", "HerstellerLand"}) {
        const std::string t = Einstellung(teil);
        if (t.empty()) continue;
        if (!hersteller.empty()) hersteller += ' ';
        hersteller += t;
    }
    P_ExportZeileOhneKommentar(d, f_AustauschWort(awHER), hersteller);
    // Letter case kept: on this file system the lower-cased path may name no folder.
    P_ExportZeileOhneKommentar(d, f_AustauschWort(awPFAD), f_ProgrammPfad(""));
    // The user number always follows in brackets: identifier XY and number 3 give "XY (3)", and an
    // empty identifier gives "(3)" without a leading blank.
    std::string benutzer = CommonServices().BenutzerKennung(AktuellerBenutzer);
    if (!benutzer.empty()) benutzer += ' ';
    benutzer += '(';
    benutzer += f_ZahlZeichen(AktuellerBenutzer);
    benutzer += ')';
    P_ExportZeileOhneKommentar(d, f_AustauschWort(awUSER), benutzer);
}

} // namespace ofenix
