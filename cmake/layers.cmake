# zolt_layer(<target> DIRS <dir>... [LINKS <target>...])
# One static library per layer of the tree. The sources are every .cpp directly in the named
# folders (not their subfolders, which may be layers of their own). A layer links only to the
# layers below it, and its files may include only its own folders and those of the layers it
# links, directly or through them: zolt_check_layers() turns any other include into a build
# error.
function(zolt_layer target)
  cmake_parse_arguments(L "" "" "DIRS;LINKS" ${ARGN})
  set(sources)
  foreach(dir ${L_DIRS})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${L_LINKS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${L_LINKS})
  endif()
  # The folders this layer may include: its own and everything below the layers it links.
  set(allowed ${L_DIRS})
  foreach(link ${L_LINKS})
    get_property(below GLOBAL PROPERTY ZOLT_LAYER_ALLOWED_${link})
    list(APPEND allowed ${below})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(GLOBAL PROPERTY ZOLT_LAYER_ALLOWED_${target} ${allowed})
  set_property(GLOBAL APPEND PROPERTY ZOLT_LAYERS ${target})
  set_property(GLOBAL PROPERTY ZOLT_LAYER_DIRS_${target} ${L_DIRS})
endfunction()

# Writes the include rules of every layer defined so far and adds the build step that checks
# them; every layer's library waits for the check, so an include that points up or sideways
# stops the build before anything is compiled.
function(zolt_check_layers)
  get_property(layers GLOBAL PROPERTY ZOLT_LAYERS)
  set(rules "")
  set(all_sources)
  foreach(layer ${layers})
    get_property(dirs GLOBAL PROPERTY ZOLT_LAYER_DIRS_${layer})
    get_property(allowed GLOBAL PROPERTY ZOLT_LAYER_ALLOWED_${layer})
    list(JOIN allowed "," allowed_text)
    foreach(dir ${dirs})
      string(APPEND rules "${dir}=${allowed_text}\n")
      file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp
           ${CMAKE_SOURCE_DIR}/${dir}/*.h)
      list(APPEND all_sources ${found})
    endforeach()
  endforeach()
  set(rules_file ${CMAKE_BINARY_DIR}/layer_rules.txt)
  file(WRITE ${rules_file} "${rules}")
  set(stamp ${CMAKE_BINARY_DIR}/layer_check.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DRULES=${rules_file} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
            -P ${CMAKE_SOURCE_DIR}/cmake/check_layers.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${all_sources} ${rules_file} ${CMAKE_SOURCE_DIR}/cmake/check_layers.cmake
    COMMENT "Checking that every include points down the layers"
    VERBATIM)
  add_custom_target(layer_check DEPENDS ${stamp})
  foreach(layer ${layers})
    add_dependencies(${layer} layer_check)
  endforeach()
endfunction()
