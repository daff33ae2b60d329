/*
 * Converts the system and weight tables between fixed-size binary records and structures whose
 * arrays count from 1, and supplies the built-in names, codes and offer order of the systems.
 * Reading fetches the whole file, checks its length and cuts it into records; writing joins all
 * records in memory and stores them at once. Both directions share one layout per record type, so
 * the order of its fields is also the order of the value lists. The system number, counted from 1,
 * links table, names, codes and slots.
 */
#include "pricetool/main/system_tables.h"

#include "pricetool/main/file_copy.h"

#include "platform/rtl/errors.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"

#include <array>
#include <vector>

namespace tarifo {

namespace {

constexpr std::array<std::string_view, 19> kDnNamen = {"DN1",  "DN2",  "DN3",  "DN4",  "DN5",  "DN6",  "DN7",
                                                       "DN8",  "DN9",  "DN10", "DN11", "DN12", "DN13", "DN14",
                                                       "DN15", "DN16", "DN17", "DN18", "DN19"};
constexpr std::array<std::string_view, 19> kWertNamen = {"W1",  "W2",  "W3",  "W4",  "W5",  "W6",  "W7",
                                                         "W8",  "W9",  "W10", "W11", "W12", "W13", "W14",
                                                         "W15", "W16", "W17", "W18", "W19"};

// A ShortString takes one length byte before its characters, so Code fills bytes 0 to 2 and each
// DN four bytes. DN1 starts at 3 and DN19 at 3 + 4 x 18 = 75, ending at 78, which puts Name at 79
// and its last byte at 109. Changing a length or offset makes existing files unreadable.
rtl::RecordLayout BaueSystemLayout() {
    std::vector<rtl::FieldDef> f{{"Code", 0, rtl::FieldKind::ShortString, 2}};
    for (std::size_t i = 0; i < 19; ++i)
        f.push_back({kDnNamen[i], 3 + 4 * i, rtl::FieldKind::ShortString, 3});
    f.push_back({"Name", 79, rtl::FieldKind::ShortString, 30});
    return rtl::RecordLayout(kSystemSatzGroesse, std::move(f));
}

// Eight characters and the length byte make a step of nine: W1 starts at 3, W19 at 3 + 9 x 18 =
// 165 and ends at 173.
rtl::RecordLayout BaueGewichtLayout() {
    std::vector<rtl::FieldDef> f{{"Code", 0, rtl::FieldKind::ShortString, 2}};
    for (std::size_t i = 0; i < 19; ++i)
        f.push_back({kWertNamen[i], 3 + 9 * i, rtl::FieldKind::ShortString, 8});
    return rtl::RecordLayout(kGewichtSatzGroesse, std::move(f));
}

// Throws std::bad_variant_access if the value holds no string; the two layouts here define text
// fields only.
std::string Text(const rtl::FieldValue& v) {
    return std::get<std::string>(v);
}

// The records of a typed file; a missing or short file is an input/output error.
std::string DateiLesen(const std::string& datei, std::size_t groesse, int anzahl) {
    std::string bytes;
    if (!rtl::ReadFileBytes(rtl::ResolvePath(datei), bytes)) throw EInOutError(rtl::ErrorText(rtl::RtlError::FileNotFound, datei));
    // Only a file that is too short is refused; bytes after the last expected record are ignored.
    // The check guarantees that the callers' substr calls yield full records.
    if (bytes.size() < groesse * static_cast<std::size_t>(anzahl))
        throw EInOutError(rtl::ErrorText(rtl::RtlError::ReadBeyondEnd, datei));
    return bytes;
}

// Names in the order of the system numbers (UTF-8 here, code page 1252 when used).
constexpr std::array<std::string_view, kSystemAnzahl> kNamen = {
    "EW 0,6 mm",       "EW 1,0 mm",        "EW-Zelon 0,6 mm",
    "EW-Zelon 1,0 mm", "EW-Flex",          "DW",
    "DW-Zelon",        "LB Universal",     "FREI - Neues LB System?",
    "LB Schacht L90",  "LB LAS-FB",        "PP flex",
    "Sonderteile",     "Montage",          "Zubehör",
    "PP starr",        "PP LAS weiß",      "Tessara Vennoxa EW",
    "Tessara TQ/DW",   "PP LAS Edelstahl", "Rauchrohre aus Stahl",
    "DW 25 PERMALON",  "Air-Flumo",        "Schornsteinkopfzubehör",
    "Tarvela Zubehör", "EW WPG 0,6 mm",    "EW-Zelon WPG 0,6 mm",
    "DW WPG",          "DW-Zelon WPG",     "Pyronal"};

// The Pyronal line has the last number: its configurator, price list and pictures go by the
// code 90, which the accessories list (15) carries too; a lookup by code takes the highest
// number, so a Pyronal chimney is built from its own widths and tables.
constexpr std::array<std::string_view, kSystemAnzahl> kCodes = {
    "11", "13", "31", "32", "98", "40", "60", "50", "70", "80", "94", "81", "45", "46", "90",
    "72", "82", "15", "41", "83", "27", "44", "43", "20", "25", "14", "34", "42", "62", "90"};

// Slots 1 to 26 in the order the systems are offered.
constexpr std::array<int, 26> kAngebotsfolge = {1,  2,  3,  4,  5,  6,  7,  22, 8,  11, 10, 21, 23,
                                                16, 12, 17, 20, 26, 27, 28, 29, 25, 24, 13, 14, 15};

} // namespace

// Built at the first call and kept until the program ends, so callers may hold on to the
// reference.
const rtl::RecordLayout& SystemSatzLayout() {
    static const rtl::RecordLayout layout = BaueSystemLayout();
    return layout;
}

const rtl::RecordLayout& GewichtSatzLayout() {
    static const rtl::RecordLayout layout = BaueGewichtLayout();
    return layout;
}

// The values arrive in layout order: 0 is the code, 1 to 19 the DN texts and 20 the name. The DN
// array counts from 1, so the same index serves both sides.
TSystemSatz SystemSatzLesen(std::string_view record) {
    std::vector<rtl::FieldValue> v;
    SystemSatzLayout().Read(record, v);
    TSystemSatz s;
    s.Code = Text(v[0]);
    for (long i = 1; i <= 19; ++i)
        s.DN[i] = Text(v[static_cast<std::size_t>(i)]);
    s.Name = Text(v[20]);
    return s;
}

// The values must be appended in exactly the layout's order, code, DN texts, name, because Write
// receives no field names.
std::string SystemSatzSchreiben(const TSystemSatz& satz) {
    std::vector<rtl::FieldValue> v{satz.Code};
    for (const std::string& dn : satz.DN)
        v.emplace_back(dn);
    v.emplace_back(satz.Name);
    // The buffer has the full record size from the start, and bytes that no field writes stay
    // zero.
    std::string record(kSystemSatzGroesse, '\0');
    SystemSatzLayout().Write(record, v);
    return record;
}

// Like the system record, but the values end with index 19, as this record has no name.
TGewichtSatz GewichtSatzLesen(std::string_view record) {
    std::vector<rtl::FieldValue> v;
    GewichtSatzLayout().Read(record, v);
    TGewichtSatz s;
    s.Code = Text(v[0]);
    for (long i = 1; i <= 19; ++i)
        s.Wert[i] = Text(v[static_cast<std::size_t>(i)]);
    return s;
}

std::string GewichtSatzSchreiben(const TGewichtSatz& satz) {
    std::vector<rtl::FieldValue> v{satz.Code};
    for (const std::string& w : satz.Wert)
        v.emplace_back(w);
    std::string record(kGewichtSatzGroesse, '\0');
    GewichtSatzLayout().Write(record, v);
    return record;
}

// Record k starts at (k - 1) times the record size, so system 1 is at byte 0. A missing or short
// file throws before the loop, which leaves the caller's table as it was.
void SystemTabelleLesen(const std::string& datei, TSystemTabelle& tabelle) {
    const std::string bytes = DateiLesen(datei, kSystemSatzGroesse, kSystemAnzahl);
    const std::string_view view(bytes);
    for (long k = 1; k <= kSystemAnzahl; ++k)
        tabelle[k] = SystemSatzLesen(
            view.substr(static_cast<std::size_t>(k - 1) * kSystemSatzGroesse, kSystemSatzGroesse));
}

void GewichtTabelleLesen(const std::string& datei, TGewichtTabelle& tabelle) {
    const std::string bytes = DateiLesen(datei, kGewichtSatzGroesse, kGewichtAnzahl);
    const std::string_view view(bytes);
    for (long k = 1; k <= kGewichtAnzahl; ++k)
        tabelle[k] = GewichtSatzLesen(
            view.substr(static_cast<std::size_t>(k - 1) * kGewichtSatzGroesse, kGewichtSatzGroesse));
}

// The range loop writes the records in ascending system number, the order the reader expects.
// Callers must look at the result: failure to store is returned from SafeWriteFile, whereas the
// reader throws.
bool SystemTabelleSchreiben(const std::string& datei, const TSystemTabelle& tabelle) {
    std::string bytes;
    for (const TSystemSatz& s : tabelle)
        bytes += SystemSatzSchreiben(s);
    return rtl::SafeWriteFile(rtl::ResolvePath(datei), bytes);
}

// Works as SystemTabelleSchreiben does, with the weight records.
bool GewichtTabelleSchreiben(const std::string& datei, const TGewichtTabelle& tabelle) {
    std::string bytes;
    for (const TGewichtSatz& s : tabelle)
        bytes += GewichtSatzSchreiben(s);
    return rtl::SafeWriteFile(rtl::ResolvePath(datei), bytes);
}

// The names are converted once and then shared, so the reference stays valid until the program
// ends. A number outside 1 to kSystemAnzahl gives an empty text instead of an index past the
// array.
const std::string& EingebauterSystemName(int nr) {
    static const std::array<std::string, kSystemAnzahl> namen = [] {
        std::array<std::string, kSystemAnzahl> n;
        for (std::size_t i = 0; i < n.size(); ++i)
            n[i] = rtl::FromUtf8(kNamen[i], 1252);
        return n;
    }();
    static const std::string leer;
    return nr >= 1 && nr <= kSystemAnzahl ? namen[static_cast<std::size_t>(nr - 1)] : leer;
}

// Replaces only the names; codes and DN texts stay. It has to run after SystemTabelleLesen, which
// would overwrite the names with those of the file.
void SystemNamenSetzen(TSystemTabelle& tabelle) {
    for (long k = 1; k <= kSystemAnzahl; ++k)
        tabelle[k].Name = EingebauterSystemName(static_cast<int>(k));
}

// The view refers to a literal and never expires. SystemCode(1) gives "11", SystemCode(0) an empty
// view.
std::string_view SystemCode(int nr) {
    return nr >= 1 && nr <= kSystemAnzahl ? kCodes[static_cast<std::size_t>(nr - 1)] : std::string_view();
}

void SystemSlotsFuellen(TSystemSlots& slots, bool zweiterHersteller) {
    // Clearing comes first because the number of used slots varies: after a call with the second
    // manufacturer, a call without it would otherwise leave old numbers in slots 28 and 29.
    slots.fill(kLeererSlot);
    // The list counts from 0 and the slots from 1, so entry 7 of the list puts system 22 into slot
    // 8. System 9 is not in the list and gets no slot.
    for (std::size_t i = 0; i < kAngebotsfolge.size(); ++i)
        slots[static_cast<long>(i) + 1] = kAngebotsfolge[i];
    // The first free slot is 27. With the second manufacturer systems 18 and 19 take 27 and 28 and
    // kPyronal goes to 29; without it kPyronal takes 27. It thus directly follows the last system
    // offered, with no gap before it.
    long naechster = static_cast<long>(kAngebotsfolge.size()) + 1;
    if (zweiterHersteller) {
        slots[naechster++] = 18;
        slots[naechster++] = 19;
    }
    slots[naechster] = kPyronal;
}

} // namespace tarifo
