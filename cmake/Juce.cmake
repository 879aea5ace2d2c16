# Finds JUCE: the checkout named by CORVANE_JUCE_DIR, else the one from scripts/setup, else upstream.

set(CORVANE_JUCE_DIR "" CACHE PATH "A JUCE 8 checkout to build with")

if(CORVANE_JUCE_DIR)
    set(juce_dir "${CORVANE_JUCE_DIR}")
elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND EXISTS "${PROJECT_SOURCE_DIR}/.deps/juce")
    set(juce_dir "${PROJECT_SOURCE_DIR}/.deps/juce")
else()
    include(FetchContent)
    FetchContent_Declare(juce
        GIT_REPOSITORY https://github.com/juce-framework/JUCE.git
        GIT_TAG 8.0.6
        GIT_SHALLOW TRUE
        SOURCE_SUBDIR download-only)
    FetchContent_MakeAvailable(juce)
    set(juce_dir "${juce_SOURCE_DIR}")
endif()

# When one input channel is chosen on a card that opens no fewer than two, JUCE's ALSA device reports two and delivers
# one, and the app crashes reading the other (JUCE's issue 1742). The statement after the one that is deleted here
# already opens the card with enough channels.
function(corvane_mend_alsa_input folder)
    set(path "${folder}/modules/juce_audio_devices/native/juce_ALSA_linux.cpp")
    file(READ "${path}" original)
    string(REPLACE "ensureMinimumNumBitsSet (currentInputChans, (int) minChansIn);" "" mended "${original}")

    if(NOT mended STREQUAL original)
        file(WRITE "${path}" "${mended}")
    endif()
endfunction()

# A checkout that the user has named is theirs, and is never edited.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT CORVANE_JUCE_DIR AND NOT FETCHCONTENT_SOURCE_DIR_JUCE)
    corvane_mend_alsa_input("${juce_dir}")
endif()

# EXCLUDE_FROM_ALL also keeps JUCE's own files out of `cmake --install`.
add_subdirectory("${juce_dir}" juce EXCLUDE_FROM_ALL)

get_directory_property(juce_version DIRECTORY "${juce_dir}" DEFINITION JUCE_VERSION)
if(NOT juce_version MATCHES "^8\\.")
    message(FATAL_ERROR "${juce_dir} holds JUCE ${juce_version}. Point CORVANE_JUCE_DIR at JUCE 8.")
endif()

set(CORVANE_JUCE_DEFINITIONS JUCE_WEB_BROWSER=0 JUCE_USE_CURL=0 JUCE_USE_FLAC=0 JUCE_USE_OGGVORBIS=0)
