/*
 * Paints an alert as a flat dark box with a thin gold border, a warning sign on the left and the
 * text beside it. The constructor sets the colours of the buttons, which are components of their
 * own and are not drawn here.
 */
#include "editor/AlertLookAndFeel.h"

#include "resources/EmbeddedResources.h"
#include "resources/Palette.h"

namespace
{
const juce::Colour alertFillColour { 0xff171714 };

void drawWarningSign (juce::Graphics& g, juce::Rectangle<float> area)
{
    juce::Path triangle;
    triangle.addTriangle ({ area.getCentreX(), area.getY() }, area.getBottomRight(), area.getBottomLeft());
    g.setColour (accentGoldColour);
    g.fillPath (triangle.createPathWithRoundedCorners (5.0f));

    // The mark keeps to the lower three quarters, where the triangle is wider: of a sign 40 high
    // it gets 30, which is also its font size.
    const auto mark = area.withTrimmedTop (area.getHeight() / 4.0f);
    g.setColour (alertFillColour);
    g.setFont (boldFont (mark.getHeight()));
    g.drawText ("!", mark, juce::Justification::centred);
}
} // namespace

AlertLookAndFeel::AlertLookAndFeel()
{
    setColour (juce::TextButton::buttonColourId, panelBlackColour);
    setColour (juce::TextButton::textColourOffId, accentGoldColour);
    setColour (juce::ComboBox::outlineColourId, accentGoldColour); // which JUCE also uses for buttons
}

void AlertLookAndFeel::drawAlertBox (juce::Graphics& g, juce::AlertWindow& alert, const juce::Rectangle<int>&,
                                     juce::TextLayout& text)
{
    auto area = alert.getLocalBounds().toFloat();
    g.fillAll (alertFillColour);
    g.setColour (accentGoldColour);
    g.drawRect (area);

    // Each step takes from what the last one left, so the text starts 24 + 44 + 16 = 84 from the
    // left edge.
    area.reduce (24.0f, 30.0f);
    drawWarningSign (g, area.removeFromLeft (44.0f).withHeight (40.0f));
    text.draw (g, area.withTrimmedLeft (16.0f));
}
