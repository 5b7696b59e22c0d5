# qx_add_applet(<name> HAPSRC <file> SOURCES <src>...)
#
# Builds the plug-in <name>.so into QX_PLUGIN_DIR: the shared runtime, the
# applet's own sources and its hardware-applet image, generated at build time
# from the applet's image source by the hapgen tool and embedded whole.  The
# same tool also writes <name>.hap beside the plug-in for the external-image
# path.  Only the exports of runtime/exports.map are visible.
#
# The applet's sources and image are compiled once, into the object library
# <name>_objects, which the plug-in links; the applet's test binary links the
# same objects (see tests/applets/CMakeLists.txt) instead of compiling them
# again.  Include directories, definitions and options given to the target
# <name> after this call reach those objects too.
function(qx_add_applet name)
  cmake_parse_arguments(QA "" "HAPSRC" "SOURCES" ${ARGN})
  set(hap_cpp ${CMAKE_CURRENT_BINARY_DIR}/${name}_hapimage.cpp)
  set(hap_file ${QX_PLUGIN_DIR}/${name}.hap)
  add_custom_command(
    OUTPUT ${hap_cpp} ${hap_file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QX_PLUGIN_DIR}
    COMMAND hapgen ${CMAKE_CURRENT_SOURCE_DIR}/${QA_HAPSRC} ${hap_file} ${hap_cpp}
    DEPENDS hapgen ${CMAKE_CURRENT_SOURCE_DIR}/${QA_HAPSRC}
    COMMENT "Generating the hardware-applet image of ${name}")

  add_library(${name}_objects OBJECT ${QA_SOURCES} ${hap_cpp})
  set_target_properties(${name}_objects PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    C_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${name}_objects PRIVATE
    ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/runtime
    $<TARGET_PROPERTY:${name},INCLUDE_DIRECTORIES>)
  target_compile_definitions(${name}_objects PRIVATE
    $<TARGET_PROPERTY:${name},COMPILE_DEFINITIONS>)
  target_compile_options(${name}_objects PRIVATE $<TARGET_PROPERTY:${name},COMPILE_OPTIONS>)
  # The generated image is written by the plug-in's folder; the test binary
  # of the applet reaches it through these objects.
  add_dependencies(${name}_objects hapgen)

  add_library(${name} MODULE $<TARGET_OBJECTS:${name}_objects> $<TARGET_OBJECTS:qxruntime>)
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    LINKER_LANGUAGE CXX
    LIBRARY_OUTPUT_DIRECTORY ${QX_PLUGIN_DIR}
    CXX_VISIBILITY_PRESET hidden
    C_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    BUILD_RPATH "${QX_LIB_DIR}"
    LINK_DEPENDS ${PROJECT_SOURCE_DIR}/runtime/exports.map)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/runtime)
  target_link_libraries(${name} PRIVATE fabload kova_hw pictio ${CMAKE_DL_LIBS})
  target_link_options(${name} PRIVATE
    -Wl,--version-script=${PROJECT_SOURCE_DIR}/runtime/exports.map
    -Wl,--no-undefined -Wl,-Bsymbolic)
  set_property(GLOBAL APPEND PROPERTY QX_APPLETS ${name})
endfunction()
