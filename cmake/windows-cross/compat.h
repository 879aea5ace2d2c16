// Force-included ahead of every file, when cross-compiling with clang + mingw-w64.
#pragma once
#pragma clang system_header
#if __has_include (<juce_core/system/juce_TargetPlatform.h>)

// JUCE refuses MinGW in this one header (#pragma once), and sets JUCE_64BIT only for Microsoft's ABI.
#pragma push_macro ("__MINGW32__")
#undef __MINGW32__
#include <juce_core/system/juce_TargetPlatform.h>
#pragma pop_macro ("__MINGW32__")
#define JUCE_64BIT 1

#ifdef __cplusplus
#include <cstring> // Microsoft's STL brings it in by the way

// msvcrt.dll has no _get_tzname. JUCE's one caller passes a zeroed buffer with a byte to spare.
#include <time.h>
#define _get_tzname(length, buffer, size, index) strncpy (buffer, _tzname[index], size)

// mingw-w64 emulates __uuidof with one specialisation per interface. For the interfaces that
// JUCE declares itself (WASAPI and others), fall back on clang's own __uuidof (-fms-extensions).
#include <guiddef.h>
#define DECLSPEC_UUID(x) __declspec (uuid (x))
#pragma push_macro ("__uuidof")
#undef __uuidof
namespace juce { template <class> class ComSmartPtr; }
template <typename T> struct UuidOf { static constexpr const GUID& get() { return __uuidof (T); } };
template <typename T> struct UuidOf<juce::ComSmartPtr<T>> { static constexpr const GUID& get() { return __mingw_uuidof<T>(); } };
template <typename T> constexpr const GUID& __mingw_uuidof() { return UuidOf<T>::get(); }
#pragma pop_macro ("__uuidof")

#endif
#endif
