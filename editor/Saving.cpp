// SAVE: the file dialog, the question before replacing files, and the warning when saving fails. None of them blocks.

#include "editor/VelmorautosamplerAudioProcessorEditor.h"

namespace
{
constexpr auto warningIcon = juce::MessageBoxIconType::WarningIcon;

juce::MessageBoxOptions questionBeforeReplacing (int numExisting)
{
    const auto finding = numExisting == 1 ? juce::String ("1 file of this set is")
                                          : juce::String (numExisting) + " files of this set are";

    return juce::MessageBoxOptions::makeOptionsOkCancel (
        warningIcon, "Replace existing files?", finding + " already in that folder. Replacing cannot be undone.",
        "Replace", "Cancel");
}
} // namespace

void VelmorautosamplerAudioProcessorEditor::launchSaveDialog()
{
    const auto documents = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
    saveChooser =
        std::make_unique<juce::FileChooser> ("Save autosamples as", documents.getChildFile ("autosample.wav"), "*.wav");

    using Browser = juce::FileBrowserComponent;
    saveChooser->launchAsync (Browser::saveMode | Browser::canSelectFiles | Browser::warnAboutOverwriting,
                              [editor = SafeEditor (this)] (const juce::FileChooser& chooser)
                              {
                                  if (editor != nullptr)
                                      editor.getComponent()->onSaveChooserResult (chooser);
                              });
}

/** The chosen file only names the folder and the base name, so the dialog's own overwrite warning protects nothing. */
void VelmorautosamplerAudioProcessorEditor::onSaveChooserResult (const juce::FileChooser& chooser)
{
    const auto chosen = chooser.getResult();

    if (chosen == juce::File())
        return;

    const auto folder = chosen.getParentDirectory();
    const auto baseName = chosen.getFileNameWithoutExtension();
    const auto files = audioProcessor.getExportFiles (folder, baseName);
    const auto numExisting = (int) std::count_if (files.begin(), files.end(), std::mem_fn (&juce::File::exists));

    if (numExisting == 0)
        writeTakes (folder, baseName);
    else
        showSaveAlert (questionBeforeReplacing (numExisting),
                       [this, folder, baseName] { writeTakes (folder, baseName); });
}

void VelmorautosamplerAudioProcessorEditor::writeTakes (const juce::File& folder, const juce::String& baseName)
{
    juce::String message;

    if (! audioProcessor.saveTakes (folder, baseName, message))
        showSaveAlert (juce::MessageBoxOptions::makeOptionsOk (warningIcon, "Saving failed", message), nullptr);

    refreshStatus();
    repaint();
}

/** The alert is a child of this window, so it cannot end up behind the host's. */
void VelmorautosamplerAudioProcessorEditor::showSaveAlert (const juce::MessageBoxOptions& options,
                                                           std::function<void()> onConfirmed)
{
    const auto onAnswer = [this, onConfirmed] (bool confirmed)
    {
        saveAlert.reset();

        if (confirmed)
            juce::NullCheckedInvocation::invoke (onConfirmed);
    };

    saveAlert = std::make_unique<AlertOverlay> (alertLookAndFeel, options, onAnswer);
    saveAlert->setBounds (getLocalBounds());
    addAndMakeVisible (*saveAlert);
    saveAlert->toFront (true);
}

/** When the window becomes active, JUCE may hand the focus to a control under the alert, or to the app's frame.

    The first is undone at once, before a key can reach the control. We are not told of the second, so the timer asks.
*/
void VelmorautosamplerAudioProcessorEditor::keepFocusInSaveAlert()
{
    if (saveAlert != nullptr && getTopLevelComponent()->hasKeyboardFocus (true) && ! saveAlert->hasKeyboardFocus (true))
        saveAlert->toFront (true);
}

void VelmorautosamplerAudioProcessorEditor::focusOfChildComponentChanged (FocusChangeType)
{
    keepFocusInSaveAlert();
}
