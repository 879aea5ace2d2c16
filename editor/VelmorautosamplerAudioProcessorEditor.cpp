// The window's controls, their layout, and the timer that keeps them in step with the engine.

#include "editor/VelmorautosamplerAudioProcessorEditor.h"

#include "resources/EmbeddedResources.h"
#include "resources/Palette.h"
#include "settings/AudioSettings.h"

namespace
{
constexpr int windowWidth = 700;
constexpr int windowHeight = 304;
// A period of 33 ms gives about 30 ticks a second. The meter and flash constants below count in
// ticks, so a change here also changes the speed of both animations.
constexpr int tickMs = 33;
constexpr int retriggerStepMs = 10;

constexpr int meterHoldLength = 2;     // ticks before the meter starts to fall
constexpr float meterFallRate = 0.32f; // of the remaining gap, in each tick
constexpr float meterSnapDb = 0.12f;
// A glow of 1 is gone after 19 ticks, since 1 / 0.055 is about 18.2; at 33 ms a tick that is
// roughly 0.63 s.
constexpr float flashDecay = 0.055f; // in each tick

// Takes a plain Component because configureStepper() passes a Slider, while the button helpers
// pass a TextButton.
void setButtonColours (juce::Component& component, juce::Colour fillOff, juce::Colour fillOn, juce::Colour textOff,
                       juce::Colour textOn)
{
    component.setColour (juce::TextButton::buttonColourId, fillOff);
    component.setColour (juce::TextButton::buttonOnColourId, fillOn);
    component.setColour (juce::TextButton::textColourOffId, textOff);
    component.setColour (juce::TextButton::textColourOnId, textOn);
}
} // namespace

// Defined here so that the engine need not know its editor.
juce::AudioProcessorEditor* VelmorautosamplerAudioProcessor::createEditor()
{
    // The caller takes ownership of the editor, as JUCE expects.
    return new VelmorautosamplerAudioProcessorEditor (*this);
}

//==============================================================================
VelmorautosamplerAudioProcessorEditor::VelmorautosamplerAudioProcessorEditor (VelmorautosamplerAudioProcessor& engine)
    : AudioProcessorEditor (engine),
      audioProcessor (engine)
{
    installEmbeddedTypefaces();
    unmuteStandaloneInput();

    backgroundImage = loadEmbeddedImage ({ "newbg_png", "new-bg.png", "bg_png", "bg.png" });
    logoDrawable = loadEmbeddedDrawable ({ "haldentessaly_svg", "halden_tessaly_svg", "halden-tessaly.svg" });

    setLookAndFeel (&alertLookAndFeel);
    setUpButtons();
    setUpSteppers();
    addChildComponent (aboutOverlay);

    setOpaque (true);
    // setSize() calls resized() at once. The buttons must be set up by now, because the layout
    // leaves room for SETTINGS only if that button is already visible.
    setSize (windowWidth, windowHeight);
    startTimer (tickMs);
    refreshStatus();
}

VelmorautosamplerAudioProcessorEditor::~VelmorautosamplerAudioProcessorEditor()
{
    // The timer stops first, so that no tick can reach a window that is being taken apart.
    stopTimer();
    settingsPanel.reset();
    saveAlert.reset();
    // alertLookAndFeel is a member and dies before the Component base class, which must not be
    // left pointing at it.
    setLookAndFeel (nullptr);
}

void VelmorautosamplerAudioProcessorEditor::setUpButtons()
{
    const auto addButton = [this] (juce::TextButton& button, std::function<void()> onClick)
    {
        styleHeaderButton (button);
        button.onClick = std::move (onClick);
        addAndMakeVisible (button);
    };

    // Runs after the common styling and overrides its colours. On and off get the same gold, and
    // with the hover and pressed fills at 0 only the outline and the text are left to show the
    // button.
    const auto addGoldButton = [&] (juce::TextButton& button, std::function<void()> onClick)
    {
        addButton (button, std::move (onClick));
        setButtonColours (button, accentGoldColour, accentGoldColour, accentGoldColour, accentGoldColour);

        auto& style = button.getProperties();
        style.set (HeaderControlLookAndFeel::transparentFill, true);
        style.set (HeaderControlLookAndFeel::borderUsesButtonColour, true);
        style.set (HeaderControlLookAndFeel::hoverFillAlpha, 0.0);
        style.set (HeaderControlLookAndFeel::pressedFillAlpha, 0.0);
        style.set (HeaderControlLookAndFeel::borderAlpha, 1.0);
    };

    addButton (listenButton, [this] { onListenClicked(); });
    addButton (clearButton, [this] { onClearClicked(); });
    addGoldButton (saveButton, [this] { launchSaveDialog(); });

    // Without this call the button stays invisible and has no onClick, and resized() then moves
    // SAVE into the free space.
    if (audioProcessor.wrapperType == juce::AudioProcessor::wrapperType_Standalone)
        addGoldButton (settingsButton, [this] { openSettingsPanel(); });

    // These two must follow addButton(), whose styleHeaderButton() sets the same colour IDs.
    listenButton.setColour (juce::TextButton::buttonOnColourId, darkRedColour);
    listenButton.setColour (juce::TextButton::textColourOnId, creamColour);
    // The button flips its own state before onClick runs, so onListenClicked() reads the state
    // that the user wants, not the old one.
    listenButton.setClickingTogglesState (true);
}

void VelmorautosamplerAudioProcessorEditor::styleHeaderButton (juce::TextButton& button)
{
    button.setLookAndFeel (&headerLookAndFeel);
    button.getProperties().set (HeaderControlLookAndFeel::buttonCornerSize, 3.0);
    button.getProperties().set (HeaderControlLookAndFeel::activeFillAlpha, 0.14);
    setButtonColours (button, nearBlackColour, softGoldColour, lightBlueColour, softGoldColour);
}

/** The sliders get their values from refreshStatus(). */
void VelmorautosamplerAudioProcessorEditor::setUpSteppers()
{
    using Engine = VelmorautosamplerAudioProcessor;

    configureStepper (velocitySlider, velocityLabel, "VELOCITY");
    // Starting at 1 keeps the grid from being asked for zero columns; the round-robin range does
    // the same for rows.
    velocitySlider.setRange (1, Engine::maxColumns, 1);
    velocitySlider.onValueChange = [this] { onVelocityChanged(); };

    configureStepper (roundRobinSlider, roundRobinLabel, "ROUND ROBIN");
    roundRobinSlider.setRange (1, Engine::maxRows, 1);
    roundRobinSlider.onValueChange = [this] { onRoundRobinChanged(); };

    configureStepper (retriggerSlider, retriggerLabel, "RETRIGGER");
    retriggerSlider.setRange (Engine::minRetriggerMs, Engine::maxRetriggerMs, retriggerStepMs);
    retriggerSlider.onValueChange = [this] { onRetriggerChanged(); };
}

void VelmorautosamplerAudioProcessorEditor::configureStepper (juce::Slider& slider, juce::Label& label,
                                                              const juce::String& name)
{
    label.setText (name, juce::dontSendNotification);
    label.setJustificationType (juce::Justification::centred);
    label.setColour (juce::Label::textColourId, lightBlueColour);
    label.setFont (headerLookAndFeel.getLabelFont (label));
    label.setLookAndFeel (&headerLookAndFeel);

    const auto transparent = juce::Colours::transparentBlack;
    slider.setLookAndFeel (&headerLookAndFeel);
    slider.setSliderStyle (juce::Slider::IncDecButtons);
    slider.setTextBoxStyle (juce::Slider::TextBoxLeft, false, 34, 24);
    slider.setColour (juce::Slider::textBoxTextColourId, creamColour);
    slider.setColour (juce::Slider::textBoxBackgroundColourId, transparent);
    slider.setColour (juce::Slider::textBoxOutlineColourId, transparent);
    slider.setColour (juce::Slider::backgroundColourId, transparent);
    slider.setColour (juce::Slider::thumbColourId, softGoldColour);
    setButtonColours (slider, transparent, softGoldColour, creamColour, creamColour);

    addChildComponent (slider);
    addChildComponent (label);
}

void VelmorautosamplerAudioProcessorEditor::resized()
{
    constexpr int margin = 7;

    // The layout is worked out from fixed numbers and getLocalBounds(). Painting and hit-testing
    // share the areas stored here, so what is drawn and what can be clicked move together.
    logoArea = { 24, 12, 144, 43 };
    gridArea = { 0, 69, windowWidth, 205 };
    // Drops the cached picture, which was drawn for the previous layout.
    backdrop = {};

    // The strip ends at x = 676 and is filled from the right. With SETTINGS shown, that button
    // spans 582 to 676 and SAVE 510 to 574; without it, SAVE spans 612 to 676.
    auto headerButtons = getLocalBounds().withY (23).withHeight (28).withTrimmedRight (24);

    if (settingsButton.isVisible())
    {
        settingsButton.setBounds (headerButtons.removeFromRight (94));
        headerButtons.removeFromRight (8);
    }

    saveButton.setBounds (headerButtons.removeFromRight (64));

    // The band is 191 pixels high after the margin. From the left, the controls take x = 7 to 117,
    // the meter 124 to 134 and the cells 141 to 693.
    auto band = gridArea.reduced (margin);
    auto controls = band.removeFromLeft (110);
    band.removeFromLeft (margin);
    meterArea = band.removeFromLeft (10);
    cellGridArea = band.withTrimmedLeft (margin);

    // Each call uses up the next slot, so the order of the calls below is the order on screen.
    // Five controls of 35 and four gaps of 4 make exactly 191, and the fifth gap finds nothing
    // left to remove. A sixth control would get an empty area.
    const auto nextControl = [&controls]
    {
        const auto area = controls.removeFromTop (35);
        controls.removeFromTop (4);
        return area;
    };

    const auto nextStepper = [&] (juce::Slider& slider, juce::Label& label)
    {
        slider.setBounds (nextControl());
        label.setBounds (slider.getBounds());
        return slider.getBounds();
    };

    listenButton.setBounds (nextControl());
    clearButton.setBounds (nextControl());
    retriggerStepperArea = nextStepper (retriggerSlider, retriggerLabel);
    velocityStepperArea = nextStepper (velocitySlider, velocityLabel);
    roundRobinStepperArea = nextStepper (roundRobinSlider, roundRobinLabel);

    aboutOverlay.setBounds (getLocalBounds());

    // The panel and the alert exist only while they are open.
    if (settingsPanel != nullptr)
        settingsPanel->setBounds (getLocalBounds());

    if (saveAlert != nullptr)
        saveAlert->setBounds (getLocalBounds());
}

//==============================================================================
void VelmorautosamplerAudioProcessorEditor::timerCallback()
{
    refreshStatus();
    stepAboutFade();
    keepFocusInSaveAlert();

    for (auto& flash : cellFlash)
        flash = juce::jmax (flash - flashDecay, 0.0f);

    repaint();
}

// Copies the engine's state into the controls. It runs on each tick and after each action, so a
// control shows what the engine holds, even where that differs from what was asked for. Each call
// also moves the meter by one step.
void VelmorautosamplerAudioProcessorEditor::refreshStatus()
{
    const auto status = audioProcessor.getStatus();
    stepMeter (status.levelDb);

    // Nothing here may send a notification. A slider that did would run its onValueChange, which
    // writes to the engine and calls refreshStatus() again.
    listenButton.setToggleState (status.listening, juce::dontSendNotification);
    listenButton.setButtonText (status.listening ? "STOP" : "LISTEN");
    clearButton.setEnabled (status.numTakes > 0);
    saveButton.setEnabled (status.filledCells > 0);

    // The host may restore a state at any time.
    velocitySlider.setValue (status.columns, juce::dontSendNotification);
    roundRobinSlider.setValue (status.rows, juce::dontSendNotification);
    retriggerSlider.setValue (audioProcessor.getRetriggerMs(), juce::dontSendNotification);
}

// Rises at once, holds, then falls by a share of the gap. From -10 dB with a target of -40, two
// calls only count down the hold; the next ones give -19.6 and about -26.1. Such a fall never
// quite arrives, so the last 0.12 dB is skipped.
void VelmorautosamplerAudioProcessorEditor::stepMeter (float levelDb)
{
    const auto target = clampDisplayDb (levelDb);

    if (target >= displayedLevelDb)
    {
        displayedLevelDb = target;
        meterHoldTicks = meterHoldLength;
    }
    else if (meterHoldTicks > 0)
    {
        --meterHoldTicks;
    }
    else
    {
        displayedLevelDb += (target - displayedLevelDb) * meterFallRate;

        if (displayedLevelDb < target + meterSnapDb)
            displayedLevelDb = target;
    }
}

//==============================================================================
void VelmorautosamplerAudioProcessorEditor::onListenClicked()
{
    audioProcessor.setListening (listenButton.getToggleState());
    refreshStatus();
}

void VelmorautosamplerAudioProcessorEditor::onClearClicked()
{
    audioProcessor.clearAllTakes();
    refreshStatus();
    repaint();
}

void VelmorautosamplerAudioProcessorEditor::onVelocityChanged()
{
    // Both dimensions go to the engine in one call, so the same handler serves either slider.
    audioProcessor.setGridSize ((int) velocitySlider.getValue(), (int) roundRobinSlider.getValue());
    refreshStatus();
    repaint();
}

void VelmorautosamplerAudioProcessorEditor::onRoundRobinChanged()
{
    onVelocityChanged(); // which sends both of the grid's dimensions
}

void VelmorautosamplerAudioProcessorEditor::onRetriggerChanged()
{
    audioProcessor.setRetriggerMs ((int) retriggerSlider.getValue());
    refreshStatus();
    repaint();
}

//==============================================================================
void VelmorautosamplerAudioProcessorEditor::openSettingsPanel()
{
    // An open panel is reused, and the click then only brings it back to the front. The second
    // check covers a factory that returns no panel.
    if (settingsPanel == nullptr)
        settingsPanel = createAudioSettingsPanel ([this] { closeSettingsPanelAsync(); });

    if (settingsPanel == nullptr)
        return;

    // The about overlay takes every click while it can be seen, so it may not linger through its
    // fade here.
    hideAboutAtOnce();
    addAndMakeVisible (*settingsPanel);
    settingsPanel->setBounds (getLocalBounds());
    settingsPanel->toFront (true);
}

/** The panel asks for this from inside a click on one of its own buttons. */
void VelmorautosamplerAudioProcessorEditor::closeSettingsPanelAsync()
{
    // Deleting the panel right away would destroy the button whose click is still being handled.
    // The message may also arrive after the window has closed, in which case the safe pointer is
    // null and nothing happens.
    juce::MessageManager::callAsync (
        [editor = SafeEditor (this)]
        {
            if (editor != nullptr)
                editor.getComponent()->deleteSettingsPanel();
        });
}

void VelmorautosamplerAudioProcessorEditor::deleteSettingsPanel()
{
    settingsPanel.reset();
    repaint();
}
