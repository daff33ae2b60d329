#include "pricetool/docs/tender_export.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

#include <array>
#include <string_view>

namespace tarifo {

namespace {

// Keys of systems 1 to 19; 16 has none.
constexpr std::array<std::string_view, 19> kTextbausteine = {
    "EWFU06", "EWFU10",  "EWZEL06", "EWZEL10", "FlexRFU",  "DWFU", "DWZEL",   "UNI",     "SYSL30", "SYSL90",
    "LAS",    "PYRONAL", "Sonder",  "Montage", "Zubehoer", "",     "Duralen", "Vennoxa", "TQDW"};

// The heading of a bill section: the lists by name alone, the second manufacturer's
// lines without the brand in front.
std::string Ueberschrift(const TSystemSatz& system, int nr, int weite) {
    if (nr >= 13 && nr <= 15) return system.Name;
    const std::string mitWeite = system.Name + " " + system.DN[weite] + " mm ";
    return nr == 18 || nr == 19 ? mitWeite : "Varo " + mitWeite;
}

// System and width of section n. A section whose stored system or width the system table
// does not know cannot become a bill section; leaving it out would hand over a tender
// short of a section, so the export stops with the section named.
TSystemWeite BereichSystem(const TProjektSicht& projekt, int n) {
    if (const std::optional<TSystemWeite> sw = BekanntesSystem(projekt, n)) return *sw;
    const TAbschnittSatz& satz = projekt.Abschnitte[n];
    int system = 0;
    const bool systemBekannt = rtl::TryStrToInt(rtl::Trim(satz.SystemNr), system) &&
                               TSystemTabelle::InRange(system);
    const std::string grund =
        !systemBekannt ? "hat das System \"" + rtl::Trim(satz.SystemNr) +
                             "\" gespeichert, das es in der Systemtabelle nicht gibt."
                       : "hat die Nennweite Nr. \"" + rtl::Trim(satz.DnIndex) + "\" des Systems \"" +
                             projekt.Systeme[system].Name + "\" gespeichert, die es in der Systemtabelle nicht gibt.";
    throw EAusschreibungsBereich(
        "Der Bereich \"" + projekt.Liste[n] + "\" (Nr. " + rtl::IntToStr(n) + ") " + grund +
        "\r\n\r\nDie Ausschreibung wurde nicht erstellt, es wurde keine Datei geschrieben. " +
        rtl::FromUtf8("Bitte wählen Sie für den Bereich System und Nennweite neu und exportieren Sie dann erneut."));
}

} // namespace

std::string F_Null(int breite, const std::string& text) {
    const auto b = static_cast<std::size_t>(breite > 0 ? breite : 0);
    return text.size() >= b ? text : std::string(b - text.size(), '0') + text;
}

std::string TextbausteinSchluessel(int system) {
    if (system < 1 || system > static_cast<int>(kTextbausteine.size())) return {};
    return std::string(kTextbausteine[static_cast<std::size_t>(system - 1)]);
}

std::string LVTextdrucken(const std::string& programmOrdner, int system) {
    const std::string schluessel = rtl::UpperCase(TextbausteinSchluessel(system));
    if (schluessel.empty()) return {};
    for (const std::string& name : rtl::FindFiles(programmOrdner, "*.txb")) {
        if (rtl::UpperCase(name).find(schluessel) == std::string::npos) continue;
        std::string text;
        for (const std::string& zeile : TextdateiLesen(programmOrdner + name))
            text += zeile + " ";
        return text;
    }
    return {};
}

std::string Lieferbedingungen(const std::string& programmOrdner) {
    std::string text;
    for (const std::string& zeile : TextdateiLesen(programmOrdner + kLieferbedingungen))
        text += zeile + "\r\n";
    return text;
}

TLeistungsverzeichnis AusschreibungSammeln(const TProjektSicht& projekt, const TAusschreibungsKopf& kopf) {
    TLeistungsverzeichnis lv;
    lv.Name = kopf.Name;
    lv.Bezeichnung = kopf.Bezeichnung;
    lv.Datum = kopf.Datum;
    lv.Beschreibung = kopf.Beschreibung;
    const std::string lieferung = Lieferbedingungen(projekt.ProgrammOrdner);
    for (int n = 1; n <= kAbschnittAnzahl; ++n) {
        if (!projekt.Benutzt(n)) continue;
        const TAbschnittSatz& satz = projekt.Abschnitte[n];
        const TSystemWeite sw = BereichSystem(projekt, n);
        // The first bill section carries the system description in any case and the
        // delivery terms, also when the list begins with a free section.
        const bool erster = lv.Bereiche.empty();
        TLVBereich& b = lv.Bereiche.emplace_back();
        b.OZ = F_Null(2, rtl::IntToStr(n));
        b.Bezeichnung = projekt.Liste[n];
        if (erster || kopf.SystemtextJederBereich) b.Text1 = LVTextdrucken(projekt.ProgrammOrdner, sw.System);
        b.Text2 = Ueberschrift(projekt.Systeme[sw.System], sw.System, sw.Weite);
        if (erster) b.Text2 += "\r\n\r\n" + lieferung;

        const std::vector<TTabellenZeile> zeilen = ArbeitstabelleLesen(projekt.ProgrammOrdner, satz);
        int nr = 0;
        for (const TGefundenePosition& p : PositionenSuchen(satz, zeilen)) {
            TLVPosition& pos = b.Positionen.emplace_back();
            pos.OZ = b.OZ + F_Null(2, rtl::IntToStr(++nr));
            pos.Menge = rtl::StrToFloat(satz.Anzahl[p.K]);
            pos.Einheit = "Stck";
            pos.Kurztext = p.Zeile->Bezeich1 + " " + p.Zeile->Bezeich2;
            pos.Langtext = pos.Kurztext;
        }
    }
    return lv;
}

} // namespace tarifo
