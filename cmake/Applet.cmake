# qx_add_applet(<name> HAPSRC <file> SOURCES <src>...)
#
# Builds the plug-in <name>.so into QX_PLUGIN_DIR: the shared runtime, the
# applet's own sources and its hardware-applet image, generated at build time
# from the applet's image source by the hapgen tool and embedded whole.  The
# same tool also writes <name>.hap beside the plug-in for the external-image
# path.  Only the exports of runtime/exports.map are visible.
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
  add_library(${name} MODULE ${QA_SOURCES} ${hap_cpp} $<TARGET_OBJECTS:qxruntime>)
  set_target_properties(${name} PROPERTIES
    PREFIX ""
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
