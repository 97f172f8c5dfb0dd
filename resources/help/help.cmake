# Builds the help file ZOLT.HLP into the program directory from the German help source.
# Included from resources/CMakeLists.txt after add_subdirectory(help_compiler).
set(zolt_help_source ${CMAKE_CURRENT_LIST_DIR}/zolt.hlp.txt)
set(zolt_help_file ${ZOLT_PROGRAM_DIR}/ZOLT.HLP)
add_custom_command(
  OUTPUT ${zolt_help_file}
  COMMAND help_compiler ${zolt_help_source} ${zolt_help_file}
  DEPENDS help_compiler ${zolt_help_source}
  COMMENT "Compiling the help file ZOLT.HLP"
  VERBATIM)
add_custom_target(zolt_help_file_target DEPENDS ${zolt_help_file})
add_dependencies(zolt_companions zolt_help_file_target)
