/*
 * Prepares messages, computes the layout of the message window and returns the user's answer. Text
 * comes from the caller or by number from MeldungsListe, gets its parameters and is stored in
 * MeldRec, the single pending message that all callers share. f_MeldungAnzeigen then turns MeldRec
 * into a layout, hands it to the window service and resets MeldRec, so preparing must come before
 * showing. While MeldungenAktiv is off, nothing is prepared and showing returns false.
 */
#include "common/messages.h"

#include "common/common_services.h"
#include "common/program_state.h"
#include "common/terminology.h"
#include "common/text_helpers.h"
#include "common/text_preparation.h"
#include "common/text_table.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

#include <algorithm>
#include <vector>

namespace ofenix {

// Lines have the form number;clips;text. Only the first two semicolons separate, so the text may
// contain more of them.
rtl::TStringList MeldungsListe;
TMeldRec MeldRec;

namespace {

// Strips blanks and control characters such as tabs. The result points into the argument, which
// must outlive it.
std::string_view Getrimmt(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
}

// Numbers of the messages whose references are being resolved, so that a message that
// refers to itself, directly or through others, keeps that reference as written.
void HoleMeldung(std::int64_t nr, std::string& text, std::string& sprachliste, std::vector<std::int64_t>& kette) {
    text.clear();
    sprachliste.clear();
    const std::string nummer = std::to_string(nr);
    for (int i = 0; i < MeldungsListe.Count(); ++i) {
        std::string_view zeile = MeldungsListe.Strings(i);
        const std::size_t p = zeile.find(';');
        // Numbers are compared as text and the first matching line wins, so "007" is not found for
        // 7.
        if (Getrimmt(zeile.substr(0, p)) != nummer) continue;
        zeile = p == std::string_view::npos ? std::string_view() : zeile.substr(p + 1);
        const std::size_t q = zeile.find(';');
        sprachliste.assign(zeile.substr(0, q));
        text.assign(q == std::string_view::npos ? std::string_view() : zeile.substr(q + 1));
        break;
    }
    // A line without text still hands back its clip list.
    if (text.empty()) return;

    if (const int marke = f_GrossKleinPos("[M#", text); marke > 0) {
        // The position counts from 1, hence the - 1; the 3 skips "[M#". In "Siehe [M#12]" the
        // position is 7, so reading starts at index 9 and gives "12".
        const std::string_view danach = std::string_view(text).substr(static_cast<std::size_t>(marke - 1) + 3);
        const std::string_view ziffern = danach.substr(0, danach.find(']'));
        std::int64_t verweis = 0;
        if (!ziffern.empty() && rtl::TryStrToInt64(ziffern, verweis) &&
            std::find(kette.begin(), kette.end(), verweis) == kette.end()) {
            // The chain holds just the messages now being resolved. If 10 refers to 20 and 20 back
            // to 10, the inner call finds 10 in the chain and leaves "[M#10]" in the text.
            kette.push_back(verweis);
            std::string verwiesen, unbenutzt;
            HoleMeldung(verweis, verwiesen, unbenutzt, kette);
            kette.pop_back();
            const std::string marke2 = "[M#" + std::to_string(verweis) + "]";
            if (const std::size_t stelle = text.find(marke2); stelle != std::string::npos)
                text.replace(stelle, marke2.size(), verwiesen);
        }
    }
    P_BegriffeEinsetzen(text);
    P_TextAufbereiten(text, 1);
}

int Zeilenumbrueche(std::string_view text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

} // namespace

void P_HoleMeldung(std::int64_t nr, std::string& text, std::string& sprachliste) {
    // The chain starts with the message itself, so a direct self-reference is caught too.
    std::vector<std::int64_t> kette{nr};
    HoleMeldung(nr, text, sprachliste, kette);
}

std::string f_MeldungsText(std::int64_t nr) {
    std::string text, sprachliste;
    P_HoleMeldung(nr, text, sprachliste);
    return text;
}

namespace {

// Fills MeldRec in one of three ways. With nothing pending, the message is stored whole; with one
// pending and Anhaengen set, just the text is added and kind and title stay; otherwise the pending
// text stays and the new one is dropped. The clip list is taken from the latest call in each case,
// and Anhaengen has to be set anew for every text to be added.
void Vorbereiten(std::int32_t art, std::string_view titel, bool titelIstDaten, std::string_view text,
                 std::string_view sprachliste, TParameter parameter) {
    if (!MeldungenAktiv) return;
    // The message's own text is prepared for display before the parameters go in: they are
    // file names, project names and typed values, shown as they stand.
    std::string t(text);
    P_TextAufbereiten(t, 1);
    std::size_t ab = 0;
    for (std::string_view p : parameter) {
        // The search resumes behind the inserted value: "%% in %%" with "50%%" and "X" becomes
        // "50%% in X". Surplus parameters are ignored, and unfilled slots stay visible.
        const std::size_t stelle = t.find("%%", ab);
        if (stelle == std::string::npos) break;
        t.replace(stelle, 2, p);
        ab = stelle + p.size(); // a parameter's own "%%" is not a slot
    }
    if (!MeldRec.Vorbereitet) {
        MeldRec.Art = art;
        // A title that is data, such as a file name, is shown as it stands; other titles go
        // through the text functions.
        if (titelIstDaten) {
            MeldRec.Titel.assign(titel);
        } else {
            MeldRec.Titel = f_TextMehrzahl(titel);
            P_TextAufbereiten(MeldRec.Titel, 1);
        }
        MeldRec.Text = std::move(t);
        // Tells f_MeldungsLayout not to prepare the text again, which would also work on the
        // inserted parameters.
        MeldRec.Aufbereitet = true;
    } else if (MeldRec.Anhaengen) {
        MeldRec.Text += "\r\n";
        MeldRec.Text += t;
    }
    MeldRec.Sprachliste.assign(sprachliste);
    MeldRec.Vorbereitet = true;
    MeldRec.Anhaengen = false;
    MeldRec.Modal = false;
}

} // namespace

void P_MeldungVorbereiten(std::int32_t art, std::string_view titel, std::string_view text,
                          std::string_view sprachliste, TParameter parameter) {
    Vorbereiten(art, titel, false, text, sprachliste, parameter);
}

void P_MeldungNrVorbereiten(std::int32_t art, std::string_view titel, std::int32_t nr, TParameter parameter) {
    // Tested here as well, to spare the list search when nothing will be shown.
    if (!MeldungenAktiv) return;
    std::string text, sprachliste;
    P_HoleMeldung(nr, text, sprachliste);
    Vorbereiten(art, titel, false, text, sprachliste, parameter);
}

void P_MeldungNrVorbereiten(std::int32_t art, TDatenTitel titel, std::int32_t nr, TParameter parameter) {
    if (!MeldungenAktiv) return;
    std::string text, sprachliste;
    P_HoleMeldung(nr, text, sprachliste);
    Vorbereiten(art, titel.Text, true, text, sprachliste, parameter);
}

std::string f_MeldungsBild(std::int32_t art) {
    switch (art) {
    case MeldungOK: return "Meld_OK";
    case MeldungAchtung: return "Meld_Achtung";
    case MeldungWarnung: return "Meld_Warnung";
    case MeldungFehler: return "Meld_Fehler";
    case MeldungWarten: return "Meld_Warten";
    case MeldungHersteller: return "Meld_Varo";
    default: return {};
    }
}

// Stacks the parts from top to bottom, with y as the next free pixel row. With the default sizes,
// one line each of title and text and one button, the title is at 35, the text at 54 with height
// 13, the button at 83, and the client height is 123.
TMeldLayout f_MeldungsLayout(const TMeldRec& meldung, bool modal, int knoepfe, const TMeldFensterMasse& masse) {
    TMeldLayout l;
    l.Modal = modal;
    const std::int32_t art = meldung.Art;
    // A waiting message has no button, whatever the caller asks for.
    if (art == MeldungWarten) knoepfe = 0;

    int y = 5;
    if (art >= 0) {
        int titelText = -1;
        switch (art) {
        case MeldungOK: titelText = 1388; break;
        case MeldungAchtung: titelText = 99; break;
        case MeldungWarnung: titelText = 2204; break;
        case MeldungFehler: titelText = 716; break;
        case MeldungWarten: titelText = 417; break;
        case MeldungHersteller: l.FensterTitelSetzen = true; break;
        default: break;
        }
        if (titelText >= 0) {
            l.FensterTitelSetzen = true;
            l.FensterTitel = " " + f_TextEinzahl(Tst[titelText]);
        }
        l.BildSetzen = true;
        l.Bild = rtl::AnsiUpperCase(f_MeldungsBild(art));
        l.BildOben = 5;
        // Without a picture height, the content starts at the top margin of 5.
        if (masse.BildHoehe) y = *masse.BildHoehe + 10;
    }

    if (!meldung.Titel.empty()) {
        l.Titel = meldung.Titel;
        if (!meldung.Aufbereitet) P_TextAufbereiten(l.Titel, 1);
        l.TitelOben = y;
        l.TitelHoehe = 17;
        y += 17 + 2;
    } else {
        y += 2;
    }

    if (!meldung.Text.empty()) {
        std::string t = meldung.Text;
        if (!meldung.Aufbereitet) P_TextAufbereiten(t, 1);
        l.Text = f_Umgebrochen(t, masse.Breite / 7);
        l.TextOben = y;
        // Integer arithmetic: font size 8 gives 8 * 17 / 10 = 13 pixels a line, and a text with
        // two line breaks takes 39.
        l.TextHoehe = (masse.SchriftGroesse * 17 / 10) * (Zeilenumbrueche(l.Text) + 1);
        y += l.TextHoehe;
    }

    if (knoepfe == 1 || knoepfe == 2) {
        y += 16;
        l.LinkerKnopf.Oben = l.RechterKnopf.Oben = y;
        y += masse.KnopfHoehe;
    }
    y += 16;
    l.ClientHoehe = y;

    if (knoepfe == 1) {
        l.LinkerKnopf.Sichtbar = true;
        l.LinkerKnopf.Links = (masse.ClientBreite - 80) / 2;
        l.LinkerKnopf.Text = f_TextEinzahl(Tst[1544]);
    } else if (knoepfe == 2) {
        l.LinkerKnopf.Sichtbar = l.RechterKnopf.Sichtbar = true;
        // In a client width of 360 the two buttons start at 96 and 184; a single one starts at
        // 140.
        l.LinkerKnopf.Links = masse.ClientBreite / 2 - 84;
        l.LinkerKnopf.Text = "&" + f_TextJa();
        l.RechterKnopf.Links = masse.ClientBreite / 2 + 4;
        l.RechterKnopf.Text = "&" + f_TextNein();
    }
    l.KnopfZeichensatz = f_SprachZeichensatz();

    // Half the length of the unwrapped text, so longer messages stay longer: 120 bytes give 60
    // ticks.
    l.MeldSchliessTakte = modal ? 0 : static_cast<int>(meldung.Text.size() / 2);
    l.Ton = CommonServices().SprachausgabeAktiv() ? 0 : modal ? 7 : 6;
    l.Sprachliste = meldung.Sprachliste;
    return l;
}

bool f_MeldungAnzeigen(bool modal, int knoepfe) {
    if (!MeldungenAktiv || !MeldRec.Vorbereitet) return false;
    MeldRec.Modal = modal;
    const TCommonServices& dienste = CommonServices();
    const std::string bild = MeldRec.Art >= 0 ? rtl::AnsiUpperCase(f_MeldungsBild(MeldRec.Art)) : std::string();
    // The picture name is passed on first, because the layout needs the height the picture control
    // takes with it.
    const TMeldLayout layout = f_MeldungsLayout(MeldRec, modal, knoepfe, dienste.MeldFensterMasse(bild));
    try {
        MeldRec.Antwort = dienste.MeldungZeigen(layout);
    } catch (...) {
        // A failure of the window must not take the program down with it.
    }
    // The answer is copied before the reset wipes it. The reset also runs after a failed window;
    // otherwise Vorbereitet would stay set and the next message would lose its text.
    const bool antwort = MeldRec.Antwort;
    P_MeldungZuruecksetzen();
    return antwort;
}

bool f_MeldungNrZeigen(std::int32_t art, std::string_view titel, std::int32_t nr,
                       std::initializer_list<std::string_view> parameter) {
    P_MeldungNrVorbereiten(art, titel, nr, parameter);
    return f_MeldungAnzeigen(true, 1);
}

bool f_MeldungNrFrage(std::int32_t art, std::string_view titel, std::int32_t nr,
                      std::initializer_list<std::string_view> parameter) {
    P_MeldungNrVorbereiten(art, titel, nr, parameter);
    // A false answer can mean "no", but also that messages are off and nothing was shown.
    return f_MeldungAnzeigen(true, 2);
}

bool f_MeldungTextZeigen(std::int32_t art, std::string_view titel, std::string_view text,
                         std::string_view sprachliste, std::initializer_list<std::string_view> parameter) {
    P_MeldungVorbereiten(art, titel, text, sprachliste, TParameter(parameter.begin(), parameter.size()));
    return f_MeldungAnzeigen(true, 1);
}

// With auto-close on, the window is not modal and so gets a tick limit.
bool f_ZeigeMeldungOK() { return f_MeldungAnzeigen(!CommonServices().MeldungenAutoClose(), 1); }

void P_MeldungZuruecksetzen() { MeldRec = TMeldRec{}; }

void P_EingabeFehlerMelden(std::int32_t pruefFlags) {
    // Bit 1 must be set for any message. Of the others the highest one tested wins: 7 (1 + 2 + 4)
    // gives 21002, and 1 alone gives 21000. The message is only prepared; showing it is left to
    // the caller.
    if ((pruefFlags & 1) == 0) return;
    const std::int32_t nr = (pruefFlags & 256)   ? 21008
                            : (pruefFlags & 128) ? 21007
                            : (pruefFlags & 4)   ? 21002
                            : (pruefFlags & 2)   ? 21001
                                                 : 21000;
    P_MeldungNrVorbereiten(MeldungWarnung, f_TextMitBegriffen(Tst[621]), nr);
}

} // namespace ofenix
