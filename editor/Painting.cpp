// Puts a frame together. This runs 30 times a second inside someone's session, and changes nothing but its cache.

#include "editor/VelmorautosamplerAudioProcessorEditor.h"

#include "resources/Palette.h"

void VelmorautosamplerAudioProcessorEditor::paint (juce::Graphics& g)
{
    // The backdrop fills the whole window, so it has to come before everything else.
    drawCachedBackdrop (g);

    drawStepper (g, velocityStepperArea, "VELOCITY", (int) velocitySlider.getValue(), velocityHover);
    drawStepper (g, roundRobinStepperArea, "ROUND-ROBIN", (int) roundRobinSlider.getValue(), roundRobinHover);
    drawStepper (g, retriggerStepperArea, "RETRIGGER", (int) retriggerSlider.getValue(), retriggerHover);
    drawLevelMeter (g, meterArea, displayedLevelDb);
    drawTakeGrid (g, cellGridArea);
}

/** Scaling the picture costs several times more than the rest of a frame, so it is done once for each display scale. */
void VelmorautosamplerAudioProcessorEditor::drawCachedBackdrop (juce::Graphics& g)
{
    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();

    // Only the scale is compared. A change to the window's size, the pictures or the areas for the
    // logo and grid needs the backdrop reset to a null image, or the old one stays on show.
    if (backdrop.isNull() || ! juce::approximatelyEqual (scale, backdropScale))
    {
        // Rounding up keeps the last partial pixel: a width of 301 at a scale of 1.5 is 451.5,
        // which makes 452.
        const auto pixels = (getLocalBounds().toFloat() * scale).getSmallestIntegerContainer();
        backdrop = juce::Image (juce::Image::ARGB, pixels.getWidth(), pixels.getHeight(), true);
        backdropScale = scale;

        juce::Graphics backdropGraphics (backdrop);
        // With this transform the drawing functions keep using the window's own units while they
        // fill physical pixels.
        backdropGraphics.addTransform (juce::AffineTransform::scale (scale));
        drawBackground (backdropGraphics);
        drawLogo (backdropGraphics);
    }

    {
        // Low quality makes it a plain copy even where a fractional scale puts the window between two pixels.
        const juce::Graphics::ScopedSaveState state (g);
        // The grid's area is painted black below, so copying the backdrop there would be wasted.
        // The exclusion must end with this scope, or it would also block that fill.
        g.excludeClipRegion (gridArea);
        g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
        // The inverse scale cancels the display's own, so one pixel of the backdrop lands on one
        // pixel of the screen.
        g.drawImageTransformed (backdrop, juce::AffineTransform::scale (1.0f / scale));
    }

    g.setColour (panelBlackColour);
    g.fillRect (gridArea);
}

void VelmorautosamplerAudioProcessorEditor::drawBackground (juce::Graphics& g) const
{
    // The cached image starts out transparent, so this gives it an opaque base in case the picture
    // has see-through parts.
    g.fillAll (panelBlackColour);

    if (backgroundImage.isValid())
    {
        g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
        g.drawImage (backgroundImage, getLocalBounds().toFloat());
    }
    else
    {
        drawFallbackBackground (g, getLocalBounds().toFloat());
    }

    g.setColour (panelBlackColour);
    g.fillRect (gridArea);
}

void VelmorautosamplerAudioProcessorEditor::drawLogo (juce::Graphics& g) const
{
    if (logoDrawable != nullptr && ! logoArea.isEmpty())
        logoDrawable->drawWithin (g, logoArea.toFloat(), juce::RectanglePlacement::centred, 1.0f);
}

void VelmorautosamplerAudioProcessorEditor::drawTakeGrid (juce::Graphics& g, juce::Rectangle<int> area) const
{
    using Engine = VelmorautosamplerAudioProcessor;

    if (area.isEmpty())
        return;

    // The loop covers the largest grid and not just the present size, because drawCell() has a
    // look for cells out of range as well.
    for (int row = 0; row < Engine::maxRows; ++row)
        for (int column = 0; column < Engine::maxColumns; ++column)
            drawCell (g, cellBounds (area, column, row), column, audioProcessor.getCellInfo (column, row),
                      cellFlash[(size_t) Engine::getCellIndex (column, row)]);

    if (audioProcessor.isListening())
    {
        constexpr int borderThickness = 2;
        g.setColour (darkRedColour.withAlpha ((juce::uint8) 0xe6));
        // drawRect() draws inwards from its bounds, so expanding by the thickness puts the frame
        // just outside the cells instead of over them.
        g.drawRect (area.expanded (borderThickness), borderThickness);
    }
}
