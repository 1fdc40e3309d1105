# One libFuzzer program for each fuzz/*.cpp, named fuzz-NAME. The fuzz preset instruments the whole build; fuzz/run
# seeds and runs them.
file(GLOB fuzz_targets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} fuzz/*.cpp)
foreach(target IN LISTS fuzz_targets)
    cmake_path(GET target STEM name)
    add_program(fuzz-${name} ${target} USES game INCLUDES .)
    target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
endforeach()
