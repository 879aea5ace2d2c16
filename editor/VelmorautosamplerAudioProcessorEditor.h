#pragma once

#include "editor/AlertLookAndFeel.h"
#include "editor/AlertOverlay.h"
#include "editor/Drawing.h"
#include "engine/VelmorautosamplerAudioProcessor.h"

/** The plug-in's window, 700 by 304 pixels. Everything here runs on the message thread.

    It owns no take and no setting: each action goes straight to the engine, and a timer polls the engine and repaints.
    The buttons are child components. The steppers, the meter and the grid are painted and hit-tested by the window
    itself, and three hidden sliders hold the steppers' values and ranges.
*/
class VelmorautosamplerAudioProcessorEditor final : public juce::AudioProcessorEditor, public juce::Timer
{
public:
    explicit VelmorautosamplerAudioProcessorEditor (VelmorautosamplerAudioProcessor&);
    ~VelmorautosamplerAudioProcessorEditor() override;

    void focusOfChildComponentChanged (FocusChangeType) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback() override;

private:
    /** Covers the whole window and takes every click for as long as it can be seen. */
    class AboutOverlayComponent final : public juce::Component
    {
    public:
        explicit AboutOverlayComponent (VelmorautosamplerAudioProcessorEditor& editor) : owner (editor) {}

        void mouseDown (const juce::MouseEvent&) override;
        void paint (juce::Graphics&) override;

    private:
        VelmorautosamplerAudioProcessorEditor& owner;
    };

    /** Flat, outlined buttons, whose look each button steers through its colours and the properties named here. */
    class HeaderControlLookAndFeel final : public juce::LookAndFeel_V4
    {
    public:
        static constexpr auto buttonCornerSize = "buttonCornerSize";
        static constexpr auto activeFillAlpha = "activeFillAlpha"; ///< Of the body, while the button is on.
        static constexpr auto transparentFill = "transparentFill"; ///< No body while the button is off.
        static constexpr auto borderUsesButtonColour = "borderUsesButtonColour"; ///< Instead of blue.
        static constexpr auto hoverFillAlpha = "hoverFillAlpha";
        static constexpr auto pressedFillAlpha = "pressedFillAlpha";
        static constexpr auto borderAlpha = "borderAlpha"; ///< While the button is off and enabled.

        void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool highlighted,
                                   bool down) override;
        juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
        void drawButtonText (juce::Graphics&, juce::TextButton&, bool highlighted, bool down) override;
        void drawLabel (juce::Graphics&, juce::Label&) override;
        juce::Font getLabelFont (juce::Label&) override;
    };

    using SafeEditor = SafePointer<VelmorautosamplerAudioProcessorEditor>;
    static constexpr int noCell = -1;

    // VelmorautosamplerAudioProcessorEditor.cpp
    void setUpButtons();
    void setUpSteppers();
    void styleHeaderButton (juce::TextButton&);
    void configureStepper (juce::Slider&, juce::Label&, const juce::String& name);
    void refreshStatus();
    void stepMeter (float levelDb);
    void onListenClicked();
    void onClearClicked();
    void onVelocityChanged();
    void onRoundRobinChanged();
    void onRetriggerChanged();
    void openSettingsPanel();
    void closeSettingsPanelAsync();
    void deleteSettingsPanel();

    // Painting.cpp
    void drawCachedBackdrop (juce::Graphics&);
    void drawBackground (juce::Graphics&) const;
    void drawLogo (juce::Graphics&) const;
    void drawTakeGrid (juce::Graphics&, juce::Rectangle<int> area) const;

    // PointerInput.cpp
    bool handleStepperClick (juce::Point<float>, juce::Rectangle<int> area, juce::Slider&);
    bool cellAtPosition (juce::Point<float>, int& column, int& row) const;
    bool previewCellAt (juce::Point<float>, bool isNewPress);
    void forgetPreviewedCell();
    void updateStepperHover (juce::Point<float>);
    void clearStepperHover();
    void setStepperHover (bool velocity, bool roundRobin, bool retrigger);

    // About.cpp
    void setAboutVisible (bool shouldShow);
    void hideAboutAtOnce();
    void stepAboutFade();

    // Saving.cpp
    void launchSaveDialog();
    void onSaveChooserResult (const juce::FileChooser&);
    void writeTakes (const juce::File& folder, const juce::String& baseName);
    void showSaveAlert (const juce::MessageBoxOptions&, std::function<void()> onConfirmed);
    void keepFocusInSaveAlert();

    //==============================================================================
    VelmorautosamplerAudioProcessor& audioProcessor;

    /** Declared before the controls that use it, so that it outlives them. */
    HeaderControlLookAndFeel headerLookAndFeel;

    /** The window's own look-and-feel, which only its alerts inherit. */
    AlertLookAndFeel alertLookAndFeel;

    AboutOverlayComponent aboutOverlay { *this };
    juce::TextButton listenButton { "LISTEN" }, clearButton { "CLEAR" }, saveButton { "SAVE" };
    juce::TextButton settingsButton { "SETTINGS" }; ///< Shown only in the stand-alone app.
    juce::Slider velocitySlider, roundRobinSlider, retriggerSlider;
    juce::Label velocityLabel, roundRobinLabel, retriggerLabel;

    juce::Rectangle<int> gridArea; ///< The black band that holds the controls, the meter and the cells.
    juce::Rectangle<int> cellGridArea, meterArea, logoArea;
    juce::Rectangle<int> velocityStepperArea, roundRobinStepperArea, retriggerStepperArea;

    juce::Image backgroundImage;
    std::unique_ptr<juce::Drawable> logoDrawable;

    /** The background and the logo in the screen's own pixels, and the scale that they were drawn for. */
    juce::Image backdrop;
    float backdropScale = 0.0f;

    std::unique_ptr<juce::FileChooser> saveChooser;
    std::unique_ptr<AlertOverlay> saveAlert;
    std::unique_ptr<juce::Component> settingsPanel;

    float displayedLevelDb = minDisplayDb;
    int meterHoldTicks = 0;

    bool aboutVisible = false; ///< Where the fade is heading; aboutAlpha is where it stands.
    float aboutAlpha = 0.0f;

    /** The cell that the present press or drag has played, so that moving within it does not play it again. */
    int lastPreviewColumn = noCell, lastPreviewRow = noCell;

    bool velocityHover = false, roundRobinHover = false, retriggerHover = false;

    /** Each cell's glow, by getCellIndex(): 1 on a preview, then falling to 0. */
    std::array<float, VelmorautosamplerAudioProcessor::maxTakes> cellFlash {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VelmorautosamplerAudioProcessorEditor)
};
