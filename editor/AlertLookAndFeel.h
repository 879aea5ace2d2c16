#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Draws the warnings that open inside the window in its own black and gold. */
class AlertLookAndFeel final : public juce::LookAndFeel_V4
{
public:
    AlertLookAndFeel();

    void drawAlertBox (juce::Graphics&, juce::AlertWindow&, const juce::Rectangle<int>&, juce::TextLayout&) override;
};
