/*
 * Drives the editor window with clicks and timer ticks and checks what reaches the engine, or
 * changes the engine and checks what the window shows. The fixture's window and engine carry the
 * state from step to step. After a direct change to the engine, the window gets a tick or is built
 * anew before its controls are checked. Expected looks come from single pixels, a second window or
 * the drawing functions.
 */
#include "editor/Drawing.h"
#include "tests/support/EditorTest.h"

#include <gmock/gmock.h>

using Controls = EditorTest;
using testing::ElementsAre;

TEST_F (Controls, ListenAndStopSwitchTheEngine)
{
    window->clickButton ("LISTEN");
    EXPECT_TRUE (engine.isListening());
    EXPECT_TRUE (hasPixel (window->picture(), 139, 100, 0x812a2a)) << "the red border";

    window->clickButton ("STOP");
    EXPECT_FALSE (engine.isListening());
    EXPECT_TRUE (window->shows ("LISTEN"));
    EXPECT_TRUE (hasPixel (window->picture(), 139, 100, 0x000000));
}

TEST_F (Controls, AFullGridReleasesListenByItselfAndRefusesIt)
{
    window->runInRealTime();
    EXPECT_EQ (window->timer().getTimerInterval(), 33);

    window->clickButton ("LISTEN");
    // The twelve notes fill the default grid of 6 by 2. The window follows from its timer, which
    // needs a running message loop, hence the wait for the caption.
    engine.play (phrase (twelvePeaks));
    ASSERT_TRUE (runLoopUntil ([&] { return window->shows ("LISTEN"); }));

    window->clickButton ("LISTEN");
    EXPECT_FALSE (engine.isListening());
    ASSERT_TRUE (window->shows ("LISTEN"));
    EXPECT_FALSE (findButton (window->component(), "LISTEN")->getToggleState());
}

TEST_F (Controls, ClearAndSaveNeedATakeAndANewWindowFindsIt)
{
    EXPECT_FALSE (window->offers ("CLEAR") || window->offers ("SAVE"));

    EXPECT_FALSE (window->shows ("SETTINGS")) << "a host has its own audio settings";

    engine.store ({ 0.5f });
    window.emplace (engine);
    EXPECT_TRUE (window->offers ("CLEAR") && window->offers ("SAVE"));

    window->clickButton ("LISTEN");
    window->clickButton ("CLEAR");
    EXPECT_EQ (engine.getStatus().numTakes, 0);
    EXPECT_TRUE (engine.isListening()) << "CLEAR starts the pass again without stopping it";
    EXPECT_FALSE (window->offers ("CLEAR") || window->offers ("SAVE"));
}

TEST_F (Controls, AStepperStepsAtItsEndsAndNotInItsMiddle)
{
    // The stepper spans x 7 to 117, and the part that steps is about 35 wide at either end. The
    // pairs straddle its borders: 42.1 still steps down to 60, while 42.3 leaves 70.
    const std::pair<float, int> cases[] { { 6.9f, 70 },  { 7.0f, 60 },  { 42.1f, 60 },  { 42.3f, 70 },
                                          { 81.7f, 70 }, { 81.9f, 80 }, { 116.9f, 80 }, { 117.0f, 70 } };

    for (const auto& [x, expected] : cases)
    {
        engine.setRetriggerMs (70);
        window->tick();
        window->click ({ x, Window::retriggerY }, Window::rightButton);
        EXPECT_EQ (engine.getRetriggerMs(), expected) << "at x " << x;
    }
}

TEST_F (Controls, SteppersStopAtTheirLimits)
{
    const auto pressAll = [&] (float x, int times)
    {
        while (--times >= 0)
            for (const auto y : { Window::roundRobinY, Window::velocityY, Window::retriggerY })
                window->click ({ x, y });

        return engine.settings();
    };

    // The values are columns, rows and retrigger time, and each call goes on from the last one's
    // result. Nine presses from 60 ms reach 20 after four and stay there; sixty from 30 ms reach
    // 500 after 47.
    EXPECT_THAT (pressAll (Window::minusX, 1), ElementsAre (5, 1, 60));
    EXPECT_THAT (pressAll (Window::minusX, 9), ElementsAre (1, 1, 20));
    EXPECT_THAT (pressAll (Window::plusX, 1), ElementsAre (2, 2, 30));
    EXPECT_THAT (pressAll (Window::plusX, 60), ElementsAre (6, 2, 500));
}

TEST_F (Controls, SteppersFollowAStateThatTheHostRestores)
{
    const auto before = window->picture ({ 7, 154, 110, 113 });
    engine.restore (R"(<VELMOR_AUTOSAMPLER_STATE columns="3" rows="1" retriggerMs="200"/>)");
    window->tick();

    EXPECT_GT (difference (window->picture ({ 7, 154, 110, 113 }), before), 100);
    EXPECT_EQ (difference (window->picture(), Window (engine).picture()), 0);

    for (const auto& [top, caption, value] :
         { std::tuple (154, "RETRIGGER", 200), std::tuple (193, "VELOCITY", 3), std::tuple (232, "ROUND-ROBIN", 1) })
    {
        const juce::Rectangle area (7, top, 110, 35);
        // Before C++20 a lambda cannot capture structured bindings, so caption and value are
        // copied under new names.
        const auto expected = render (
            700, 304, [&, text = caption, number = value] (auto& g) { drawStepper (g, area, text, number, false); });
        EXPECT_LE (difference (window->picture (area), expected.getClippedImage (area)), 2) << caption;
    }

    window->click ({ Window::plusX, Window::velocityY });
    window->click ({ Window::plusX, Window::retriggerY });
    EXPECT_THAT (engine.settings(), ElementsAre (4, 1, 210));

    // 73 lies between steps of 10. A control that rounded it to 70 and reported that as a change
    // would overwrite the engine's value once messages are delivered.
    engine.setRetriggerMs (73);
    window->tick();
    deliverMessages();
    EXPECT_EQ (engine.getRetriggerMs(), 73) << "showing a value between two steps must not send it back";
}

TEST_F (Controls, TheMeterJumpsUpHoldsAndFalls)
{
    const auto meterShows = [&] (float db)
    {
        const auto expected = render (10, 191, [db] (auto& g) { drawLevelMeter (g, { 10, 191 }, db); });
        return difference (window->picture ({ 124, 76, 10, 191 }), expected) <= 2;
    };

    engine.play (steady (juce::Decibels::decibelsToGain (-6.0f), 64));

    // The level is reached on the first tick and held for two more. Each later tick keeps 68 % of
    // the distance to -60 dB: 54 dB above the floor become 36.72, which is -23.28.
    for (const auto db : { -6.0f, -6.0f, -6.0f, -23.28f, -35.0304f, -43.0207f, -48.4541f, -52.1488f })
    {
        window->tick();
        EXPECT_TRUE (meterShows (db)) << db;
    }

    // Ten more ticks shrink the remaining 7.85 dB to 0.166. Another such step would give -59.887,
    // but the floor itself is expected.
    window->tick (10);
    EXPECT_TRUE (meterShows (-59.834f));
    window->tick();
    EXPECT_TRUE (meterShows (-60.0f));
}
