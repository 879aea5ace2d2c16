// Pointer input on what the window paints itself: the logo, the steppers and the grid.

#include "editor/VelmorautosamplerAudioProcessorEditor.h"

namespace
{
constexpr float stepZoneProportion = 0.32f; // of a stepper's width, at each end

bool isInside (juce::Point<float> position, juce::Rectangle<int> area)
{
    return area.toFloat().contains (position);
}
} // namespace

void VelmorautosamplerAudioProcessorEditor::mouseMove (const juce::MouseEvent& event)
{
    updateStepperHover (event.position);
}

void VelmorautosamplerAudioProcessorEditor::mouseExit (const juce::MouseEvent&)
{
    clearStepperHover();
}

void VelmorautosamplerAudioProcessorEditor::mouseDown (const juce::MouseEvent& event)
{
    const auto position = event.position;

    if (logoDrawable != nullptr && isInside (position, logoArea))
    {
        setAboutVisible (true);
        return;
    }

    const auto hitStepper = handleStepperClick (position, retriggerStepperArea, retriggerSlider)
                            || handleStepperClick (position, velocityStepperArea, velocitySlider)
                            || handleStepperClick (position, roundRobinStepperArea, roundRobinSlider);

    if (! hitStepper)
        previewCellAt (position, true);
}

void VelmorautosamplerAudioProcessorEditor::mouseDrag (const juce::MouseEvent& event)
{
    updateStepperHover (event.position);

    if (event.mods.isLeftButtonDown())
        previewCellAt (event.position, false);
}

void VelmorautosamplerAudioProcessorEditor::mouseUp (const juce::MouseEvent&)
{
    forgetPreviewedCell();
}

//==============================================================================
/** Returns true if the press was on this stepper, even in its middle, where nothing happens. */
bool VelmorautosamplerAudioProcessorEditor::handleStepperClick (juce::Point<float> position, juce::Rectangle<int> area,
                                                                juce::Slider& slider)
{
    if (! slider.isEnabled() || ! isInside (position, area))
        return false;

    const auto zone = stepZoneProportion * (float) area.getWidth();
    const auto isDown = position.x < (float) area.getX() + zone;
    const auto isUp = position.x > (float) area.getRight() - zone;

    if (isDown || isUp)
    {
        // The slider keeps the value within its range, and calls its handler only on a change.
        slider.setValue (slider.getValue() + (isUp ? 1 : -1) * slider.getInterval(), juce::sendNotificationSync);
        repaint();
    }

    return true;
}

void VelmorautosamplerAudioProcessorEditor::updateStepperHover (juce::Point<float> position)
{
    if (aboutOverlay.isVisible())
        clearStepperHover();
    else
        setStepperHover (isInside (position, velocityStepperArea), isInside (position, roundRobinStepperArea),
                         isInside (position, retriggerStepperArea));
}

void VelmorautosamplerAudioProcessorEditor::clearStepperHover()
{
    setStepperHover (false, false, false);
}

void VelmorautosamplerAudioProcessorEditor::setStepperHover (bool velocity, bool roundRobin, bool retrigger)
{
    auto hovered = std::tie (velocityHover, roundRobinHover, retriggerHover);
    const std::tuple nowHovered (velocity, roundRobin, retrigger);

    if (hovered == nowHovered)
        return;

    hovered = nowHovered;
    repaint (velocityStepperArea.getUnion (roundRobinStepperArea).getUnion (retriggerStepperArea).expanded (2));
}

//==============================================================================
/** Finds only the cells of the grid's present size, and nothing in the gaps between them. */
bool VelmorautosamplerAudioProcessorEditor::cellAtPosition (juce::Point<float> position, int& column, int& row) const
{
    for (row = 0; row < audioProcessor.getRows(); ++row)
        for (column = 0; column < audioProcessor.getColumns(); ++column)
            if (cellBounds (cellGridArea, column, row).contains (position))
                return true;

    column = row = noCell;
    return false;
}

/** Returns true if there is a take at the position. A drag plays it only on entering its cell. */
bool VelmorautosamplerAudioProcessorEditor::previewCellAt (juce::Point<float> position, bool isNewPress)
{
    auto column = noCell, row = noCell;

    if (! cellAtPosition (position, column, row) || ! audioProcessor.getCellInfo (column, row).hasTake)
    {
        forgetPreviewedCell();
        return false;
    }

    if (isNewPress || column != lastPreviewColumn || row != lastPreviewRow)
    {
        audioProcessor.previewCell (column, row);
        lastPreviewColumn = column;
        lastPreviewRow = row;
        cellFlash[(size_t) VelmorautosamplerAudioProcessor::getCellIndex (column, row)] = 1.0f;

        refreshStatus();
        repaint();
    }

    return true;
}

void VelmorautosamplerAudioProcessorEditor::forgetPreviewedCell()
{
    lastPreviewColumn = lastPreviewRow = noCell;
}
