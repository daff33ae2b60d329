// dBASE tables behind a cursor in the shape of the Delphi table class (TTable over the
// Borland Database Engine): DatabaseName is the folder, TableName the file; both are
// resolved without regard to letter case. Deleted records are skipped, character fields
// lose their trailing blanks, and a blank field counts as NULL.
//
// The table is read when it is opened. A posted record and a deletion are written into the
// file in place, together with the header's record count and date; creating and emptying a
// table replace the whole file through the safe write. A write that fails raises
// EDatabaseError and leaves the table in the state it was in.
#pragma once

#include "platform/db/dbf.h"
#include "platform/rtl/files.h"
#include "platform/rtl/types.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace db {

enum TFieldType { ftString, ftInteger, ftFloat, ftDate, ftBoolean };
enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

class TTable;

// A field of the current record. Reading and writing follow the Delphi field classes:
// text fields convert with the locale settings of rtl (AsFloat of "   12,50" is 12.5 with
// the decimal comma; a blank or non-numeric text raises rtl::EConvertError), numeric fields
// read NULL as 0 and store numbers right-aligned with "." as the file format wants.
class TField {
  public:
    const std::string& FieldName() const { return def_.Name; }
    TFieldType DataType() const;
    // Width in the record and decimals of a numeric field.
    int Size() const { return def_.Size; }
    int Decimals() const { return def_.Decimals; }
    // Position in the table's field list, from 0.
    int Index() const { return index_; }

    bool IsNull() const;
    // Text fields: the text without trailing blanks; numbers in the shortest form with the
    // locale's decimal separator; dates in the short date format; logicals "True"/"False";
    // NULL gives "".
    std::string AsString() const;
    double AsFloat() const;
    int AsInteger() const;
    bool AsBoolean() const;
    rtl::TDateTime AsDateTime() const;

    // Only in edit or insert mode. A text longer than a text field is cut; an empty text
    // makes any other field NULL; a number that does not fit its field raises EDatabaseError.
    void SetAsString(std::string_view value);
    void SetAsFloat(double value);
    void SetAsInteger(int value);
    void SetAsBoolean(bool value);
    void SetAsDateTime(rtl::TDateTime value);
    void Clear();

  private:
    friend class TTable;
    TField(TTable& table, TFieldDef def, std::size_t offset, int index)
        : table_(&table), def_(std::move(def)), offset_(offset), index_(index) {}

    std::string_view Raw() const;
    void Store(std::string_view text);
    [[noreturn]] void Unsupported(const char* what) const;

    TTable* table_;
    TFieldDef def_;
    std::size_t offset_;
    int index_;
};

class TTable {
  public:
    TTable() = default;
    TTable(const TTable&) = delete;
    TTable& operator=(const TTable&) = delete;

    const std::string& DatabaseName() const { return databaseName_; }
    const std::string& TableName() const { return tableName_; }
    // Only while the table is closed.
    void SetDatabaseName(std::string folder);
    void SetTableName(std::string name);
    // The file on disk that the two names mean.
    std::string FileName() const;

    // Opening reads the file; a missing, unreadable or damaged one raises EDatabaseError.
    // Closing drops an edit or an appended record that was not posted.
    void Open();
    void Close();
    bool Active() const { return state_ != dsInactive; }
    // While open: whether the file is no longer in the state this table read or last wrote
    // (another program replaced or wrote it since), so the rows held here are not the file's.
    // Records posted afterwards do not change the answer; opening the table again does.
    bool FileChangedElsewhere() const;
    void SetActive(bool active) { active ? Open() : Close(); }
    TDataSetState State() const { return state_; }

    // Moving posts a modified record first and drops an unmodified edit.
    void First();
    void Next();
    void Prior();
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    // Records that are not deleted and pass the filter.
    int RecordCount() const;
    // Physical number of the current record from 1, as dBASE counts; -1 without one.
    int RecNo() const;

    // Edit on an empty table appends.
    void Edit();
    void Append();
    void Post();
    void Cancel();
    // Marks the current record deleted and moves to the next one (the previous one at the end).
    void Delete();
    bool Modified() const { return modified_; }

    // Removes every record and keeps the field list; open or closed.
    void EmptyTable();
    // Creates the file anew with the fields (the table must be closed); the header names the
    // code page of its texts, Windows-1252 unless the table is set to another.
    void CreateTable(const std::vector<TFieldDef>& fields);
    void SetLanguageDriver(unsigned char driver) { languageDriver_ = driver; }

    // A counter: the data-aware controls showing the table stay as they are while it is not 0.
    void DisableControls() { ++disableCount_; }
    void EnableControls() {
        if (disableCount_ > 0) --disableCount_;
    }
    bool ControlsDisabled() const { return disableCount_ > 0; }

    // The one filter form the programs use: "<field> is not null" (letter case ignored).
    const std::string& Filter() const { return filter_; }
    void SetFilter(std::string filter);
    bool Filtered() const { return filtered_; }
    void SetFiltered(bool filtered);

    int FieldCount() const { return static_cast<int>(fields_.size()); }
    // From 0; EDatabaseError outside the list.
    TField& Fields(int index);
    // Letter case ignored; EDatabaseError when the table has no such field.
    TField& FieldByName(std::string_view name);
    TField* FindField(std::string_view name);
    // The field list of the open table.
    std::vector<TFieldDef> FieldDefs() const;

  private:
    friend class TField;

    void CheckActive() const;
    void CheckInactive() const;
    void CheckBrowseMode();
    // The record the fields show; empty when there is none.
    std::string_view CurrentRecord() const;
    std::string& EditBuffer();
    bool Visible(std::size_t index) const;
    long NextVisible(long from, int step) const;
    void ApplyFilter();
    void WriteAt(std::size_t offset, std::string_view bytes);
    void WriteWholeFile(const std::string& bytes);
    // The file's state as this table last read or wrote it.
    void Stamp();
    std::string_view Row(std::size_t index) const {
        return std::string_view(rows_).substr(index * recordLength_, recordLength_);
    }

    std::string databaseName_;
    std::string tableName_;
    std::string filter_;
    bool filtered_ = false;
    int filterField_ = -1;

    std::string path_;
    rtl::FileStamp stamp_;
    bool stamped_ = false;
    unsigned char languageDriver_ = dbf::kLanguageDriver1252;
    std::string header_;
    std::string rows_;
    std::size_t recordLength_ = 0;
    std::size_t count_ = 0;
    std::vector<TField> fields_;

    TDataSetState state_ = dsInactive;
    long current_ = -1; // physical index of the current record, -1 without one
    long beforeInsert_ = -1;
    bool bof_ = true;
    bool eof_ = true;
    bool modified_ = false;
    std::string buffer_; // the record being edited or appended
    int disableCount_ = 0;
};

// Told when a table is opened whose header counts more records than the file holds (a file
// cut short): the complete records are read all the same, and the text, which names the
// file, lets the program tell the user that rows are missing. A program that sets nothing
// reads the complete records without a word.
void SetCutShortReport(std::function<void(const std::string& text)> report);

// Copies a table file as a whole through the safe write; both names are resolved without
// regard to letter case and an existing destination is replaced. False when it fails.
bool CopyTableFile(const std::string& source, const std::string& dest);

} // namespace db
