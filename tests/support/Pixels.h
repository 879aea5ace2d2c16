/*
 * Compares rendered pictures by their worst colour channel, so that a test can set one tolerance
 * for a pixel or a whole image. The image comparison and hasPixel both rest on the colour
 * comparison, and render supplies pictures to check.
 */
#pragma once

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

/* Alpha is ignored. (10, 20, 30) against (12, 15, 30) gives 5. */
inline int difference (juce::Colour a, juce::Colour b)
{
    return juce::jmax (std::abs (a.getRed() - b.getRed()), std::abs (a.getGreen() - b.getGreen()),
                       std::abs (a.getBlue() - b.getBlue()));
}

/** The largest difference in any pixel's red, green or blue. */
inline int difference (const juce::Image& a, const juce::Image& b)
{
    /* Images of different sizes count as wholly different, and the loops below may then use one
       set of bounds for both. */
    if (a.getBounds() != b.getBounds())
        return 255;

    const juce::Image::BitmapData first (a, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData second (b, juce::Image::BitmapData::readOnly);
    auto largest = 0;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            largest = juce::jmax (largest, difference (first.getPixelColour (x, y), second.getPixelColour (x, y)));

    return largest;
}

/** Allows for the rounding in the renderer's blending. */
inline testing::AssertionResult hasPixel (const juce::Image& image, int x, int y, juce::uint32 expected)
{
    const auto actual = image.getPixelAt (x, y);

    if (difference (actual, juce::Colour (expected)) <= 3)
        return testing::AssertionSuccess();

    return testing::AssertionFailure() << "the pixel is " << actual.toString();
}

/** What the function draws on black. */
template <typename Draw>
juce::Image render (int width, int height, Draw&& draw)
{
    /* The last argument clears the image, which makes the background black. */
    juce::Image image (juce::Image::RGB, width, height, true);
    juce::Graphics g (image);
    draw (g);
    return image;
}
