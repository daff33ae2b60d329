// One running copy of a program per user and desktop session. The first copy holds a
// lock file and listens on a local socket; a later copy hands its parameter text to the
// first, which comes to the front, and then ends. Lock and socket live in the machine's
// runtime folder (win::RuntimeFolder, private to the user), named after the program and
// the session (display and machine root), so copies in other sessions or of other
// programs do not count.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vcl {

// The message the first copy's foremost window gets for a handed-over text; WParam
// points to the text (code page 1252, zero-terminated), valid only while it is handled.
constexpr unsigned WM_INSTANCEPARAMS = 0x0400 + 101;

// The text a later copy hands over: each parameter followed by one blank; whenever the
// text so far contains ".EXE" in any letter case, it starts afresh after that parameter.
std::string InstanceParameterText(const std::vector<std::string>& params);

// True when no other copy holds the program's guard; this copy then holds it until it
// ends and answers later copies. False when another copy runs.
bool AcquireInstanceGuard(const std::string& program);

// In a later copy: brings the first copy to the front and hands it the text (an empty
// text is not delivered), waiting until the first copy has handled it. False when no
// first copy answered within the time, or when it refused because it is ending.
bool HandOverToFirstInstance(const std::string& program, const std::string& text, int timeoutMs = 5000);

// In a later copy whose hand-over failed: waits until the copy holding the guard has
// ended and takes the guard then. False when it still runs after the time.
bool WaitForInstanceGuard(const std::string& program, int timeoutMs);

// In the first copy: it is ending (its main window closed, or it told the user it ends).
// From now on it refuses hand-overs, so that a later copy does not end on its word but
// waits for it and starts itself. Cleared by ReleaseInstanceGuards.
void SetInstanceEnding();
bool InstanceEnding();

// In the first copy: called with each non-empty handed-over text, after the window came
// to the front and got WM_INSTANCEPARAMS.
void SetInstanceHandOverHandler(std::function<void(const std::string& text)> handler);

// Gives up every guard this copy holds (closing its lock and socket) and drops the
// handler: a later copy then starts as a first one.
void ReleaseInstanceGuards();

} // namespace vcl
