# ZOLT_FUZZ: libFuzzer targets for every loader of an outside file (tests/fuzz/). Needs clang.
# Everything is compiled for coverage with AddressSanitizer and UndefinedBehaviorSanitizer;
# scripts/fuzz.sh configures such a build and runs each target for a while.
option(ZOLT_FUZZ "Build the libFuzzer targets (clang only)" OFF)

if(ZOLT_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "ZOLT_FUZZ needs clang (configure with -DCMAKE_CXX_COMPILER=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
