set(LOWTIDE_JUCE_DIR "" CACHE PATH "The JUCE 8 source tree to build with. Left empty, upstream JUCE is fetched.")

if(LOWTIDE_JUCE_DIR)
    add_subdirectory("${LOWTIDE_JUCE_DIR}" juce EXCLUDE_FROM_ALL)
else()
    include(FetchContent)
    FetchContent_Declare(JUCE
        GIT_REPOSITORY https://github.com/juce-framework/JUCE.git
        GIT_TAG 8.0.7
        GIT_SHALLOW TRUE)
    FetchContent_MakeAvailable(JUCE)
endif()

# JUCE's modules are compiled once, into the LowTide library. Linking a second target against the
# modules would compile them again, so it borrows the library's view of their headers instead.
function(lowtide_link_plugin target)
    target_link_libraries(${target} PRIVATE LowTide)
    target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:LowTide,INCLUDE_DIRECTORIES>)
endfunction()
