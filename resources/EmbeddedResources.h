#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The files of this folder, as they are compiled into the module. A resource is named after its file:
// "new-bg.png" is "newbg_png". Everything here is for the message thread.

/** The resource's bytes, which last as long as the module; or null and a size of 0. The name may be null. */
const char* lookupEmbeddedResource (const char* name, int& size);

/** The first of the candidates that exists and decodes, or an invalid image. */
juce::Image loadEmbeddedImage (std::initializer_list<const char*> candidateNames);

/** The first of the candidates that exists and is a picture or an SVG, or null. */
std::unique_ptr<juce::Drawable> loadEmbeddedDrawable (std::initializer_list<const char*> candidateNames);

std::unique_ptr<juce::Drawable> drawableFromData (const void* data, int size);

/** Makes Inter JUCE's default sans-serif typeface, until JUCE shuts down. Calling it again costs nothing. */
void installEmbeddedTypefaces();

/** The interface's two fonts: Inter, or JUCE's own sans-serif typeface if Inter could not be loaded. */
juce::Font plainFont (float height);
juce::Font boldFont (float height);
