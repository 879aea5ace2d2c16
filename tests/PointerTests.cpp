/*
 * Sends mouse events to the editor and checks what is heard, lit or blocked. The takes have
 * different peaks, so the level at the start of the output tells which cell was played, and 0
 * means that none was. Glow and fades advance only by ticks, which the tests count exactly.
 */
#include "tests/support/EditorTest.h"

namespace
{
struct Pointer : EditorTest
{
    /** The level of the take that has started to play since the last call, or 0. */
    float heard() { return engine.play (silence (128)).front() / Engine::previewGain; }

    // Successive calls without a release in between form a single drag. Each also collects the
    // sound, so the next call hears only what its own move started.
    float dragTo (Window::Position position, int button = Window::leftButton)
    {
        window->mouse (position, button);
        return heard();
    }

    // At this point the bare window has no child component, so any other component found there is
    // the About panel on top.
    bool isAboutOpen() { return window->component().getComponentAt (Window::nowhere) != &window->component(); }
};
} // namespace

TEST_F (Pointer, EachPressOnAFilledCellPlaysItAndMakesItGlow)
{
    engine.store ({ 0.125f, 0.25f, 0.5f });
    const auto cellPicture = [&] { return window->picture ({ 230, 72, 96, 100 }); };
    const auto atRest = cellPicture();

    for (const auto button : { Window::leftButton, Window::leftButton, Window::rightButton })
    {
        window->click (Window::cell (1, 0), button);
        EXPECT_EQ (heard(), 0.5f);
    }

    EXPECT_GT (difference (cellPicture(), atRest), 100);
    // The glow is still visible after 18 ticks and gone with the nineteenth.
    window->tick (18);
    EXPECT_GT (difference (cellPicture(), atRest), 0);
    window->tick();
    EXPECT_EQ (difference (cellPicture(), atRest), 0);

    // One column is left, so the cell that played 0.5 before must now be silent.
    engine.setGridSize (1, 2);
    window->click (Window::cell (1, 0));
    EXPECT_EQ (heard(), 0.0f) << "a cell outside the grid";
}

TEST_F (Pointer, ADragPlaysEachFilledCellAsItEntersIt)
{
    engine.store ({ 0.125f, 0.25f, 0.5f });
    const Window::Position gap { 231.5f, 120.0f };

    // The drag starts outside the cells and still plays those it enters. Moving within a cell is
    // silent, but coming back from the gap or from an empty cell plays it again.
    EXPECT_EQ (dragTo (Window::nowhere), 0.0f);
    EXPECT_EQ (dragTo (Window::cell (0, 1)), 0.25f);
    EXPECT_EQ (dragTo (Window::cell (0, 0)), 0.125f);
    EXPECT_EQ (dragTo (Window::cell (0, 0).translated (20.0f, 5.0f)), 0.0f);
    EXPECT_EQ (dragTo (gap), 0.0f);
    EXPECT_EQ (dragTo (Window::cell (0, 0)), 0.125f);
    EXPECT_EQ (dragTo (Window::cell (1, 0)), 0.5f);
    EXPECT_EQ (dragTo (Window::cell (1, 1)), 0.0f);
    EXPECT_EQ (dragTo (Window::cell (1, 0)), 0.5f);

    window->mouse (Window::nowhere);
    // A right click plays a cell, but a drag with the right button does not.
    window->mouse (Window::nowhere, Window::rightButton);
    EXPECT_EQ (dragTo (Window::cell (0, 0), Window::rightButton), 0.0f);
}

TEST_F (Pointer, OnlyTheStepperUnderItLightsUp)
{
    window->mouse ({ 60.0f, Window::velocityY });
    EXPECT_TRUE (hasPixel (window->picture(), 12, 222, 0x001319));
    EXPECT_TRUE (hasPixel (window->picture(), 12, 261, 0x000000));

    window->mouse ({ 60.0f, 90.0f }); // onto LISTEN
    EXPECT_TRUE (hasPixel (window->picture(), 12, 222, 0x000000));
}

TEST_F (Pointer, AboutFadesInOverTheBandAndOutAgain)
{
    const auto header = window->picture ({ 700, 69 });
    const auto plain = window->picture();

    window->click (Window::logo);
    window->tick();
    EXPECT_TRUE (hasPixel (window->picture(), 120, 200, 0x090908)) << "the panel, at 22 %";
    window->tick (40);
    EXPECT_TRUE (hasPixel (window->picture(), 120, 200, 0x2c2a26)) << "the panel";
    EXPECT_EQ (difference (window->picture ({ 700, 69 }), header), 0);

    window->click (Window::nowhere);
    // Fading out takes twelve ticks: the panel still covers the window after eleven.
    window->tick (11);
    EXPECT_TRUE (isAboutOpen());
    window->tick();
    EXPECT_FALSE (isAboutOpen());
    EXPECT_EQ (difference (window->picture(), plain), 0);
}

TEST_F (Pointer, AboutSwallowsEveryClickUntilItIsGone)
{
    engine.store ({ 0.5f });
    window->click (Window::logo);
    window->tick (40);

    // This click only starts the fade, and the ones after tick 5 fall on a panel that is still
    // there. None may listen, clear, play, step or reopen it.
    window->clickButton ("LISTEN");
    window->tick (5);
    window->clickButton ("CLEAR");
    window->click (Window::cell (0, 0));
    window->click ({ Window::minusX, Window::velocityY });
    window->click (Window::logo);

    EXPECT_EQ (heard(), 0.0f);
    const auto status = engine.getStatus();
    EXPECT_EQ (std::tuple (status.listening, status.numTakes, status.columns), std::tuple (false, 1, 6));

    // 5 and 7 make the twelve ticks of a single fade, so the clicks in between have not restarted
    // it.
    window->tick (7);
    window->clickButton ("LISTEN");
    EXPECT_TRUE (engine.isListening());
}
