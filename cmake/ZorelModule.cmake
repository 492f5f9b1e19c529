# One function per kind of target, so every folder gets the same warnings,
# precompiled header, include root and test registration.

set(ZOREL_QT_LIBS Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql Qt6::PrintSupport)
# The data library: Qt Core and Sql only.
set(ZOREL_DATA_QT_LIBS Qt6::Core Qt6::Sql)
# Headers that stand in front of Qt's own for the data library: every Qt Gui and Widgets header
# includes one of these, so any include of them, by any path, stops its compile.
set(ZOREL_BEZ_WIDGETS_DIR ${PROJECT_BINARY_DIR}/bez_widgets)
set(ZOREL_WARNINGS -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
# QT_USE_QSTRINGBUILDER: string concatenations build one QString instead of a temporary per '+'.
set(ZOREL_DEFINES QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER)

# The build profile. Libraries keep the build type's flags (RelWithDebInfo: -O2 -g); tests
# are compiled at -O1 with line tables only, which halves their cost and keeps backtraces.
# ZOREL_CI (on when the environment's CI is set at the first configure) drops the debug
# information everywhere and compiles the libraries at -O1 too (an eighth less compile time).
if(DEFINED ENV{CI} AND NOT "$ENV{CI}" STREQUAL "" AND NOT "$ENV{CI}" STREQUAL "false")
  set(zorel_ci_podrazumevano ON)
else()
  set(zorel_ci_podrazumevano OFF)
endif()
option(ZOREL_CI "Lean build for CI: no debug information, the libraries at -O1"
       ${zorel_ci_podrazumevano})
set(ZOREL_LIB_FLAGS)
set(ZOREL_TEST_FLAGS)
if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(ZOREL_TEST_FLAGS -O1 -g1)
endif()
if(ZOREL_CI)
  list(APPEND ZOREL_LIB_FLAGS -O1 -g0)
  list(APPEND ZOREL_TEST_FLAGS -g0)
endif()

# Unity builds: a library's or a test executable's sources are compiled in batches, so each
# batch parses the shared headers once. A file's own names (anonymous namespace, static) must
# then be unique in its folder.
option(ZOREL_UNITY "Compile the sources of a target in batches" ON)
set(ZOREL_UNITY_BATCH 8 CACHE STRING "Sources per batch of a unity build")
function(zorel_unity target)
  if(ZOREL_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON
                          UNITY_BUILD_BATCH_SIZE ${ZOREL_UNITY_BATCH})
    # A source included into a batch is no longer the main file: GCC would warn about every
    # class of the file that uses a type of its anonymous namespace.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# zorel_common(target [PCH zorel_pch] [TESTS]): warnings, include root, defines, the profile's
# flags and the shared precompiled header; widget targets take the one with Qt Widgets unless
# PCH says otherwise, tests the one with GoogleTest and the test flags.
function(zorel_common target)
  cmake_parse_arguments(C "TESTS" "PCH" "" ${ARGN})
  if(C_TESTS)
    set(C_PCH zorel_pch_tests)
    target_compile_options(${target} PRIVATE ${ZOREL_WARNINGS} ${ZOREL_TEST_FLAGS})
  else()
    if(NOT C_PCH)
      set(C_PCH zorel_pch_widgets)
    endif()
    target_compile_options(${target} PRIVATE ${ZOREL_WARNINGS} ${ZOREL_LIB_FLAGS})
  endif()
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${target} PUBLIC ${ZOREL_DEFINES})
  target_precompile_headers(${target} REUSE_FROM ${C_PCH})
  zorel_unity(${target})
endfunction()

# zorel_pch_target(name header [TESTS] libs...): the carrier of a shared precompiled header,
# compiled with the flags of the targets that reuse it (a header built with other flags is not
# used).
function(zorel_pch_target name header)
  cmake_parse_arguments(P "TESTS" "" "" ${ARGN})
  file(WRITE ${PROJECT_BINARY_DIR}/${name}.cpp "// precompiled header carrier\n")
  add_library(${name} STATIC ${PROJECT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PUBLIC ${P_UNPARSED_ARGUMENTS})
  if(P_TESTS)
    target_compile_options(${name} PRIVATE ${ZOREL_WARNINGS} ${ZOREL_TEST_FLAGS})
  else()
    target_compile_options(${name} PRIVATE ${ZOREL_WARNINGS} ${ZOREL_LIB_FLAGS})
  endif()
  target_compile_definitions(${name} PUBLIC ${ZOREL_DEFINES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_precompile_headers(${name} PRIVATE ${header})
endfunction()

# zorel_bez_widgets(target): the target's own compile sees no Qt Gui or Widgets header, and
# at the end of configuring its link closure is checked to hold no Gui, Widgets or PrintSupport.
function(zorel_bez_widgets target)
  foreach(modul QtGui:qtguiglobal QtWidgets:qtwidgetsglobal QtPrintSupport:qtprintsupportglobal)
    string(REPLACE ":" ";" delovi ${modul})
    list(GET delovi 0 folder)
    list(GET delovi 1 zaglavlje)
    file(WRITE ${ZOREL_BEZ_WIDGETS_DIR}/${folder}/${zaglavlje}.h
         "#error \"zorel_data: Qt Core i Sql samo, bez ${folder}\"\n")
  endforeach()
  target_include_directories(${target} BEFORE PRIVATE ${ZOREL_BEZ_WIDGETS_DIR})
  # A deferred call reads its arguments when it runs: the name goes in as text.
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL zorel_proveri_bez_widgets [[${target}]])")
endfunction()

# Fails the configuration when a library that `target` links, directly or through another
# one, is Qt Gui, Widgets or PrintSupport.
function(zorel_proveri_bez_widgets target)
  set(obidjeno "")
  set(red ${target})
  while(red)
    list(POP_FRONT red t)
    if(t IN_LIST obidjeno)
      continue()
    endif()
    list(APPEND obidjeno ${t})
    if(t MATCHES "^Qt[0-9]*::(Gui|Widgets|PrintSupport|OpenGL)")
      message(FATAL_ERROR "${target} links ${t}: the data library links Qt Core and Sql only")
    endif()
    if(NOT TARGET ${t})
      continue()
    endif()
    get_target_property(stvarno ${t} ALIASED_TARGET)
    if(stvarno)
      list(APPEND red ${stvarno})
    endif()
    set(veze "")
    get_target_property(tip ${t} TYPE)
    if(NOT tip STREQUAL "INTERFACE_LIBRARY")
      get_target_property(l ${t} LINK_LIBRARIES)
      if(l)
        list(APPEND veze ${l})
      endif()
    endif()
    get_target_property(l ${t} INTERFACE_LINK_LIBRARIES)
    if(l)
      list(APPEND veze ${l})
    endif()
    foreach(v IN LISTS veze)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" v "${v}")
      if(v MATCHES "^\\$<" OR v MATCHES "^-")
        continue()
      endif()
      list(APPEND red ${v})
    endforeach()
  endwhile()
endfunction()

# The shared precompiled headers: Qt Core, Sql and the standard library for the data library,
# compiled without the widgets; the same and the common Qt Widgets headers for the rest.
function(zorel_add_pch)
  zorel_pch_target(zorel_pch ${PROJECT_SOURCE_DIR}/cmake/pch.h ${ZOREL_DATA_QT_LIBS})
  zorel_bez_widgets(zorel_pch)
  zorel_pch_target(zorel_pch_widgets ${PROJECT_SOURCE_DIR}/cmake/pch_widgets.h ${ZOREL_QT_LIBS})
endfunction()

# zorel_add_module(core SOURCES a.cpp ... DEPENDS zorel_x ... RESOURCES schema.sql)
# makes the library zorel_<name> (shared when ZOREL_SHARED_LIBS is on); resources are found
# under ":/<name>/<relative path>". BEZ_WIDGETS: Qt Core and Sql only (zorel_bez_widgets).
function(zorel_add_module name)
  cmake_parse_arguments(M "BEZ_WIDGETS" "" "SOURCES;DEPENDS;RESOURCES;LIBS" ${ARGN})
  set(target zorel_${name})
  if(ZOREL_SHARED_LIBS)
    add_library(${target} SHARED ${M_SOURCES})
    # A symbol left unresolved fails the link: a library reaches only the libraries it declares,
    # never one above it that the program happens to load.
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
  else()
    add_library(${target} STATIC ${M_SOURCES})
  endif()
  if(M_BEZ_WIDGETS)
    target_link_libraries(${target} PUBLIC ${M_DEPENDS} ${ZOREL_DATA_QT_LIBS} ${M_LIBS})
    zorel_common(${target} PCH zorel_pch)
    zorel_bez_widgets(${target})
  else()
    target_link_libraries(${target} PUBLIC ${M_DEPENDS} ${ZOREL_QT_LIBS} ${M_LIBS})
    zorel_common(${target})
  endif()
  if(M_RESOURCES)
    qt_add_resources(${target} "${target}_resources" PREFIX "/${name}" FILES ${M_RESOURCES})
  endif()
endfunction()

# zorel_add_tests(core SOURCES a_test.cpp ... DEPENDS zorel_core)
# one GoogleTest executable per folder; every test suite becomes a CTest test that runs the
# suite's cases in one process (cmake/ZorelSuites.cmake, after each build of the executable).
function(zorel_add_tests name)
  cmake_parse_arguments(T "" "" "SOURCES;DEPENDS" ${ARGN})
  set(target tests_${name})
  add_executable(${target} ${T_SOURCES})
  target_link_libraries(${target} PRIVATE zorel_testsupport ${T_DEPENDS} GTest::gtest GTest::gmock)
  zorel_common(${target} TESTS)
  set(suites ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:${target}> -DOUT=${suites} -DTIMEOUT=120
            -P ${PROJECT_SOURCE_DIR}/cmake/ZorelSuites.cmake
    BYPRODUCTS ${suites}
    VERBATIM)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
  file(WRITE ${include_file}
       "if(EXISTS [[${suites}]])\n  include([[${suites}]])\nelse()\n"
       "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# zorel_folder_module(core DEPENDS ...): a folder's library from every source in it and its
# sub-folders, with every .sql file (schema files) as a resource. IZUZMI names sub-folders that
# build targets of their own (with their own CMakeLists.txt), left out.
function(zorel_folder_module name)
  cmake_parse_arguments(F "BEZ_WIDGETS" "" "DEPENDS;LIBS;IZUZMI" ${ARGN})
  set(bez)
  if(F_BEZ_WIDGETS)
    set(bez BEZ_WIDGETS)
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(podfolder IN LISTS F_IZUZMI)
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${podfolder}/")
  endforeach()
  file(GLOB_RECURSE sqls CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.sql)
  zorel_add_module(${name} SOURCES ${srcs} DEPENDS ${F_DEPENDS} RESOURCES ${sqls} LIBS ${F_LIBS} ${bez})
endfunction()
