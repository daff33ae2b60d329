// A list of strings with the class library's semantics: 0-based, optional sorting with
// duplicate rules, case-insensitive comparison by default (ANSI rules of code page 1252),
// name=value access, delimited text with quoting, and whole-file load and save as bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rtl {

// Index out of range, a duplicate refused by dupError, a change a sorted list forbids.
class EStringListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file that cannot be read (LoadFromFile) or written (SaveToFile).
class EFOpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class EFCreateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList;
// <0 when item i goes before item j, 0 when equal, >0 after.
using TStringListSortCompare = std::function<int(TStringList& list, int i, int j)>;

class TStringList {
public:
    // The object slot of an item: a tag or a pointer value the owner manages.
    using TObject = std::intptr_t;

    int Count() const { return static_cast<int>(items_.size()); }

    // Appends, or on a sorted list inserts at the sorted place; returns the index. A
    // sorted list applies Duplicates: dupIgnore returns the existing index, dupError
    // raises, dupAccept inserts before the equal items.
    int Add(std::string_view s) { return AddObject(s, 0); }
    int AddObject(std::string_view s, TObject obj);
    // Not allowed on a sorted list. index may be Count (appends).
    void Insert(int index, std::string_view s) { InsertObject(index, s, 0); }
    void InsertObject(int index, std::string_view s, TObject obj);
    void Delete(int index);
    void Clear() { items_.clear(); }

    const std::string& Strings(int index) const;
    void SetStrings(int index, std::string_view s); // not allowed on a sorted list
    TObject Objects(int index) const;
    void SetObjects(int index, TObject obj);

    // Index of an item equal to s, -1 if none: the first one on an unsorted list, the
    // one Find meets on a sorted list.
    int IndexOf(std::string_view s) const;
    // Binary search for s. True when found; index is then a matching item (with
    // dupAccept the first of the equal ones), otherwise the place where s would go.
    bool Find(std::string_view s, int& index) const;

    bool Sorted() const { return sorted_; }
    void SetSorted(bool value);
    TDuplicates Duplicates() const { return duplicates_; }
    void SetDuplicates(TDuplicates value) { duplicates_ = value; }
    bool CaseSensitive() const { return caseSensitive_; }
    void SetCaseSensitive(bool value);

    // Both do nothing on a sorted list (it keeps its order). The order of equal items
    // follows the class library's quicksort, which is not stable.
    void Sort();
    void CustomSort(const TStringListSortCompare& compare);

    // Every item followed by CR LF.
    std::string Text() const;
    // Replaces the items by the lines of text; CR LF, LF and CR all end a line, and a
    // line end at the very end adds no empty item.
    void SetText(std::string_view text);

    // Items joined by Delimiter; an item holding the delimiter, the quote character or
    // (unless StrictDelimiter) a blank or control character is quoted, quotes doubled.
    // A list of one empty item gives two quote characters.
    std::string DelimitedText() const;
    // Replaces the items by the fields of text. Unless StrictDelimiter, blanks and
    // control characters separate fields too and are skipped around them.
    void SetDelimitedText(std::string_view text);
    // DelimitedText with ',' and '"', never strict.
    std::string CommaText() const;
    void SetCommaText(std::string_view text);

    char Delimiter() const { return delimiter_; }
    void SetDelimiter(char c) { delimiter_ = c; }
    char QuoteChar() const { return quoteChar_; }
    void SetQuoteChar(char c) { quoteChar_ = c; }
    bool StrictDelimiter() const { return strictDelimiter_; }
    void SetStrictDelimiter(bool value) { strictDelimiter_ = value; }
    char NameValueSeparator() const { return nameValueSeparator_; }
    void SetNameValueSeparator(char c) { nameValueSeparator_ = c; }

    // The part of item index before the first separator; empty when it has none.
    std::string Names(int index) const;
    // Index of the first item whose name equals name, -1 if none.
    int IndexOfName(std::string_view name) const;
    // The part after the separator of the item named name; empty when there is none.
    std::string Values(std::string_view name) const;
    // Sets or appends "name=value"; an empty value deletes the item. Not allowed on a
    // sorted list.
    void SetValues(std::string_view name, std::string_view value);
    // The part of item index after its first separator; empty when it has none.
    std::string ValueFromIndex(int index) const;

    // Reads the file's bytes as Text (EFOpenError when it cannot be read).
    void LoadFromFile(const std::string& path);
    // Writes Text as bytes; a temporary file in the same folder replaces the old file
    // only when complete (EFCreateError otherwise, and the old file stays).
    void SaveToFile(const std::string& path) const;

private:
    struct Item {
        std::string text;
        TObject object = 0;
    };

    int Compare(std::string_view a, std::string_view b) const;
    void CheckIndex(int index) const;
    void QuickSort(int lo, int hi, const TStringListSortCompare& compare);
    void AppendDelimited(std::string_view text, char delimiter, char quote, bool strict);
    std::string JoinDelimited(char delimiter, char quote, bool strict) const;

    std::vector<Item> items_;
    bool sorted_ = false;
    TDuplicates duplicates_ = dupIgnore;
    bool caseSensitive_ = false;
    char delimiter_ = ',';
    char quoteChar_ = '"';
    bool strictDelimiter_ = false;
    char nameValueSeparator_ = '=';
};

} // namespace rtl
