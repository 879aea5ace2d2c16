/*
 * Draws the text buttons and labels as flat, rounded outlines with fitted text. One routine serves
 * differing buttons, because each can carry named properties that override the default corner,
 * fills and border. The toggle state picks the main colours, the pointer adds a layer on top, and
 * a disabled control is dimmed. Text goes through the two font methods, so that drawing and JUCE's
 * own queries agree on the size.
 */
#include "editor/VelmorautosamplerAudioProcessorEditor.h"

#include "resources/EmbeddedResources.h"
#include "resources/Palette.h"

namespace
{
juce::Colour textColourOf (const juce::Component& component, int colourId)
{
    return component.findColour (colourId).withMultipliedAlpha (component.isEnabled() ? 1.0f : 0.42f);
}
} // namespace

void VelmorautosamplerAudioProcessorEditor::HeaderControlLookAndFeel::drawButtonBackground (juce::Graphics& g,
                                                                                            juce::Button& button,
                                                                                            const juce::Colour&,
                                                                                            bool highlighted, bool down)
{
    // The fallback also sets the type: with 3.0f the stored value is converted to a float, with
    // false to a bool. A property must therefore hold something that converts to its fallback's
    // type.
    const auto property = [&button] (const char* name, auto fallback)
    { return static_cast<decltype (fallback)> (button.getProperties().getWithDefault (name, fallback)); };

    const auto body = button.getLocalBounds().toFloat().reduced (0.5f);
    const auto corner = property (buttonCornerSize, 3.0f);
    const auto isOn = button.getToggleState();
    const auto onColour = button.findColour (juce::TextButton::buttonOnColourId);
    const auto baseColour = property (borderUsesButtonColour, false)
                                ? button.findColour (juce::TextButton::buttonColourId)
                                : outlineBlueColour;

    const auto fillBody = [&] (juce::Colour colour)
    {
        g.setColour (colour);
        g.fillRoundedRectangle (body, corner);
    };

    // A button that is on gets its tint even if it asks for a transparent fill, which only affects
    // the off state.
    if (isOn)
        fillBody (onColour.withMultipliedAlpha (property (activeFillAlpha, 0.14f)));
    else if (! property (transparentFill, false))
        fillBody (nearBlackColour.withAlpha ((juce::uint8) 0x9e));

    // This goes over the first fill instead of replacing it, so a lit button still reacts to the
    // pointer. Pressed wins over hovered, and a disabled button shows neither.
    if (button.isEnabled() && (down || highlighted))
        fillBody (baseColour.withMultipliedAlpha (down ? property (pressedFillAlpha, 0.22f)
                                                       : property (hoverFillAlpha, 0.13f)));

    // borderAlpha counts only while the button is off and enabled; the border of a lit button has
    // a fixed strength.
    const auto offBorderAlpha = button.isEnabled() ? property (borderAlpha, 0.88f) : 0.32f;
    g.setColour (isOn ? onColour.withMultipliedAlpha (0.92f) : baseColour.withMultipliedAlpha (offBorderAlpha));
    g.drawRoundedRectangle (body, corner, 1.0f);
}

juce::Font VelmorautosamplerAudioProcessorEditor::HeaderControlLookAndFeel::getTextButtonFont (juce::TextButton&,
                                                                                               int buttonHeight)
{
    // A button 30 high gets 12.9. Heights below about 23 stay at 10, and those above about 37 at
    // 16.
    return boldFont (juce::jlimit (10.0f, 16.0f, (float) buttonHeight * 0.43f));
}

void VelmorautosamplerAudioProcessorEditor::HeaderControlLookAndFeel::drawButtonText (juce::Graphics& g,
                                                                                      juce::TextButton& button, bool,
                                                                                      bool)
{
    g.setColour (textColourOf (button, button.getToggleState() ? juce::TextButton::textColourOnId
                                                               : juce::TextButton::textColourOffId));
    g.setFont (getTextButtonFont (button, button.getHeight()));
    g.drawFittedText (button.getButtonText().toUpperCase(), button.getLocalBounds().reduced (4, 2),
                      juce::Justification::centred, 1, 0.75f);
}

// Paints only the text, without the background and outline that JUCE's own version adds, so those
// colours have no effect on a label here.
void VelmorautosamplerAudioProcessorEditor::HeaderControlLookAndFeel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    g.setColour (textColourOf (label, juce::Label::textColourId));
    g.setFont (getLabelFont (label));
    g.drawFittedText (label.getText(), label.getLocalBounds().reduced (3, 0), label.getJustificationType(), 1, 0.78f);
}

juce::Font VelmorautosamplerAudioProcessorEditor::HeaderControlLookAndFeel::getLabelFont (juce::Label&)
{
    // This overrides whatever font is set on a label itself.
    return plainFont (9.0f);
}
