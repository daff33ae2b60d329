// The texts of the runtime's errors (files, conversions, input/output) in the program's
// language. The suite speaks German unless a program chooses English.
#pragma once

#include <string>
#include <string_view>

namespace rtl {

enum class MessageLanguage { German, English };

// The language of every runtime error text from now on; German after ResetState().
void SetMessageLanguage(MessageLanguage language);
MessageLanguage CurrentMessageLanguage();

enum class RtlError {
    FileNotFound,        // a file to read is missing or cannot be read
    FileNotWritten,      // a file could not be written
    ReadBeyondEnd,       // a file ends before the data it must hold
    InvalidFile,         // a file is damaged or of another kind
    PathNotFound,        // a folder is missing
    NotAnInteger,        // a text is no whole number
    NotAFloat,           // a text is no number
    NotADate,            // a text is no date
    CannotReadFile,      // a list file cannot be read
    CannotCreateFile,    // a list file cannot be written
    InvalidDateEncode,   // year, month or day out of range
    InvalidTimeEncode,   // hour, minute or second out of range
    InvalidFileDate,     // a file's time stamp cannot be a date
    FormatInvalid,       // a format does not fit its arguments
    FormatNoArgument,    // a format wants more arguments than given
    ListIndexOutOfBounds, // an index outside a string list
    UnknownException      // an exception that is no std::exception
};

// The error's text in the current language with subject (a file name, the text that is no
// number) in place; code page 1252.
std::string ErrorText(RtlError error, std::string_view subject = {});

} // namespace rtl
