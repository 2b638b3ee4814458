# One library per layer. A layer's sources see only the folders it names: its include path is
# a directory in the build tree holding links to those folders alone, so an include of a
# header from a layer above does not compile. Link dependencies name the layers below.
#
#   kotari_layer(<target> SEES <folder>... [LINKS <target>...])
#
# The sources are the folder's *.cpp files (CONFIGURE_DEPENDS: new files join at the next
# build). A folder without sources gives an interface library, so that layers above can link
# it all the same. Each header of the folder is also compiled alone with the layer's view
# (target <target>_headers), so a header no source includes is held to the layers too; builds
# that only run the code (sanitizers, fuzzing, the package) leave that out with
# -DKOTARI_CHECK_HEADERS=OFF.
function(kotari_layer target)
  cmake_parse_arguments(LAYER "" "" "SEES;LINKS" ${ARGN})
  set(view ${CMAKE_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view})
  foreach(folder IN LISTS LAYER_SEES)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
  endforeach()

  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(checks)
  if(NOT KOTARI_CHECK_HEADERS)
    set(headers)
  endif()
  foreach(header IN LISTS headers)
    get_filename_component(name ${header} NAME)
    set(check ${CMAKE_CURRENT_BINARY_DIR}/header_checks/${name}.cpp)
    file(CONFIGURE OUTPUT ${check} CONTENT "#include \"${folder}/${name}\"\n")
    list(APPEND checks ${check})
  endforeach()
  if(checks)
    add_library(${target}_headers OBJECT ${checks})
    target_include_directories(${target}_headers PRIVATE ${view})
    target_link_libraries(${target}_headers PRIVATE ${LAYER_LINKS})
  endif()

  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PRIVATE ${view})
    target_link_libraries(${target} PUBLIC ${LAYER_LINKS})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${LAYER_LINKS})
  endif()
endfunction()
