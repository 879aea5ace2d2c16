# How everything is compiled, and the stricter rules for our own sources.

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# A plug-in cannot count on the Visual C++ runtime being installed.
set(CMAKE_MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")

# The VST3 SDK writes its four-letter codes as character constants.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-multichar>)

find_program(CORVANE_CCACHE ccache)
if(CORVANE_CCACHE AND NOT MSVC)
    set(CMAKE_C_COMPILER_LAUNCHER "${CORVANE_CCACHE}")
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CORVANE_CCACHE}")
endif()

# Only with the two compilers that CI uses: any other may know a warning that nobody here has seen.
set(ci_compiler OFF)
set(compiler "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}")
if((CMAKE_SYSTEM_NAME STREQUAL "Linux" AND compiler MATCHES "^GNU 12\\.") OR (MINGW AND compiler MATCHES "^Clang 19\\."))
    set(ci_compiler ON)
endif()
option(CORVANE_WARNINGS_AS_ERRORS "Stop at a warning in our own sources" ${ci_compiler})

# Adds our own sources to a target. The flags go on the files, because JUCE's sources share the target.
function(corvane_sources target)
    target_sources(${target} PRIVATE ${ARGN})

    set(options "$<TARGET_PROPERTY:juce_recommended_warning_flags,INTERFACE_COMPILE_OPTIONS>")
    if(CORVANE_WARNINGS_AS_ERRORS)
        list(APPEND options $<IF:$<BOOL:${MSVC}>,/WX,-Werror>)
    endif()

    if(NOT MSVC)
        # Without fused multiply-add, the takes and their ranking are the same on every processor.
        list(APPEND options -ffp-contract=off)
    endif()

    set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS "${options}")
endfunction()

# A program that calls the plug-in's code, and shares the copy of JUCE that is compiled into it.
function(corvane_add_program target)
    add_executable(${target})
    corvane_sources(${target} ${ARGN})
    target_link_libraries(${target} PRIVATE Velmorautosampler)
    target_include_directories(${target} PRIVATE "$<TARGET_PROPERTY:Velmorautosampler,INCLUDE_DIRECTORIES>")
    target_compile_definitions(${target} PRIVATE "$<TARGET_PROPERTY:Velmorautosampler,COMPILE_DEFINITIONS>")
endfunction()
