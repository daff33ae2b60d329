#include "app/users.h"

#include "app/command_line.h"
#include "app/window_services.h"
#include "common/common_services.h"
#include "common/folders.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/settings.h"
#include "common/text_helpers.h"
#include "model/user_config.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

#include <algorithm>
#include <set>
#include <vector>

namespace ofenix {

std::string AktBenutzerName;
rtl::TStringList BenutzerListe;
TAuswahl BenutzerSeiteAuswahl;
TString BenutzerSeiteName;
bool BenutzerListeGeaendert = false;
bool BenutzerListeBeschaedigt = false;

namespace {

constexpr int NameFeld = 7;
constexpr const char* LetzterBenutzerWert = "LastUser";

bool ListeSpeichern() {
    try {
        BenutzerListe.SaveToFile(f_BenutzerDateiPfad(BenutzerListeName));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::vector<std::string> Felder(std::string_view zeile) {
    std::vector<std::string> felder;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t p = zeile.find(';', anfang);
        felder.emplace_back(
            zeile.substr(anfang, p == std::string_view::npos ? std::string_view::npos : p - anfang));
        if (p == std::string_view::npos) return felder;
        anfang = p + 1;
    }
}

// A list the program wrote: a head line "0;...;Aw_User;..." and text lines. Other bytes
// (a damaged or foreign file) would make users without names; a stray text line is borne.
bool ListeLesbar() {
    if (BenutzerListe.Count() == 0) return true;
    const std::vector<std::string> kopf = Felder(BenutzerListe.Strings(0));
    if (kopf.size() < 4 || rtl::Trim(kopf[0]) != "0" || kopf[3] != "Aw_User") return false;
    for (int i = 0; i < BenutzerListe.Count(); ++i)
        for (char c : BenutzerListe.Strings(i))
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t') return false;
    return true;
}

// The user number in field 1 of a line; -1 when it holds none.
int ZeilenNr(const std::string& zeile) {
    int nr = 0;
    return rtl::TryStrToInt(rtl::Trim(f_CsvFeld(zeile, 1)), nr) ? nr : -1;
}

std::string OrdnerName(int nr) {
    return "User_" + std::to_string(nr);
}

// The numbers n >= 1 of the entries "User_<n>" in the user folder.
std::vector<int> BenutzerOrdnerNummern() {
    std::vector<int> nummern;
    for (const std::string& name : rtl::FindFiles(f_BenutzerDateiPfad(""), "User_*", rtl::faDirectory)) {
        if (name.compare(0, 5, "User_") != 0) continue;
        const std::string rest = name.substr(5);
        int nr = 0;
        if (rtl::TryStrToInt(rest, nr) && nr >= 1 && std::to_string(nr) == rest) nummern.push_back(nr);
    }
    return nummern;
}

// Leaves out a second copy of a numbered line; true when there was one. Each copy would
// count as a user of its own and move the users after it onto the folders of others.
bool DoppelteZeilenWeglassen() {
    bool doppelt = false;
    for (int i = BenutzerListe.Count() - 1; i >= 1; --i) {
        const std::string& zeile = BenutzerListe.Strings(i);
        if (ZeilenNr(zeile) < 0) continue;
        for (int j = 0; j < i; ++j) {
            if (BenutzerListe.Strings(j) == zeile) {
                BenutzerListe.Delete(i);
                doppelt = true;
                break;
            }
        }
    }
    return doppelt;
}

// Users are never removed, so every folder "User_<n>" had its line n; a user line without
// its name was cut. The lines this program writes for numbers whose names were lost count
// as damage only once.
bool ListeUnvollstaendig() {
    for (int i = 1; i < BenutzerListe.Count(); ++i) {
        const std::string& zeile = BenutzerListe.Strings(i);
        if (ZeilenNr(zeile) >= 0 && f_CsvFeld(zeile, NameFeld).empty() && zeile != f_BenutzerZeile(i, ""))
            return true;
    }
    for (int nr : BenutzerOrdnerNummern())
        if (nr >= BenutzerListe.Count()) return true;
    return false;
}

} // namespace

TAuswahl f_AktBenutzer() {
    TAuswahl w;
    w.Art = 'A';
    w.Nr = AktBenutzerNr;
    w.Text = AktBenutzerName;
    return w;
}

void P_AktBenutzerSetzen(const TAuswahl& benutzer) {
    AktBenutzerNr = benutzer.Nr;
    AktBenutzerName = benutzer.Text;
}

std::string f_BenutzerZeile(int n, std::string_view name) {
    const std::string nr = std::to_string(n);
    return nr + ";;00;Aw_User;;;" + std::string(name) + ";[" + nr + "];;";
}

bool f_BenutzerNameZulaessig(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name)
        if (c == ';' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

bool f_BenutzerListeLaden() {
    const std::string pfad = f_BenutzerDateiPfad(BenutzerListeName);
    BenutzerListeBeschaedigt = false;
    try {
        if (rtl::FileExists(pfad)) {
            BenutzerListe.LoadFromFile(pfad);
            if (!ListeLesbar()) {
                BenutzerListe.Clear();
                return false;
            }
            const bool doppelt = DoppelteZeilenWeglassen();
            // Without line 0 the first user added would get number 0, which means none.
            if (BenutzerListe.Count() == 0) BenutzerListe.Add(BenutzerListeKopf);
            BenutzerListeBeschaedigt = doppelt || ListeUnvollstaendig();
            return true;
        }
        BenutzerListe.Clear();
        BenutzerListe.Add(BenutzerListeKopf);
        BenutzerListe.SaveToFile(pfad);
        // A list lost while its users' folders stay.
        BenutzerListeBeschaedigt = ListeUnvollstaendig();
        return true;
    } catch (const std::exception&) {
        BenutzerListe.Clear();
        return false;
    }
}

bool f_BenutzerWaehlen() {
    if (AutomatModus == 9) {
        AktBenutzerNr = 1;
        AktBenutzerName = f_BenutzerKennung(1);
        return true;
    }
    AktBenutzerNr = 0;
    AktBenutzerName.clear();
    if (!f_BenutzerListeLaden()) return false;
    if (BenutzerParam < 0) {
        AktBenutzerNr = f_BenutzerNrKorrigiert(P_LetzterBenutzerLesen());
        AktBenutzerName = f_BenutzerKennung(AktBenutzerNr);
        return true;
    }
    if (BenutzerParam == 0) return false;
    for (int i = 1; i < BenutzerListe.Count(); ++i) {
        const std::string& zeile = BenutzerListe.Strings(i);
        int nr = 0;
        if (rtl::TryStrToInt(rtl::Trim(f_CsvFeld(zeile, 1)), nr) && nr == BenutzerParam) {
            // The line is the user: its folder and its name go by the line. A line without
            // a name is no user to work as.
            std::string name = f_CsvFeld(zeile, NameFeld);
            if (name.empty()) return false;
            AktBenutzerNr = i;
            AktBenutzerName = std::move(name);
            return true;
        }
    }
    return false;
}

bool f_StartBenutzerWaehlen() {
    if (f_BenutzerWaehlen()) return true;
    // A loaded list has line 0 at least: an empty one could not be read, whatever /U said.
    if (BenutzerListe.Count() == 0)
        P_FehlerMelden(4, 35, f_BenutzerDateiPfad(BenutzerListeName));
    else
        P_FehlerMelden(4, 34, std::to_string(BenutzerParam));
    return false;
}

int f_BenutzerNrKorrigiert(int n) {
    return n == 0 && BenutzerListe.Count() > 1 ? 1 : n;
}

std::string f_BenutzerKennung(int n) {
    if (AutomatModus == 9) return std::string("AUTO_") + f_ZahlZeichen(n);
    if (n <= 0) return {};
    std::string name = n < BenutzerListe.Count() ? f_CsvFeld(BenutzerListe.Strings(n), NameFeld) : "";
    // Beyond the list, or a line whose name was cut or lost: nobody is signed in under it.
    if (name.empty() && n == AktBenutzerNr) {
        AktBenutzerNr = 0;
        AktBenutzerName.clear();
    }
    return name;
}

int P_LetzterBenutzerLesen() {
    const std::string wert =
        rtl::Trim(f_EinstellungLesen(win::HKEY_CURRENT_USER, OfenixSchluessel, LetzterBenutzerWert, ""));
    int n = 0;
    // Anything but a user number counts as none stored.
    if (!rtl::TryStrToInt(wert, n) || n < 0) return 1;
    return n;
}

void P_LetzterBenutzerSchreiben(int n) {
    const std::string text = std::to_string(n);
    if (!f_EinstellungSchreiben(win::HKEY_CURRENT_USER, OfenixSchluessel, LetzterBenutzerWert, text))
        P_FehlerMelden(2, 21, std::string(OfenixSchluessel) + "\\" + LetzterBenutzerWert + " " + text);
}

int f_BenutzerNrZumNamen(std::string_view name) {
    if (name.empty()) return 0;
    // The name field only: a name such as "00" or "AW_USER" is in every line's other fields.
    for (int i = 1; i < BenutzerListe.Count(); ++i)
        if (rtl::AnsiSameText(f_CsvFeld(BenutzerListe.Strings(i), NameFeld), name)) return i;
    return 0;
}

int f_NeueBenutzerNr() {
    std::set<int> inListe;
    for (int i = 1; i < BenutzerListe.Count(); ++i)
        inListe.insert(ZeilenNr(BenutzerListe.Strings(i)));
    const auto vergeben = [&inListe](int nr) {
        const std::string ordner = f_BenutzerDateiPfad(OrdnerName(nr));
        return inListe.count(nr) > 0 || rtl::DirectoryExists(ordner) || rtl::FileExists(ordner);
    };
    int nr = std::max(BenutzerListe.Count(), 1);
    while (vergeben(nr))
        ++nr;
    return nr;
}

bool f_BenutzerAnlegen(bool mitMeldung) {
    AktBenutzerName = rtl::AnsiUpperCase(AktBenutzerName);
    if (!f_BenutzerNameZulaessig(AktBenutzerName)) {
        // A typed name that the list cannot hold is told as such, not as a missing one.
        if (mitMeldung) P_MeldungNrVorbereiten(MeldungFehler, "", AktBenutzerName.empty() ? 30910 : 30912);
        return false;
    }
    if (f_BenutzerNrZumNamen(AktBenutzerName) > 0) {
        P_BenutzerCfgAnlegen();
        return true;
    }
    if (BenutzerListe.Count() == 0) BenutzerListe.Add(BenutzerListeKopf);
    AktBenutzerNr = f_NeueBenutzerNr();
    // Numbers passed over belong to folders whose lines were lost: they get lines without a
    // name, so that line n stays user n.
    while (BenutzerListe.Count() < AktBenutzerNr)
        BenutzerListe.Add(f_BenutzerZeile(BenutzerListe.Count(), ""));
    BenutzerListe.Add(f_BenutzerZeile(AktBenutzerNr, AktBenutzerName));
    const bool gespeichert = ListeSpeichern();
    P_BenutzerCfgAnlegen();
    return gespeichert;
}

void P_BenutzerCfgAnlegen() {
    f_UserCfgAnlegen(f_NutzerDateiPfad(UserCfgDateiName));
}

void P_BenutzerSeiteOeffnen() {
    BenutzerSeiteAuswahl = f_AktBenutzer();
    BenutzerSeiteName.Art = 'S';
    BenutzerSeiteName.Text = AktBenutzerName;
    FensterServices().SeiteZeigen(17, &BenutzerSeiteName);
}

void P_BenutzerUmbenennen() {
    const std::string neu = rtl::AnsiUpperCase(BenutzerSeiteName.Text);
    const int n = BenutzerSeiteAuswahl.Nr;
    // A name is found by its first line: a second user of that name would sign in with the
    // first one's folder.
    const int traeger = f_BenutzerNrZumNamen(neu);
    if (traeger > 0 && traeger != n && neu != BenutzerSeiteAuswahl.Text) {
        P_MeldungNrVorbereiten(MeldungFehler, "", 30916, {neu});
    } else if (f_BenutzerNameZulaessig(neu) && neu != BenutzerSeiteAuswahl.Text && n >= 1 &&
               n < BenutzerListe.Count()) {
        // Line 0 is the entry that offers a new user, not a user.
        std::vector<std::string> felder = Felder(BenutzerListe.Strings(n));
        if (felder.size() < NameFeld) felder.resize(NameFeld);
        felder[NameFeld - 1] = neu;
        std::string zeile;
        for (std::size_t i = 0; i < felder.size(); ++i) {
            if (i > 0) zeile += ';';
            zeile += felder[i];
        }
        BenutzerSeiteAuswahl.Text = neu;
        BenutzerListe.SetStrings(n, zeile);
        ListeSpeichern();
    }
    BenutzerListeGeaendert = true;
    FensterServices().SeiteNeuAufbauen();
}

void P_BenutzerDiensteInstallieren() {
    CommonServices().BenutzerKennung = f_BenutzerKennung;
}

} // namespace ofenix
