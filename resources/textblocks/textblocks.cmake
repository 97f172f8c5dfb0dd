# Copies the shipped text-block file ZOLT.TBS and the substitution lists into the program
# directory. Included from resources/CMakeLists.txt.
set(zolt_text_block_outputs)
foreach(name ZOLT.TBS umlaute-nach-utf8.sub utf8-nach-umlaute.sub)
  add_custom_command(
    OUTPUT ${ZOLT_PROGRAM_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/${name} ${ZOLT_PROGRAM_DIR}/${name}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${name}
    COMMENT "Copying ${name} into the program directory"
    VERBATIM)
  list(APPEND zolt_text_block_outputs ${ZOLT_PROGRAM_DIR}/${name})
endforeach()
add_custom_target(zolt_text_blocks DEPENDS ${zolt_text_block_outputs})
add_dependencies(zolt_companions zolt_text_blocks)
