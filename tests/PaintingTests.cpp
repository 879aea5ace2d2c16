/*
 * Compares what the editor paints with exact colours at chosen points, or with a reference drawn
 * by the test itself. Window pictures show the engine's takes, the grid and the pointer's position
 * as they are at that moment. The drawing functions for the meter and the fallback background are
 * also rendered alone, which allows levels and artwork that need no engine.
 */
#include "editor/Drawing.h"
#include "resources/EmbeddedResources.h"
#include "tests/support/EditorTest.h"

using Painting = EditorTest;

TEST (LevelText, HasOneDecimalASignAndTheMetersRange)
{
    // The text is limited to -60 and +12 dB: 0.0005 would be about -66 dB, and 9 about +19. A plus
    // sign appears above zero but not at 0.0.
    const std::pair<float, const char*> cases[] { { 0.0f, "-60.0" }, { 0.0005f, "-60.0" }, { 0.5f, "-6.0" },
                                                  { 1.0f, "0.0" },   { 2.0f, "+6.0" },     { 9.0f, "+12.0" } };

    for (const auto& [gain, text] : cases)
        EXPECT_EQ (formatPeakDb (gain), text);
}

TEST_F (Painting, CellsShowWhetherTheyAreFilledEmptyOrOutsideTheGrid)
{
    // With a single row, the lower cells lie outside the grid, while the upper row has one filled
    // cell and empty ones after it.
    engine.setGridSize (6, 1);
    engine.store ({ 0.5f });
    const auto picture = window->picture();

    EXPECT_TRUE (hasPixel (picture, 150, 85, 0x373120)) << "filled";
    EXPECT_TRUE (hasPixel (picture, 142, 120, 0xc8b473)) << "its outline";
    EXPECT_TRUE (hasPixel (picture, 680, 85, 0x180808)) << "empty, in the last column";
    EXPECT_TRUE (hasPixel (picture, 691, 120, 0x702525)) << "its outline";
    EXPECT_TRUE (hasPixel (picture, 150, 185, 0x090b0f)) << "outside";
    EXPECT_TRUE (hasPixel (picture, 142, 220, 0x3e3a2b)) << "its outline";
    EXPECT_TRUE (hasPixel (picture, 231, 120, 0x000000)) << "the gap";

    const juce::Rectangle text (150, 105, 70, 35);
    const auto minusSix = window->picture (text);
    // The quieter take now belongs in the first cell, so its text has to change from about -6 dB
    // to -12.
    engine.store ({ 0.25f });
    EXPECT_GT (difference (window->picture (text), minusSix), 100) << "the peak is written on the cell";
}

TEST_F (Painting, TheMeterLightsItsSegmentsFromTheBottom)
{
    const auto segmentsAt = [] (float db)
    {
        const auto meter = render (10, 191, [db] (auto& g) { drawLevelMeter (g, { 10, 191 }, db); });
        std::string segments;

        // The 24 segments are 8 pixels apart, and the string lists them from top to bottom. A
        // segment lit from its upper part counts as '#', and one lit only further down as '+'.
        for (int top = 1; top < 191; top += 8)
        {
            const auto isLit = [&] (int y) { return meter.getPixelAt (5, y).getBrightness() > 0.5f; };
            segments += isLit (top + 1) ? '#' : isLit (top + 2) ? '+' : '.';
        }

        return segments;
    };

    EXPECT_EQ (segmentsAt (-60.0f), "........................");
    // The range of 72 dB gives each segment 3 dB. -7.5 dB lies 52.5 above the floor, which makes
    // 17.5 segments: 17 full ones and a partly lit one.
    EXPECT_EQ (segmentsAt (-7.5f), "......+#################");
    EXPECT_EQ (segmentsAt (-3.0f), ".....###################");
    EXPECT_EQ (segmentsAt (12.0f), "########################");

    const auto picture = window->picture();
    // The meter starts at y 76, so this is its fourth segment from the top, which covers 0 to 3
    // dB.
    EXPECT_TRUE (hasPixel (picture, 129, 101, 0x7f2225)) << "red down to 0 dB";
    EXPECT_TRUE (hasPixel (picture, 129, 109, 0xb07621)) << "then orange";
    EXPECT_TRUE (hasPixel (picture, 129, 261, 0x389d2b)) << "green at the bottom";
}

TEST_F (Painting, ButtonsShowHoverPressAndState)
{
    const auto listenBody = [&] (juce::uint32 colour) { return hasPixel (window->picture(), 12, 82, colour); };
    const Window::Position listen { 60.0f, 90.0f };

    EXPECT_TRUE (listenBody (0x010202));
    window->mouse (listen);
    EXPECT_TRUE (listenBody (0x01151b));
    window->mouse (listen, Window::leftButton);
    EXPECT_TRUE (listenBody (0x01222c));
    // Letting go over the button completes the click and starts listening. The pointer then moves
    // away, as its hover colour would hide the red tint of that state.
    window->mouse (listen);
    window->mouse (Window::nowhere);
    EXPECT_TRUE (listenBody (0x140707));

    window->mouse ({ 60.0f, 130.0f });
    EXPECT_TRUE (hasPixel (window->picture(), 12, 121, 0x010202)) << "CLEAR is disabled";
    EXPECT_TRUE (hasPixel (window->picture(), 60, 115, 0x00303e)) << "and its outline faint";

    engine.store ({ 0.5f });
    window->tick();
    const auto save = window->picture ({ 612, 23, 64, 28 });
    EXPECT_TRUE (hasPixel (save, 32, 0, 0xd9c186));
    window->mouse ({ 640.0f, 35.0f });
    EXPECT_EQ (difference (window->picture ({ 612, 23, 64, 28 }), save), 0) << "SAVE has no hover";
}

TEST_F (Painting, TheCachedArtworkIsAsSharpAsAFreshDrawingAtEachScale)
{
    const auto background = loadEmbeddedImage ({ "newbg_png" });
    const auto logo = loadEmbeddedDrawable ({ "haldentessaly_svg" });

    // Going back to 1.0 at the end shows that artwork prepared for another scale is not reused.
    for (const auto scale : { 1.0f, 2.0f, 1.5f, 1.0f })
    {
        const auto drawArtwork = [&] (juce::Graphics& g)
        {
            // The reference is drawn at the final scale in one go. Enlarging a finished picture
            // would blur it.
            g.addTransform (juce::AffineTransform::scale (scale));
            g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
            g.drawImage (background, { 700.0f, 304.0f });
            logo->drawWithin (g, { 24.0f, 12.0f, 144.0f, 43.0f }, juce::RectanglePlacement::centred, 1.0f);
        };

        const auto actual = window->picture ({ 700, 304 }, scale);
        const auto expected = render (actual.getWidth(), actual.getHeight(), drawArtwork);

        // These bands contain artwork but no controls. Their edges are whole pixels at 1.5 as
        // well, for example 274 becomes 411.
        for (const auto band : { juce::Rectangle (0, 0, 600, 68), juce::Rectangle (0, 274, 700, 30) })
            EXPECT_LE (difference (actual.getClippedImage (band * scale), expected.getClippedImage (band * scale)), 1)
                << "at scale " << scale;
    }
}

TEST_F (Painting, TheFallbackBackgroundHasItsThreeBands)
{
    // The window shows the embedded background, so the fallback has to be called directly.
    const auto picture = render (700, 304, [] (auto& g) { drawFallbackBackground (g, { 700.0f, 304.0f }); });

    EXPECT_TRUE (hasPixel (picture, 10, 0, 0x34312b));
    EXPECT_TRUE (hasPixel (picture, 10, 35, 0x171714));
    EXPECT_TRUE (hasPixel (picture, 10, 150, 0x06080a));
    EXPECT_TRUE (hasPixel (picture, 10, 303, 0x302d27));
}
