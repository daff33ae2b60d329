#include "model/project_files.h"

#include "common/common_services.h"
#include "common/messages.h"
#include "common/packed_string.h"
#include "common/rich_text_transfer.h"
#include "model/caption_texts.h"
#include "model/common_data.h"
#include "model/common_data_copies.h"
#include "model/file_access.h"
#include "model/file_identification.h"
#include "model/file_services.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/stored_records.h"
#include "model/user_config.h"
#include "platform/rtl/paths.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace ofenix {

bool Geaendert = false;
bool SeiteBereit = true;
bool SitzungAktuell = true;
int AktWerz = 1;
int AktAbs = 1;
bool KlassifizierungsEingabe = true;
TAdresse AdressPuffer;

namespace {

constexpr std::int32_t Ja = 2, Nein = 1;

std::string OhneOrdner(std::string_view name) {
    return rtl::ExtractFileName(name);
}

// A failed check: a warning whose caption is the file name.
void PruefungMelden(bool melden, int nr, const std::string& name) {
    if (melden) CommonServices().MeldungNrVorbereiten(nr, MeldungWarnung, OhneOrdner(name), "");
}

// Damaged or truncated data is reported as an unreadable file.
void SchadenMelden(bool melden, const std::string& name) {
    if (!melden) return;
    const std::string kurz = OhneOrdner(name);
    CommonServices().MeldungNrVorbereiten(20040, MeldungFehler, kurz, kurz);
}

std::string_view Rest(std::string_view datei, std::size_t ab) {
    return ab < datei.size() ? datei.substr(ab) : std::string_view();
}

// The stored record behind the lines: packed data is unpacked into `speicher`, unpacked data
// is used where it lies. False when the packed data is damaged.
bool Entpackt(std::string_view rest, std::string& speicher, std::string_view& daten) {
    if (rest.substr(0, PackMarke.size()) != PackMarke) {
        daten = rest;
        return true;
    }
    std::optional<std::string> text = f_TextEntpackt(rest);
    if (!text) return false;
    speicher = std::move(*text);
    daten = speicher;
    return true;
}

// The packed data last written or read as a project and its stored record: an automat that
// opens the same project for job after job, or a project opened right after it was saved,
// is unpacked once. The packed bytes are compared in full, so changed data is always
// unpacked anew.
struct TEntpacktMerker {
    std::string gepackt;
    std::string entpackt;
    bool gueltig = false;
    bool lesbar = false; // `entpackt` passed the check of a stored project
    bool wieder = false; // the last opening found these bytes in the memo
    // The record as `entpackt` read it, kept from its second opening on: a record in the
    // own schema writes every field, so the next opening copies it instead of decoding.
    std::unique_ptr<TEDaten> gelesen;

    void Neu() {
        lesbar = wieder = false;
        gelesen.reset();
    }
};

TEntpacktMerker& Merker() {
    static TEntpacktMerker m;
    return m;
}

// Entpackt for a project file, through the memo. The view stays valid until the next
// project is saved or opened; templates read meanwhile go around the memo.
// `merker` is set when the data went through it.
bool ProjektEntpackt(std::string_view rest, std::string_view& daten, TEntpacktMerker** merker = nullptr) {
    if (rest.substr(0, PackMarke.size()) != PackMarke) {
        daten = rest;
        return true;
    }
    TEntpacktMerker& m = Merker();
    m.wieder = m.gueltig && rest == m.gepackt;
    if (!m.wieder) {
        m.gueltig = false;
        m.Neu();
        // Into the memo's own room: a project's record is megabytes, and fresh memory for
        // it costs more than the unpacking.
        if (!P_LzhTextWandeln(TLzhRichtung::Entpacken, rest.substr(PackMarke.size()), m.entpackt)) return false;
        m.gepackt.assign(rest);
        m.gueltig = true;
    }
    daten = m.entpackt;
    if (merker) *merker = &m;
    return true;
}

// The file state the open project was read from or last saved as, with its path.
struct TProjektDateiStand {
    std::string pfad;
    rtl::FileStamp stand;
};

TProjektDateiStand& DateiStand() {
    static TProjektDateiStand s;
    return s;
}

// After a save or an opening: the state that is now the project's own.
void DateiStandMerken(const std::string& name, const rtl::FileStamp* stand = nullptr) {
    TProjektDateiStand& s = DateiStand();
    rtl::FileStamp jetzt;
    if (stand) {
        jetzt = *stand;
    } else if (!rtl::ReadableFileStamp(name, jetzt)) {
        s = {};
        return;
    }
    s.pfad = name;
    s.stand = jetzt;
}

// The stored project and the bytes of a project file, built anew for every save in buffers
// that keep their room between saves.
struct TSpeicherPuffer {
    std::string satz;
    std::string datei;
};

TSpeicherPuffer& Puffer() {
    static TSpeicherPuffer p;
    return p;
}

// The stored project (`f_ProjektDaten`) written into `satz`.
void ProjektSatz(std::string& satz) {
    satz.clear();
    satz += f_Schema<TEDaten>();
    codec::SchreibeWerte(satz, TypOf<TEDaten>::Info, EDaten);
}

// A saved packed project is what the next opening of that file unpacks.
void GespeichertMerken(std::string_view gepackt, std::string& satz) {
    TEntpacktMerker& m = Merker();
    m.gepackt.assign(gepackt);
    std::swap(m.entpackt, satz);
    m.gueltig = true;
    m.Neu();
}

// Every file written here is the user's work: the safe write keeps the old or the new file
// whole through a crash, with one flush to the disk.
constexpr rtl::WriteSync Sicherung = rtl::WriteSync::File;

bool WerzGueltig() {
    return AktWerz >= 1 && AktWerz <= 30;
}
bool AbsGueltig() {
    return AktAbs >= 0 && AktAbs <= 95;
}

// Reads the stored project over the record. A file from before `ZugBedarfKompensieren`
// existed leaves it without a check value, which is what tells P_ProjektAltVersion to derive
// it; a damaged file leaves the record as it was.
bool ProjektLesen(std::string_view daten, bool geprueft = false) {
    TEDaten& p = *EDaten;
    std::array<std::int32_t, 30> vorher{};
    for (int i = 1; i <= 30; ++i) {
        vorher[static_cast<std::size_t>(i - 1)] = p.WTE[i].ZugBedarfKompensieren.Wert;
        p.WTE[i].ZugBedarfKompensieren.Wert = 0;
    }
    if (geprueft ? P_ProjektAusGeprueftenDaten(p, daten) : P_ProjektAusDaten(p, daten)) return true;
    for (int i = 1; i <= 30; ++i)
        p.WTE[i].ZugBedarfKompensieren.Wert = vorher[static_cast<std::size_t>(i - 1)];
    return false;
}

// A stored record that starts with the own schema item holds every field of the record.
bool EigenesSchema(std::string_view daten) {
    const std::string& schema = f_Schema<TEDaten>();
    return daten.size() > schema.size() && daten.compare(0, schema.size(), schema) == 0;
}

void UebernommenAusDatei() {
    P_SetzeGeaendert(true);
    SitzungAktuell = false;
}

// Kinds '&', ')' and '*'.
bool ProjektLaden(const std::string& name, char art, bool melden, std::string_view datei) {
    if (!f_IstProjektKennung(datei)) {
        PruefungMelden(melden, 20090, name);
        return false;
    }
    const char format = f_KennungFormat(datei);
    const std::string version = f_KennungVersion(datei);
    if (static_cast<unsigned char>(format) >= 'D') {
        // Shown whatever `melden` says: the user must learn why nothing opened.
        const std::string programm = f_VersionDreiStellen();
        f_MeldungNrZeigen(MeldungOK, CommonServices().TextEinzahl(1621), 20280, {version, programm});
        return false;
    }

    // The reset to the template changes the record before the file's data is read, so the
    // data is checked first: a damaged file leaves the open project as it was.
    std::string_view daten;
    TEntpacktMerker* m = nullptr;
    const bool gelesen = ProjektEntpackt(Rest(datei, ProjektDatenStart), daten, &m);
    if (!gelesen || !((m && m->lesbar) || f_ProjektDatenLesbar(daten))) {
        SchadenMelden(melden, name);
        return false;
    }
    if (m) m->lesbar = true;
    if (m && m->gelesen) {
        // A kept record holds every field: the template it would overwrite is not needed.
        *EDaten = *m->gelesen;
    } else {
        DateiServices().StartVorlageLaden();
        if (ProjektLesen(daten, true) && m && m->wieder && EigenesSchema(daten))
            m->gelesen = std::make_unique<TEDaten>(*EDaten);
    }

    KlassifizierungsEingabe = false;
    P_AbschnitteUmsetzen(format);
    if (art == '&') {
        P_SetzeGeaendert(false);
        SitzungAktuell = false;
        P_ProjektNameAusDatei(name, ProjektDatei.Text);
        ProjektDateiPfad = name;
        ProjektBez.Text =
            UserCfg.ProDateiBezIdProBez.Wert == Ja ? ProjektDatei.Text : EDaten->AdrE.xxxProjektBez.Text;
    } else {
        P_SetzeGeaendert(true);
        SitzungAktuell = true;
        ProjektBez.Text = CommonServices().TextEinzahl(1429);
        ProjektDatei.Text.clear();
        ProjektDateiPfad.clear();
    }
    P_HauptfensterTitelErneuern();
    P_CommonDataAusProjekt();
    ++ProjektWechsel;
    ShellServices().AlleErgebnisseVerwerfen();
    P_ProjektAltVersion(version);
    DateiServices().ProjektSeitenAufbauen();
    return true;
}

// Kinds '-', ',' and '.': a template with or without the lines in front.
bool VorlageLaden(const std::string& name, bool melden, std::string_view datei) {
    if (!f_VorlageDatenLesen(name, melden, datei)) return false;
    P_VorlageMigrieren(f_KennungFormat(datei), f_KennungVersion(datei));
    return true;
}

bool WerzLaden(const std::string& name, bool melden, std::string_view datei) {
    if (!f_HatKennung(datei, "WRZ")) {
        PruefungMelden(melden, 20120, name);
        return false;
    }
    if (!WerzGueltig()) return false;
    TEDaten& p = *EDaten;
    // Fields an older file lacks keep the appliance's values.
    TTempWerz puffer{p.WerzH[AktWerz], p.WerzE[AktWerz]};
    if (!P_TempWerzAusDaten(puffer, Rest(datei, DateiKennungLaenge))) {
        SchadenMelden(melden, name);
        return false;
    }
    p.WerzH[AktWerz] = std::move(puffer.WerzH);
    p.WerzE[AktWerz] = std::move(puffer.WerzE);
    DateiServices().RaumErgebnisVerwerfen(0);
    DateiServices().ErgebnisVerwerfen();
    UebernommenAusDatei();
    return true;
}

bool AbschnittLaden(const std::string& name, char art, bool melden, std::string_view datei) {
    const bool verb = art == '8';
    if (!f_HatKennung(datei, verb ? "VER" : "SCH")) {
        PruefungMelden(melden, verb ? 20110 : 20100, name);
        return false;
    }
    if (!AbsGueltig()) return false;
    TEDaten& p = *EDaten;
    TTempAKMan puffer{p.AKManH[AktAbs], p.AKManE[AktAbs]};
    if (!P_TempAKManAusDaten(puffer, Rest(datei, DateiKennungLaenge))) {
        SchadenMelden(melden, name);
        return false;
    }
    if (!DateiServices().KategoriePasstZurLuftfuehrung(AktAbs, puffer.AKManE.Kategorie.Nr)) {
        PruefungMelden(melden, verb ? 20112 : 20102, name);
        return false;
    }
    p.AKManH[AktAbs] = std::move(puffer.AKManH);
    p.AKManE[AktAbs] = std::move(puffer.AKManE);
    DateiServices().ErgebnisVerwerfen();
    UebernommenAusDatei();
    return true;
}

bool RussbrandLaden(const std::string& name, bool melden, std::string_view datei) {
    if (!f_HatKennung(datei, "RUB")) {
        PruefungMelden(melden, 20105, name);
        return false;
    }
    TRuBE puffer = EDaten->RuBE;
    if (!P_RuBEAusDaten(puffer, Rest(datei, DateiKennungLaenge))) {
        SchadenMelden(melden, name);
        return false;
    }
    EDaten->RuBE = std::move(puffer);
    DateiServices().RussbrandEingabeGeaendert();
    UebernommenAusDatei();
    return true;
}

bool AdresseLaden(const std::string& name, bool melden, std::string_view datei) {
    const int block = DateiServices().AktuelleAdresse();
    if (block < 1 || block > 4) return false;
    if (!P_AdresseAusDaten(AdressPuffer, datei)) {
        SchadenMelden(melden, name);
        return false;
    }
    EDaten->AdrE.SubAdresse[block] = AdressPuffer;
    UebernommenAusDatei();
    return true;
}

bool RichTextLaden(char art, std::string_view datei) {
    const int editor = art == 'B' ? 2 : art == 'D' ? 3 : art == 'K' ? 4 : 1;
    TTextFeld* feld = DateiServices().TextEditor(editor);
    if (!feld || !f_RichTextSetzen(std::string(datei), *feld, 0)) return false;
    DateiServices().TextEditorGespeichert(editor);
    if (art == 'B') {
        EDaten->AdrE.Bemerkung.Text = datei;
        UebernommenAusDatei();
    }
    return true;
}

bool LiestDatei(char art) {
    switch (art) {
    case ' ':
    case '&':
    case ')':
    case '*':
    case ',':
    case '-':
    case '.':
    case '1':
    case '2':
    case '6':
    case '8':
    case ':':
    case '<':
    case '>':
    case DateiArtRichText1:
    case 'H':
    case 'B':
    case 'D':
    case 'K':
        return true;
    default:
        return false;
    }
}

std::string Zusammen(std::string_view kennung, std::string_view suchzeile, std::string_view daten) {
    std::string out;
    out.reserve(kennung.size() + suchzeile.size() + daten.size());
    out.append(kennung).append(suchzeile).append(daten);
    return out;
}

std::string Ordner(const std::string& name) {
    return rtl::ExtractFileDir(name);
}

// Code 39 and the web automat's '('.
bool ProjektSpeichern(const std::string& name, char art, bool melden) {
    TDateiServices& d = DateiServices();
    const bool web = art == '(';
    if (!d.ProzessStarten(9, 17)) return false;
    const auto schritt = [&](int n) {
        if (!web) d.ProzessSchritt(n);
    };
    schritt(1);

    TEDaten& p = *EDaten;
    P_ProjektNameAusDatei(name, ProjektDatei.Text);
    ProjektDateiPfad = name;
    if (web || UserCfg.ProDateiBezIdProBez.Wert == Ja) ProjektBez.Text = ProjektDatei.Text;
    p.AdrE.xxxProjektBez.Text = ProjektBez.Text;
    if (!web) P_HauptfensterTitelErneuern();
    P_CommonDataInProjekt();

    TSpeicherPuffer& b = Puffer();
    ProjektSatz(b.satz);
    schritt(2);
    if (!web) d.ProzessText(20032);
    // Packed behind room for the lines, which are then written into it.
    b.datei.assign(ProjektDatenStart, ' ');
    P_TextGepacktAnhaengen(b.satz, b.datei);
    schritt(5);
    const std::string suchzeile = f_ProjektSuchzeile();
    schritt(1);
    const std::string kennung = f_DateiKennung(art);
    schritt(1);
    b.datei.replace(0, ProjektDatenStart, kennung + suchzeile);

    d.ProjektIndexAktualisieren(Ordner(name), !web);
    const bool ok = f_DateiSchreiben(name, b.datei, melden, Sicherung);
    if (ok) {
        GespeichertMerken(Rest(b.datei, kennung.size() + suchzeile.size()), b.satz);
        DateiStandMerken(name);
    }
    schritt(1);
    // Only a written file makes the project unchanged; otherwise the exit still asks.
    if (ok && !web) P_SetzeGeaendert(false);
    schritt(1);
    if (!web) d.SeiteAktualisieren();
    d.ProzessBeenden(melden && ok);
    return ok;
}

// Templates, last sessions and the current copy; the bytes stay in the save buffer.
const std::string& ProjektDateiInhalt(char art, bool packen) {
    TSpeicherPuffer& b = Puffer();
    ProjektSatz(b.satz);
    b.datei.clear();
    b.datei += f_DateiKennung(art);
    b.datei += f_ProjektSuchzeile();
    if (packen)
        P_TextGepacktAnhaengen(b.satz, b.datei);
    else
        b.datei += b.satz;
    return b.datei;
}

std::string MitKennung(char art, std::string_view daten) {
    return Zusammen(f_DateiKennung(art), {}, daten);
}

bool RichTextSpeichern(const std::string& name, char art, bool melden) {
    const int editor = art == 'C' ? 2 : art == 'E' ? 3 : art == 'L' ? 4 : 1;
    TTextFeld* feld = DateiServices().TextEditor(editor);
    std::string text;
    if (!feld || !f_RichTextHolen(*feld, text)) return false;
    // The editor counts as saved only once its text is on disk.
    if (!f_DateiSchreiben(name, text, melden, Sicherung)) return false;
    DateiServices().TextEditorGespeichert(editor);
    return true;
}

} // namespace

bool f_DateiLaden(const std::string& name, char art, bool melden) {
    if (!LiestDatei(art)) return false;
    // Taken before the read: a write in between then shows as a change, never as none.
    rtl::FileStamp stand;
    const bool gestempelt = art == '&' && rtl::ReadableFileStamp(name, stand);
    std::string datei;
    if (!f_DateiEinlesen(name, datei, melden)) return false;
    if (art == '&') {
        const bool ok = ProjektLaden(name, art, melden, datei);
        if (ok) {
            if (gestempelt)
                DateiStandMerken(name, &stand);
            else
                P_ProjektDateiStandVergessen();
        }
        return ok;
    }

    switch (art) {
    case ' ':
        if (f_UserCfgUebernehmen(datei)) return true;
        SchadenMelden(melden, name);
        return false;
    case ')':
    case '*':
        return ProjektLaden(name, art, melden, datei);
    case ',':
    case '-':
    case '.':
        return VorlageLaden(name, melden, datei);
    case '1': {
        const bool eingelesen = DateiServices().AustauschDateiEinlesen(name);
        if (eingelesen) KlassifizierungsEingabe = false;
        PruefungMelden(melden, eingelesen ? 20080 : 20082, name);
        return false;
    }
    case '2':
        return AdresseLaden(name, melden, datei);
    case '6':
        return WerzLaden(name, melden, datei);
    case '8':
    case ':':
        return AbschnittLaden(name, art, melden, datei);
    case '<':
        return RussbrandLaden(name, melden, datei);
    case '>': {
        TNotiz* memo = DateiServices().MemoFeld();
        if (!memo) return false;
        memo->Text = std::move(datei);
        return true;
    }
    default:
        return RichTextLaden(art, datei);
    }
}

bool f_ProjektDateiFremdGeaendert(const std::string& name) {
    const TProjektDateiStand& s = DateiStand();
    if (s.pfad.empty() || s.pfad != name) return false;
    rtl::FileStamp jetzt;
    return rtl::ReadableFileStamp(name, jetzt) && !(jetzt == s.stand);
}

void P_ProjektDateiStandVergessen() {
    DateiStand() = {};
}

bool f_DateiSpeichern(const std::string& name, char art, bool melden) {
    TEDaten& p = *EDaten;
    switch (art) {
    case '!':
    case DateiArtUserCfgStill:
        P_CommonData0InUserCfg();
        return f_DateiSchreiben(name, f_UserCfgDaten(UserCfg), melden, Sicherung);
    case DateiArtProjektSpeichern:
    case '(':
        return ProjektSpeichern(name, art, melden);
    case '*':
    case '+':
        P_CommonDataInProjekt();
        return f_DateiSchreiben(name, ProjektDateiInhalt(art, art == '+'), melden, Sicherung);
    case ',':
    case '.':
        return f_DateiSchreiben(name, ProjektDateiInhalt(art, false), melden, Sicherung);
    case '3': {
        const int block = DateiServices().AktuelleAdresse();
        if (block < 1 || block > 4) return false;
        AdressPuffer = p.AdrE.SubAdresse[block];
        return f_DateiSchreiben(name, f_AdresseDaten(AdressPuffer), melden, Sicherung);
    }
    case '7': {
        if (!WerzGueltig()) return false;
        const TTempWerz puffer{p.WerzH[AktWerz], p.WerzE[AktWerz]};
        return f_DateiSchreiben(name, MitKennung(art, f_TempWerzDaten(puffer)), melden, Sicherung);
    }
    case '9':
    case ';': {
        if (!AbsGueltig()) return false;
        const TTempAKMan puffer{p.AKManH[AktAbs], p.AKManE[AktAbs]};
        return f_DateiSchreiben(name, MitKennung(art, f_TempAKManDaten(puffer)), melden, Sicherung);
    }
    case '=':
        return f_DateiSchreiben(name, MitKennung(art, f_RuBEDaten(p.RuBE)), melden, Sicherung);
    case '?': {
        const TNotiz* memo = DateiServices().MemoFeld();
        return memo && f_DateiSchreiben(name, memo->Text, melden, Sicherung);
    }
    case 'A':
    case 'I':
    case 'C':
    case 'E':
    case 'L':
        return RichTextSpeichern(name, art, melden);
    default:
        return false;
    }
}

bool f_VorlageDatenLesen(const std::string& name, bool melden, std::string_view datei) {
    const std::string_view rest = f_IstProjektKennung(datei) ? Rest(datei, ProjektDatenStart) : datei;
    std::string speicher;
    std::string_view daten;
    if (!Entpackt(rest, speicher, daten) || !ProjektLesen(daten)) {
        SchadenMelden(melden, name);
        return false;
    }
    return true;
}

bool f_VorlageVollstaendig(std::string_view datei) {
    // Packed templates are not looked into here: they are read over the zero record.
    return EigenesSchema(f_IstProjektKennung(datei) ? Rest(datei, ProjektDatenStart) : datei);
}

void P_VorlageMigrieren(char format, std::string_view version) {
    P_AbschnitteUmsetzen(format);
    P_ProjektAltVersion(version);
}

void P_SetzeGeaendert(bool wert) {
    // Pages that hold no project data must not mark it changed; a save or load under a name
    // clears the mark on whatever page is shown, or the end would ask to save it again.
    if (wert && !SeiteBereit) return;
    const bool anders = Geaendert != wert;
    Geaendert = wert;
    if (anders) ShellServices().SchalterAktualisieren(1);
}

void P_AbschnitteUmsetzen(char format) {
    if (format == DateiFormat) return;
    TEDaten& p = *EDaten;
    for (int i = 8; i <= 32; ++i) {
        p.AKManE[i + 25] = p.AKManE[i];
        p.AKManH[i + 25] = p.AKManH[i];
        p.AKGeoE[i + 25] = p.AKGeoE[i];
    }
    p.E2B.SManES[33] = p.E2B.SManES[8];
    p.E2B.SGeoES[33] = p.E2B.SGeoES[8];
    for (TE2BVar* e : {&p.E2B.SManES[8], &p.E2B.SGeoES[8]}) {
        e->Status = 0;
        e->Text.clear();
    }
    DateiServices().VerlaengerungZuordnen(33);
    DateiServices().LuftfuehrungAnwenden();
}

void P_ProjektAltVersion(std::string_view version) {
    TDateiServices& d = DateiServices();
    if (d.VersionVergleich(version, "2.3.4") == -1) {
        for (TAuswahl* a : {&AktComData0.GeoNat, &AktComData0.GeoBezirk}) {
            a->Nr = 0;
            a->Text.clear();
        }
    }
    for (int s = 0; s <= 95; ++s)
        d.AbsKorrosionAbgleichen(s);
    TEDaten& p = *EDaten;
    for (int i = 1; i <= 30; ++i) {
        std::int32_t& n = p.KonzepE.AnzWiE[i].Nr;
        if (n > 10 && n < 100) n = n / 10 * 100 + n % 10;
    }
    // Only files from before the field existed: a stored choice stays as it was saved.
    for (int i = 1; i <= 30; ++i) {
        TCheckWert& kompensieren = p.WTE[i].ZugBedarfKompensieren;
        if (kompensieren.Wert != Ja && kompensieren.Wert != Nein)
            kompensieren.Wert = p.WTE[i].AlterDPWS.Nr == 1 ? Ja : Nein;
    }
}

} // namespace ofenix
