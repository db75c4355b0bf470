# The fuzzing tree: libFuzzer's coverage counters and the address and
# undefined-behaviour checks in every room, so that a finding anywhere below
# a reader stops the run. Only clang brings libFuzzer.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "QUORDA_FUZZ needs clang: configure with CC=clang CXX=clang++")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
enable_testing()
