#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The settings panel's dark and gold controls. Private to this folder.

    Only the text colours are taken from the components; everything else is drawn in the palette's black and gold.
*/
class MinimalAudioSettingsLookAndFeel final : public juce::LookAndFeel_V4
{
public:
    static constexpr float textHeight = 11.5f;

    MinimalAudioSettingsLookAndFeel();

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool highlighted,
                               bool down) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool highlighted, bool down) override;
    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool highlighted, bool down) override;
    void drawTickBox (juce::Graphics&, juce::Component&, float x, float y, float width, float height, bool ticked,
                      bool enabled, bool highlighted, bool down) override;

    void drawComboBox (juce::Graphics&, int width, int height, bool down, int, int, int, int, juce::ComboBox&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;
};
