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

# EXCLUDE_FROM_ALL also keeps JUCE's own files out of `cmake --install`.
add_subdirectory("${juce_dir}" juce EXCLUDE_FROM_ALL)

get_directory_property(juce_version DIRECTORY "${juce_dir}" DEFINITION JUCE_VERSION)
if(NOT juce_version MATCHES "^8\\.")
    message(FATAL_ERROR "${juce_dir} holds JUCE ${juce_version}. Point CORVANE_JUCE_DIR at JUCE 8.")
endif()

set(CORVANE_JUCE_DEFINITIONS JUCE_WEB_BROWSER=0 JUCE_USE_CURL=0 JUCE_USE_FLAC=0 JUCE_USE_OGGVORBIS=0)
