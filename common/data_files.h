// The indexed data files (rows 1 to 11 of the data-file table), open from start to end,
// read record by record through their line index, and the loaders of whole text and
// language list files.
#pragma once

#include "platform/rtl/array.h"
#include "platform/rtl/stringlist.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace ofenix {

struct TDateiRec {
    std::ifstream Datei; // read-only, addressed in bytes
    std::string DatName; // with ".TX$", without folder
    std::string IdxName; // with ".IDX"
    bool Offen = false;  // open and its index loaded
};

extern rtl::Array<TDateiRec, 1, 11> DatenDateien;
// The lines of each index file.
extern rtl::Array<rtl::TStringList, 1, 11> Indexliste;
// Record 0 of files 1 and 2 (the head of their rich-text documents) and the end marker.
extern std::string RtfKopf1;
extern std::string RtfKopf2;
extern std::string RtfEnde;

// Opens data file n (1..11) of the program folder in the user's language, else English,
// else German, and loads its index.
bool f_DatenDateiOeffnen(int n);
bool f_DatenDateienOeffnen();
bool f_DatenDateiSchliessen(int n);
bool f_DatenDateienAbmelden();
// The stored bytes of the record (scrambled lines stay scrambled). False when the record
// is not in the index, and also when its index line points outside the data file.
bool f_DatenSatzLesen(int n, std::int32_t satz, std::string& text);

// Every line into the list, unscrambled and with "$" macros replaced when asked.
bool f_TextDateiLaden(const std::string& name, rtl::TStringList* liste, bool entschleiern, bool makros,
                      bool begriffe);
// Lines ";id;key;text 1;text 2;..." become "id;key;text" in the user's language, falling
// back to language 2 and then 1 where the text is empty, "#NV" or "0".
bool f_SprachListeLaden(const std::string& name, rtl::TStringList* liste, bool entschleiern);

} // namespace ofenix
