// What the installation run asks of the window it runs in, installed by the window at
// start-up. The defaults serve a run without windows: nothing is shown, a question is
// answered No, and the free space is the file system's.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace montano {

// The options of the installation window whose captions show the run's progress.
enum class TOption { Hauptprogramm, Preistool };

struct TSetupDienste {
    // A message box with one OK button.
    std::function<void(const std::string& text)> Meldung;
    // A question with Yes and No; true for Yes.
    std::function<bool(const std::string& text)> FrageJaNein;
    // The status line: the running count and the name of the file being handled, or the
    // name of a step.
    std::function<void(const std::string& text)> Statuszeile;
    // An option's caption turns red while its step runs and green when it is done.
    std::function<void(TOption option, bool laeuft)> OptionMarkieren;
    // The hourglass while the run works.
    std::function<void(bool beschaeftigt)> Sanduhr;
    // Free bytes for the user on the file system that holds the path; none when it
    // cannot be asked.
    std::function<std::optional<std::uintmax_t>(const std::string& pfad)> FreierPlatz;
};

TSetupDienste& SetupDienste();
void SetupDiensteZuruecksetzen();

} // namespace montano
