/*
 * Keeps strings, each with an integer slot, in one vector and offers sorted lookup, line text,
 * delimited text and name=value access on it. On a sorted list, adding and IndexOf rely on Find,
 * which is right only while the items follow Compare. Inserting at an index and changing a text
 * are therefore refused there, and a new case rule sorts again. Conversions from text clear the
 * list and go through Add, so sorting and duplicate rules also apply to loaded items.
 */
#include "platform/rtl/stringlist.h"

#include "platform/rtl/errors.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"

namespace rtl {

namespace {

[[noreturn]] void ListError(const char* what) { throw EStringListError(what); }

[[noreturn]] void IndexError(int index) {
    throw EStringListError(ErrorText(RtlError::ListIndexOutOfBounds, std::to_string(index)));
}

} // namespace

// The one order and equality shared by Find, IndexOf, IndexOfName and Sort; a CustomSort function
// may order differently.
int TStringList::Compare(std::string_view a, std::string_view b) const {
    return caseSensitive_ ? AnsiCompareStr(a, b) : AnsiCompareText(a, b);
}

void TStringList::CheckIndex(int index) const {
    if (index < 0 || index >= Count()) IndexError(index);
}

int TStringList::AddObject(std::string_view s, TObject obj) {
    int index = Count();
    // Unsorted, index stays Count and the item is appended. Sorted, Find overwrites index with the
    // match or the place to insert. With dupIgnore the existing item keeps its own object and obj
    // is dropped.
    if (sorted_ && Find(s, index)) {
        if (duplicates_ == dupIgnore) return index;
        if (duplicates_ == dupError) ListError("String list does not allow duplicates");
    }
    items_.insert(items_.begin() + index, Item{std::string(s), obj});
    return index;
}

void TStringList::InsertObject(int index, std::string_view s, TObject obj) {
    if (sorted_) ListError("Operation not allowed on sorted list");
    if (index < 0 || index > Count()) IndexError(index);
    items_.insert(items_.begin() + index, Item{std::string(s), obj});
}

void TStringList::Delete(int index) {
    CheckIndex(index);
    items_.erase(items_.begin() + index);
}

const std::string& TStringList::Strings(int index) const {
    CheckIndex(index);
    return items_[static_cast<std::size_t>(index)].text;
}

void TStringList::SetStrings(int index, std::string_view s) {
    if (sorted_) ListError("Operation not allowed on sorted list");
    CheckIndex(index);
    // Only the text changes; the object in the slot stays.
    items_[static_cast<std::size_t>(index)].text.assign(s);
}

TStringList::TObject TStringList::Objects(int index) const {
    CheckIndex(index);
    return items_[static_cast<std::size_t>(index)].object;
}

void TStringList::SetObjects(int index, TObject obj) {
    CheckIndex(index);
    items_[static_cast<std::size_t>(index)].object = obj;
}

int TStringList::IndexOf(std::string_view s) const {
    if (sorted_) {
        int index;
        return Find(s, index) ? index : -1;
    }
    for (int i = 0; i < Count(); ++i)
        if (Compare(items_[static_cast<std::size_t>(i)].text, s) == 0) return i;
    return -1;
}

bool TStringList::Find(std::string_view s, int& index) const {
    // Lower-bound search; without dupAccept it stops at the first match it meets, so an
    // equal item is found without walking to the first of a run.
    bool found = false;
    // For an empty list hi is -1, the loop is skipped and index becomes 0.
    int lo = 0, hi = Count() - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) >> 1;
        const int c = Compare(items_[static_cast<std::size_t>(mid)].text, s);
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0) {
                found = true;
                // Puts lo above hi, which ends the loop on this match. In a, b, b, b, b a search
                // for b stops at index 2; with dupAccept it goes on to the left and ends at 1.
                if (duplicates_ != dupAccept) lo = mid;
            }
        }
    }
    // Without a match this is the first item that sorts after s, or Count when none does.
    index = lo;
    return found;
}

void TStringList::SetSorted(bool value) {
    if (value == sorted_) return;
    // Must run before the flag is set, since CustomSort does nothing on a sorted list. Duplicates
    // already present stay, whatever duplicates_ says.
    if (value) Sort();
    sorted_ = value;
}

void TStringList::SetCaseSensitive(bool value) {
    if (value == caseSensitive_) return;
    caseSensitive_ = value;
    // The order must follow the new comparison, or Find would search a list that is
    // not sorted by it.
    if (sorted_) {
        // Lowered for the sort only, as CustomSort would otherwise return at once.
        sorted_ = false;
        Sort();
        sorted_ = true;
    }
}

void TStringList::Sort() {
    CustomSort([](TStringList& list, int i, int j) {
        return list.Compare(list.items_[static_cast<std::size_t>(i)].text,
                            list.items_[static_cast<std::size_t>(j)].text);
    });
}

// The function gets indexes into the list as it stands at that moment, so it can also compare
// objects. It must not add or remove items, because the sort keeps working with the bounds it
// started with.
void TStringList::CustomSort(const TStringListSortCompare& compare) {
    if (!sorted_ && Count() > 1) QuickSort(0, Count() - 1, compare);
}

// The class library's quicksort: the middle item is the pivot, followed by index as the
// exchanges move it, so equal items end up in the same order as there. The scans are
// bounded so that a comparison that contradicts itself cannot run off the list.
void TStringList::QuickSort(int lo, int hi, const TStringListSortCompare& compare) {
    int i;
    do {
        i = lo;
        int j = hi;
        int p = (lo + hi) >> 1;
        do {
            while (i < hi && compare(*this, i, p) < 0) ++i;
            while (j > lo && compare(*this, j, p) > 0) --j;
            // Equal indexes must also step, or the loop would not end when both scans meet on the
            // pivot.
            if (i <= j) {
                if (i != j) std::swap(items_[static_cast<std::size_t>(i)], items_[static_cast<std::size_t>(j)]);
                // In c, a, b the pivot a is at 1; exchanging 0 and 1 moves it to 0, so p becomes
                // 0. Otherwise the next scans would compare with a different item.
                if (p == i) p = j;
                else if (p == j) p = i;
                ++i;
                --j;
            }
        } while (i <= j);
        // The left part is sorted by recursion, the right part by another round of the outer loop
        // with lo moved to i.
        if (lo < j) QuickSort(lo, j, compare);
        lo = i;
    } while (i < hi);
}

std::string TStringList::Text() const {
    std::size_t size = 0;
    // Two more bytes per item for CR LF, so the result is allocated once.
    for (const auto& it : items_) size += it.text.size() + 2;
    std::string out;
    out.reserve(size);
    for (const auto& it : items_) {
        out += it.text;
        out += "\r\n";
    }
    return out;
}

void TStringList::SetText(std::string_view text) {
    // Clearing comes first, so text must not point into this list's own items. The same holds for
    // SetDelimitedText and SetCommaText.
    Clear();
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        std::size_t e = i;
        while (e < n && text[e] != '\r' && text[e] != '\n') ++e;
        Add(text.substr(i, e - i));
        i = e;
        // CR LF is taken as one end, so "a", CR LF, CR LF, "b" gives a, an empty item and b. LF
        // followed by CR counts as two ends.
        if (i < n && text[i] == '\r') ++i;
        if (i < n && text[i] == '\n') ++i;
    }
}

namespace {

// Bytes from 0x80 up are not blank, whether char is signed or not.
inline bool IsBlank(char c) { return c >= 1 && c <= ' '; }

// Reads a quoted field starting at text[i] (the quote); doubled quotes stand for one.
// A missing closing quote takes the rest of the text.
std::string ExtractQuoted(std::string_view text, std::size_t& i, char quote) {
    std::string out;
    ++i;
    while (i < text.size()) {
        if (text[i] == quote) {
            if (i + 1 < text.size() && text[i + 1] == quote) {
                out.push_back(quote);
                i += 2;
                continue;
            }
            // Leaves i behind the closing quote, where the caller looks for the delimiter.
            ++i;
            return out;
        }
        out.push_back(text[i++]);
    }
    return out;
}

} // namespace

void TStringList::AppendDelimited(std::string_view text, char delimiter, char quote, bool strict) {
    // The text ends at a NUL byte, as the class library reads it.
    text = text.substr(0, text.find('\0'));
    std::size_t i = 0;
    const std::size_t n = text.size();
    // In strict mode blanks belong to the field, so nothing is skipped.
    auto skipBlanks = [&] {
        if (!strict)
            while (i < n && IsBlank(text[i])) ++i;
    };
    skipBlanks();
    while (i < n) {
        // A quote counts only at the start of a field; in a"b it is an ordinary character.
        if (text[i] == quote) {
            Add(ExtractQuoted(text, i, quote));
        } else {
            const std::size_t b = i;
            while (i < n && text[i] != delimiter && (strict || !IsBlank(text[i]))) ++i;
            Add(text.substr(b, i - b));
        }
        skipBlanks();
        // A delimiter is not required between fields: a quoted a followed directly by b gives the
        // two items a and b.
        if (i < n && text[i] == delimiter) {
            // The loop ends behind a last delimiter, so the empty field after it is added here:
            // "a," gives a and an empty item.
            if (i + 1 == n) Add("");
            ++i;
            skipBlanks();
        }
    }
}

void TStringList::SetDelimitedText(std::string_view text) {
    Clear();
    AppendDelimited(text, delimiter_, quoteChar_, strictDelimiter_);
}

std::string TStringList::JoinDelimited(char delimiter, char quote, bool strict) const {
    // An empty list gives an empty string, so a single empty item needs the quotes to be read back
    // as an item.
    if (Count() == 1 && items_[0].text.empty()) return std::string(2, quote);
    std::string out;
    for (std::size_t k = 0; k < items_.size(); ++k) {
        const std::string& s = items_[k].text;
        if (k > 0) out.push_back(delimiter);
        bool needsQuotes = false;
        // The unsigned cast keeps bytes from 0x80 up, such as umlauts, from counting as control
        // characters. An empty item among others gets no quotes: a, empty, b gives a,,b as
        // CommaText.
        for (char c : s)
            if (c == quote || c == delimiter || (!strict && static_cast<unsigned char>(c) <= ' ')) {
                needsQuotes = true;
                break;
            }
        if (!needsQuotes) {
            out += s;
            continue;
        }
        out.push_back(quote);
        for (char c : s) {
            // Doubling is what ExtractQuoted undoes: the item a"b is written as "a""b".
            if (c == quote) out.push_back(quote);
            out.push_back(c);
        }
        out.push_back(quote);
    }
    return out;
}

std::string TStringList::DelimitedText() const { return JoinDelimited(delimiter_, quoteChar_, strictDelimiter_); }

std::string TStringList::CommaText() const { return JoinDelimited(',', '"', false); }

void TStringList::SetCommaText(std::string_view text) {
    Clear();
    AppendDelimited(text, ',', '"', false);
}

std::string TStringList::Names(int index) const {
    const std::string& s = Strings(index);
    // The first separator cuts, so a=b=c has the name a and, in ValueFromIndex, the value b=c.
    const auto p = s.find(nameValueSeparator_);
    return p == std::string::npos ? std::string() : s.substr(0, p);
}

// Scans from the front even on a sorted list, since Find compares whole items. An item without a
// separator has no name and does not match even an empty one.
int TStringList::IndexOfName(std::string_view name) const {
    for (int i = 0; i < Count(); ++i) {
        const std::string& s = items_[static_cast<std::size_t>(i)].text;
        const auto p = s.find(nameValueSeparator_);
        if (p != std::string::npos && Compare(std::string_view(s).substr(0, p), name) == 0) return i;
    }
    return -1;
}

std::string TStringList::Values(std::string_view name) const {
    const int i = IndexOfName(name);
    return i < 0 ? std::string() : ValueFromIndex(i);
}

void TStringList::SetValues(std::string_view name, std::string_view value) {
    // Refused before anything changes, so a sorted list is never left with a stray item.
    if (sorted_) ListError("Operation not allowed on sorted list");
    int i = IndexOfName(name);
    // Removes the first item of that name; later ones with the same name stay and are found next.
    if (value.empty()) {
        if (i >= 0) Delete(i);
        return;
    }
    // Built from name as passed, so an existing item also takes over its letter case, while its
    // object stays.
    std::string line;
    line.reserve(name.size() + 1 + value.size());
    line.append(name);
    line.push_back(nameValueSeparator_);
    line.append(value);
    if (i < 0) Add(line);
    else items_[static_cast<std::size_t>(i)].text = std::move(line);
}

std::string TStringList::ValueFromIndex(int index) const {
    const std::string& s = Strings(index);
    const auto p = s.find(nameValueSeparator_);
    return p == std::string::npos ? std::string() : s.substr(p + 1);
}

void TStringList::LoadFromFile(const std::string& path) {
    // Read in full before SetText clears the list, so a failed read leaves the items as they were.
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) throw EFOpenError(ErrorText(RtlError::CannotReadFile, path));
    SetText(bytes);
}

// Line ends are not preserved: a file loaded with LF is written with CR LF, and its last line gets
// one too.
void TStringList::SaveToFile(const std::string& path) const {
    if (!SafeWriteFile(path, Text())) throw EFCreateError(ErrorText(RtlError::CannotCreateFile, path));
}

} // namespace rtl
