// Web pages and mail: the maker's addresses by edition and language, opening an address in
// the browser, the mail program with a prepared mail, the mail hand-off with an attachment,
// and the support mail of the help menu's mail page. The host names, the support address,
// the maker's name and the customer's name and number are settings of Ofenix.
#pragma once

#include "model/value_records.h"

#include <string>
#include <string_view>

namespace ofenix {

// The mail page's topic: its number is the message text the topic puts into a new mail.
extern TAuswahl MailThema;
extern bool MailThemaGeaendert;
// The About page's mail button opens the mail page.
extern bool MailVonInfoseite;

// "www." + the host shown to the user: the firm of edition 90, else the maker.
std::string f_WebAdresse();
// Home and download page in the user's language (German, French, else English); edition
// 90 the firm's home page.
std::string f_StartseiteUrl();
std::string f_DownloadseiteUrl();
// A page of the maker's site: "http://www." + host + path.
std::string f_HerstellerSeiteUrl(std::string_view pfad);
// Pages of two outside web sites whose hosts are settings: the chimney-sweep portal and the
// download of a PDF printer.
std::string f_PortalSeiteUrl();
std::string f_PdfDruckerSeiteUrl();
// The maker's name: recipient of the support mail and its greeting.
std::string f_MailEmpfaengerName();
std::string f_SupportAdresse();

// Opens an address in the browser: "(ae)" and the like become plain letters, and an address
// without a scheme gets "www." and "http://" as needed. False for an empty address or when
// the browser cannot be started.
bool f_WebseiteOeffnen(const std::string& adresse);
// Opens an address with the browser registered for HTML files (the browser setting when
// none is registered); nothing when there is none.
void P_ImBrowserOeffnen(const std::string& adresse);
// The mail program with a new mail; every part is percent-encoded.
bool f_MailProgrammOeffnen(const std::string& adresse, const std::string& betreff, const std::string& text);
// Hands one mail with an attachment (empty for none) to the mail program.
bool f_MailSenden(const std::string& empfaengerName, const std::string& empfaengerAdresse,
                  const std::string& betreff, const std::string& text, const std::string& anlage);

// The internet page's button: the home page.
void P_StartseiteOeffnen();
// The mail page's values before it is built: the About page's preset, and a new message
// after a change of topic.
void P_MailSeiteVorbereiten();
// The mail page's send button: the checks (messages 20240 to 20246 with the field focused),
// the attachment, the hand-off (message 20220 when it fails). True when handed off.
bool P_SupportMailSenden();

} // namespace ofenix
