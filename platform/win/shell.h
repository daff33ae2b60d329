// The shell: opening documents, folders and addresses with their handler (the opener of
// the outside programs, win/outside_programs.h), starting programs, and the mail hand-off.
#pragma once

#include "platform/win/process.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace win {

// Results as the Windows shell gives them: above 32 means success.
inline constexpr int SE_ERR_FNF = 2;      // file not found
inline constexpr int SE_ERR_PNF = 3;      // working folder not found
inline constexpr int SE_ERR_NOASSOC = 31; // nothing can handle it (or the handler failed to start)
inline constexpr int SE_OK = 42;

// A web address the opener may get: "http" or "https" (any letter case), "//", a host of
// letters, digits, "-" and "." with an optional port, then nothing or a path, query or
// fragment; no blanks or control characters anywhere, no user part before the host.
bool IsWebAddress(std::string_view url);
// "mailto:" (any letter case) and a rest without blanks or control characters, as
// MailtoUrl writes it.
bool IsMailAddress(std::string_view url);

// Verb "open" (or empty): a program starts with the parameters, a document, folder or
// address (a web address or "mailto:", nothing of any other scheme) goes to the opener. Verb "print": a document goes to the
// print spooler ("lp"). The file may be written the Windows way; parameters are arguments,
// never shell text. Nothing is waited for.
int ShellExecute(std::string_view verb, const std::string& file, const std::vector<std::string>& parameters = {},
                 const std::string& folder = std::string(), int showState = SW_SHOWNORMAL);

// Shows a document, folder or address in an outside program: the given one (a path or
// name from the outside programs) or, when empty, the opener. Every place that hands a
// document to an outside program goes through here, so that a program that cannot be
// started is told to the user (through the open-failure report) instead of passing for
// success. False when the file is missing, the program could not be started or it ended
// at once with an error (an opener that has no program for the file).
bool OpenDocument(const std::string& file, const std::string& program = std::string(),
                  int showState = SW_SHOWNORMAL, const std::string& folder = std::string());
// The same for a program that takes its arguments as they are (an address without its
// scheme for the browser, say); the first argument is what the report names. An argument
// that starts with "-" is a relative file name, handed on as "./" and the name so that the
// program cannot take it for an option.
bool OpenWith(const std::string& program, const std::vector<std::string>& arguments,
              int showState = SW_SHOWNORMAL, const std::string& folder = std::string());

// The text that tells the user a document could not be shown, in code page 1252.
std::string OpenFailureText(const std::string& file, const std::string& program);

// How that text reaches the user. The window layer installs a message box; the default
// writes it to the error output. The reset puts the default back.
using TOpenFailureReport = std::function<void(const std::string& text)>;
TOpenFailureReport& OpenFailureReport();
void ResetOpenFailureReport();

// "mailto:" address with subject and body, every part percent-encoded as UTF-8 (RFC 6068):
// only letters, digits and "-._~" stay (and "@" and "," in the address); line breaks of the
// body become %0D%0A. Empty parts are left out.
std::string MailtoUrl(std::string_view to, std::string_view subject, std::string_view body);

// Opens the mail program with a prepared mail.
bool OpenMailClient(std::string_view to, std::string_view subject, std::string_view body);

struct TMailMessage {
    std::string RecipientName; // kept for the caller; a mailto address carries no name
    std::string RecipientAddress;
    std::string Subject;
    std::string Body;
    std::string Attachment; // empty for none
};

// Hands the mail with its attachment to the mailer (xdg-email), where the user sends it.
// False when the attachment is missing, the mailer cannot be started or reports failure
// within the time it gets.
bool SendMail(const TMailMessage& mail);

} // namespace win
