/*
 * Builds the web addresses the program offers, opens addresses in a browser, and prepares and
 * sends the support mail. Hosts, names and the support address come from the installation's
 * registry settings, with built-in defaults for most of them. An address to be opened first gets
 * its umlaut replacement, then a scheme if needed, and goes to the window services only when it
 * counts as a web address. For mail, P_MailSeiteVorbereiten fills the fields in UserCfg under
 * control of the MailThema variables, and P_SupportMailSenden later checks those fields and hands
 * the message over.
 */
#include "app/web_links.h"

#include "app/window_services.h"
#include "common/common_services.h"
#include "common/folders.h"
#include "common/messages.h"
#include "common/settings.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_preparation.h"
#include "common/text_table.h"
#include "model/sessions.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/win/outside_programs.h"
#include "platform/win/registry.h"
#include "platform/win/shell.h"

#include <cctype>

namespace ofenix {

// Number of the message text that goes into the next prepared mail; it is read only while
// MailThemaGeaendert is set and falls back to 0 once used.
TAuswahl MailThema{'A', 0, 0, {}};
// Requests a newly composed mail text. While it is false, P_MailSeiteVorbereiten leaves the
// existing text alone.
bool MailThemaGeaendert = false;
// Valid for one preparation only: P_MailSeiteVorbereiten clears it in every case.
bool MailVonInfoseite = false;

namespace {

// Settings of the installation, each with the value a fresh one has.
std::string Einstellung(const char* name, const char* standard) {
    // Reading with an empty default and trimming makes a missing value and one of blanks alike:
    // both give the standard.
    const std::string wert =
        rtl::Trim(f_EinstellungLesen(win::HKEY_LOCAL_MACHINE, OfenixSchluessel, name, ""));
    return wert.empty() ? std::string(standard) : wert;
}

std::string HerstellerHost() {
    return Einstellung("WebHost", "mivo.example");
}
std::string FirmenHost() {
    return Einstellung("WebHostKV90", "nerveld-kast.example");
}
// There is no default name or number, so an unset one stays empty and drops out of the mail text.
std::string KundenName() {
    return Einstellung("KundenName", "");
}
std::string KundenNummer() {
    return Einstellung("KundenNummer", "");
}

// Customer version 90 has one address for all languages and ignores the three paths. Otherwise
// language 1 takes the first path, 3 the second, and any other number the third.
std::string SprachSeite(std::string_view deu, std::string_view fra, std::string_view eng) {
    if (f_IstKundenversion90()) return "http://" + FirmenHost();
    switch (CommonServices().SprachNummer()) {
    case 1:
        return f_HerstellerSeiteUrl(deu);
    case 3:
        return f_HerstellerSeiteUrl(fra);
    default:
        return f_HerstellerSeiteUrl(eng);
    }
}

bool Enthaelt(const std::string& text, std::string_view teil) {
    return rtl::AnsiUpperCase(text).find(rtl::AnsiUpperCase(teil)) != std::string::npos;
}

// A scheme name and ":" in front ("https:", "file:", "mailto:"): the address names its own
// scheme, and only a web one is opened. A host with its port ("mivo.example:8080") is none.
bool HatSchema(const std::string& adresse) {
    const std::size_t p = adresse.find(':');
    if (p == std::string::npos || p == 0 || !std::isalpha(static_cast<unsigned char>(adresse[0]))) return false;
    for (std::size_t i = 0; i < p; ++i) {
        const char c = adresse[i];
        // A character that no scheme name may hold ends the search: in "mivo.example/a:b" the
        // slash comes before the colon, so there is no scheme.
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.')) return false;
    }
    // Digits up to the end or a "/" are a port, as in "mivo.example:8080/x". In "mailto:info" no
    // digit follows the colon, so the name in front is a scheme.
    const std::size_t n = adresse.find_first_not_of("0123456789", p + 1);
    const bool port = n != p + 1 && (n == std::string::npos || adresse[n] == '/');
    return !port;
}

std::string ZweiteForm(int index) {
    return f_TextMehrzahl(Tst[index]);
}

// One check of the support mail: whether it failed, the message to show, and the input field to
// which the page then leads.
struct TPruefung {
    bool Fehler;
    int Meldung;
    // Points into UserCfg and owns nothing.
    const void* Feld;
};

} // namespace

std::string f_WebAdresse() {
    return "www." + (f_IstKundenversion90() ? FirmenHost() : HerstellerHost());
}

std::string f_StartseiteUrl() {
    return SprachSeite("/index_deu.html", "/index_fra.html", "/index_eng.html");
}

std::string f_DownloadseiteUrl() {
    return SprachSeite("/index_deu_download.html", "/index_fra_download.html", "/index_eng_download.html");
}

std::string f_HerstellerSeiteUrl(std::string_view pfad) {
    return "http://www." + HerstellerHost() + std::string(pfad);
}

std::string f_PortalSeiteUrl() {
    return "http://www." + Einstellung("WebHostPortal", "kaminportal.example") + "/?nav=newland";
}

std::string f_PdfDruckerSeiteUrl() {
    return "http://www." + Einstellung("WebHostPdfDrucker", "pdfdrucker.example") + "/?site=download";
}

std::string f_MailEmpfaengerName() {
    return Einstellung("SupportEmpfaenger", "Mivo");
}

std::string f_SupportAdresse() {
    return Einstellung("SupportAdresse", "support@mivo.example");
}

bool f_WebseiteOeffnen(const std::string& adresse) {
    if (adresse.empty()) return false;
    std::string a = adresse;
    // The replacement comes before the scheme and address checks, so they judge the same text that
    // is opened.
    P_UmlautKlammernErsetzen(a);
    // "www." in front of "https://..." would make the address unusable.
    if (!HatSchema(a)) {
        if (!Enthaelt(a, "www.")) a = "www." + a;
        a = "http://" + a;
    }
    // The address comes from a project file: a web page only, never a local file or another
    // program's scheme, however the text is dressed up.
    if (!win::IsWebAddress(a)) return false;
    return FensterServices().AdresseOeffnen(a);
}

// Starts a browser program directly instead of leaving the choice to the system: first the one
// registered for opening HTML files, and the configured outside program only when no such command
// is found.
void P_ImBrowserOeffnen(const std::string& adresse) {
    std::string befehl;
    try {
        win::TRegistry reg(win::HKEY_CLASSES_ROOT);
        if (reg.OpenKeyReadOnly("\\htmlfile\\shell\\open\\command")) befehl = reg.ReadString("");
    } catch (const std::exception&) {
        // A registry that cannot be read counts as having no command, which leads to the
        // configured browser.
        befehl.clear();
    }
    std::string programm;
    if (befehl.empty()) {
        programm = win::LoadOutsidePrograms().Browser;
    } else {
        const std::size_t auf = befehl.find('"');
        // Without a first quote the search must not go on: auf + 1 would wrap to 0 and look from
        // the start of the text.
        const std::size_t zu = auf == std::string::npos ? auf : befehl.find('"', auf + 1);
        // Takes the text between the first two quotes and drops the arguments behind it. A command
        // without a quoted path leaves the program empty, and nothing is opened.
        if (zu != std::string::npos) programm = befehl.substr(auf + 1, zu - auf - 1);
    }
    if (programm.empty()) return;
    std::string a = adresse;
    P_UmlautKlammernErsetzen(a);
    // The browser takes an address without its scheme as a web one; nothing else goes.
    if (!win::IsWebAddress(HatSchema(a) ? a : "http://" + a)) return;
    FensterServices().ProgrammOeffnen(programm, a);
}

bool f_MailProgrammOeffnen(const std::string& adresse, const std::string& betreff, const std::string& text) {
    std::string a = adresse;
    P_UmlautKlammernErsetzen(a);
    // Encoded throughout, so that "&", "#" or "%" in the texts cannot end or add a part.
    return FensterServices().AdresseOeffnen(win::MailtoUrl(a, betreff, text));
}

bool f_MailSenden(const std::string& empfaengerName, const std::string& empfaengerAdresse,
                  const std::string& betreff, const std::string& text, const std::string& anlage) {
    win::TMailMessage mail;
    mail.RecipientName = empfaengerName;
    mail.RecipientAddress = empfaengerAdresse;
    // Only the address goes through the replacement; name, subject and body keep their text.
    P_UmlautKlammernErsetzen(mail.RecipientAddress);
    mail.Subject = betreff;
    mail.Body = text;
    mail.Attachment = anlage;
    return FensterServices().MailUebergeben(mail);
}

void P_StartseiteOeffnen() {
    f_WebseiteOeffnen(f_StartseiteUrl());
}

// Must run before the mail page is shown. It resets the field states and composes a new text only
// when a new topic is pending, so that otherwise the text already in UserCfg remains.
void P_MailSeiteVorbereiten() {
    TUserCfg& u = UserCfg;
    if (MailVonInfoseite) {
        u.eMailBetrifft.Nr = 200;
        u.eMailAnlage.Nr = -1;
        MailThema.Nr = 1223000200;
        // Forces the text to be composed in this same call, with the topic set just above.
        MailThemaGeaendert = true;
    }
    MailVonInfoseite = false;
    u.eMailNachricht.Status = 0;
    if (u.eMailBetrifft.Nr == 0) u.eMailAnlage.Status = 0;
    if (MailThemaGeaendert) {
        std::string gruss = ZweiteForm(1866);
        // Only the first "%%" is replaced by the recipient's name; a greeting without it is used
        // as it stands.
        const std::size_t platz = gruss.find("%%");
        if (platz != std::string::npos) gruss.replace(platz, 2, f_MailEmpfaengerName());
        // The brackets are added only around an existing number. An empty pair would count as a
        // value and stay in the text.
        const std::string nummer = KundenNummer().empty() ? std::string() : "(" + KundenNummer() + ")";
        const std::string thema = f_MeldungsText(MailThema.Nr);
        const std::string kunde = ZweiteForm(92), projekt = ZweiteForm(1786), frage = ZweiteForm(1995);
        const std::string name = KundenName();
        // Values and separators alternate; an empty value drops out with its separator.
        const std::string_view teile[] = {gruss, "\r\n\r\n", thema,  "\r\n\r\n", kunde,    ": ",  name,
                                          " ",   nummer,     "\r\n", projekt,    ": \r\n", frage, ": \r\n"};
        u.eMailNachricht.Text = f_VerketteSchlicht(teile, false);
        // Marks the topic as used, so the next call does not overwrite what has since been typed
        // into the message.
        MailThemaGeaendert = false;
        MailThema.Nr = 0;
    }
    u.eMailAlsHTML.Wert = 1;
}

bool P_SupportMailSenden() {
    TUserCfg& u = UserCfg;
    // The recipient is read from the installation's settings at the moment of sending.
    const std::string adresse = f_SupportAdresse();
    std::string anlage;
    if (u.eMailAnlage.Nr == 1) {
        anlage = f_NutzerDateiPfad(AktuelleKopieName);
        // The copy has to be saved before the existence check below, which would otherwise report
        // a missing attachment or accept an older copy.
        f_AktuelleKopieSpeichern();
    } else if (u.eMailAnlage.Nr == 2) {
        anlage = f_ProgrammPfad("ofe_ERR.txt");
    }
    const bool adresseFalsch = adresse.size() < 6 || adresse.find('@') == std::string::npos;
    const bool betreffFalsch = u.eMailBetrifft.Text.size() <= 3;
    const bool nachrichtFalsch = u.eMailNachricht.Text.size() < 32;
    // An empty path means that no attachment was chosen and is no error.
    const bool anlageFehlt = !anlage.empty() && !rtl::FileExists(anlage);
    // The first failing check wins.
    const TPruefung pruefungen[] = {
        {adresseFalsch, 20240, &u.eMailAdresse},
        {betreffFalsch, 20242, &u.eMailBetrifft},
        {nachrichtFalsch, 20244, &u.eMailNachricht},
        {anlageFehlt, 20246, &u.eMailAnlage},
    };
    // The order of the table decides: with a short subject and a short message, only 20242 is
    // shown, the page opens at the subject, and nothing is sent.
    for (const TPruefung& p : pruefungen) {
        if (!p.Fehler) continue;
        f_MeldungNrZeigen(MeldungFehler, "", p.Meldung);
        FensterServices().SeiteZeigen(157, p.Feld);
        return false;
    }
    if (f_MailSenden(f_MailEmpfaengerName(), adresse, u.eMailBetrifft.Text, u.eMailNachricht.Text, anlage))
        return true;
    // Reached only when all checks passed but the handover of the mail failed; the fields in
    // UserCfg keep their contents.
    f_MeldungNrZeigen(MeldungOK, "", 20220);
    return false;
}

} // namespace ofenix
