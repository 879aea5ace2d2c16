/*
 * Checks that embedded images, drawings and fonts are found by name and survive a restart of JUCE.
 * The image and drawing loaders take a list of candidate names and pass over those that are null,
 * unknown or of another kind, until one can be used.
 */
#include "resources/EmbeddedResources.h"
#include "tests/support/Engine.h"

#include <gtest/gtest.h>

TEST (Resources, LoadersSkipCandidatesThatAreMissingOrOfTheWrongKind)
{
    const juce::ScopedJuceInitialiser_GUI gui;

    for (const auto* name : std::initializer_list<const char*> { nullptr, "", "new-bg.png" })
    {
        // Starts at -1 so that the check for 0 proves that a failed lookup still writes the size.
        auto size = -1;
        EXPECT_EQ (lookupEmbeddedResource (name, size), nullptr);
        EXPECT_EQ (size, 0);
    }

    // The font is a real resource but no image, so the loader has to go on to the last name.
    EXPECT_TRUE (loadEmbeddedImage ({ nullptr, "bg_png", "InterBold_ttf", "newbg_png" }).getBounds()
                 == juce::Rectangle (2800, 1216));
    EXPECT_FALSE (loadEmbeddedImage ({ "haldentessaly_svg" }).isValid());

    EXPECT_NE (loadEmbeddedDrawable ({ nullptr, "", "InterBold_ttf", "haldentessaly_svg" }), nullptr);
    EXPECT_EQ (loadEmbeddedDrawable ({ "halden-tessaly.svg" }), nullptr);
}

TEST (Resources, TheTextIsStillInterAfterJuceHasShutDownAndStartedAgain)
{
    // The initialiser is declared first in each life and so goes last, shutting JUCE down once the
    // editor and the engine are gone.
    for (int life = 0; life < 3; ++life)
    {
        const juce::ScopedJuceInitialiser_GUI gui;
        Engine engine;
        const std::unique_ptr<juce::AudioProcessorEditor> editor (engine.createEditor());

        // The widths are those in the two font files, and tell the bold cut from a fattened regular one.
        for (const auto& [font, width] :
             { std::pair (plainFont (100.0f), 67.64f), std::pair (boldFont (100.0f), 70.26f) })
        {
            const auto typeface = font.getTypefacePtr();
            ASSERT_NE (typeface, nullptr) << "in life " << life;
            EXPECT_EQ (typeface->getName(), "Inter");
            // The two widths are 2.62 apart, far more than the tolerance, so one cut cannot pass
            // for the other.
            EXPECT_NEAR (juce::GlyphArrangement::getStringWidth (font, "w"), width, 0.05f) << "in life " << life;
        }
    }
}
