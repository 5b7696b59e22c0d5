# qx_add_applet_tables(<relative> SOURCES <src>...)
#
# The tables of an applet that other applets carry (its parameter set, and
# any other table with rows of the applet's own that its carriers take too),
# compiled once into the object library <relative>_tables.  The rows name only
# runtime handlers, shared fragments and identifiers, so the same objects
# serve every plug-in that links them: each plug-in's copy of the runtime and
# its own profile give them their effect, and a carrier swaps the handlers it
# has of its own (withHandlers, frame/engine/CarriedTables.h).  The sources
# include their headers from the applets folder
# ("larch/tables/LarchCarried.h").
function(qx_add_applet_tables relative)
  cmake_parse_arguments(QT "" "" "SOURCES" ${ARGN})
  add_library(${relative}_tables OBJECT ${QT_SOURCES})
  # For builds that compile the tables again with flags of their own (the
  # fuzz targets).
  set_target_properties(${relative}_tables PROPERTIES QX_TABLE_SOURCES "${QT_SOURCES}")
  set_target_properties(${relative}_tables PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    C_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${relative}_tables PRIVATE
    ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/runtime ${PROJECT_SOURCE_DIR}/applets)
  target_compile_options(${relative}_tables PRIVATE ${QX_PRODUCT_COMPILE_OPTIONS})
  qx_product_pch(${relative}_tables)
endfunction()

# The table objects a plug-in takes from TABLES <x> (its own carryable
# tables) or CARRIES <y> (a relative's): <x>_tables or <y>_tables.
function(qx_applet_table_objects out tables carries)
  set(objects "")
  # Generator expressions: the relative's folder may come later in the
  # applet list (a missing <y>_tables is reported when the build is generated).
  foreach(t IN LISTS tables carries)
    list(APPEND objects $<TARGET_OBJECTS:${t}_tables>)
  endforeach()
  set(${out} ${objects} PARENT_SCOPE)
endfunction()

# qx_add_applet(<name> HAPSRC <file> SOURCES <src>... [TABLES <x>] [CARRIES <y>...])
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
#
# TABLES <x>: the plug-in links its own carryable tables <x>_tables (made by
# qx_add_applet_tables).  CARRIES <y>: it links the relative's <y>_tables
# and names its own handlers with withHandlers.  Either is kept as the
# target's QX_TABLE_OBJECTS property, which qx_add_applet_tests reads, and
# their names as QX_TABLES (qx_applet_table_sources gives their sources).
function(qx_add_applet name)
  cmake_parse_arguments(QA "" "HAPSRC;TABLES" "SOURCES;CARRIES" ${ARGN})
  qx_applet_table_objects(table_objects "${QA_TABLES}" "${QA_CARRIES}")
  set(hap_cpp ${CMAKE_CURRENT_BINARY_DIR}/${name}_hapimage.cpp)
  set(hap_file ${QX_PLUGIN_DIR}/${name}.hap)
  add_custom_command(
    OUTPUT ${hap_cpp} ${hap_file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QX_PLUGIN_DIR}
    COMMAND hapgen ${CMAKE_CURRENT_SOURCE_DIR}/${QA_HAPSRC} ${hap_file} ${hap_cpp}
    DEPENDS hapgen ${CMAKE_CURRENT_SOURCE_DIR}/${QA_HAPSRC}
    COMMENT "Generating the hardware-applet image of ${name}")

  add_library(${name}_objects OBJECT ${QA_SOURCES} ${hap_cpp})
  # The runtime's headers, compiled once for all (the image is only data).
  qx_product_pch(${name}_objects)
  set_target_properties(${name}_objects PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    C_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${name}_objects PRIVATE
    ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/runtime ${PROJECT_SOURCE_DIR}/applets
    $<TARGET_PROPERTY:${name},INCLUDE_DIRECTORIES>)
  target_compile_definitions(${name}_objects PRIVATE
    $<TARGET_PROPERTY:${name},COMPILE_DEFINITIONS>)
  target_compile_options(${name}_objects PRIVATE ${QX_PRODUCT_COMPILE_OPTIONS}
    $<TARGET_PROPERTY:${name},COMPILE_OPTIONS>)
  # The generated image is written by the plug-in's folder; the test binary
  # of the applet reaches it through these objects.
  add_dependencies(${name}_objects hapgen)

  add_library(${name} MODULE $<TARGET_OBJECTS:${name}_objects> ${table_objects}
    $<TARGET_OBJECTS:qxruntime>)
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
  set(tables ${QA_TABLES} ${QA_CARRIES})
  set_target_properties(${name} PROPERTIES QX_TABLE_OBJECTS "${table_objects}"
    QX_TABLES "${tables}")
  set_property(GLOBAL APPEND PROPERTY QX_APPLETS ${name})
endfunction()

# qx_applet_table_sources(<out> <applet>): the sources of every table library
# the plug-in <applet> links (its TABLES and CARRIES), for a build that
# compiles them again with its own flags.  Call it once every applet folder
# has been read.
function(qx_applet_table_sources out applet)
  get_target_property(tables ${applet} QX_TABLES)
  set(sources "")
  foreach(t IN LISTS tables)
    get_target_property(own ${t}_tables QX_TABLE_SOURCES)
    list(APPEND sources ${own})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()
