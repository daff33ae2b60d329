#include "platform/win/shell.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/win/outside_programs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>

namespace win {

namespace {

// Only addresses the opener hands to the browser or the mail program: a "file:", "smb:" or
// any other scheme would open a local file or another program, so it is taken for a
// file name (which then is not found).
bool IsAddress(std::string_view s) {
    return IsWebAddress(s) || IsMailAddress(s);
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && rtl::SameText(s.substr(0, prefix.size()), prefix);
}

bool PlainText(std::string_view s) {
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7f) return false;
    }
    return true;
}

// A file the system can run itself: a binary or a script with its interpreter line. A
// document that merely carries the execute bit goes to the opener.
bool IsRunnable(const std::string& path) {
    const std::string os = rtl::OsName(path);
    struct stat st;
    if (::stat(os.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || ::access(os.c_str(), X_OK) != 0) return false;
    char head[4] = {};
    std::ifstream in(os, std::ios::binary);
    in.read(head, sizeof head);
    const std::string_view h(head, static_cast<std::size_t>(in.gcount()));
    return h == std::string_view("\x7f" "ELF", 4) || h.substr(0, 2) == "#!";
}

bool Launch(const std::string& program, std::vector<std::string> args, const std::string& folder, int show) {
    TStartInfo info;
    info.Program = program;
    info.Arguments = std::move(args);
    info.WorkingFolder = folder;
    info.ShowState = show;
    return StartProgram(info);
}

// Letters and digits of ASCII alone: isalnum follows the desktop's letters, and an old one's
// (ISO-8859-1) takes the bytes of UTF-8 and of 1252 umlauts for letters.
bool AsciiAlnum(unsigned char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

void PercentEncode(std::string_view cp1252, std::string_view keep, std::string& out) {
    static const char* hex = "0123456789ABCDEF";
    for (char ch : rtl::ToUtf8(cp1252)) {
        const auto c = static_cast<unsigned char>(ch);
        if (AsciiAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || keep.find(ch) != std::string_view::npos) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
}

std::string CrLf(std::string_view text) {
    std::string r;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            r += "\r\n";
        } else if (text[i] == '\n') {
            r += "\r\n";
        } else {
            r += text[i];
        }
    }
    return r;
}

} // namespace

bool IsWebAddress(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else
        return false;
    if (!PlainText(rest)) return false;
    const std::size_t end = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, end);
    const std::size_t colon = authority.find(':');
    const std::string_view host = authority.substr(0, colon);
    if (host.empty() || host.front() == '.' || host.front() == '-') return false;
    for (const char ch : host) {
        const auto c = static_cast<unsigned char>(ch);
        if (!AsciiAlnum(c) && c != '-' && c != '.') return false;
    }
    if (colon != std::string_view::npos) {
        const std::string_view port = authority.substr(colon + 1);
        if (port.empty() || port.size() > 5) return false;
        for (const char c : port)
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

bool IsMailAddress(std::string_view url) {
    return StartsWithNoCase(url, "mailto:") && PlainText(url);
}

int ShellExecute(std::string_view verb, const std::string& file, const std::vector<std::string>& parameters,
                 const std::string& folder, int showState) {
    const bool open = verb.empty() || rtl::SameText(verb, "open");
    const bool print = rtl::SameText(verb, "print");
    if (!open && !print) return SE_ERR_NOASSOC;
    if (file.empty()) return SE_ERR_FNF;

    std::string workFolder;
    if (!folder.empty()) {
        workFolder = rtl::ResolvePath(folder);
        if (!rtl::DirectoryExists(workFolder)) return SE_ERR_PNF;
    }
    const std::string opener = LoadOutsidePrograms().Opener;
    if (IsAddress(file)) {
        if (!open) return SE_ERR_NOASSOC;
        return Launch(opener, {file}, workFolder, showState) ? SE_OK : SE_ERR_NOASSOC;
    }

    std::string path = rtl::ResolvePath(file);
    if (!rtl::FileExists(path) && !rtl::DirectoryExists(path)) {
        path = FindProgram(file); // "Quillon\Fetchora.exe" is "Quillon/fetchora" here
        if (path.empty()) return SE_ERR_FNF;
    }
    if (IsRunnable(path)) {
        if (!open) return SE_ERR_NOASSOC;
        return Launch(path, parameters, workFolder, showState) ? SE_OK : SE_ERR_NOASSOC;
    }
    const std::string absolute = rtl::ExpandFileName(path);
    if (print) {
        if (rtl::DirectoryExists(path)) return SE_ERR_NOASSOC;
        return Launch("lp", {absolute}, workFolder, showState) ? SE_OK : SE_ERR_NOASSOC;
    }
    return Launch(opener, {absolute}, workFolder, showState) ? SE_OK : SE_ERR_NOASSOC;
}

namespace {

// The class library's own texts speak the program's message language, as its error texts do.
bool English() {
    return rtl::CurrentMessageLanguage() == rtl::MessageLanguage::English;
}

} // namespace

std::string OpenFailureText(const std::string& file, const std::string& program) {
    if (English())
        return std::string(IsAddress(file) ? "The address \x93" : "The file \x93") + file +
               "\x94 could not be opened: the program \x93" + program + "\x94 is missing or cannot be started.";
    const std::string was = IsAddress(file) ? "Die Adresse \x84" : "Die Datei \x84";
    return was + file + rtl::FromUtf8("\u201C konnte nicht geöffnet werden: Das Programm \u201E") + program +
           rtl::FromUtf8("\u201C ist nicht vorhanden oder lässt sich nicht starten.");
}

namespace {

void ToErrorOutput(const std::string& text) {
    std::fprintf(stderr, "%s\n", rtl::ToUtf8(text).c_str());
}

} // namespace

TOpenFailureReport& OpenFailureReport() {
    static TOpenFailureReport report = ToErrorOutput;
    return report;
}

void ResetOpenFailureReport() {
    OpenFailureReport() = ToErrorOutput;
}

namespace {

void Report(const std::string& text) {
    if (const TOpenFailureReport& report = OpenFailureReport()) report(text);
    else ToErrorOutput(text);
}

} // namespace

bool OpenDocument(const std::string& file, const std::string& program, int showState, const std::string& folder) {
    const std::string opener = program.empty() ? LoadOutsidePrograms().Opener : program;
    std::string target = file;
    if (!IsAddress(file)) {
        const std::string path = rtl::ResolvePath(file);
        if (file.empty() || (!rtl::FileExists(path) && !rtl::DirectoryExists(path))) {
            Report(English() ? "The file \x93" + file + "\x94 was not found."
                             : "Die Datei \x84" + file + "\x93 wurde nicht gefunden.");
            return false;
        }
        target = rtl::ExpandFileName(path);
    }
    return OpenWith(opener, {target}, showState, folder);
}

namespace {

// An opener without a program for the document ends at once with an error (xdg-open with
// 3 or 4); one that hands the document over ends with 0, and one that shows it itself
// is still running when this time is up.
constexpr std::chrono::milliseconds kOpenerAnswer{1500};

bool Shown(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder,
           int showState) {
    if (program.empty()) return false;
    TStartInfo info;
    info.Program = program;
    info.Arguments = arguments;
    info.WorkingFolder = folder;
    info.ShowState = showState;
    TProcess process;
    if (!process.Start(info)) return false;
    switch (process.Wait(kOpenerAnswer)) {
    case TProcess::WaitResult::Ended: return process.ExitCode() == 0;
    case TProcess::WaitResult::TimedOut: process.Detach(); return true;
    case TProcess::WaitResult::NotStarted: return false;
    }
    return false;
}

} // namespace

bool OpenWith(const std::string& program, const std::vector<std::string>& arguments, int showState,
              const std::string& folder) {
    const std::string workFolder = folder.empty() ? std::string() : rtl::ResolvePath(folder);
    // A document named "-n Angebot.txt" is a file to the program, never one of its options:
    // the same path, written so that it cannot start with "-".
    std::vector<std::string> documents = arguments;
    for (std::string& a : documents)
        if (a.starts_with('-')) a.insert(0, "./");
    if (Shown(program, documents, workFolder, showState)) return true;
    Report(OpenFailureText(arguments.empty() ? std::string() : arguments.front(), program));
    return false;
}

std::string MailtoUrl(std::string_view to, std::string_view subject, std::string_view body) {
    std::string url = "mailto:";
    PercentEncode(to, "@,", url);
    char separator = '?';
    if (!subject.empty()) {
        url += separator;
        url += "subject=";
        PercentEncode(subject, "", url);
        separator = '&';
    }
    if (!body.empty()) {
        url += separator;
        url += "body=";
        PercentEncode(CrLf(body), "", url);
    }
    return url;
}

bool OpenMailClient(std::string_view to, std::string_view subject, std::string_view body) {
    return ShellExecute("open", MailtoUrl(to, subject, body)) > 32;
}

bool SendMail(const TMailMessage& mail) {
    std::vector<std::string> args;
    if (!mail.Attachment.empty()) {
        const std::string attachment = rtl::ResolvePath(mail.Attachment);
        if (!rtl::FileExists(attachment)) return false;
        args = {"--attach", rtl::ExpandFileName(attachment)};
    }
    args.push_back(MailtoUrl(mail.RecipientAddress, mail.Subject, mail.Body));
    TStartInfo info;
    info.Program = LoadOutsidePrograms().Mailer;
    info.Arguments = std::move(args);
    TProcess mailer;
    if (!mailer.Start(info)) return false;
    // The mailer normally hands over and ends at once; one that stays has taken the mail.
    switch (mailer.Wait(std::chrono::seconds(5))) {
    case TProcess::WaitResult::Ended: return mailer.ExitCode() == 0;
    case TProcess::WaitResult::TimedOut: return true;
    case TProcess::WaitResult::NotStarted: return false;
    }
    return false;
}

} // namespace win
