/*
 * Looks texts up in a table read from a language file and rewrites the texts of whole component
 * trees with the matches. Loading builds names and columns aside and then swaps them in together
 * with the buffer the columns point into. A lookup searches the source column and answers from the
 * column of the current language, trying a whole match, then optionally a part match, then the
 * text itself or the German text of its key. The component methods send their properties through
 * that same lookup. The free functions at the end reach one registered instance, and without it
 * they fall back to German texts.
 */
#include "pricetool/main/multi_lang.h"

#include "pricetool/main/language_keys.h"

#include "platform/rtl/binrec.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/stringlist.h"
#include "platform/vcl/application.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/lists.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"

#include <memory>

namespace tarifo {

namespace {

// Changes the letters a to z alone; umlauts and other bytes above 127 pass as they are, so they
// match just in the same case.
char FoldAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool GleichOhneFall(std::string_view a, std::string_view b) {
    // Equal lengths also keep b[i] within range in the loop below.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    return true;
}

// Drops each ampersand, the doubled ones too: "&File" gives "File" and "A && B" gives "A  B" with
// two blanks.
std::string OhneKaufmannsUnd(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != '&') out += c;
    return out;
}

// The string properties a translation touches. Controls publish a caption or a text only
// where the class library does (a memo's lines, a list's items and a grid's cells are
// objects, filled by the code that fills them).
struct Eigenschaft {
    // Both functions hold a bare pointer to the component, so a list of these may be used only
    // while that component lives.
    std::function<std::string()> lesen;
    std::function<void(const std::string&)> schreiben;
};

// The casts also accept derived classes. A control of a type not named here has just its hint
// translated.
bool HatTextEigenschaft(vcl::TControl* c) {
    return dynamic_cast<vcl::TForm*>(c) || dynamic_cast<vcl::TLabel*>(c) || dynamic_cast<vcl::TButton*>(c) ||
           dynamic_cast<vcl::TCheckBox*>(c) || dynamic_cast<vcl::TRadioButton*>(c) ||
           dynamic_cast<vcl::TGroupBox*>(c) || dynamic_cast<vcl::TPanel*>(c) ||
           dynamic_cast<vcl::TEdit*>(c) || dynamic_cast<vcl::TComboBox*>(c) ||
           dynamic_cast<vcl::TSpeedButton*>(c) || dynamic_cast<vcl::TToolButton*>(c);
}

std::vector<Eigenschaft> Eigenschaften(vcl::TComponent* comp) {
    std::vector<Eigenschaft> props;
    // A component that is neither control, menu item nor dialog gives an empty list, so the
    // callers simply do nothing with it.
    if (auto* c = dynamic_cast<vcl::TControl*>(comp)) {
        if (HatTextEigenschaft(c))
            props.push_back({[c] { return c->Caption(); }, [c](const std::string& s) { c->SetCaption(s); }});
        props.push_back({[c] { return c->Hint(); }, [c](const std::string& s) { c->SetHint(s); }});
    } else if (auto* m = dynamic_cast<vcl::TMenuItem*>(comp)) {
        props.push_back({[m] { return m->Caption(); }, [m](const std::string& s) { m->SetCaption(s); }});
        props.push_back({[m] { return m->Hint(); }, [m](const std::string& s) { m->SetHint(s); }});
    } else if (auto* d = dynamic_cast<vcl::TCommonDialog*>(comp)) {
        props.push_back({[d] { return d->Title(); }, [d](const std::string& s) { d->SetTitle(s); }});
    }
    return props;
}

void TexteSammeln(vcl::TComponent* comp, bool recursive, bool filter, std::vector<std::string>& lines) {
    for (const Eigenschaft& p : Eigenschaften(comp)) {
        const std::string v = p.lesen();
        if (!v.empty()) lines.push_back(filter ? OhneKaufmannsUnd(v) : v);
    }
    if (!recursive) return;
    for (int i = 0; i < comp->ComponentCount(); ++i) {
        // An unnamed child is skipped with everything it owns, unlike in TranslateComponent, where
        // its own texts are still handled.
        vcl::TComponent* child = comp->Components(i);
        if (!child->Name().empty()) TexteSammeln(child, true, filter, lines);
    }
}

// A length-prefixed string of the language file, as a view into it; false when the file
// ends inside it.
bool LiesZelle(std::string_view file, std::size_t& pos, std::string_view& out) {
    // A cell is a signed 32-bit length, low byte first, and then that many bytes: length 5 moves
    // pos on by 9. A length of zero or below is a valid empty cell.
    std::int32_t len = 0;
    if (!rtl::ReadLE(file, pos, len)) return false;
    pos += 4;
    out = {};
    if (len <= 0) return true;
    // Comparing with the bytes left, rather than adding len to pos, cannot overflow; pos is within
    // the file because the length was just read there.
    if (static_cast<std::size_t>(len) > file.size() - pos) return false;
    out = file.substr(pos, static_cast<std::size_t>(len));
    pos += static_cast<std::size_t>(len);
    return true;
}

// The same as a string of its own.
bool LiesText(std::string_view file, std::size_t& pos, std::string& out) {
    std::string_view zelle;
    const bool ok = LiesZelle(file, pos, zelle);
    out.assign(zelle);
    return ok;
}

// Not owned: whoever registers the component has to set this back to nullptr before the component
// is destroyed.
TMultiLang* g_multiLang = nullptr;

} // namespace

TMultiLang::TMultiLang(vcl::TComponent* AOwner) : vcl::TComponent(AOwner) {}

std::string TMultiLang::LanguageNames(std::int32_t k) const {
    // Numbers start at 1 because 0 stands for the key column, hence the shift by one into the
    // vector.
    if (k < 1 || k > languageCount_) return {};
    return languageNames_[static_cast<std::size_t>(k - 1)];
}

void TMultiLang::SetFileName(const std::string& path) {
    if (path.empty()) return;
    if (!rtl::FileExists(rtl::ResolvePath(path))) {
        vcl::MessageDlg("File not found " + path + "!", vcl::mtError, {vcl::mbAbort});
        return;
    }
    fileName_ = path;
    LoadLanguageList(path);
}

void TMultiLang::SetLanguage(std::int32_t value) {
    // 0 is allowed and selects the key column, so a match from source 0 then gives the key as the
    // table spells it.
    if (value < 0 || value > languageCount_) {
        vcl::MessageDlg("Invalid language!", vcl::mtError, {vcl::mbOK});
        return;
    }
    // The new language is stored before the event runs, so a handler that retranslates windows
    // already gets it. Setting the same value again raises no event.
    const std::int32_t old = language_;
    language_ = value;
    if (old != value && OnLanguageChanged) OnLanguageChanged(this, old, value);
}

bool TMultiLang::LoadLanguageList(const std::string& path) {
    const std::string file = rtl::ResolvePath(path);
    if (!rtl::FileExists(file)) {
        vcl::MessageDlg("Couldn't find the file: " + path, vcl::mtError, {vcl::mbOK});
        return false;
    }
    // Read into new tables first: a damaged file changes nothing.
    auto text = std::make_unique<std::string>();
    // The cells will be views into this string. It lives on the heap so that handing over the
    // pointer leaves its characters in place, even when the text is short enough to be stored
    // inside the string object.
    const std::string& bytes = *text;
    bool ok = rtl::ReadFileBytes(file, *text);
    std::size_t pos = 0;
    std::int32_t n = 0;
    // Each name needs at least its four length bytes, so the file size limits n before anything is
    // allocated: 20 bytes allow at most (20 - 4) / 4 = 4 languages.
    ok = ok && rtl::ReadLE(bytes, 0, n) && n >= 0 && static_cast<std::size_t>(n) <= (bytes.size() - 4) / 4;
    std::vector<std::string> names;
    std::vector<std::vector<std::string_view>> columns;
    int rows = 0;
    if (ok) {
        pos = 4;
        names.resize(static_cast<std::size_t>(n));
        for (std::string& name : names)
            ok = ok && LiesText(bytes, pos, name);
        columns.resize(static_cast<std::size_t>(n) + 1);
        std::string_view cell;
        // A first pass with its own position counts the cells so that the columns are reserved
        // once: 300 cells in 3 columns reserve 101 each. pos stays at the first cell for the real
        // pass.
        std::size_t zellen = 0;
        for (std::size_t p = pos; p < bytes.size() && LiesZelle(bytes, p, cell);)
            ++zellen;
        for (auto& column : columns)
            column.reserve(zellen / columns.size() + 1);
        // A row is one cell for each column. If the file ends within a row, ok turns false and the
        // whole table is refused, so cells pushed after that point do not matter.
        while (ok && pos < bytes.size()) {
            for (auto& column : columns) {
                ok = ok && LiesZelle(bytes, pos, cell);
                column.push_back(cell);
            }
            ++rows;
        }
    }
    if (!ok) {
        vcl::MessageDlg(rtl::ErrorText(rtl::RtlError::CannotReadFile, path), vcl::mtError, {vcl::mbOK});
        return false;
    }
    // Nothing can fail from here on, so the members change together. The columns are replaced
    // before the buffer, so no stored view outlives the text it points into. The current language
    // is not reset.
    languageCount_ = n;
    languageNames_ = std::move(names);
    columns_ = std::move(columns);
    text_ = std::move(text);
    rowCount_ = rows;
    return true;
}

bool TMultiLang::Equal(std::string_view a, std::string_view b) const {
    return caseSensitive_ ? a == b : GleichOhneFall(a, b);
}

std::size_t TMultiLang::Find(std::string_view text, std::string_view part) const {
    if (caseSensitive_) return text.find(part);
    if (part.size() > text.size()) return std::string_view::npos;
    for (std::size_t i = 0; i + part.size() <= text.size(); ++i)
        if (Equal(text.substr(i, part.size()), part)) return i;
    return std::string_view::npos;
}

// The result must be a different string from text, because it is emptied before the last line
// reads text again.
void TMultiLang::Translate(const std::string& text, std::int32_t source, std::string& result) const {
    // The ampersands are removed just for the search, so keys in the table have to be written
    // without them when the filter is on.
    const std::string f = filterSymbols_ ? OhneKaufmannsUnd(text) : text;
    result.clear();
    if (f.empty()) return;
    // A language number beyond a file loaded later has no column: nothing matches.
    const bool columnsThere =
        rowCount_ > 0 && source >= 0 && source <= languageCount_ && language_ <= languageCount_;
    if (columnsThere) {
        const auto& keys = columns_[static_cast<std::size_t>(source)];
        const auto& texts = columns_[static_cast<std::size_t>(language_)];
        for (int r = rowCount_ - 1; r >= 0; --r) {
            if (Equal(keys[static_cast<std::size_t>(r)], f)) {
                result = texts[static_cast<std::size_t>(r)];
                return;
            }
        }
        if (searchSubStrings_) {
            // The longest key contained in the text wins, and of equally long ones the later row.
            // With "pipe" and "pipe length" as keys, "pipe length 5" takes the second. Empty keys
            // never qualify, which also makes the replacing loop below advance.
            int best = -1;
            std::size_t bestLength = 0;
            for (int r = rowCount_ - 1; r >= 0; --r) {
                const std::string_view k = keys[static_cast<std::size_t>(r)];
                if (k.size() > bestLength && Find(f, k) != std::string_view::npos) {
                    best = r;
                    bestLength = k.size();
                }
            }
            if (best >= 0) {
                const std::string_view from = keys[static_cast<std::size_t>(best)];
                const std::string_view to = texts[static_cast<std::size_t>(best)];
                std::size_t at = 0;
                // A hit counts from at, not from the start. Replacing "-" by "+" in "a-b-c" finds
                // 1, then 1 again after at has moved to 2, and the rest "c" is appended below.
                for (std::size_t hit;
                     (hit = Find(std::string_view(f).substr(at), from)) != std::string_view::npos;) {
                    result.append(f, at, hit);
                    result += to;
                    at += hit + from.size();
                }
                result.append(f, at);
                return;
            }
        }
    }
    // Uses the text as given, not the filtered copy, so an unmatched caption keeps its shortcut
    // ampersand.
    result = keyFallback_ && IstSchluessel(text) ? DeutscherText(text) : text;
}

std::string TMultiLang::Translate(const std::string& text, std::int32_t source) const {
    std::string result;
    Translate(text, source, result);
    return result;
}

void TMultiLang::TranslateStrs(vcl::TComponent* component, std::int32_t source) const {
    if (!component) return;
    std::string result;
    for (const Eigenschaft& p : Eigenschaften(component)) {
        const std::string value = p.lesen();
        // An empty property comes back empty and so is never written; setters run just for real
        // changes.
        Translate(value, source, result);
        if (result != value) p.schreiben(result);
    }
}

void TMultiLang::TranslateComponent(vcl::TComponent* component, bool recursive, std::int32_t source) const {
    if (!component) return;
    TranslateStrs(component, source);
    // The owner's name decides, so unnamed components of a named window are translated too.
    if (component->Name().empty()) return;
    // Without recursive the direct children are still translated, but not what they own in turn.
    for (int i = 0; i < component->ComponentCount(); ++i) {
        vcl::TComponent* child = component->Components(i);
        TranslateStrs(child, source);
        if (recursive && child->ComponentCount() > 0) TranslateComponent(child, true, source);
    }
}

void TMultiLang::TranslateTStrings(rtl::TStringList& list, std::int32_t source) const {
    for (int i = 0; i < list.Count(); ++i)
        list.SetStrings(i, Translate(list.Strings(i), source));
}

void TMultiLang::TranslateTStrings(vcl::TStrings& list, std::int32_t source) const {
    for (int i = 0; i < list.Count(); ++i)
        list.SetStrings(i, Translate(list.Strings(i), source));
}

int TMultiLang::WriteStringsToFile(const std::string& path, vcl::TComponent* component,
                                   bool recursive) const {
    // 0 is also the answer when writing fails or there is no text. A caption with a line break
    // counts once although it fills two lines of the file.
    if (!component) return 0;
    std::vector<std::string> lines;
    TexteSammeln(component, recursive, filterSymbols_, lines);
    std::string text;
    for (const std::string& l : lines)
        text += l + "\r\n";
    if (!rtl::SafeWriteFile(rtl::ResolvePath(path), text)) return 0;
    return static_cast<int>(lines.size());
}

// The result fits SetLanguage as it is. The case setting of the lookup has no influence here.
int TMultiLang::LanguageByName(const std::string& name) const {
    for (std::size_t k = 0; k < languageNames_.size(); ++k)
        if (GleichOhneFall(languageNames_[k], name)) return static_cast<int>(k) + 1;
    return -1;
}

int TMultiLang::SelectLanguageDialog() {
    // The form owns the controls created below and frees them with itself, so they need no delete.
    auto form = std::make_unique<vcl::TForm>(this);
    form->SetName("MultiLangSelectForm");
    form->SetBorderStyle(vcl::bsSingle);
    form->SetBorderIcons({vcl::biSystemMenu});
    form->SetPosition(vcl::poDesktopCenter);
    form->SetBounds(0, 0, 246, 213);
    form->SetCaption(vcl::Application->Title());
    auto* heading = new vcl::TLabel(form.get());
    heading->SetParent(form.get());
    heading->SetAutoSize(false);
    heading->SetBounds(0, 0, form->ClientWidth(), 24);
    heading->SetCaption(" Select language");
    heading->Font().SetName("Arial");
    heading->Font().SetHeight(-16);
    heading->Font().SetStyle({vcl::fsBold});
    heading->Font().SetColor(vcl::clWindow);
    heading->SetColor(vcl::clBtnShadow);
    heading->SetLayout(vcl::tlCenter);
    auto* list = new vcl::TListBox(form.get());
    list->SetName("Languages");
    list->SetParent(form.get());
    list->SetBounds(0, 24, form->ClientWidth(), form->ClientHeight() - 24);
    for (std::size_t k = 0; k < languageNames_.size(); ++k)
        list->Items().AddObject(languageNames_[k], static_cast<intptr_t>(k));
    int chosen = 0;
    // Captures locals by reference, which holds because ShowModal returns before they go. A
    // double-click beside the entries has no index and leaves the window open.
    list->OnDblClick = [&](vcl::TObject*) {
        if (list->ItemIndex() < 0) return;
        chosen = static_cast<int>(list->Items().Objects(list->ItemIndex()));
        form->SetModalResult(vcl::mrOk);
    };
    form->ShowModal();
    return chosen;
}

TMultiLang* SprachKomponente() {
    return g_multiLang;
}
void SetSprachKomponente(TMultiLang* multiLang) {
    g_multiLang = multiLang;
}

std::string Uebersetze(const std::string& text) {
    if (!g_multiLang) return IstSchluessel(text) ? DeutscherText(text) : text;
    return g_multiLang->Translate(text, 0);
}

std::string Uebersetzt(std::string_view utf8Key) {
    return Uebersetze(Key(utf8Key));
}

// With a component the key has to stay untranslated: the later pass over the window searches the
// key column, where an already translated text would not be found.
std::string SpaeterUebersetzt(std::string_view utf8Key) {
    return g_multiLang ? Key(utf8Key) : DeutscherText(Key(utf8Key));
}

} // namespace tarifo
