// Sending the waiting online orders: the upload files are put into the order page, which
// the browser shows and sends; the sent files go to the backup folder under a time stamp.
#include "pricetool/main/main_form.h"
#include "pricetool/main/multi_lang.h"

#include "pricetool/docs/online_order.h"
#include "pricetool/main/file_copy.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "platform/win/outside_programs.h"
#include "platform/win/shell.h"

namespace tarifo {

namespace {

constexpr const char* kBackupOrdner = "Bestellung/Backup/";

// A file's lines joined without separator; a missing file ends the command.
std::string ZeilenVerbunden(const std::string& datei) {
    std::string text;
    if (!rtl::ReadFileBytes(rtl::ResolvePath(datei), text))
        throw EInOutError(rtl::ErrorText(rtl::RtlError::FileNotFound, datei));
    std::string ergebnis;
    for (const char c : text)
        if (c != '\r' && c != '\n') ergebnis += c;
    return ergebnis;
}

// The order lines stand in the page as text: markup characters in them are written as
// entities, which the browser turns back into the same characters when it sends the form.
std::string HtmlText(const std::string& text) {
    std::string s;
    for (const char c : text) {
        switch (c) {
        case '&': s += "&amp;"; break;
        case '<': s += "&lt;"; break;
        case '>': s += "&gt;"; break;
        case '"': s += "&quot;"; break;
        case '\'': s += "&#39;"; break;
        default: s += c;
        }
    }
    return s;
}

// Copies the template line by line, the first placeholder of each line replaced.
void SeiteFuellen(const std::string& quelle, const std::string& ziel, const std::string& platzhalter,
                  const std::string& wert) {
    std::string text;
    if (!rtl::ReadFileBytes(rtl::ResolvePath(quelle), text))
        throw EInOutError(rtl::ErrorText(rtl::RtlError::FileNotFound, quelle));
    std::string aus;
    std::size_t a = 0;
    while (a < text.size()) {
        std::size_t e = text.find('\n', a);
        std::string zeile = text.substr(a, e == std::string::npos ? std::string::npos : e - a + 1);
        const std::size_t p = zeile.find(platzhalter);
        if (p != std::string::npos) zeile.replace(p, platzhalter.size(), wert);
        aus += zeile;
        if (e == std::string::npos) break;
        a = e + 1;
    }
    DateiSchreiben(ziel, aus);
}

// Year-month-day_hour_minute_second, each without leading zeros.
std::string Stempel(rtl::TDateTime zeit) {
    int j = 0, m = 0, t = 0, h = 0, n = 0, s = 0, ms = 0;
    rtl::DecodeDate(zeit, j, m, t);
    rtl::DecodeTime(zeit, h, n, s, ms);
    return rtl::IntToStr(j) + "-" + rtl::IntToStr(m) + "-" + rtl::IntToStr(t) + "_" + rtl::IntToStr(h) + "_" +
           rtl::IntToStr(n) + "_" + rtl::IntToStr(s);
}

} // namespace

void TForm1::OnlineBestellungPruefen() {
    const std::string upload = ProgrammPfad + kUploadOrdner;
    if (rtl::FindFiles(rtl::ResolvePath(upload), "*.csv").empty()) return;
    if (vcl::MessageDlg(rtl::FromUtf8("Es liegen Online-Bestellungen vor. Wollen Sie übertragen?"),
                        vcl::mtConfirmation, {vcl::mbYes, vcl::mbNo}) != vcl::mrYes)
        return;
    vcl::ShowMessage(Uebersetzt("#unit1.online:Stellen Sie eine Internetverbindung her#"));
    const std::string kopf = HtmlText(ZeilenVerbunden(upload + kBestelldaten));
    SeiteFuellen(upload + "s_org.html", upload + "s_new.html", "$headers$", kopf);
    const std::string positionen = HtmlText(ZeilenVerbunden(upload + kArtikeldaten));
    SeiteFuellen(upload + "s_new.html", upload + "s.html", "$positions$", positionen);
    rtl::DeleteFile(rtl::ResolvePath(upload + "s_new.html"));

    // The page sends the order from the browser, which tells Tarifo nothing: the order is
    // filed as sent only when the user says so, else it waits for the next time.
    const std::string seite = rtl::ResolvePath(upload + "s.html");
    if (!win::OpenWith(win::LoadOutsidePrograms().Browser, {seite}, win::SW_SHOWMAXIMIZED)) return;
    if (vcl::MessageDlg(rtl::FromUtf8("Wurden die Bestellungen übertragen?"), vcl::mtConfirmation,
                        {vcl::mbYes, vcl::mbNo}) != vcl::mrYes)
        return;

    const std::string backup = BestellOrdnerPruefen(ProgrammPfad, kBackupOrdner);
    const std::string stempel = Stempel(rtl::Now());
    for (const char* name : {kBestelldaten, kArtikeldaten}) {
        const std::string quelle = rtl::ResolvePath(upload + name);
        if (!rtl::FileExists(quelle)) continue;
        // Two sendings within one second: a counter keeps the earlier copy.
        const std::string stamm = rtl::ChangeFileExt(name, "") + "_" + stempel;
        std::string ziel = rtl::ResolvePath(backup + stamm + ".csv");
        for (int i = 2; rtl::FileExists(ziel); ++i)
            ziel = rtl::ResolvePath(backup + stamm + "_" + rtl::IntToStr(i) + ".csv");
        KopiereDatei(quelle, ziel);
        rtl::DeleteFile(quelle);
    }
}

} // namespace tarifo
