#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// What the window needs of the stand-alone app's audio devices. Inside a host there are none, and these do nothing.
// Both are for the message thread.

/** JUCE's stand-alone app starts with its input muted, which would leave nothing to sample. */
void unmuteStandaloneInput();

/** The audio settings panel, to be laid over the whole window; or null outside the stand-alone app.

    Each choice applies at once. OK stores the setup; Cancel brings back and stores the one found on opening. Both
    then call onClose from inside their click, so the panel must not be deleted until a later message.
*/
std::unique_ptr<juce::Component> createAudioSettingsPanel (std::function<void()> onClose);
