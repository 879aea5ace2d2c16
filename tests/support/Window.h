#pragma once

#include "tests/support/MessageLoop.h"
#include "tests/support/Pixels.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** The first visible component of a type, at any depth, for which the condition holds. */
template <typename Type, typename Condition>
Type* findVisible (juce::Component& parent, Condition&& condition)
{
    for (auto* child : parent.getChildren())
    {
        if (! child->isVisible())
            continue;

        if (auto* found = dynamic_cast<Type*> (child); found != nullptr && condition (*found))
            return found;

        if (auto* found = findVisible<Type> (*child, condition))
            return found;
    }

    return nullptr;
}

inline juce::Button* findButton (juce::Component& parent, const juce::String& text)
{
    return findVisible<juce::Button> (parent, [&] (auto& button) { return button.getButtonText() == text; });
}

/** The dialog, alert or menu that has the user's attention, if it is of this type. */
template <typename Type>
Type* findModal()
{
    return dynamic_cast<Type*> (juce::Component::getCurrentlyModalComponent());
}

inline bool alertReads (juce::AlertWindow* alert, const juce::String& title, const juce::String& text)
{
    return alert != nullptr && alert->getName() == title
           && findVisible<juce::Label> (*alert, [&] (auto& label) { return label.getText().contains (text); });
}

/** A processor's editor on the screen. The mouse events enter where the system's do, and time passes by tick(). */
class Window
{
public:
    using Position = juce::Point<float>;
    static constexpr int leftButton = juce::ModifierKeys::leftButtonModifier;
    static constexpr int rightButton = juce::ModifierKeys::rightButtonModifier;

    explicit Window (juce::AudioProcessor& processor) : editor (processor.createEditor())
    {
        editor->addToDesktop (0);
        editor->setVisible (true);
        timerInterval = timer().getTimerInterval();
        timer().stopTimer();
        deliverMessages();
    }

    juce::Component& component() { return *editor; }
    juce::Timer& timer() { return dynamic_cast<juce::Timer&> (*editor); }

    void tick (int count = 1)
    {
        while (--count >= 0)
            timer().timerCallback();
    }

    /** Lets the editor's own timer run again. */
    void runInRealTime() { timer().startTimer (timerInterval); }

    /** Moves the mouse to the position, and presses or releases buttons until these are held. */
    void mouse (Position position, int buttonsHeld = 0)
    {
        editor->getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, buttonsHeld,
                                             juce::MouseInputSource::defaultPressure,
                                             juce::MouseInputSource::defaultOrientation,
                                             juce::Time::currentTimeMillis());
    }

    void click (Position position, int button = leftButton)
    {
        mouse (position);
        mouse (position, button);
        mouse (position);
    }

    void clickButton (const juce::String& buttonText)
    {
        auto* button = findButton (*editor, buttonText);
        ASSERT_NE (button, nullptr) << "no button reads " << buttonText;
        click (editor->getLocalPoint (button, button->getLocalBounds().getCentre()).toFloat());
    }

    /** Clicks the button, and delivers the messages that the click posts. */
    void operate (const juce::String& buttonText)
    {
        clickButton (buttonText);
        deliverMessages();
    }

    /** Presses the keys one after the other, and delivers the messages that each posts. */
    void press (std::initializer_list<int> keyCodes)
    {
        for (const auto keyCode : keyCodes)
        {
            editor->getPeer()->handleKeyPress (juce::KeyPress (keyCode));
            deliverMessages();
        }
    }

    /** The alert that is open inside the window, if any. */
    juce::AlertWindow* alert()
    {
        return findVisible<juce::AlertWindow> (*editor, [] (auto&) { return true; });
    }

    bool shows (const juce::String& buttonText) { return findButton (*editor, buttonText) != nullptr; }
    bool offers (const juce::String& buttonText)
    {
        return shows (buttonText) && findButton (*editor, buttonText)->isEnabled();
    }

    juce::Image picture (juce::Rectangle<int> area = { 700, 304 }, float scale = 1.0f)
    {
        return editor->createComponentSnapshot (area, false, scale);
    }

    // Places in the window.
    static constexpr Position logo { 90.0f, 33.0f };
    static constexpr Position nowhere { 350.0f, 290.0f };
    static constexpr float retriggerY = 170.0f, velocityY = 210.0f, roundRobinY = 250.0f;
    static constexpr float minusX = 20.0f, plusX = 100.0f;

    static Position cell (int column, int row)
    {
        return { 185.0f + 92.7f * (float) column, 122.0f + 97.6f * (float) row };
    }

private:
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    int timerInterval = 0;
};
