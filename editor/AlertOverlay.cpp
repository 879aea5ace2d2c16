#include "editor/AlertOverlay.h"

AlertOverlay::AlertOverlay (juce::LookAndFeel& style, const juce::MessageBoxOptions& options,
                            std::function<void (bool)> onAnswer)
    : alert (style.createAlertWindow (options.getTitle(), options.getMessage(), options.getButtonText (0),
                                      options.getButtonText (1), {}, options.getIconType(), options.getNumButtons(),
                                      nullptr))
{
    for (int index = 0; index < alert->getNumButtons(); ++index)
    {
        auto& button = *alert->getButton (index);
        const auto confirms = index == 0 && alert->getNumButtons() > 1;

        if (confirms)
            button.clearShortcuts();

        button.setExplicitFocusOrder (confirms ? 2 : 1);
        button.setHasFocusOutline (true);
        button.onClick = [overlay = SafePointer<Component> (this), onAnswer, confirms]
        {
            juce::MessageManager::callAsync (
                [overlay, onAnswer, confirms]
                {
                    if (overlay != nullptr)
                        onAnswer (confirms);
                });
        };
    }

    // The focus starts on no button, so that a stray Return does not cancel a question either.
    alert->setWantsKeyboardFocus (true);
    setFocusContainerType (FocusContainerType::keyboardFocusContainer);

    // An alert is a native window until it has a parent, so it must not be visible before then.
    addChildComponent (*alert);
    alert->setVisible (true);
}

void AlertOverlay::resized()
{
    alert->setCentrePosition (getLocalBounds().getCentre());
}
