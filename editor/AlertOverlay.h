#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** An alert, in the middle of a clear sheet that keeps the mouse and the Tab key from the window beneath.

    It is not modal, because JUCE's modal state would block every instance of the plug-in in the process.
    Message thread only.
*/
class AlertOverlay final : public juce::Component
{
public:
    /** With two buttons the first one confirms, and answers a key only after the user has moved the focus to it.

        onAnswer is called from a later message than the click, and may delete the overlay. It is never called once the
        overlay is gone.
    */
    AlertOverlay (juce::LookAndFeel&, const juce::MessageBoxOptions&, std::function<void (bool confirmed)> onAnswer);

    void resized() override;

private:
    const std::unique_ptr<juce::AlertWindow> alert;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AlertOverlay)
};
