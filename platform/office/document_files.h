// The files of office documents: the lock file an office program keeps beside a document it
// has open, the save that respects it, and showing a saved file to the user. Paths are
// native; the document classes resolve the Windows-style names they are given.
#pragma once

#include <string>
#include <string_view>

namespace office {

// ".~lock.<name>#" beside the file, as LibreOffice keeps it while the file is open.
std::string LockFileName(const std::string& path);
bool OpenInOfficeProgram(const std::string& path);

// The safe write (temporary file, then rename), after asking OfficeServices().WriteFileInUse
// when the file is open in an office program. False when declined or when the write failed;
// the old file is then as it was.
bool WriteDocumentFile(const std::string& path, std::string_view bytes);

// Hands a file to the desktop's opener, as the shell's "open" does.
bool ShowDocument(const std::string& path);

} // namespace office
