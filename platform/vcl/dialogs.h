// Common dialogs (open, save, folder, font, colour, print, printer set-up) and the
// layer's own small dialogs (input query, message box). Execute shows the desktop's
// dialog; with a dialog responder installed (vcl::testing) the responder answers in the
// user's place and the layer still applies the dialog's checks to its answer. The input
// query and the message box are forms of the layer, answered by the modal responder.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/classes.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/types.h"

namespace vcl {

class TCommonDialog : public TComponent {
public:
    explicit TCommonDialog(TComponent* AOwner) : TComponent(AOwner) {}
    // True when the user confirmed.
    virtual bool Execute() = 0;
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& t) { title_ = t; }
    int HelpContext() const { return helpContext_; }
    void SetHelpContext(int h) { helpContext_ = h; }

protected:
    // The responder's answer, or the desktop dialog when there is none. Offscreen
    // without a responder nothing can answer: the dialog counts as cancelled.
    bool Run(const std::function<bool()>& desktop);

private:
    std::string title_;
    int helpContext_ = 0;
};

enum TOpenOption {
    ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofShowHelp, ofNoValidate, ofAllowMultiSelect,
    ofExtensionDifferent, ofPathMustExist, ofFileMustExist, ofCreatePrompt, ofShareAware, ofNoReadOnlyReturn,
    ofNoTestFileCreate, ofNoNetworkButton, ofNoLongNames, ofOldStyleDialog, ofNoDereferenceLinks,
    ofEnableIncludeNotify, ofEnableSizing, ofDontAddToRecent, ofForceShowHidden
};
using TOpenOptions = Set<TOpenOption>;

// Files are native paths in UTF-8. The filter is the platform's "Text|*.a;*.b|..." list;
// FilterIndex counts from 1. An open dialog accepts existing files only; a name without
// extension gets DefaultExt; a relative name lies in InitialDir.
class TOpenDialog : public TCommonDialog {
public:
    explicit TOpenDialog(TComponent* AOwner);
    bool Execute() override;

    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& f) { fileName_ = f; }
    const std::vector<std::string>& Files() const { return files_; }
    void SetFiles(std::vector<std::string> f) { files_ = std::move(f); }
    const std::string& Filter() const { return filter_; }
    void SetFilter(const std::string& f) { filter_ = f; }
    int FilterIndex() const { return filterIndex_; }
    void SetFilterIndex(int i) { filterIndex_ = i; }
    const std::string& InitialDir() const { return initialDir_; }
    void SetInitialDir(const std::string& d) { initialDir_ = d; }
    const std::string& DefaultExt() const { return defaultExt_; }
    void SetDefaultExt(const std::string& e) { defaultExt_ = e; }
    TOpenOptions Options() const { return options_; }
    void SetOptions(TOpenOptions o) { options_ = o; }
    virtual bool IsSaveDialog() const { return false; }

    // The filter as (description, patterns) pairs.
    std::vector<std::pair<std::string, std::string>> FilterPairs() const;

private:
    // Completes and checks an answer; false when the dialog would refuse it.
    bool Accept();
    std::string fileName_;
    std::vector<std::string> files_;
    std::string filter_;
    int filterIndex_ = 1;
    std::string initialDir_;
    std::string defaultExt_;
    TOpenOptions options_{ofHideReadOnly, ofEnableSizing};
};

class TSaveDialog : public TOpenDialog {
public:
    explicit TSaveDialog(TComponent* AOwner) : TOpenDialog(AOwner) {}
    bool IsSaveDialog() const override { return true; }
};

// Chooses a folder below Root (empty: anywhere), starting in Directory.
class TFolderDialog : public TCommonDialog {
public:
    explicit TFolderDialog(TComponent* AOwner) : TCommonDialog(AOwner) {}
    bool Execute() override;
    const std::string& Prompt() const { return prompt_; }
    void SetPrompt(const std::string& p) { prompt_ = p; }
    const std::string& Root() const { return root_; }
    void SetRoot(const std::string& r) { root_ = r; }
    const std::string& Directory() const { return directory_; }
    void SetDirectory(const std::string& d) { directory_ = d; }

private:
    std::string prompt_;
    std::string root_;
    std::string directory_;
};

// The folder chooser: Directory is the starting folder and, when true is returned, the
// chosen one (an existing folder below Root).
bool SelectDirectory(const std::string& Caption, const std::string& Root, std::string& Directory);

enum TFontDialogDevice { fdScreen, fdPrinter, fdBoth };

class TFontDialog : public TCommonDialog {
public:
    explicit TFontDialog(TComponent* AOwner) : TCommonDialog(AOwner) {}
    bool Execute() override;
    TFont& Font() { return font_; }
    void SetFont(const TFont& f) { font_.Assign(f); }
    TFontDialogDevice Device() const { return device_; }
    void SetDevice(TFontDialogDevice d) { device_ = d; }
    int MinFontSize() const { return minSize_; }
    void SetMinFontSize(int s) { minSize_ = s; }
    int MaxFontSize() const { return maxSize_; }
    void SetMaxFontSize(int s) { maxSize_ = s; }

private:
    TFont font_;
    TFontDialogDevice device_ = fdScreen;
    int minSize_ = 0;
    int maxSize_ = 0;
};

class TColorDialog : public TCommonDialog {
public:
    explicit TColorDialog(TComponent* AOwner) : TCommonDialog(AOwner) {}
    bool Execute() override;
    TColor Color() const { return color_; }
    void SetColor(TColor c) { color_ = c; }

private:
    TColor color_ = clBlack;
};

enum TPrintRange { prAllPages, prSelection, prPageNums };
enum TPrintDialogOption { poPrintToFile, poPageNums, poSelection, poWarning, poHelp, poDisablePrintToFile };
using TPrintDialogOptions = Set<TPrintDialogOption>;

// Chooses the printer of Printer() and the job's copies and range. A confirmed dialog
// selects the chosen printer and sets its copies (and, for printing to a file, its file).
class TPrintDialog : public TCommonDialog {
public:
    explicit TPrintDialog(TComponent* AOwner) : TCommonDialog(AOwner) {}
    bool Execute() override;
    bool Collate() const { return collate_; }
    void SetCollate(bool v) { collate_ = v; }
    int Copies() const { return copies_; }
    void SetCopies(int n) { copies_ = n < 1 ? 1 : n; }
    bool PrintToFile() const { return printToFile_; }
    void SetPrintToFile(bool v) { printToFile_ = v; }
    int FromPage() const { return fromPage_; }
    void SetFromPage(int p) { fromPage_ = p; }
    int ToPage() const { return toPage_; }
    void SetToPage(int p) { toPage_ = p; }
    int MinPage() const { return minPage_; }
    void SetMinPage(int p) { minPage_ = p; }
    int MaxPage() const { return maxPage_; }
    void SetMaxPage(int p) { maxPage_ = p; }
    TPrintRange PrintRange() const { return printRange_; }
    void SetPrintRange(TPrintRange r) { printRange_ = r; }
    TPrintDialogOptions Options() const { return options_; }
    void SetOptions(TPrintDialogOptions o) { options_ = o; }
    // The printer chosen in the dialog (a name of Printer()->Printers()); the dialog
    // opens on the current printer.
    const std::string& PrinterName() const { return printerName_; }
    void SetPrinterName(const std::string& n) { printerName_ = n; }
    // The file a print to a file goes to.
    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& f) { fileName_ = f; }

private:
    bool collate_ = false;
    int copies_ = 1;
    bool printToFile_ = false;
    int fromPage_ = 0;
    int toPage_ = 0;
    int minPage_ = 0;
    int maxPage_ = 0;
    TPrintRange printRange_ = prAllPages;
    TPrintDialogOptions options_;
    std::string printerName_;
    std::string fileName_;
};

// Chooses the printer of Printer() and its orientation; opens on the current ones.
class TPrinterSetupDialog : public TCommonDialog {
public:
    explicit TPrinterSetupDialog(TComponent* AOwner) : TCommonDialog(AOwner) {}
    bool Execute() override;
    const std::string& PrinterName() const { return printerName_; }
    void SetPrinterName(const std::string& n) { printerName_ = n; }
    bool Landscape() const { return landscape_; }
    void SetLandscape(bool v) { landscape_ = v; }

private:
    std::string printerName_;
    bool landscape_ = false;
};

// One line of text. The form's controls are named "Prompt", "Edit", "OK" and "Cancel".
// True and the edited text on OK; otherwise value stays as it came.
bool InputQuery(const std::string& Caption, const std::string& Prompt, std::string& Value);
std::string InputBox(const std::string& Caption, const std::string& Prompt, const std::string& Default);

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp };
using TMsgDlgButtons = Set<TMsgDlgBtn>;
constexpr TModalResult mrAll = 8;
constexpr TModalResult mrNoToAll = 9;
constexpr TModalResult mrYesToAll = 10;

// A modal message box; returns the modal result of the button pressed (mrCancel when
// closed otherwise). Its buttons are named "Yes", "No", "OK", "Cancel", "Abort",
// "Retry", "Ignore", "All", "NoToAll", "YesToAll", "Help"; the text label "Message".
int MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx = 0);
void ShowMessage(const std::string& Msg);

// A document that cannot be shown in its outside program (win::OpenDocument) is told in an
// error box from now on. Programs switch it on at their start; tests keep the default.
void ShowOpenFailuresInMessageBoxes();

} // namespace vcl
