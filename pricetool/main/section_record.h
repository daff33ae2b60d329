// The project file of Tarifo (".klx"): ten section records `TAbschnittSatz` of 7480 bytes
// with no header, record k at byte (k - 1) x 7480; and the older ".klk" with records of
// 3840 bytes, converted into the new kind. Texts are length-prefixed strings in code
// page 1252, numbers in texts use the decimal comma.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "pricetool/main/file_copy.h"

#include "platform/rtl/array.h"
#include "platform/rtl/files.h"

namespace tarifo {

inline constexpr std::size_t kAbschnittSatzGroesse = 7480;
inline constexpr std::size_t kAbschnittSatzAltGroesse = 3840;
inline constexpr int kAbschnittAnzahl = 10;
inline constexpr int kPositionenMax = 50;
inline constexpr int kZeilenAnzahl = 30;
inline constexpr int kRabattGruppen = 30;
inline constexpr std::size_t kBemerkungLaenge = 1000;
// Ends a remark shorter than its field.
inline constexpr char kBemerkungEnde = 27;
inline constexpr int kSystemNrMax = 30;
inline constexpr int kDnIndexMax = 19;

// A file that is no project of this program or is damaged: refused as a whole.
class EUngueltigeProjektdatei : public EInOutError {
  public:
    using EInOutError::EInOutError;
};

struct TAbschnittSatz {
    std::string Name;                                    // string[254]; "-----" when not in use
    rtl::Array<std::string, 1, kZeilenAnzahl> Zeilen;    // string[80]
    std::string Datum;                                   // string[12]
    rtl::Array<std::string, 1, kRabattGruppen> Rabatt;   // string[12], percent per discount group
    rtl::Array<std::string, 1, kRabattGruppen> TZ;       // string[12], price surcharge per group
    std::string SystemNr;                                // string[12]
    std::string DnIndex;                                 // string[3]
    std::string ObjektRabatt;                            // string[12]
    rtl::Array<std::string, 1, kPositionenMax> Anzahl;   // string[8]
    rtl::Array<std::string, 1, kPositionenMax> ArtId;    // string[12]
    rtl::Array<std::string, 1, kPositionenMax> Position; // string[30]
    std::int32_t PosAnzahl = 0;
    bool Gespeichert = false;
    bool BemerkungDa = false;
    bool KonditionenAn = false;
    std::string LzProzent; // string[8]
    // Record 1: the mounting date of the order, ddmmyyyy followed by "#" once entered.
    std::string Montagetermin; // string[30]
    std::string Bemerkung; // at most 1000 characters

    bool operator==(const TAbschnittSatz&) const = default;
};

using TAbschnitte = rtl::Array<TAbschnittSatz, 1, kAbschnittAnzahl>;

// The 7480 bytes of a record; texts longer than their field are cut, reserved bytes and
// the bytes behind a text are zero.
std::string AbschnittSatzSchreiben(const TAbschnittSatz& satz);
// A record from its 7480 bytes; EInOutError when fewer are given.
TAbschnittSatz AbschnittSatzLesen(std::string_view record);
// True for a record the program can work with: no text longer than its field, flags 0
// or 1, no system number above 30 and no width index above 19.
bool AbschnittSatzGueltig(std::string_view record);
// The same for an old record of 3840 bytes.
bool AltSatzGueltig(std::string_view alterSatz);
// An old record of 3840 bytes in the new form: the fields it has, "0,00" in every
// surcharge, "100,00" as alloy surcharge share, everything else empty.
TAbschnittSatz AltSatzKonvertieren(std::string_view alterSatz);

// All ten records. A missing or unreadable file raises EInOutError; one shorter than ten
// records, one that ends inside a record or one with a record that is not valid raises
// EUngueltigeProjektdatei; abschnitte then stays as it was. Records behind
// the tenth are not read.
void ProjektdateiLesen(const std::string& datei, TAbschnitte& abschnitte);
// Record k (1 to 10), with the same checks of the whole file.
TAbschnittSatz AbschnittLesen(const std::string& datei, int k);
// The whole file anew through the safe write; EInOutError when it cannot be written, and
// the old file then stays as it was.
void ProjektdateiSchreiben(const std::string& datei, const TAbschnitte& abschnitte);
// Record k (1 to 10) at its position; the other records stay as they are. A file that
// does not read cleanly is not written (EUngueltigeProjektdatei). The file is
// replaced as a whole through the safe write, so a failed write loses nothing. The read
// and the write happen under the project's write lock, so a record that another user
// writes at the same moment is not written back over with its old state.
void AbschnittSchreiben(const std::string& datei, int k, const TAbschnittSatz& satz);

// AbschnittSchreiben unless record k in the file now is neither one that `eigen` accepts
// nor the one this program last wrote there (so another user wrote it meanwhile): then
// nothing is written and the result is false. Check and write happen under the write lock.
bool AbschnittSchreibenWennEigen(const std::string& datei, int k, const TAbschnittSatz& satz,
                                 const std::function<bool(const TAbschnittSatz& aufPlatte)>& eigen);
// Forgets which records this program wrote (a fresh start).
void EigeneSaetzeVergessen();

// The write lock of the project files of one folder, held while a record is put into a
// file read just before: users sharing the folder take turns, a second one waits a
// moment and then gets EInOutError. It is a lock on the folder itself, so it leaves no
// file behind and goes with its holder's process.
class TProjektSchreibSperre {
  public:
    explicit TProjektSchreibSperre(const std::string& datei);
    TProjektSchreibSperre(const TProjektSchreibSperre&) = delete;
    TProjektSchreibSperre& operator=(const TProjektSchreibSperre&) = delete;

  private:
    rtl::FileLock sperre_;
};
// Writes the records of an old file, converted, as a new file. An old file that cannot
// be read raises EInOutError, one that holds fewer than ten records, ends inside a record
// or holds a record that is not valid raises EUngueltigeProjektdatei; nothing is written.
void KlkKonvertieren(const std::string& alteDatei, const std::string& neueDatei);

} // namespace tarifo
