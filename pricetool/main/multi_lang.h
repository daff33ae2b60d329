// The translation component: a language table loaded from "custom.lng" whose column 0
// holds the keys and columns 1 to N the languages. Lookups run from the last row to the
// first, so a key that stands twice takes the later row.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vcl/classes.h"

namespace rtl {
class TStringList;
}
namespace vcl {
class TStrings;
}

namespace tarifo {

using TLanguageChangeEvent =
    std::function<void(vcl::TObject* Sender, std::int32_t FromLanguage, std::int32_t ToLanguage)>;

class TMultiLang : public vcl::TComponent {
  public:
    explicit TMultiLang(vcl::TComponent* AOwner);

    TLanguageChangeEvent OnLanguageChanged;

    bool FilterSymbols() const { return filterSymbols_; }
    void SetFilterSymbols(bool v) { filterSymbols_ = v; }
    const std::string& FileName() const { return fileName_; }
    // An existing file is taken and loaded; a missing one is reported and nothing changes.
    void SetFileName(const std::string& path);
    std::int32_t Language() const { return language_; }
    // 0 to LanguageCount(); anything else is reported and refused.
    void SetLanguage(std::int32_t value);
    bool CaseSensitive() const { return caseSensitive_; }
    void SetCaseSensitive(bool v) { caseSensitive_ = v; }
    bool SearchSubStrings() const { return searchSubStrings_; }
    void SetSearchSubStrings(bool v) { searchSubStrings_ = v; }
    // Tarifo's choice: a key without a row shows the German text it carries, never the
    // raw key. Off by default, so the component alone returns an unknown text unchanged.
    bool KeyFallback() const { return keyFallback_; }
    void SetKeyFallback(bool v) { keyFallback_ = v; }

    std::int32_t LanguageCount() const { return languageCount_; }
    // Name of language k (1 to LanguageCount()); empty outside.
    std::string LanguageNames(std::int32_t k) const;
    // Rows read; -1 before the first file was loaded.
    int RowCount() const { return rowCount_; }

    // Replaces names and rows with the file's. A missing or damaged file is reported and
    // leaves the table as it was; true when the file was loaded.
    bool LoadLanguageList(const std::string& path);

    void Translate(const std::string& text, std::int32_t source, std::string& result) const;
    std::string Translate(const std::string& text, std::int32_t source = 0) const;
    // The caption, text, hint and title of one component (never its name).
    void TranslateStrs(vcl::TComponent* component, std::int32_t source) const;
    void TranslateComponent(vcl::TComponent* component, bool recursive, std::int32_t source) const;
    void TranslateTStrings(rtl::TStringList& list, std::int32_t source) const;
    void TranslateTStrings(vcl::TStrings& list, std::int32_t source) const;
    // The component's texts as lines of a text file; the number of lines written.
    int WriteStringsToFile(const std::string& path, vcl::TComponent* component, bool recursive) const;
    // 1 to LanguageCount() for the first name equal without regard to ASCII case; -1 when none.
    int LanguageByName(const std::string& name) const;
    // Offers the language names; the 0-based position of the one double-clicked, else 0.
    int SelectLanguageDialog();

  private:
    bool Equal(std::string_view a, std::string_view b) const;
    std::size_t Find(std::string_view text, std::string_view part) const;

    bool filterSymbols_ = false;
    std::string fileName_;
    std::int32_t language_ = 0;
    bool caseSensitive_ = false;
    bool searchSubStrings_ = false;
    bool keyFallback_ = false;
    std::int32_t languageCount_ = 0;
    std::vector<std::string> languageNames_;
    // The file as read; columns_[k][row] points into it: column 0 the keys, column k the
    // texts of language k (one buffer rather than a string for each of the cells).
    std::unique_ptr<const std::string> text_;
    std::vector<std::vector<std::string_view>> columns_;
    int rowCount_ = -1;
};

// The main window's one instance, `MultiLang1`, as the other windows and the message
// dialog reach it; nullptr while there is none.
TMultiLang* SprachKomponente();
void SetSprachKomponente(TMultiLang* multiLang);

// The text of a key written in the source (UTF-8) in the current language, from the key
// column. Without a component: the German text of the key.
std::string Uebersetzt(std::string_view utf8Key);
// The caption of a window made before the language table is read and translated when
// shown: the key while there is a component, else the German text of the key.
std::string SpaeterUebersetzt(std::string_view utf8Key);
// The same for a text already in the program's code page.
std::string Uebersetze(const std::string& text);

} // namespace tarifo
