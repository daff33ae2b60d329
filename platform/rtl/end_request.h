// An end asked for from outside the program: SIGTERM (a script, the system's shutdown, the
// session's end), SIGHUP (the terminal or the session went away) or SIGINT (Ctrl+C), or the
// desktop session manager's own end. The signal handler only notes the request and writes a
// byte to a pipe the window layer's loop watches; the program then ends in order from its
// loop, with what it has to keep kept. A second such signal ends the process at once, as
// without the catch, for a program that no longer answers.
#pragma once

namespace rtl {

// Catches the three signals from now on (again after a request was cleared).
void CatchEndSignals();
// An end was asked for and not cleared since.
bool EndRequested();
// The signal that asked; 0 when the program itself asked (RequestEnd) or nobody did.
int EndRequestSignal();
// Asks for the end from inside the program, as a signal would.
void RequestEnd();
// The read end of the pipe a request is written to; -1 before the signals were caught.
int EndRequestPipe();
// Reads what the pipe holds, so that a watcher is woken once per request.
void DrainEndRequestPipe();
// No request pending, the signals caught again when they were (a fresh start).
void ClearEndRequest();

} // namespace rtl
