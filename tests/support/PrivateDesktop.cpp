// Linking this file gives a test program an X server and a home folder of its own, so that its windows meet neither
// the developer's desktop nor those of tests that run in parallel.

#include "tests/support/Files.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

// Last, because its macros break other headers.
#include <X11/Xlib.h>

namespace
{
class PrivateDesktop final : public testing::Environment
{
    void SetUp() override
    {
        setenv ("DISPLAY", (":" + startServer()).toRawUTF8(), 1);

        // A failure here would only make GoogleTest report the tests as skipped.
        if (! createWindowManagerAtoms())
        {
            std::fputs ("Xvfb did not start. Run scripts/setup to install it.\n", stderr);
            std::exit (EXIT_FAILURE);
        }

        const auto homePath = home.emplace().get().getFullPathName();
        (*home / "Documents").createDirectory();
        setenv ("HOME", homePath.toRawUTF8(), 1);

        // Where it finds no zenity or kdialog, JUCE shows its own file dialog, which a test can fill in.
        setenv ("PATH", homePath.toRawUTF8(), 1);

        // The developer's sound card and JACK server are left alone.
        setenv ("ALSA_CONFIG_PATH", "/dev/null", 1);
        setenv ("JACK_DEFAULT_SERVER", "none", 1);
    }

    // The server outlives the tests, as JUCE may still be talking to it, and ends with this process.
    void TearDown() override { home.reset(); }

    /** Returns the number of the display, once it accepts connections. */
    static juce::String startServer()
    {
        int ends[2] {};

        if (pipe (ends) != 0)
            return {};

        const auto writeEnd = std::to_string (ends[1]);

        if (fork() == 0)
        {
            prctl (PR_SET_PDEATHSIG, SIGTERM);
            dup2 (open ("/dev/null", O_WRONLY), STDERR_FILENO); // It complains about each display that is taken.
            execlp ("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-noreset", "-screen", "0", "1600x1200x24",
                    nullptr);
            _exit (EXIT_FAILURE);
        }

        close (ends[1]);
        juce::String number;

        for (char character = 0; read (ends[0], &character, 1) == 1 && character != '\n';)
            number += character;

        close (ends[0]);
        return number;
    }

    /** JUCE counts on a window manager having made these, and there is none here. */
    static bool createWindowManagerAtoms()
    {
        auto* display = XOpenDisplay (nullptr);

        if (display == nullptr)
            return false;

        for (const auto* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "WM_STATE", "WM_CHANGE_STATE",
                                  "_NET_WM_PING", "_NET_WM_STATE", "_NET_WM_WINDOW_TYPE" })
            XInternAtom (display, name, False);

        XCloseDisplay (display);
        return true;
    }

    std::optional<ScratchFolder> home;
};

[[maybe_unused]] const auto* const privateDesktop = testing::AddGlobalTestEnvironment (new PrivateDesktop);
} // namespace
