# Warnings are on for every target of the project and must stay clean.
add_compile_options(-Wall -Wextra -Wno-unused-parameter)
# GCC 12's optimiser reports a -Wrestrict overlap inside libstdc++'s std::string (appending a
# character to a concatenation, GCC bug 105329, fixed in GCC 13): a false positive in the
# library's own code, silenced for those versions only.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()
