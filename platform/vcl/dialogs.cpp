#include "platform/vcl/dialogs.h"

#include "platform/rtl/errors.h"

#include <QtWidgets/QColorDialog>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFontDialog>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTreeView>
#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QIdentityProxyModel>
#include <QtCore/QRegularExpression>
#include <QtGui/QFileSystemModel>
#include <algorithm>
#include <functional>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/rtl/codepage.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/locale.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/application.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/qt_private.h"
#include "platform/win/shell.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/testing.h"

namespace vcl {

namespace fs = std::filesystem;

namespace {
testing::DialogResponder g_dialogResponder;
testing::NativeDialogProbe g_nativeProbe;

QString Path(const std::string& utf8) { return QString::fromStdString(utf8); }
std::string Path(const QString& q) { return q.toStdString(); }

// A starting folder that does not exist (one named in another language than the folders on
// disk, or removed since) opens its nearest existing parent with no name proposed: given the
// missing folder itself, Qt would offer its name as the file name.
QString StartOrdner(const std::string& ordner) {
    QString q = Path(ordner);
    while (!q.isEmpty() && !QFileInfo(q).isDir()) {
        const QString oben = QFileInfo(q).path();
        if (oben == q || oben == QStringLiteral(".")) break;
        q = oben;
    }
    return q;
}

// "Text (*.a)|*.a;*.b" -> "Text (*.a) (*.a *.b)" as Qt wants its name filters.
QString QtFilter(const std::string& desc, const std::string& patterns) {
    QString p = QString::fromStdString(patterns);
    p.replace(QChar(';'), QChar(' '));
    return priv::ToQ(desc) + QStringLiteral(" (") + p + QStringLiteral(")");
}

// A description that names its patterns itself ("Projekte (*.ofp)") is shown as it stands,
// as the platform shows every description; Qt would add the patterns a second time.
bool NamesItsPatterns(const std::string& desc) {
    const auto end = desc.find_last_not_of(' ');
    return end != std::string::npos && desc[end] == ')' && desc.find('(') != std::string::npos;
}
// The file list's dates as the program writes them (the machine settings' short date and
// time, "17.12.2026 09:30"), not in the process's locale, which Qt's file model takes.
// The type column names the program's own file kinds as its filters do ("Projekte" for
// "x.ofp"), as the desktop names a registered type, not by the guessed content ("Einfaches
// Textdokument"). Kinds no filter names keep the desktop's name.
class TProgrammDatumModell : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;
    static constexpr int TypSpalte = 2;
    static constexpr int DatumSpalte = 3;

    struct Art {
        QString name;
        std::vector<QRegularExpression> muster;
    };
    std::vector<Art> arten;

    void ArtenSetzen(const std::vector<std::pair<std::string, std::string>>& filter) {
        for (const auto& [desc, pat] : filter) {
            Art art;
            std::string name = desc;
            // "Projekte (*.ofp)" names its kind "Projekte".
            if (NamesItsPatterns(name)) {
                name.erase(name.rfind('('));
                while (!name.empty() && name.back() == ' ') name.pop_back();
            }
            art.name = priv::ToQ(name);
            for (const QString& m : QString::fromStdString(pat).split(QChar(';'), Qt::SkipEmptyParts)) {
                const QString t = m.trimmed();
                // "*" and "*.*" match every file: no kind of its own.
                if (t.isEmpty() || t == QStringLiteral("*") || t == QStringLiteral("*.*")) continue;
                art.muster.emplace_back(QRegularExpression::wildcardToRegularExpression(t),
                                        QRegularExpression::CaseInsensitiveOption);
            }
            if (!art.name.isEmpty() && !art.muster.empty()) arten.push_back(std::move(art));
        }
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole && index.column() == TypSpalte && !arten.empty())
            if (const auto* dateien = qobject_cast<const QFileSystemModel*>(sourceModel())) {
                const QModelIndex quelle = mapToSource(index);
                if (!dateien->isDir(quelle)) {
                    const QString name = dateien->fileName(quelle.siblingAtColumn(0));
                    for (const Art& art : arten)
                        for (const QRegularExpression& m : art.muster)
                            if (m.match(name).hasMatch()) return art.name;
                }
            }
        if (role == Qt::DisplayRole && index.column() == DatumSpalte)
            if (const auto* dateien = qobject_cast<const QFileSystemModel*>(sourceModel())) {
                const QDateTime t = dateien->lastModified(mapToSource(index));
                if (t.isValid()) {
                    const QDate d = t.date();
                    const QTime z = t.time();
                    const rtl::TFormatSettings& fs = rtl::FormatSettings();
                    return priv::ToQ(rtl::FormatDateTime(fs.ShortDateFormat + " " + fs.ShortTimeFormat,
                                                         rtl::EncodeDate(d.year(), d.month(), d.day()) +
                                                             rtl::EncodeTime(z.hour(), z.minute(), z.second(), 0)));
                }
            }
        return QIdentityProxyModel::data(index, role);
    }
};

QLocale ProgrammLocale() {
    return QLocale(QString::fromStdString(rtl::FormatSettings().LocaleName).replace(QChar('-'), QChar('_')));
}
} // namespace

namespace testing {
void SetDialogResponder(DialogResponder responder) { g_dialogResponder = std::move(responder); }
void SetNativeDialogProbe(NativeDialogProbe probe) { g_nativeProbe = std::move(probe); }
} // namespace testing

namespace priv {

std::vector<std::string> NativeTexts(QWidget* w) {
    std::vector<std::string> texts;
    const auto add = [&texts](const QString& t) {
        if (!t.isEmpty()) texts.push_back(t.toStdString());
    };
    // A menu's entries with those of its sub-menus, which have no parent widget.
    const std::function<void(const QList<QAction*>&)> menu = [&](const QList<QAction*>& actions) {
        for (QAction* a : actions) {
            add(a->text());
            if (a->menu()) menu(a->menu()->actions());
        }
    };
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (auto* bar = qobject_cast<QMenuBar*>(c)) menu(bar->actions());
        else if (auto* l = qobject_cast<QLabel*>(c)) add(l->text());
        else if (auto* e = qobject_cast<QLineEdit*>(c)) add(e->text());
        else if (auto* b = qobject_cast<QAbstractButton*>(c)) add(b->text());
        else if (auto* box = qobject_cast<QComboBox*>(c))
            for (int i = 0; i < box->count(); ++i) add(box->itemText(i));
        else if (auto* liste = qobject_cast<QTreeView*>(c); liste && liste->model())
            for (int r = 0; r < liste->model()->rowCount(liste->rootIndex()); ++r)
                for (int s = 0; s < liste->model()->columnCount(liste->rootIndex()); ++s)
                    add(liste->model()->index(r, s, liste->rootIndex()).data(Qt::DisplayRole).toString());
    }
    return texts;
}

bool NativeDialogProbeSet() { return static_cast<bool>(g_nativeProbe); }

bool ProbeNativeDialog(QWidget* dialog) {
    if (!g_nativeProbe) return false;
    // The file list as it is shown: Qt reads the folder in the background.
    if (auto* datei = qobject_cast<QFileDialog*>(dialog))
        if (auto* model = datei->findChild<QFileSystemModel*>()) {
            const QString ordner = datei->directory().absolutePath();
            bool geladen = false;
            const auto verbindung = QObject::connect(model, &QFileSystemModel::directoryLoaded, datei,
                                                     [&](const QString& pfad) { geladen = geladen || pfad == ordner; });
            QElapsedTimer uhr;
            uhr.start();
            while (!geladen && uhr.elapsed() < 3000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QObject::disconnect(verbindung);
            QCoreApplication::processEvents();
        }
    g_nativeProbe({dialog->windowTitle().toStdString(), NativeTexts(dialog)});
    return true;
}

} // namespace priv

bool TCommonDialog::Run(const std::function<bool()>& desktop) {
    priv::EnsureApp();
    // A program that is ending asks nobody: the dialog counts as cancelled.
    if (Application->Terminated()) return false;
    if (g_dialogResponder) return g_dialogResponder(*this);
    if (priv::Offscreen() && !g_nativeProbe) {
        std::fprintf(stderr, "vcl: dialog without an answer counts as cancelled\n");
        return false;
    }
    return desktop();
}

// ---- open and save ----------------------------------------------------------------------

TOpenDialog::TOpenDialog(TComponent* AOwner) : TCommonDialog(AOwner) {}

std::vector<std::pair<std::string, std::string>> TOpenDialog::FilterPairs() const {
    std::vector<std::pair<std::string, std::string>> out;
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t bar = filter_.find('|', start);
        parts.push_back(filter_.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    for (size_t i = 0; i + 1 < parts.size(); i += 2) out.emplace_back(parts[i], parts[i + 1]);
    return out;
}

bool TOpenDialog::Accept() {
    if (fileName_.empty()) return false;
    fs::path p(fileName_);
    if (p.is_relative() && !initialDir_.empty()) p = fs::path(initialDir_) / p;
    // As on Windows, a tail after the last point that holds a blank is no file type but part
    // of the name ("Meier GmbH & Co. KG"): a save dialog gives it the default extension too.
    const std::string endung = p.extension().string();
    const bool keineEndung = !p.has_extension() || (IsSaveDialog() && endung.find(' ') != std::string::npos);
    if (keineEndung && !defaultExt_.empty()) {
        std::string ext = defaultExt_;
        if (ext[0] != '.') ext = "." + ext;
        p += ext;
    }
    std::error_code ec;
    if (!IsSaveDialog() || options_.Contains(ofFileMustExist)) {
        if (!fs::is_regular_file(p, ec)) return false;
    }
    if (options_.Contains(ofPathMustExist) || IsSaveDialog()) {
        const fs::path dir = p.has_parent_path() ? p.parent_path() : fs::current_path(ec);
        if (!fs::is_directory(dir, ec)) return false;
    }
    fileName_ = p.string();
    if (files_.empty() || !options_.Contains(ofAllowMultiSelect)) files_ = {fileName_};
    return true;
}

bool TOpenDialog::Execute() {
    priv::EnsureApp();
    // A program that is ending asks nobody: the dialog counts as cancelled.
    if (Application->Terminated()) return false;
    if (g_dialogResponder) {
        // A cancelled dialog keeps its fields, whatever the answer wrote into them.
        const std::string fileName = fileName_;
        const std::vector<std::string> files = files_;
        const int filterIndex = filterIndex_;
        // A name the dialog refuses keeps it open: the responder is asked again.
        for (int tries = 0; tries < 16; ++tries) {
            if (!g_dialogResponder(*this)) break;
            if (Accept()) return true;
        }
        fileName_ = fileName;
        files_ = files;
        filterIndex_ = filterIndex;
        return false;
    }
    return Run([this] {
        QFileDialog d(nullptr, priv::ToQ(Title()), StartOrdner(initialDir_));
        priv::RaiseAboveStayOnTop(&d);
        d.setAcceptMode(IsSaveDialog() ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        d.setFileMode(IsSaveDialog()                              ? QFileDialog::AnyFile
                      : options_.Contains(ofAllowMultiSelect)     ? QFileDialog::ExistingFiles
                                                                  : QFileDialog::ExistingFile);
        if (!options_.Contains(ofOverwritePrompt)) d.setOption(QFileDialog::DontConfirmOverwrite);
        QStringList filters;
        bool ownPatterns = false;
        for (const auto& [desc, pat] : FilterPairs()) {
            filters << QtFilter(desc, pat);
            ownPatterns = ownPatterns || NamesItsPatterns(desc);
        }
        if (ownPatterns) d.setOption(QFileDialog::HideNameFilterDetails);
        if (!filters.isEmpty()) {
            d.setNameFilters(filters);
            if (filterIndex_ >= 1 && filterIndex_ <= filters.size()) d.selectNameFilter(filters[filterIndex_ - 1]);
        }
        std::string ext = defaultExt_;
        if (!ext.empty() && ext[0] == '.') ext.erase(0, 1);
        if (!ext.empty()) d.setDefaultSuffix(QString::fromStdString(ext));
        if (!fileName_.empty()) d.selectFile(Path(fileName_));
        d.setLocale(ProgrammLocale());
        auto* modell = new TProgrammDatumModell(&d);
        modell->ArtenSetzen(FilterPairs());
        d.setProxyModel(modell);
        // Wide enough for the places and for the size, type and date columns beside the
        // name, each as wide as its texts.
        d.resize(800, 500);
        if (auto* tree = d.findChild<QTreeView*>("treeView")) {
            QHeaderView* h = tree->header();
            h->setStretchLastSection(false);
            for (int c = 0; c < h->count(); ++c)
                h->setSectionResizeMode(c, c == 0 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
        }
        if (auto* teilung = d.findChild<QSplitter*>("splitter")) teilung->setSizes({150, 650});
        if (priv::ProbeNativeDialog(&d)) return false;
        while (d.exec() == QDialog::Accepted) {
            const QStringList chosen = d.selectedFiles();
            if (chosen.isEmpty()) return false;
            fileName_ = Path(chosen.front());
            files_.clear();
            for (const QString& f : chosen) files_.push_back(Path(f));
            filterIndex_ = static_cast<int>(filters.indexOf(d.selectedNameFilter())) + 1;
            const std::string gewaehlt = fileName_;
            if (!Accept()) continue;
            // The desktop dialog asked about the name as typed; a name completed here may
            // still hit an existing file.
            std::error_code ec;
            if (IsSaveDialog() && options_.Contains(ofOverwritePrompt) && fileName_ != gewaehlt &&
                fs::exists(fs::path(fileName_), ec)) {
                const QString frage = QCoreApplication::translate("QFileDialog",
                                                                  "%1 already exists.\nDo you want to replace it?")
                                          .arg(QString::fromStdString(fs::path(fileName_).filename().string()));
                if (QMessageBox::warning(&d, d.windowTitle(), frage, QMessageBox::Yes | QMessageBox::No,
                                         QMessageBox::No) != QMessageBox::Yes)
                    continue;
            }
            return true;
        }
        return false;
    });
}

// ---- folder ---------------------------------------------------------------------------

bool TFolderDialog::Execute() {
    auto inside = [this](const std::string& dir) {
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) return false;
        if (root_.empty()) return true;
        const fs::path r = fs::weakly_canonical(root_, ec), d = fs::weakly_canonical(dir, ec);
        auto [a, b] = std::mismatch(r.begin(), r.end(), d.begin(), d.end());
        return a == r.end();
    };
    const std::string start = directory_;
    if (Application->Terminated()) return false;
    if (g_dialogResponder) {
        for (int tries = 0; tries < 16; ++tries) {
            if (!g_dialogResponder(*this)) {
                directory_ = start;
                return false;
            }
            if (inside(directory_)) return true;
        }
        directory_ = start;
        return false;
    }
    return Run([&] {
        QFileDialog d(nullptr, priv::ToQ(Title().empty() ? prompt_ : Title()),
                      Path(directory_.empty() ? root_ : directory_));
        priv::RaiseAboveStayOnTop(&d);
        d.setFileMode(QFileDialog::Directory);
        d.setOption(QFileDialog::ShowDirsOnly);
        d.setLocale(ProgrammLocale());
        // The folders' dates as in the file dialog, not "17 Dec 2026" of the process's locale.
        d.setProxyModel(new TProgrammDatumModell(&d));
        if (priv::ProbeNativeDialog(&d)) return false;
        if (d.exec() != QDialog::Accepted) return false;
        const QStringList chosen = d.selectedFiles();
        if (chosen.isEmpty() || !inside(Path(chosen.front()))) return false;
        directory_ = Path(chosen.front());
        return true;
    });
}

bool SelectDirectory(const std::string& Caption, const std::string& Root, std::string& Directory) {
    TFolderDialog d(nullptr);
    d.SetTitle(Caption);
    d.SetPrompt(Caption);
    d.SetRoot(Root);
    d.SetDirectory(Directory);
    if (!d.Execute()) return false;
    Directory = d.Directory();
    return true;
}

// ---- font and colour --------------------------------------------------------------------

bool TFontDialog::Execute() {
    TFont before;
    before.Assign(font_);
    const bool ok = Run([this] {
        bool chosen = false;
        QFont initial = priv::ToQFont(font_);
        initial.setPointSize(std::max(1, font_.Size()));
        QFontDialog d(initial);
        if (!Title().empty()) d.setWindowTitle(priv::ToQ(Title()));
        priv::RaiseAboveStayOnTop(&d);
        if (priv::ProbeNativeDialog(&d)) return false;
        chosen = d.exec() == QDialog::Accepted;
        if (!chosen) return false;
        const QFont f = d.selectedFont();
        font_.SetName(priv::WindowsFontName(f.family()));
        if (f.pointSize() > 0) font_.SetSize(f.pointSize());
        TFontStyles st;
        if (f.bold()) st.Include(fsBold);
        if (f.italic()) st.Include(fsItalic);
        if (f.underline()) st.Include(fsUnderline);
        if (f.strikeOut()) st.Include(fsStrikeOut);
        font_.SetStyle(st);
        return true;
    });
    if (!ok) font_.Assign(before); // whatever a cancelled answer wrote
    // The size limits hold for any answer.
    if (ok && minSize_ > 0 && font_.Size() < minSize_) font_.SetSize(minSize_);
    if (ok && maxSize_ > 0 && font_.Size() > maxSize_) font_.SetSize(maxSize_);
    return ok;
}

bool TColorDialog::Execute() {
    const TColor before = color_;
    const bool ok = Run([this] {
        QColorDialog d(priv::ToQColor(color_));
        if (!Title().empty()) d.setWindowTitle(priv::ToQ(Title()));
        priv::RaiseAboveStayOnTop(&d);
        if (priv::ProbeNativeDialog(&d)) return false;
        if (d.exec() != QDialog::Accepted) return false;
        const QColor c = d.selectedColor();
        if (!c.isValid()) return false;
        color_ = RGB(c.red(), c.green(), c.blue());
        return true;
    });
    if (!ok) color_ = before; // whatever a cancelled answer wrote
    return ok;
}

// ---- input query and message box ----------------------------------------------------------

namespace {

// The client width a box needs so that the window manager can show its whole title: the
// title bar sets it in a bold face, often larger than the box's font, beside an icon and
// three buttons ("Varo K... ation" otherwise).
int TitleBarWidth(TForm& form) {
    TCanvas& c = form.Canvas();
    c.Font().Assign(form.Font());
    c.Font().SetStyle({fsBold});
    return c.TextWidth(form.Caption()) * 3 / 2 + 8 * c.TextHeight("Ag");
}

} // namespace

bool InputQuery(const std::string& Caption, const std::string& Prompt, std::string& Value) {
    auto form = std::make_unique<TForm>(Application);
    form->SetBorderStyle(bsDialog);
    form->SetBorderIcons({biSystemMenu});
    form->SetPosition(poScreenCenter);
    form->SetCaption(Caption);
    form->SetClientWidth(std::max(270, TitleBarWidth(*form)));
    form->SetClientHeight(102);
    auto* prompt = new TLabel(form.get());
    prompt->SetName("Prompt");
    prompt->SetParent(form.get());
    prompt->SetBounds(12, 12, 246, 13);
    prompt->SetCaption(Prompt);
    auto* edit = new TEdit(form.get());
    edit->SetName("Edit");
    edit->SetParent(form.get());
    edit->SetBounds(12, 30, 246, 21);
    edit->SetMaxLength(255);
    edit->SetText(Value);
    edit->SelectAll();
    auto* ok = new TButton(form.get());
    ok->SetName("OK");
    ok->SetParent(form.get());
    ok->SetCaption("OK");
    ok->SetBounds(51, 66, 82, 25);
    ok->SetModalResult(mrOk);
    ok->SetDefault(true);
    auto* cancel = new TButton(form.get());
    cancel->SetName("Cancel");
    cancel->SetParent(form.get());
    cancel->SetCaption(rtl::CurrentMessageLanguage() == rtl::MessageLanguage::English ? "Cancel" : "Abbrechen");
    cancel->SetBounds(141, 66, 82, 25);
    cancel->SetModalResult(mrCancel);
    cancel->SetCancel(true);
    form->SetActiveControl(edit);
    if (form->ShowModal() != mrOk) return false;
    Value = edit->Text();
    return true;
}

std::string InputBox(const std::string& Caption, const std::string& Prompt, const std::string& Default) {
    std::string v = Default;
    InputQuery(Caption, Prompt, v);
    return v;
}

int MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int) {
    // The box's own words follow the program's message language, as the library's error texts.
    const bool englisch = rtl::CurrentMessageLanguage() == rtl::MessageLanguage::English;
    static const char* const kTitles[] = {"Warnung", "Fehler", "Information", "Bestätigen", ""};
    static const char* const kTitlesEnglish[] = {"Warning", "Error", "Information", "Confirm", ""};
    struct Btn {
        TMsgDlgBtn id;
        const char* name;
        const char* caption;
        const char* english;
        TModalResult result;
    };
    static const Btn kButtons[] = {
        {mbYes, "Yes", "&Ja", "&Yes", mrYes},
        {mbNo, "No", "&Nein", "&No", mrNo},
        {mbOK, "OK", "OK", "OK", mrOk},
        {mbCancel, "Cancel", "Abbrechen", "Cancel", mrCancel},
        {mbAbort, "Abort", "&Abbrechen", "&Abort", mrAbort},
        {mbRetry, "Retry", "&Wiederholen", "&Retry", mrRetry},
        {mbIgnore, "Ignore", "&Ignorieren", "&Ignore", mrIgnore},
        {mbAll, "All", "&Alle", "&All", mrAll},
        {mbNoToAll, "NoToAll", "N&ein für alle", "N&o to All", mrNoToAll},
        {mbYesToAll, "YesToAll", "Ja für &alle", "Yes to &All", mrYesToAll},
        {mbHelp, "Help", "&Hilfe", "&Help", mrNone},
    };
    auto form = std::make_unique<TForm>(Application);
    form->SetBorderStyle(bsDialog);
    form->SetBorderIcons({biSystemMenu});
    form->SetPosition(poScreenCenter);
    form->SetCaption(DlgType == mtCustom ? Application->Title()
                                         : rtl::FromUtf8((englisch ? kTitlesEnglish : kTitles)[DlgType], 1252));
    // A box asked for with a kind shows that kind's standard symbol left of the text; a plain
    // message (mtCustom) shows none.
    constexpr int kSymbol = 32, kRand = 12;
    static const int kSymbole[] = {IDI_EXCLAMATION, IDI_HAND, IDI_ASTERISK, IDI_QUESTION};
    int textLinks = kRand;
    if (DlgType >= mtWarning && DlgType <= mtConfirmation) {
        auto* symbol = new TImage(form.get());
        symbol->SetName("Image");
        symbol->SetParent(form.get());
        if (LoadSystemIcon(kSymbole[DlgType], symbol->Picture().Bitmap())) {
            symbol->SetBounds(kRand, kRand, kSymbol, kSymbol);
            textLinks = kRand + kSymbol + kRand;
        } else {
            delete symbol;
        }
    }
    const bool mitSymbol = textLinks > kRand;
    auto* text = new TLabel(form.get());
    text->SetName("Message");
    text->SetParent(form.get());
    text->SetWordWrap(true);
    text->SetAutoSize(false);
    // Broken at half the screen's width, as the platform's box does.
    TRect r = Rect(0, 0, std::max(200, Screen->Width() / 2), 0);
    text->Canvas().Font().Assign(text->Font());
    text->Canvas().DrawText(Msg, r, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    text->SetShowAccelChar(false);
    // A single short line stands at the symbol's middle height.
    const int textOben = mitSymbol && r.Height() < kSymbol ? kRand + (kSymbol - r.Height()) / 2 : kRand;
    text->SetBounds(textLinks, textOben, r.Width() + 2, r.Height());
    text->SetCaption(Msg);
    const int inhaltHoehe = mitSymbol ? std::max(r.Height(), kSymbol) : r.Height();
    std::vector<TButton*> buttons;
    const bool hasCancel = Buttons.Contains(mbCancel);
    // Esc answers with Cancel, else No, else OK: a box with OK alone closes on Esc too.
    const TMsgDlgBtn cancelButton = hasCancel ? mbCancel : Buttons.Contains(mbNo) ? mbNo : mbOK;
    for (const Btn& b : kButtons) {
        if (!Buttons.Contains(b.id)) continue;
        auto* btn = new TButton(form.get());
        btn->SetName(b.name);
        btn->SetParent(form.get());
        btn->SetCaption(rtl::FromUtf8(englisch ? b.english : b.caption, 1252));
        btn->SetModalResult(b.result);
        btn->SetDefault(b.id == mbOK || (b.id == mbYes && !Buttons.Contains(mbOK)));
        btn->SetCancel(b.id == cancelButton);
        buttons.push_back(btn);
    }
    const int bw = 75, bh = 25, gap = 8;
    const int row = static_cast<int>(buttons.size()) * bw + (buttons.empty() ? 0 : (static_cast<int>(buttons.size()) - 1) * gap);
    const int cw = std::max({textLinks + text->Width() + kRand, row + 24, TitleBarWidth(*form)});
    int x = (cw - row) / 2;
    const int y = kRand + inhaltHoehe + 16;
    for (TButton* b : buttons) {
        b->SetBounds(x, y, bw, bh);
        x += bw + gap;
    }
    form->SetClientWidth(cw);
    form->SetClientHeight(y + (buttons.empty() ? 0 : bh) + 12);
    for (TButton* b : buttons)
        if (b->Default()) form->SetActiveControl(b);
    const TModalResult r2 = form->ShowModal();
    return r2 == mrNone ? mrCancel : r2;
}

void ShowMessage(const std::string& Msg) { MessageDlg(Msg, mtCustom, {mbOK}); }

void ShowOpenFailuresInMessageBoxes() {
    win::OpenFailureReport() = [](const std::string& text) { MessageDlg(text, mtError, {mbOK}); };
}

} // namespace vcl
