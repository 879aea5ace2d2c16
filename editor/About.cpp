// The About overlay, which a click on the logo fades in and any other click fades out.

#include "editor/VelmorautosamplerAudioProcessorEditor.h"

#include "resources/EmbeddedResources.h"
#include "resources/Palette.h"

namespace
{
// Of the remaining distance, in each tick.
constexpr float fadeInRate = 0.22f;
// Hiding is quicker than showing: from 1.0 the alpha falls to 0.66 in one tick, while from 0 it
// rises only to 0.22.
constexpr float fadeOutRate = 0.34f;

// The fade-out nears 0 without reaching it, so it needs a cut-off. From 1.0, twelve ticks leave
// 0.66^12, about 0.007, the first value below this one.
constexpr float vanishingAlpha = 0.01f;
constexpr float smallestVisibleChange = 0.001f;
constexpr float panelCornerSize = 10.0f;
} // namespace

/** Hiding only turns the fade around: the overlay goes when stepAboutFade() has brought it to nothing. */
void VelmorautosamplerAudioProcessorEditor::setAboutVisible (bool shouldShow)
{
    if (shouldShow == aboutVisible)
        return;

    // aboutAlpha keeps its value here, so a fade that is turned around midway goes on from where
    // it was, without a jump.
    aboutVisible = shouldShow;

    if (shouldShow)
    {
        // The steppers show no hover beneath the overlay, which updateStepperHover() also sees to,
        // so a highlight from before the click has to go now.
        clearStepperHover();
        aboutOverlay.setVisible (true);
        aboutOverlay.toFront (false);
    }

    aboutOverlay.repaint();
}

void VelmorautosamplerAudioProcessorEditor::hideAboutAtOnce()
{
    // This has to come along with the reset: if aboutVisible stayed true, the next stepAboutFade()
    // would raise the alpha again.
    setAboutVisible (false);
    aboutAlpha = 0.0f;
    aboutOverlay.setVisible (false);
}

void VelmorautosamplerAudioProcessorEditor::stepAboutFade()
{
    const auto previousAlpha = aboutAlpha;
    aboutAlpha += aboutVisible ? (1.0f - aboutAlpha) * fadeInRate : -aboutAlpha * fadeOutRate;

    // After a fade-out the alpha is 0, so later ticks take this branch too and change nothing.
    if (! aboutVisible && aboutAlpha < vanishingAlpha)
        hideAboutAtOnce();
    else if (std::abs (aboutAlpha - previousAlpha) > smallestVisibleChange)
        aboutOverlay.repaint();
}

//==============================================================================
void VelmorautosamplerAudioProcessorEditor::AboutOverlayComponent::mouseDown (const juce::MouseEvent&)
{
    owner.setAboutVisible (false);
}

void VelmorautosamplerAudioProcessorEditor::AboutOverlayComponent::paint (juce::Graphics& g)
{
    // gridArea is in the editor's coordinates and is used here as it is, so the overlay's origin
    // must be the editor's.
    const auto alpha = owner.aboutAlpha;

    if (owner.gridArea.isEmpty() || alpha <= 0.0f)
        return;

    const auto setFadedColour = [&] (juce::Colour colour, float factor)
    { g.setColour (colour.withMultipliedAlpha (factor * alpha)); };

    setFadedColour (panelBlackColour, 0.72f);
    g.fillRect (owner.gridArea);

    const auto panel = owner.gridArea.reduced (32, 22);
    setFadedColour (cardTintColour, 0.18f);
    g.fillRoundedRectangle (panel.toFloat(), panelCornerSize);
    setFadedColour (softGoldColour, 0.45f);
    g.drawRoundedRectangle (panel.toFloat(), panelCornerSize, 1.0f);

    auto content = panel.reduced (16, 14);
    const auto logoRow = content.removeFromTop (38);
    content.removeFromTop (8);

    if (owner.logoDrawable != nullptr)
    {
        // A drawable brings its own colours, so the fade reaches it as an opacity and not through
        // setFadedColour().
        owner.logoDrawable->drawWithin (g, logoRow.toFloat(), juce::RectanglePlacement::centred, alpha);
    }
    else
    {
        setFadedColour (softGoldColour, 1.0f);
        g.setFont (boldFont (19.0f));
        g.drawFittedText (JucePlugin_Name, logoRow, juce::Justification::centred, 1, 0.9f);
    }

    setFadedColour (creamColour, 0.95f);
    g.setFont (plainFont (12.0f));
    g.drawFittedText ("Version " JucePlugin_VersionString, content.removeFromTop (20), juce::Justification::centred, 1);

    setFadedColour (creamColour, 0.85f);
    g.setFont (plainFont (11.0f));
    g.drawFittedText (juce::String::fromUTF8 (CORVANE_CREDIT_LINE), content.removeFromBottom (18),
                      juce::Justification::centred, 1);
}
