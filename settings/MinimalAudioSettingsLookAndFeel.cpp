/*
 * Draws the panel's buttons, toggle and combo boxes in layers: a translucent black body, a gold
 * tint while pressed or pointed at, then a gold outline and the content. The small helpers set
 * colour and opacity together, so one layer's colour does not leak into the next. Text sizes are
 * tied to control height up to a limit, and disabled controls are mostly faded through lower
 * opacity.
 */
#include "settings/MinimalAudioSettingsLookAndFeel.h"

#include "resources/EmbeddedResources.h"
#include "resources/Palette.h"

namespace
{
constexpr float cornerSize = 3.0f;
constexpr float thickLine = 1.2f;
constexpr float disabledAlpha = 0.34f;

// The alpha replaces the colour's own instead of multiplying it, so the palette's opaque colours
// can be passed as they are.
void fillRounded (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour colour, float alpha)
{
    g.setColour (colour.withAlpha (alpha));
    g.fillRoundedRectangle (area, cornerSize);
}

void outlineInGold (juce::Graphics& g, juce::Rectangle<float> area, float thickness, float alpha)
{
    g.setColour (accentGoldColour.withAlpha (alpha));
    g.drawRoundedRectangle (area, cornerSize, thickness);
}
} // namespace

MinimalAudioSettingsLookAndFeel::MinimalAudioSettingsLookAndFeel()
{
    // Menus open in windows of their own and find their colours here, not in the box that opened
    // them.
    setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xff11130f));
    setColour (juce::PopupMenu::textColourId, creamColour);
    setColour (juce::PopupMenu::highlightedBackgroundColourId, accentGoldColour.withAlpha (0.22f));
    setColour (juce::PopupMenu::highlightedTextColourId, creamColour);
}

void MinimalAudioSettingsLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                                            const juce::Colour&, bool highlighted, bool down)
{
    // Half a pixel of inset keeps the 1 pixel outline inside the bounds and on whole pixels, so it
    // is neither clipped nor blurred.
    const auto body = button.getLocalBounds().toFloat().reduced (0.5f);
    fillRounded (g, body, panelBlackColour, 0.52f);

    // Pressed wins over highlighted, since a button under the mouse is usually both.
    if (down || highlighted)
        fillRounded (g, body, accentGoldColour, down ? 0.2f : 0.13f);

    outlineInGold (g, body, 1.0f, button.isEnabled() ? 0.92f : 0.32f);
}

juce::Font MinimalAudioSettingsLookAndFeel::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    // A 20 pixel high button gets 9.6, while from 24 pixels on the limit of 11.5 applies.
    return boldFont (juce::jmin (0.48f * (float) buttonHeight, textHeight));
}

void MinimalAudioSettingsLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto colourId =
        button.getToggleState() ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId;

    g.setColour (button.findColour (colourId).withAlpha (button.isEnabled() ? 1.0f : disabledAlpha));
    g.setFont (getTextButtonFont (button, button.getHeight()));
    g.drawFittedText (button.getButtonText(), button.getLocalBounds().reduced (5, 1), juce::Justification::centred, 1,
                      0.78f);
}

void MinimalAudioSettingsLookAndFeel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool highlighted,
                                                        bool down)
{
    // Centred vertically: in a row 18 pixels high the box starts at (18 - 16) / 2 = 1. The text
    // starts at 24, which leaves 8 pixels between them.
    constexpr auto boxSize = 16.0f;
    drawTickBox (g, button, 0.0f, ((float) button.getHeight() - boxSize) * 0.5f, boxSize, boxSize,
                 button.getToggleState(), button.isEnabled(), highlighted, down);

    g.setColour (button.findColour (juce::ToggleButton::textColourId));
    g.setFont (boldFont (textHeight));
    g.drawFittedText (button.getButtonText(), button.getLocalBounds().withTrimmedLeft (24),
                      juce::Justification::centredLeft, 1, 0.82f);
}

void MinimalAudioSettingsLookAndFeel::drawTickBox (juce::Graphics& g, juce::Component&, float x, float y, float width,
                                                   float height, bool ticked, bool enabled, bool highlighted, bool)
{
    // Multiplied into each layer below, so a disabled box fades as a whole: its ticked outline
    // drops from 0.92 to about 0.31.
    const auto alpha = enabled ? 1.0f : disabledAlpha;
    const auto box = juce::Rectangle (x, y, width, height).reduced (0.5f);
    fillRounded (g, box, panelBlackColour, 0.54f * alpha);

    if (highlighted)
        fillRounded (g, box, accentGoldColour, 0.12f * alpha);

    outlineInGold (g, box, thickLine, (ticked ? 0.92f : 0.46f) * alpha);

    if (ticked)
    {
        // The shape is stretched to its target without keeping its proportions. For a 16 pixel box
        // that is 16 - 1 - 9 = 6 pixels each way.
        const auto tick = getTickShape (0.72f);
        g.setColour (accentGoldColour.withAlpha (0.96f * alpha));
        g.fillPath (tick, tick.getTransformToScaleToFit (box.reduced (4.5f), false));
    }
}

void MinimalAudioSettingsLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool down, int, int, int,
                                                    int, juce::ComboBox& box)
{
    const auto body = juce::Rectangle (width, height).toFloat().reduced (0.5f);
    fillRounded (g, body, panelBlackColour, box.isEnabled() ? 0.58f : 0.28f);

    if (down)
        fillRounded (g, body, accentGoldColour, 0.102f);

    // The true counts focus on a child as well, such as the box's own label.
    outlineInGold (g, body, thickLine, box.hasKeyboardFocus (true) ? 1.0f : 0.76f);

    // The arrow spans from 22.5 to 15.5 pixels before the right edge. positionComboBoxText() ends
    // the text 25 pixels before it, so a change to one needs a look at the other.
    const juce::Point centre ((float) width - 19.0f, (float) height * 0.5f);
    juce::Path chevron;
    chevron.startNewSubPath (centre.translated (-3.5f, -1.5f));
    chevron.lineTo (centre.translated (0.0f, 2.0f));
    chevron.lineTo (centre.translated (3.5f, -1.5f));

    g.setColour (accentGoldColour.withAlpha (box.isEnabled() ? 0.95f : 0.28f));
    g.strokePath (chevron, juce::PathStrokeType (thickLine));
}

juce::Font MinimalAudioSettingsLookAndFeel::getComboBoxFont (juce::ComboBox& box)
{
    // A row of 18 pixels gives 10.44; the limit is reached at about 22 pixels.
    return boldFont (juce::jmin (0.58f * (float) box.getHeight(), 12.5f));
}

void MinimalAudioSettingsLookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // Starting at 9 with a width of 34 less than the box, the text stops 25 pixels short of the
    // right edge, clear of the arrow.
    label.setBounds (9, 1, box.getWidth() - 34, box.getHeight() - 2);
    label.setFont (getComboBoxFont (box));
    label.setJustificationType (juce::Justification::centredLeft);
}
