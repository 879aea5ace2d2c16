/*
 * Paints the steppers, the level meter, the cells and a substitute background, from nothing but
 * the arguments it is given. Levels pass through one scale from -60 to 12 dB, which the meter's
 * segments divide evenly and to which the printed peaks are clamped. Cell geometry comes from
 * cellBounds(), which painting and hit-testing both call, so a click lands on the cell that is
 * seen there. Later shapes cover earlier ones, so the order of the calls within each function
 * matters.
 */
#include "editor/Drawing.h"

#include "resources/EmbeddedResources.h"
#include "resources/Palette.h"

namespace
{
constexpr int maxColumns = VelmorautosamplerAudioProcessor::maxColumns;
constexpr int maxRows = VelmorautosamplerAudioProcessor::maxRows;
constexpr auto centred = juce::Justification::centred;

constexpr int numSegments = 24;
constexpr int segmentHeight = 4;
constexpr int segmentPitch = 8;
// The scale spans 72 dB, so each of the 24 segments stands for 3 dB.
constexpr float dbPerSegment = (maxDisplayDb - minDisplayDb) / numSegments;

void drawMeterSegment (juce::Graphics& g, juce::Rectangle<float> segment, juce::Colour colour, float litFraction)
{
    g.setColour (panelBlackColour);
    g.fillRect (segment);

    const auto track = segment.reduced (1.0f, 0.75f);
    g.setColour (colour.withMultipliedAlpha (0.13f));
    g.fillRect (track);

    if (litFraction > 0.0f)
    {
        // The lit part grows from the bottom of the track: a fraction of 0.5 lights the lower half
        // of the segment.
        const auto lit = track.withTop (track.getBottom() - track.getHeight() * litFraction);
        auto gradient = juce::ColourGradient::horizontal (colour.darker (0.45f).withMultipliedAlpha (0.72f),
                                                          colour.brighter (0.26f).withMultipliedAlpha (0.88f), lit);
        gradient.addColour (0.52, colour.withMultipliedAlpha (0.96f));
        g.setGradientFill (std::move (gradient));
        g.fillRect (lit);

        g.setColour (colour.brighter (0.45f).withMultipliedAlpha (0.18f * litFraction));
        g.fillRect (lit.reduced (1.0f, 0.0f).withHeight (1.0f));
    }

    g.setColour (colour.withMultipliedAlpha (0.82f));
    g.drawRect (segment, 1.0f);
}

// The flash scales the alpha of all three layers, so the glow dies away evenly and leaves the
// plain cell beneath.
void drawCellFlash (juce::Graphics& g, juce::Rectangle<float> cell, juce::Colour cellColour, float outline, float flash)
{
    const auto colour = cellColour.interpolatedWith (juce::Colours::white, 0.35f);
    const auto inner = cell.reduced (outline);

    juce::Path glow;
    glow.addRectangle (inner);
    // Without an offset the shadow spreads evenly to all sides, which turns it into a glow.
    juce::DropShadow (colour.withMultipliedAlpha (0.8f * flash), 4, {}).drawForPath (g, glow);

    g.setColour (colour.withMultipliedAlpha (0.35f * flash));
    g.fillRect (inner);
    g.setColour (colour.withMultipliedAlpha (0.92f * flash));
    g.drawRect (cell.reduced (outline / 2.0f), juce::jmax (1.4f * outline, 1.0f));
}

void drawCellPeak (juce::Graphics& g, juce::Rectangle<float> cell, float peak)
{
    const auto area = cell.toNearestInt().reduced (juce::roundToInt (0.04f * cell.getWidth()),
                                                   juce::roundToInt (0.04f * cell.getHeight()));

    // The text takes 23% of the cell's height within fixed limits: a cell 60 high gets 13.8, and
    // one 20 high gets the minimum of 7.3 instead of 4.6.
    g.setFont (boldFont (juce::jlimit (7.3f, 44.0f, 0.23f * cell.getHeight())));
    g.setColour (juce::Colour (0xfff1ead7).withMultipliedAlpha (0.86f));
    g.drawFittedText (formatPeakDb (peak), area, centred, 1, 0.64f);
}
} // namespace

//==============================================================================
float clampDisplayDb (float db)
{
    return juce::jlimit (minDisplayDb, maxDisplayDb, db);
}

float gainToDisplayDb (float gain)
{
    // A gain of 0 has no finite level, but JUCE returns a floor of -100 dB for it, which the clamp
    // lifts to -60. A gain of 1 gives 0 dB.
    return clampDisplayDb (juce::Decibels::gainToDecibels (gain));
}

juce::String formatLevelDb (float db)
{
    // Clamping comes before formatting, so 15 dB reads "+12.0" and silence reads "-60.0".
    const auto shown = clampDisplayDb (db);
    return (shown > 0.0f ? "+" : "") + juce::String ((double) shown, 1);
}

juce::String formatPeakDb (float gain)
{
    return formatLevelDb (gainToDisplayDb (gain));
}

// The blends meet at their ends: -24 dB is halfway from green to yellow, -12 dB is pure yellow,
// and -6 dB is halfway to orange. Exactly 0 dB is still full orange, and anything above it jumps
// to red.
juce::Colour levelColourForDb (float db)
{
    const juce::Colour green (0xff44bf35), yellow (0xffc6bf3c), orange (0xffd88926), red (0xff9b292d);

    if (db > 0.0f)
        return red;

    if (db >= -12.0f)
        return yellow.interpolatedWith (orange, (db + 12.0f) / 12.0f);

    if (db >= -36.0f)
        return green.interpolatedWith (yellow, (db + 36.0f) / 24.0f);

    return green;
}

juce::Rectangle<float> cellBounds (juce::Rectangle<int> area, int column, int row)
{
    const auto grid = area.toFloat();
    // The gap is 4 in a grid 532 wide and grows with the width, but never drops below 1. It also
    // separates the rows, so both directions are spaced alike.
    const auto gap = juce::jmax (grid.getWidth() / 532.0f * 4.0f, 1.0f);
    // The gaps lie only between cells, one fewer than the columns, so the outer cells touch the
    // edges of the area.
    const auto width = (grid.getWidth() - (maxColumns - 1) * gap) / maxColumns;
    const auto height = (grid.getHeight() - (maxRows - 1) * gap) / maxRows;

    return { (gap + width) * (float) column + grid.getX(), (gap + height) * (float) row + grid.getY(), width, height };
}

//==============================================================================
void drawFallbackBackground (juce::Graphics& g, juce::Rectangle<float> window)
{
    // The bands take 26% of the height each: in a window 500 high they cover 0 to 130 and 370 to
    // 500.
    const auto top = window.withHeight (0.26f * window.getHeight());
    const auto bottom = window.withTop (0.74f * window.getHeight());

    const auto fillBand =
        [&g] (juce::Rectangle<float> band, juce::Colour from, double at, juce::Colour via, juce::Colour to)
    {
        auto gradient = juce::ColourGradient::vertical (from, to, band);
        gradient.addColour (at, via);
        g.setGradientFill (std::move (gradient));
        g.fillRect (band);
    };

    fillBand (top, juce::Colour (0xff34312b), 0.44, juce::Colour (0xff171714), nearBlackColour);
    fillBand (bottom, nearBlackColour, 0.42, juce::Colour (0xff12120f), juce::Colour (0xff302d27));

    g.setColour (juce::Colour (0xb8252a2e));
    g.drawLine ({ top.getBottomLeft(), top.getBottomRight() });
    g.drawLine ({ bottom.getTopLeft(), bottom.getTopRight() });

    g.setColour (juce::Colour (0xdb07090c));
    // The middle starts and ends one unit away from the bands, so that it does not cover the lines
    // just drawn along their edges.
    g.fillRect (window.withTop (top.getBottom() + 1.0f).withBottom (bottom.getY() - 1.0f));
}

void drawStepper (juce::Graphics& g, juce::Rectangle<int> area, const juce::String& caption, int value, bool hovered)
{
    if (area.isEmpty())
        return;

    // Every measure is given for a stepper that is 33 units high.
    const auto unit = (float) area.getHeight() / 33.0f;
    // Rounding to whole pixels happens per measure: at a height of 66 a unit is 2 pixels, and the
    // caption's strip starts 12 pixels down and is 16 high.
    const auto pixels = [unit] (float units) { return juce::roundToInt (units * unit); };
    const auto strip = [&] (float top, float height)
    { return area.withY (area.getY() + pixels (top)).withHeight (pixels (height)); };

    // The half-pixel inset puts a line one pixel wide onto whole pixels, so it stays sharp.
    const auto body = area.toFloat().reduced (0.5f);
    const auto corner = 3.0f * unit;
    g.setColour (panelBlackColour);
    g.fillRoundedRectangle (body, corner);

    if (hovered)
    {
        g.setColour (outlineBlueColour.withMultipliedAlpha (0.13f));
        g.fillRoundedRectangle (body, corner);
    }

    g.setColour (outlineBlueColour.withMultipliedAlpha (0.88f));
    g.drawRoundedRectangle (body, corner, juce::jmax (unit, 1.0f));

    g.setFont (plainFont (6.0f * unit));
    g.setColour (lightBlueColour.withMultipliedAlpha (0.92f));
    g.drawFittedText (caption, strip (6.0f, 8.0f), centred, 1, 0.72f);

    // This width only places the signs. What a click does is decided in handleStepperClick(), by a
    // share of the stepper's width, so a change here does not move the click zones.
    const auto signWidth = pixels (28.0f);
    auto signs = area.reduced (0, pixels (2.0f));
    g.setFont (plainFont (12.0f * unit));
    g.setColour (lightBlueColour);
    g.drawFittedText ("-", signs.removeFromLeft (signWidth), centred, 1);
    g.drawFittedText ("+", signs.removeFromRight (signWidth), centred, 1);
    g.drawFittedText (juce::String (value), strip (14.0f, 16.0f).reduced (signWidth, 0), centred, 1, 0.82f);
}

void drawLevelMeter (juce::Graphics& g, juce::Rectangle<int> area, float levelDb)
{
    if (area.isEmpty())
        return;

    // That is 23 * 8 + 4 = 188, without a gap after the last segment. The area has to be at least
    // this high to contain the meter.
    constexpr int meterHeight = (numSegments - 1) * segmentPitch + segmentHeight;
    const auto top = area.getCentreY() - meterHeight / 2;

    for (int index = 0; index < numSegments; ++index)
    {
        // Index 0 is the top segment, from 9 to 12 dB. At a level of -10 dB, index 7 starts at -12
        // dB and is lit by 2/3; the segments above it clamp to 0 and those below to 1.
        const auto lowDb = maxDisplayDb - dbPerSegment * (float) (index + 1);

        drawMeterSegment (g, area.withY (top + index * segmentPitch).withHeight (segmentHeight).toFloat(),
                          levelColourForDb (lowDb + dbPerSegment / 2.0f),
                          juce::jlimit (0.0f, 1.0f, (levelDb - lowDb) / dbPerSegment));
    }
}

void drawCell (juce::Graphics& g, juce::Rectangle<float> cell, int column, const GridCellInfo& info, float flash)
{
    // The hue runs from gold in the first column to dark red in the last column of the largest
    // grid, so a column keeps its colour when the grid's size changes.
    const auto colour = softGoldColour.interpolatedWith (darkRedColour, (float) column / (maxColumns - 1));
    const auto outline = juce::jmax (cell.getHeight() * 0.035f, 1.0f);

    const auto fillAndOutline = [&] (juce::Colour fill, float outlineAlpha)
    {
        g.setColour (fill);
        g.fillRect (cell);
        g.setColour (colour.withMultipliedAlpha (outlineAlpha));
        g.drawRect (cell, outline);
    };

    // A take comes before the range, so a cell that has one is drawn in full even if it is not in
    // range.
    if (info.hasTake)
    {
        fillAndOutline (colour.interpolatedWith (panelBlackColour, 0.74f), 0.92f);

        // This skips the costly blurred shadow for cells whose flash has practically died away.
        if (flash > 0.001f)
            drawCellFlash (g, cell, colour, outline, flash);

        // The peak is drawn last, so that the flash does not cover the figure.
        drawCellPeak (g, cell, info.peak);
    }
    else if (info.inRange)
    {
        fillAndOutline (colour.interpolatedWith (panelBlackColour, 0.83f), 0.74f);
    }
    else
    {
        fillAndOutline (juce::Colour (0xff090b0f), 0.26f);
    }
}
