# Builds the help file ZOLT.HLP into the program directory from the German help source, one file
# per subject, compiled together so that cross-references may lead from one into another.
# Included from resources/CMakeLists.txt after add_subdirectory(help_compiler).
# The program's own pages first, then the LaTeX reference (latex_*.hlp.txt) in name order.
file(GLOB zolt_latex_help_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/latex_*.hlp.txt)
list(SORT zolt_latex_help_sources)
set(zolt_help_sources ${CMAKE_CURRENT_LIST_DIR}/program.hlp.txt ${zolt_latex_help_sources})
set(zolt_help_file ${ZOLT_PROGRAM_DIR}/ZOLT.HLP)
add_custom_command(
  OUTPUT ${zolt_help_file}
  COMMAND help_compiler ${zolt_help_sources} ${zolt_help_file}
  DEPENDS help_compiler ${zolt_help_sources}
  COMMENT "Compiling the help file ZOLT.HLP"
  VERBATIM)
add_custom_target(zolt_help_file_target DEPENDS ${zolt_help_file})
add_dependencies(zolt_companions zolt_help_file_target)
