// A whole frame of the window, buttons included, with JUCE's software renderer.

#include "benchmarks/Ratio.h"
#include "resources/EmbeddedResources.h"
#include "tests/support/Engine.h"

namespace
{
/** The yardstick is one stretch of the background picture over the window. The aim is a ratio of at most 0.4. */
void frameWithTwelveTakes (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI gui;
    const auto scale = (int) state.range (0);

    Engine engine;
    engine.store (twelvePeaks);
    engine.play (steady (0.5f, 64)); // lights most of the meter

    const std::unique_ptr<juce::AudioProcessorEditor> editor (engine.createEditor());
    const auto picture = loadEmbeddedImage ({ "newbg_png" });
    const juce::Image screen (juce::Image::ARGB, editor->getWidth() * scale, editor->getHeight() * scale, true,
                              juce::SoftwareImageType());

    const auto timeDrawing = [&] (auto&& draw)
    {
        juce::Graphics g (screen);
        g.addTransform (juce::AffineTransform::scale ((float) scale));
        return secondsFor ([&] { draw (g); });
    };

    const auto paintFrame = [&] (juce::Graphics& g) { editor->paintEntireComponent (g, true); };

    const auto stretchPicture = [&] (juce::Graphics& g)
    {
        g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
        g.drawImage (picture, editor->getLocalBounds().toFloat());
    };

    measureRatio (
        state, [&] { return timeDrawing (paintFrame); }, [&] { return timeDrawing (stretchPicture); });
}
} // namespace

BENCHMARK (frameWithTwelveTakes)
    ->ArgName ("scale")
    ->DenseRange (1, 2)
    ->UseManualTime()
    ->Iterations (300)
    ->Unit (benchmark::kMillisecond);
