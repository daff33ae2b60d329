// The application's default error display, and controls made in code.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <string>
#include <vector>

#include "platform/rtl/errors.h"
#include "platform/vcl/application.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/testing.h"

using namespace vcl;
namespace vt = vcl::testing;

namespace {
// Feeds exceptions to Application->HandleException, from catch blocks and from a timer handler,
// and checks where the text ends up: in a modal error box while OnException is empty, in that
// handler once one is set. The box is answered by a responder, which must be installed before the
// throw. OnException and the message language outlive a test body, so tests that change them put
// them back themselves; TearDown only destroys the forms. The last test covers CreateControl
// alone.
class ErrorDisplay : public ::testing::Test {
  protected:
    void TearDown() override { vt::DestroyAllForms(); }
};
} // namespace

TEST_F(ErrorDisplay, HandleExceptionShowsTheMessageInAnErrorBoxAndGoesOn) {
    std::vector<std::string> shown;
    std::vector<std::string> captions;
    vt::SetModalResponder([&](TForm& f) {
        shown.push_back(vt::FindControl(&f, "Message")->Caption());
        captions.push_back(f.Caption());
        vt::Click(vt::FindControl(&f, "OK"));
    });
    for (int i = 0; i < 2; ++i) {
        try {
            // \xFC is the 1252 byte for ü; the escape ends at the l, which is no hex digit.
            if (i == 0) throw std::runtime_error("'x' ist kein g\xFCltiger Gleitkommawert");
            throw 42;
        } catch (...) {
            // Only the sender is passed, so the call has to stand inside the catch block, where
            // the exception is still current.
            Application->HandleException(nullptr);
        }
    }
    // Two entries show that the first box returned control; the assertion also guards the indexing
    // below.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "'x' ist kein g\xFCltiger Gleitkommawert");
    EXPECT_EQ(shown[1], "Unbekannter Fehler");
    EXPECT_EQ(captions[0], "Fehler");
}

// An exception of no known kind has no text of its own: the box says so in the program's
// message language, German by default and English in the English program.
TEST_F(ErrorDisplay, AnExceptionOfUnknownKindIsNamedInTheMessageLanguage) {
    struct Fall {
        rtl::MessageLanguage sprache;
        const char* text;
        const char* titel;
    };
    const Fall faelle[] = {{rtl::MessageLanguage::German, "Unbekannter Fehler", "Fehler"},
                           {rtl::MessageLanguage::English, "Unknown error", "Error"}};
    for (const Fall& f : faelle) {
        rtl::SetMessageLanguage(f.sprache);
        std::vector<std::string> shown, captions;
        vt::SetModalResponder([&](TForm& form) {
            shown.push_back(vt::FindControl(&form, "Message")->Caption());
            captions.push_back(form.Caption());
            vt::Click(vt::FindControl(&form, "OK"));
        });
        try {
            throw 42;
        } catch (...) {
            Application->HandleException(nullptr);
        }
        // The program's own handler gets the same text.
        std::vector<std::string> gefangen;
        Application->OnException = [&](TObject*, const std::exception& e) { gefangen.push_back(e.what()); };
        try {
            throw 'x';
        } catch (...) {
            Application->HandleException(nullptr);
        }
        // The lambda refers to gefangen, which dies with this pass, and the next pass needs the
        // box again.
        Application->OnException = nullptr;
        // Still one entry after two exceptions: the one given to OnException opened no box.
        EXPECT_EQ(shown, std::vector<std::string>{f.text});
        EXPECT_EQ(captions, std::vector<std::string>{f.titel});
        EXPECT_EQ(gefangen, std::vector<std::string>{f.text});
    }
    rtl::SetMessageLanguage(rtl::MessageLanguage::German);
}

TEST_F(ErrorDisplay, AnExceptionLeavingAnEventHandlerReachesOnExceptionAndTheLoopGoesOn) {
    std::vector<std::string> gefangen;
    Application->OnException = [&](TObject*, const std::exception& e) { gefangen.push_back(e.what()); };
    // The window system delivers the timer events; the handlers throw out of its dispatch.
    int runde = 0;
    TTimer timer(nullptr);
    timer.SetInterval(1);
    // Round 1 throws a standard exception, round 2 an int, and round 3 nothing, which proves that
    // the timer survived both.
    timer.SetOnTimer([&runde](TObject*) {
        ++runde;
        if (runde == 1) throw std::runtime_error("im Handler");
        if (runde == 2) throw 7;
    });
    // Gives up after 200 passes, at least 400 ms of sleeping, so a dead timer fails the test
    // instead of hanging it.
    for (int i = 0; i < 200 && runde < 3; ++i) {
        Application->ProcessMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    timer.SetEnabled(false);
    Application->OnException = nullptr;
    EXPECT_GE(runde, 3);
    EXPECT_EQ(gefangen, (std::vector<std::string>{"im Handler", "Unbekannter Fehler"}));
}

TEST_F(ErrorDisplay, CreateControlPlacesANamedControlOnItsParent) {
    auto* form = new TForm(Application);
    TEdit* edit = CreateControl<TEdit>(form, "Edit1", 10, 20, 90, 24);
    EXPECT_EQ(edit->Owner(), form);
    EXPECT_EQ(edit->Parent(), form);
    EXPECT_EQ(form->FindComponent("Edit1"), edit);
    // Bounds takes width and height, so the right edge is 100 and the bottom 44.
    EXPECT_EQ(edit->BoundsRect(), Bounds(10, 20, 90, 24));
}
