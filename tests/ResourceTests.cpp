#include "resources/EmbeddedResources.h"
#include "resources/Palette.h"
#include "tests/support/Engine.h"
#include "tests/support/Window.h"

TEST (Resources, LoadersSkipCandidatesThatAreMissingOrOfTheWrongKind)
{
    const juce::ScopedJuceInitialiser_GUI gui;

    for (const auto* name : std::initializer_list<const char*> { nullptr, "", "new-bg.png" })
    {
        auto size = -1;
        EXPECT_EQ (lookupEmbeddedResource (name, size), nullptr);
        EXPECT_EQ (size, 0);
    }

    EXPECT_TRUE (loadEmbeddedImage ({ nullptr, "bg_png", "InterBold_ttf", "newbg_png" }).getBounds()
                 == juce::Rectangle (2800, 1216));
    EXPECT_FALSE (loadEmbeddedImage ({ "haldentessaly_svg" }).isValid());

    EXPECT_NE (loadEmbeddedDrawable ({ nullptr, "", "InterBold_ttf", "haldentessaly_svg" }), nullptr);
    EXPECT_EQ (loadEmbeddedDrawable ({ "halden-tessaly.svg" }), nullptr);
}

TEST (Resources, TheTextIsStillInterAfterJuceHasShutDownAndStartedAgain)
{
    for (int life = 0; life < 3; ++life)
    {
        const juce::ScopedJuceInitialiser_GUI gui;
        Engine engine;
        const Window window (engine);

        for (const auto& [font, style] :
             { std::pair (plainFont (12.0f), "Regular"), std::pair (boldFont (12.0f), "Bold") })
        {
            const auto typeface = font.getTypefacePtr();
            ASSERT_NE (typeface, nullptr) << "in life " << life;
            EXPECT_EQ (typeface->getName(), "Inter");
            EXPECT_EQ (typeface->getStyle(), style);
        }

        EXPECT_GT (juce::GlyphArrangement::getStringWidth (boldFont (12.0f), "retrigger"),
                   juce::GlyphArrangement::getStringWidth (plainFont (12.0f), "retrigger"));
    }
}
