// JUCE spells it with a capital, which only a Windows file system forgives.
#include <dbghelp.h>
