/*
 * Holds an open table completely in memory and writes each posted change through to its file. Open
 * splits the file into the header bytes and one block of fixed-length rows; fields are windows
 * onto the current row or, during Edit and Append, onto a separate buffer that Post writes to the
 * file first and to the rows afterwards. First, Next and Prior settle a pending edit before they
 * move. Deleted and filtered rows stay in the block and are skipped. A file stamp, renewed after
 * the table's own writes, reveals changes made by others.
 */
#include "platform/db/table.h"

#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"
#include "platform/rtl/locale.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace db {

namespace {

bool IsPad(char c) {
    return c == ' ' || c == '\0';
}

// Text of a character field: up to a NUL, without trailing blanks.
std::string_view Text(std::string_view raw) {
    raw = raw.substr(0, raw.find('\0'));
    while (!raw.empty() && raw.back() == ' ')
        raw.remove_suffix(1);
    return raw;
}

// False means null as well as unreadable: the whole text must be a number once padding is gone, so
// "12x" fails. from_chars expects "." whatever the locale, which matches what SetAsFloat writes.
bool ParseNumber(std::string_view raw, double& value) {
    while (!raw.empty() && IsPad(raw.front()))
        raw.remove_prefix(1);
    while (!raw.empty() && IsPad(raw.back()))
        raw.remove_suffix(1);
    // from_chars accepts a minus sign but no plus sign.
    if (!raw.empty() && raw.front() == '+') raw.remove_prefix(1);
    if (raw.empty()) return false;
    const auto [end, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), value);
    // from_chars also reads "inf" and "nan"; isfinite turns those away.
    return ec == std::errc() && end == raw.data() + raw.size() && std::isfinite(value);
}

// Takes exactly eight digits, year first: "20240131" gives 2024, 1 and 31. A blank date fails at
// its first character, and TryEncodeDate decides whether the day exists.
bool ParseDate(std::string_view raw, rtl::TDateTime& value) {
    if (raw.size() != 8) return false;
    int ymd[3] = {0, 0, 0};
    const int widths[3] = {4, 2, 2};
    std::size_t at = 0;
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < widths[k]; ++i, ++at) {
            if (raw[at] < '0' || raw[at] > '9') return false;
            ymd[k] = ymd[k] * 10 + (raw[at] - '0');
        }
    }
    return rtl::TryEncodeDate(ymd[0], ymd[1], ymd[2], value);
}

// -1 NULL, 0 false, 1 true.
int ParseLogical(std::string_view raw) {
    // An empty view, as Raw returns without a current record, is treated like a blank and so as
    // NULL.
    switch (raw.empty() ? ' ' : raw[0]) {
    case 'T':
    case 't':
    case 'Y':
    case 'y':
        return 1;
    case 'F':
    case 'f':
    case 'N':
    case 'n':
        return 0;
    default:
        return -1;
    }
}

// The file has no mark for null, so it is derived from the content: a number or date that cannot
// be read counts as null just like a blank one. TField::IsNull and the filter share this rule.
bool IsNullValue(const TFieldDef& def, std::string_view raw) {
    double d;
    rtl::TDateTime t;
    switch (def.Type) {
    case 'N':
        return !ParseNumber(raw, d);
    case 'D':
        return !ParseDate(raw, t);
    case 'L':
        return ParseLogical(raw) < 0;
    default:
        return Text(raw).empty();
    }
}

} // namespace

// ---------------------------------------------------------------------------------------
// TField

TFieldType TField::DataType() const {
    // Nine characters hold at most 999999999, which fits an int; ten could hold 9999999999, so
    // wider fields count as float.
    switch (def_.Type) {
    case 'N':
        return def_.Decimals == 0 && def_.Size < 10 ? ftInteger : ftFloat;
    case 'D':
        return ftDate;
    case 'L':
        return ftBoolean;
    default:
        return ftString;
    }
}

// The view points into the table's rows or edit buffer and holds only until those change. Without
// a current record it is empty, which the parsers above take as null.
std::string_view TField::Raw() const {
    const std::string_view record = table_->CurrentRecord();
    return record.empty() ? std::string_view() : record.substr(offset_, static_cast<std::size_t>(def_.Size));
}

// Writes into the edit buffer, cutting text that is too long and filling the rest with blanks. The
// number of bytes replaced equals the field's width, so the buffer keeps its length and the fields
// behind do not shift. EditBuffer raises when the table is neither in edit nor in insert mode.
void TField::Store(std::string_view text) {
    std::string& buffer = table_->EditBuffer();
    const auto size = static_cast<std::size_t>(def_.Size);
    const std::size_t n = std::min(text.size(), size);
    buffer.replace(offset_, n, text.substr(0, n));
    buffer.replace(offset_ + n, size - n, size - n, ' ');
}

void TField::Unsupported(const char* what) const {
    throw EDatabaseError("Field " + def_.Name + " cannot be used as " + what + ".");
}

bool TField::IsNull() const {
    return IsNullValue(def_, Raw());
}

std::string TField::AsString() const {
    const std::string_view raw = Raw();
    switch (def_.Type) {
    case 'N': {
        double v;
        if (!ParseNumber(raw, v)) return {};
        return DataType() == ftInteger ? rtl::IntToStr(rtl::Round(v)) : rtl::FloatToStr(v);
    }
    case 'D': {
        rtl::TDateTime t;
        return ParseDate(raw, t) ? rtl::DateToStr(t) : std::string();
    }
    case 'L': {
        const int b = ParseLogical(raw);
        return b < 0 ? std::string() : b ? "True" : "False";
    }
    default:
        return std::string(Text(raw));
    }
}

// A null number or date reads as 0.0; a caller who has to tell null from zero asks IsNull.
double TField::AsFloat() const {
    const std::string_view raw = Raw();
    switch (def_.Type) {
    case 'C':
        return rtl::StrToFloat(Text(raw));
    case 'N': {
        double v = 0;
        return ParseNumber(raw, v) ? v : 0.0;
    }
    case 'D': {
        rtl::TDateTime t = 0;
        return ParseDate(raw, t) ? t : 0.0;
    }
    default:
        Unsupported("a number");
    }
}

int TField::AsInteger() const {
    const std::string_view raw = Raw();
    if (def_.Type == 'C') return rtl::StrToInt(Text(raw));
    if (def_.Type != 'N') Unsupported("an integer");
    double v = 0;
    if (!ParseNumber(raw, v)) return 0;
    const std::int64_t r = rtl::Round(v);
    // A numeric field can be wider than an int: 3000000000 raises an error here instead of
    // wrapping in the cast.
    if (r < std::numeric_limits<int>::min() || r > std::numeric_limits<int>::max())
        throw rtl::EConvertError("The value of field " + def_.Name + " is out of the integer range.");
    return static_cast<int>(r);
}

bool TField::AsBoolean() const {
    if (def_.Type != 'L') Unsupported("a logical value");
    // Null reads as false, since only a result of 1 counts as true.
    return ParseLogical(Raw()) == 1;
}

rtl::TDateTime TField::AsDateTime() const {
    if (def_.Type != 'D') Unsupported("a date");
    rtl::TDateTime t = 0;
    return ParseDate(Raw(), t) ? t : 0.0;
}

// Character fields take the text as it is, blanks included. For the other types blank text means
// null, and anything else is converted and passed to the setter for its type.
void TField::SetAsString(std::string_view value) {
    if (def_.Type == 'C') return Store(value);
    const std::string trimmed = rtl::Trim(value);
    if (trimmed.empty()) return Clear();
    switch (def_.Type) {
    case 'N':
        return SetAsFloat(rtl::StrToFloat(trimmed));
    case 'D':
        return SetAsDateTime(rtl::StrToDate(trimmed));
    default:
        // As the logical field class: any leading part of "True" or "False".
        if (rtl::StartsText(trimmed, "True")) return SetAsBoolean(true);
        if (rtl::StartsText(trimmed, "False")) return SetAsBoolean(false);
        throw EDatabaseError("\"" + trimmed + "\" is not a valid logical value for field " + def_.Name + ".");
    }
}

void TField::SetAsFloat(double value) {
    switch (def_.Type) {
    case 'C':
        return Store(rtl::FloatToStr(value));
    case 'D':
        return SetAsDateTime(value);
    case 'N':
        break;
    default:
        Unsupported("a number");
    }
    std::string text;
    // A value that is not finite leaves text empty and is refused by the check below.
    if (std::isfinite(value)) {
        // The file always takes "."; the runtime's text uses the locale's separator.
        text = rtl::FloatToStrF(value, rtl::ffFixed, 18, def_.Decimals);
        for (char& c : text)
            if (c == rtl::FormatSettings().DecimalSeparator) c = '.';
    }
    // Numbers are refused rather than cut, because a cut one would be a different number: 12345 in
    // a field of width 4 would become 1234.
    if (text.empty() || text.size() > static_cast<std::size_t>(def_.Size) ||
        text.find('E') != std::string::npos)
        throw EDatabaseError("The value " + rtl::FloatToStr(value) + " does not fit field " + def_.Name +
                             ".");
    // Numbers are right-aligned: 3.5 in a field of width 6 with 2 decimals is stored as two blanks
    // and "3.50".
    Store(std::string(static_cast<std::size_t>(def_.Size) - text.size(), ' ') + text);
}

void TField::SetAsInteger(int value) {
    if (def_.Type == 'C') return Store(rtl::IntToStr(value));
    if (def_.Type != 'N') Unsupported("an integer");
    SetAsFloat(static_cast<double>(value));
}

void TField::SetAsBoolean(bool value) {
    if (def_.Type != 'L') Unsupported("a logical value");
    Store(value ? "T" : "F");
}

// Only the day is stored; a time of day in the value is lost.
void TField::SetAsDateTime(rtl::TDateTime value) {
    if (def_.Type != 'D') Unsupported("a date");
    int y = 0, m = 0, d = 0;
    rtl::DecodeDate(value, y, m, d);
    if (y == 0) throw EDatabaseError("Invalid date for field " + def_.Name + ".");
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", y, m, d);
    Store(text);
}

// Blanks over the full width read back as null for each of the four field types.
void TField::Clear() {
    Store({});
}

// ---------------------------------------------------------------------------------------
// TTable

namespace {

// One report shared by all tables. As a static inside the function it is built on first use, so it
// can be set even during static initialization.
std::function<void(const std::string&)>& CutShortReport() {
    static std::function<void(const std::string&)> report;
    return report;
}

} // namespace

// An empty function switches the report off; Open tests for that before calling it.
void SetCutShortReport(std::function<void(const std::string& text)> report) {
    CutShortReport() = std::move(report);
}

void TTable::CheckActive() const {
    if (!Active()) throw EDatabaseError("Table " + tableName_ + " is not open.");
}

void TTable::CheckInactive() const {
    if (Active()) throw EDatabaseError("Table " + tableName_ + " is open.");
}

// The folder and the name may change only while the table is closed, because Open fixes path_ from
// them and later writes go there.
void TTable::SetDatabaseName(std::string folder) {
    CheckInactive();
    databaseName_ = std::move(folder);
}

void TTable::SetTableName(std::string name) {
    CheckInactive();
    tableName_ = std::move(name);
}

// The folder is put in front only if the name does not start with the path delimiter: folder
// "data" and name "orte.dbf" give "data", the delimiter and "orte.dbf", while an absolute name
// stands alone.
std::string TTable::FileName() const {
    std::string name = rtl::NativePath(tableName_);
    if (!databaseName_.empty() && (name.empty() || name.front() != rtl::PathDelim))
        name = rtl::IncludeTrailingPathDelimiter(rtl::NativePath(databaseName_)) + name;
    return rtl::ResolvePath(name);
}

// Does nothing on an open table. Up to and including Parse it works on local variables, so a
// missing, unreadable or damaged file leaves the table closed with its former fields intact.
void TTable::Open() {
    if (Active()) return;
    const std::string path = FileName();
    std::string data;
    if (!rtl::FileExists(path)) throw EDatabaseError(dbf::TableErrorText(dbf::TableError::Missing, path));
    // Taken before the read: a write in between shows as a change, never as none.
    rtl::FileStamp stamp;
    const bool stamped = rtl::ReadableFileStamp(path, stamp);
    if (!rtl::ReadFileBytes(path, data)) throw EDatabaseError(dbf::TableErrorText(dbf::TableError::Unreadable, path));
    dbf::Layout layout = dbf::Parse(data, path);
    stamp_ = stamp;
    stamped_ = stamped;

    header_.assign(data, 0, layout.headerLength);
    data.erase(0, layout.headerLength);
    // Drops the end marker and any partial record behind the last complete one. rows_ is then
    // exactly count_ times recordLength_ bytes long, which Post relies on when it appends.
    data.resize(layout.recordCount * layout.recordLength);
    rows_ = std::move(data);
    path_ = path;
    recordLength_ = layout.recordLength;
    count_ = layout.recordCount;
    // Fields the caller holds stay valid when the same table is opened again.
    if (FieldDefs() != layout.fields) {
        // From here on, references and pointers to the former fields are invalid.
        fields_.clear();
        fields_.reserve(layout.fields.size());
        for (std::size_t i = 0; i < layout.fields.size(); ++i)
            fields_.push_back(
                TField(*this, std::move(layout.fields[i]), layout.offsets[i], static_cast<int>(i)));
    } else {
        for (std::size_t i = 0; i < fields_.size(); ++i)
            fields_[i].offset_ = layout.offsets[i];
    }

    state_ = dsBrowse;
    modified_ = false;
    // ApplyFilter raises for a filter it does not know or a field the table lacks; the table must
    // not stay open then.
    try {
        ApplyFilter();
    } catch (...) {
        Close();
        throw;
    }
    current_ = NextVisible(-1, 1);
    bof_ = true;
    eof_ = current_ < 0;
    // Comes last, so the table is open and positioned by the time the report runs.
    if (layout.headerCount > layout.recordCount && CutShortReport())
        CutShortReport()(dbf::CutShortText(path, layout.recordCount, layout.headerCount));
}

// Drops an edit that was not posted. fields_ stays, so that Open can keep the same field objects
// when the layout is unchanged.
void TTable::Close() {
    state_ = dsInactive;
    rows_.clear();
    rows_.shrink_to_fit();
    buffer_.clear();
    count_ = 0;
    current_ = -1;
    bof_ = eof_ = true;
    modified_ = false;
}

// Settles a pending edit or insert: it is posted if a field was written and dropped otherwise.
// Append followed directly by Next therefore leaves no blank record in the file.
void TTable::CheckBrowseMode() {
    CheckActive();
    if (state_ == dsEdit || state_ == dsInsert) {
        if (modified_)
            Post();
        else
            Cancel();
    }
}

// During an edit the fields see the buffer, so values set but not yet posted can be read back.
std::string_view TTable::CurrentRecord() const {
    if (state_ == dsEdit || state_ == dsInsert) return buffer_;
    if (state_ == dsBrowse && current_ >= 0) return Row(static_cast<std::size_t>(current_));
    return {};
}

std::string& TTable::EditBuffer() {
    if (state_ != dsEdit && state_ != dsInsert)
        throw EDatabaseError("Table " + tableName_ + " is not in edit or insert mode.");
    // Asking for the buffer already counts as a change, even if the same text is stored again.
    modified_ = true;
    return buffer_;
}

// Tests the stored row, not the edit buffer. A row has at least two bytes, as Parse ensures, so
// looking at its first is in range.
bool TTable::Visible(std::size_t index) const {
    const std::string_view row = Row(index);
    if (row[0] == dbf::kDeleted) return false;
    if (filterField_ < 0) return true;
    const TField& f = fields_[static_cast<std::size_t>(filterField_)];
    return !IsNullValue(f.def_, row.substr(f.offset_, static_cast<std::size_t>(f.def_.Size)));
}

// The search starts beside from, not at it: from -1 with step 1 begins at row 0. The result is -1
// when no visible row is left in that direction.
long TTable::NextVisible(long from, int step) const {
    for (long i = from + step; i >= 0 && i < static_cast<long>(count_); i += step)
        if (Visible(static_cast<std::size_t>(i))) return i;
    return -1;
}

void TTable::First() {
    CheckBrowseMode();
    current_ = NextVisible(-1, 1);
    bof_ = true;
    eof_ = current_ < 0;
}

void TTable::Next() {
    CheckBrowseMode();
    if (eof_) return;
    const long n = NextVisible(current_, 1);
    bof_ = false;
    // At the end current_ stays on the last visible record and only eof_ is set, so its fields
    // remain readable. Prior does the same at the start with bof_.
    if (n < 0)
        eof_ = true;
    else
        current_ = n;
}

void TTable::Prior() {
    CheckBrowseMode();
    if (bof_) return;
    const long p = NextVisible(current_, -1);
    eof_ = false;
    if (p < 0)
        bof_ = true;
    else
        current_ = p;
}

// Scans all rows on each call. Deleted and filtered rows do not count, so the result can be
// smaller than count_.
int TTable::RecordCount() const {
    CheckActive();
    int n = 0;
    for (std::size_t i = 0; i < count_; ++i)
        n += Visible(i) ? 1 : 0;
    return n;
}

// Gives the position in the file from 1 on, with deleted and hidden rows included; it can exceed
// RecordCount.
int TTable::RecNo() const {
    if (state_ == dsInactive || state_ == dsInsert || current_ < 0) return -1;
    return static_cast<int>(current_ + 1);
}

// Works on a copy of the row, so Cancel has nothing to undo in rows_. Without a current record it
// starts an insert instead.
void TTable::Edit() {
    CheckActive();
    if (state_ == dsEdit || state_ == dsInsert) return;
    if (current_ < 0) return Append();
    buffer_.assign(Row(static_cast<std::size_t>(current_)));
    state_ = dsEdit;
    modified_ = false;
}

void TTable::Append() {
    CheckBrowseMode();
    // Read only after CheckBrowseMode, since posting a pending insert there moves current_.
    beforeInsert_ = current_;
    // A blank first byte marks the record as not deleted, and blank fields are null.
    buffer_.assign(recordLength_, ' ');
    state_ = dsInsert;
    modified_ = false;
    bof_ = false;
    eof_ = true;
}

void TTable::Stamp() {
    stamped_ = rtl::ReadableFileStamp(path_, stamp_);
}

// Without a stamp from Open or the last write nothing can be compared, and the answer is false. A
// file whose stamp can no longer be read counts as changed.
bool TTable::FileChangedElsewhere() const {
    if (!Active() || !stamped_) return false;
    rtl::FileStamp now;
    return !rtl::ReadableFileStamp(path_, now) || !(now == stamp_);
}

void TTable::WriteAt(std::size_t offset, std::string_view bytes) {
    // A record written into a file someone else changed does not make the file ours again.
    const bool ours = !FileChangedElsewhere();
    const bool ok = rtl::WriteFileAt(path_, static_cast<std::int64_t>(offset), bytes);
    // Done before the error is raised, because a failed write may still have altered the file.
    if (ours) Stamp();
    if (!ok) throw EDatabaseError(dbf::TableErrorText(dbf::TableError::Unwritable, path_));
}

// Stamps without asking whether the file was ours, since its whole content is replaced. The caller
// has to set path_ first.
void TTable::WriteWholeFile(const std::string& bytes) {
    const bool ok = rtl::SafeWriteFile(path_, bytes);
    Stamp();
    if (!ok) throw EDatabaseError(dbf::TableErrorText(dbf::TableError::Unwritable, path_));
}

void TTable::Post() {
    CheckActive();
    if (state_ != dsEdit && state_ != dsInsert)
        throw EDatabaseError("Table " + tableName_ + " is not in edit or insert mode.");
    // The record first, then the header: a failure half way leaves a header that still
    // describes complete records.
    const std::size_t index = state_ == dsEdit ? static_cast<std::size_t>(current_) : count_;
    // With a header of 97 bytes and records of 50, the record with index 3 starts at 97 + 150 =
    // 247.
    const std::size_t at = header_.size() + index * recordLength_;
    const std::size_t newCount = state_ == dsEdit ? count_ : count_ + 1;
    if (state_ == dsEdit) {
        WriteAt(at, buffer_);
    } else {
        // An append that stops half way (a full disk) must not leave part of a record and
        // no end marker: the record goes behind the old end marker first and its first byte
        // over the marker last, so cutting the file back to its old length restores it.
        const std::int64_t before = rtl::FileSize(path_);
        // Has to be asked before the first WriteAt, as the partial writes themselves change the
        // file.
        const bool ours = !FileChangedElsewhere();
        try {
            // For a record of 50 bytes at 247, bytes 248 to 296 and the new end marker at 297 go
            // first. Byte 247, where the old marker stands, follows on its own.
            WriteAt(at + 1, buffer_.substr(1) + dbf::kEndMarker);
            WriteAt(at, buffer_.substr(0, 1));
        } catch (const EDatabaseError&) {
            // If the old length could not be found out, nothing is cut.
            if (before >= 0) rtl::SetFileLength(path_, before);
            if (ours) Stamp();
            throw;
        }
    }
    const std::string stamp = dbf::DateAndCount(newCount);
    // If this write fails, state_, buffer_ and count_ are unchanged, so another Post writes the
    // same record to the same place.
    WriteAt(dbf::kDateOffset, stamp);
    header_.replace(dbf::kDateOffset, stamp.size(), stamp);

    if (state_ == dsEdit) {
        // Subtracting the header turns the file offset back into one within rows_: 247 - 97 = 150.
        rows_.replace(at - header_.size(), recordLength_, buffer_);
    } else {
        rows_ += buffer_;
        count_ = newCount;
        // The new record becomes the current one even if the filter hides it.
        current_ = static_cast<long>(index);
        bof_ = eof_ = false;
    }
    state_ = dsBrowse;
    modified_ = false;
}

void TTable::Cancel() {
    CheckActive();
    // An insert returns to the record that was current before Append; an edit never left its
    // record, so leaving the edit state is enough.
    if (state_ == dsInsert) {
        current_ = beforeInsert_;
        bof_ = eof_ = current_ < 0;
    }
    if (state_ == dsEdit || state_ == dsInsert) state_ = dsBrowse;
    modified_ = false;
}

// Only marks the record: the row stays in the file and in rows_, and the header's count does not
// go down. In insert mode there is no stored record yet, so the insert is cancelled; in edit mode
// the changes in the buffer are dropped.
void TTable::Delete() {
    CheckActive();
    if (state_ == dsInsert) return Cancel();
    if (current_ < 0) throw EDatabaseError("Table " + tableName_ + " has no record to delete.");
    const auto index = static_cast<std::size_t>(current_);
    WriteAt(header_.size() + index * recordLength_, std::string(1, dbf::kDeleted));
    const std::string stamp = dbf::DateAndCount(count_);
    WriteAt(dbf::kDateOffset, stamp);
    header_.replace(dbf::kDateOffset, stamp.size(), stamp);
    rows_[index * recordLength_] = dbf::kDeleted;
    state_ = dsBrowse;
    modified_ = false;

    // Moves to the next visible record, or failing that to the previous one with eof_ set:
    // deleting the last of three leaves the second current.
    if (const long n = NextVisible(current_, 1); n >= 0) {
        current_ = n;
        bof_ = eof_ = false;
    } else if (const long p = NextVisible(current_, -1); p >= 0) {
        current_ = p;
        bof_ = false;
        eof_ = true;
    } else {
        current_ = -1;
        bof_ = eof_ = true;
    }
}

void TTable::EmptyTable() {
    if (Active()) {
        // Cancelled rather than posted, as a posted record would be removed at once.
        if (state_ == dsEdit || state_ == dsInsert) Cancel();
        std::string bytes = header_;
        bytes.replace(dbf::kDateOffset, 7, dbf::DateAndCount(0));
        bytes += dbf::kEndMarker;
        WriteWholeFile(bytes);
        // bytes is one longer than the header because of the end marker, which must not get into
        // header_.
        header_.assign(bytes, 0, header_.size());
        rows_.clear();
        count_ = 0;
        current_ = -1;
        bof_ = eof_ = true;
        return;
    }
    // A closed table is read and parsed first, so that its own header and fields are kept; only
    // the records go. The table stays closed.
    path_ = FileName();
    std::string data;
    if (!rtl::FileExists(path_)) throw EDatabaseError(dbf::TableErrorText(dbf::TableError::Missing, path_));
    if (!rtl::ReadFileBytes(path_, data)) throw EDatabaseError(dbf::TableErrorText(dbf::TableError::Unreadable, path_));
    const dbf::Layout layout = dbf::Parse(data, path_);
    data.resize(layout.headerLength);
    data.replace(dbf::kDateOffset, 7, dbf::DateAndCount(0));
    data += dbf::kEndMarker;
    WriteWholeFile(data);
}

// BuildHeader checks the field list before anything is written, so a bad list leaves the disk
// untouched. The table is not opened.
void TTable::CreateTable(const std::vector<TFieldDef>& fields) {
    CheckInactive();
    path_ = FileName();
    WriteWholeFile(dbf::BuildHeader(fields, languageDriver_) + dbf::kEndMarker);
}

// The text is checked only when filtering is on and the table is open; otherwise an unsupported
// filter goes unnoticed until SetFiltered or Open applies it.
void TTable::SetFilter(std::string filter) {
    filter_ = std::move(filter);
    if (Active()) {
        CheckBrowseMode();
        ApplyFilter();
        First();
    }
}

void TTable::SetFiltered(bool filtered) {
    filtered_ = filtered;
    if (Active()) {
        CheckBrowseMode();
        ApplyFilter();
        First();
    }
}

// Knows a single form of filter: "ORT is not null" splits into four words and sets filterField_ to
// the index of ORT. That index is reset first, so after an error no filter is in force.
void TTable::ApplyFilter() {
    filterField_ = -1;
    const std::string text = rtl::Trim(filter_);
    if (!filtered_ || text.empty()) return;
    // "<field> is not null"
    std::vector<std::string> words;
    for (std::size_t i = 0; i < text.size();) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        std::size_t j = i;
        while (j < text.size() && text[j] != ' ')
            ++j;
        if (j > i) words.emplace_back(text, i, j - i);
        i = j;
    }
    if (words.size() != 4 || !rtl::SameText(words[1], "is") || !rtl::SameText(words[2], "not") ||
        !rtl::SameText(words[3], "null"))
        throw EDatabaseError("Filter \"" + filter_ + "\" is not supported.");
    filterField_ = FieldByName(words[0]).Index();
}

TField& TTable::Fields(int index) {
    if (index < 0 || index >= FieldCount())
        throw EDatabaseError("Table " + tableName_ + " has no field " + std::to_string(index) + ".");
    return fields_[static_cast<std::size_t>(index)];
}

// Ignores case and returns the first match; Parse does not refuse a file with duplicate names. The
// pointer holds until Open builds new fields.
TField* TTable::FindField(std::string_view name) {
    for (TField& f : fields_)
        if (rtl::SameText(f.FieldName(), name)) return &f;
    return nullptr;
}

TField& TTable::FieldByName(std::string_view name) {
    if (TField* f = FindField(name)) return *f;
    throw EDatabaseError("Table " + tableName_ + " has no field " + std::string(name) + ".");
}

// Returns copies, which Open compares with the layout it has just read to decide whether the
// fields can stay.
std::vector<TFieldDef> TTable::FieldDefs() const {
    std::vector<TFieldDef> defs;
    defs.reserve(fields_.size());
    for (const TField& f : fields_)
        defs.push_back(f.def_);
    return defs;
}

// Copies the file's bytes without parsing them. A record still in some table's edit buffer is not
// part of the copy.
bool CopyTableFile(const std::string& source, const std::string& dest) {
    return rtl::CopyFile(rtl::ResolvePath(source), rtl::ResolvePath(dest), false);
}

} // namespace db
