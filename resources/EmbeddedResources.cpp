#include "resources/EmbeddedResources.h"

#include <BinaryData.h>

namespace
{
juce::Typeface::Ptr loadEmbeddedTypeface (const char* name)
{
    auto size = 0;
    const auto* data = lookupEmbeddedResource (name, size);
    return data != nullptr ? juce::Typeface::createSystemTypefaceFor (data, (size_t) size) : nullptr;
}

/** Keeps the fonts known to JUCE by name.

    JUCE shuts down with the last plug-in instance and forgets its fonts, although the host may keep the module loaded
    for the next one. So these are made once for each life of JUCE, where a plain static would make them only once.
*/
struct EmbeddedTypefaces final : private juce::DeletedAtShutdown
{
    ~EmbeddedTypefaces() override { clearSingletonInstance(); }

    bool isUsable() const { return interRegular != nullptr && interBold != nullptr; }

    const juce::Typeface::Ptr interRegular = loadEmbeddedTypeface ("InterRegular_ttf");
    const juce::Typeface::Ptr interBold = loadEmbeddedTypeface ("InterBold_ttf");

    JUCE_DECLARE_SINGLETON (EmbeddedTypefaces, false)
};

JUCE_IMPLEMENT_SINGLETON (EmbeddedTypefaces)
} // namespace

const char* lookupEmbeddedResource (const char* name, int& size)
{
    return BinaryData::getNamedResource (name, size);
}

juce::Image loadEmbeddedImage (std::initializer_list<const char*> candidateNames)
{
    for (const auto* name : candidateNames)
    {
        auto size = 0;

        if (const auto* data = lookupEmbeddedResource (name, size))
            if (auto image = juce::ImageFileFormat::loadFrom (data, (size_t) size); image.isValid())
                return image;
    }

    return {};
}

std::unique_ptr<juce::Drawable> loadEmbeddedDrawable (std::initializer_list<const char*> candidateNames)
{
    for (const auto* name : candidateNames)
    {
        auto size = 0;
        const auto* data = lookupEmbeddedResource (name, size);

        if (auto drawable = drawableFromData (data, size))
            return drawable;
    }

    return nullptr;
}

std::unique_ptr<juce::Drawable> drawableFromData (const void* data, int size)
{
    return data != nullptr && size > 0 ? juce::Drawable::createFromImageData (data, (size_t) size) : nullptr;
}

void installEmbeddedTypefaces()
{
    if (EmbeddedTypefaces::getInstance()->isUsable())
        juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypefaceName ("Inter");
}

juce::Font plainFont (float height)
{
    return juce::FontOptions (height, juce::Font::plain);
}

juce::Font boldFont (float height)
{
    // Asked for "Inter" in bold, JUCE on Windows finds only the first cut that was loaded, and fattens that.
    if (const auto& embeddedTypefaces = *EmbeddedTypefaces::getInstance(); embeddedTypefaces.isUsable())
        return juce::FontOptions (embeddedTypefaces.interBold).withHeight (height);

    return juce::FontOptions (height, juce::Font::bold);
}
