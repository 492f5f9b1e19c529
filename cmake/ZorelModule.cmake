# One function per kind of target, so every folder gets the same warnings,
# precompiled header, include root and test registration.

set(ZOREL_QT_LIBS Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql Qt6::PrintSupport)
# The data library: Qt Core and Sql only.
set(ZOREL_DATA_QT_LIBS Qt6::Core Qt6::Sql)
# Headers that stand in front of Qt's own for the data library: every Qt Gui and Widgets header
# includes one of these, so any include of them, by any path, stops its compile.
set(ZOREL_BEZ_WIDGETS_DIR ${PROJECT_BINARY_DIR}/bez_widgets)

# zorel_common(target [PCH zorel_data_pch]): warnings, include root and the precompiled header
# (the widget one unless told otherwise).
function(zorel_common target)
  cmake_parse_arguments(C "" "PCH" "" ${ARGN})
  if(NOT C_PCH)
    set(C_PCH zorel_pch)
  endif()
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${target} PUBLIC QT_NO_KEYWORDS)
  target_precompile_headers(${target} REUSE_FROM ${C_PCH})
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

# The shared precompiled headers: Qt Core, Sql and the standard library; one for the targets
# that link the widgets and one for the data library, compiled without them.
function(zorel_add_pch)
  file(WRITE ${PROJECT_BINARY_DIR}/zorel_pch.cpp "// precompiled header carrier\n")
  foreach(pch zorel_pch zorel_data_pch)
    add_library(${pch} STATIC ${PROJECT_BINARY_DIR}/zorel_pch.cpp)
    target_compile_options(${pch} PRIVATE -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
    target_compile_definitions(${pch} PUBLIC QT_NO_KEYWORDS)
    target_include_directories(${pch} PUBLIC ${PROJECT_SOURCE_DIR})
    target_precompile_headers(${pch} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch.h)
  endforeach()
  target_link_libraries(zorel_pch PUBLIC ${ZOREL_QT_LIBS})
  target_link_libraries(zorel_data_pch PUBLIC ${ZOREL_DATA_QT_LIBS})
  zorel_bez_widgets(zorel_data_pch)
endfunction()

# zorel_add_module(core SOURCES a.cpp ... DEPENDS zorel_x ... RESOURCES schema.sql [BEZ_WIDGETS])
# makes the static library zorel_<name>; resources are found under ":/<name>/<relative path>".
# BEZ_WIDGETS: Qt Core and Sql only (zorel_bez_widgets).
function(zorel_add_module name)
  cmake_parse_arguments(M "BEZ_WIDGETS" "" "SOURCES;DEPENDS;RESOURCES;LIBS" ${ARGN})
  set(target zorel_${name})
  add_library(${target} STATIC ${M_SOURCES})
  if(M_BEZ_WIDGETS)
    target_link_libraries(${target} PUBLIC ${M_DEPENDS} ${ZOREL_DATA_QT_LIBS} ${M_LIBS})
    zorel_common(${target} PCH zorel_data_pch)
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
# one GoogleTest executable per folder; every test case becomes a CTest test.
function(zorel_add_tests name)
  cmake_parse_arguments(T "" "" "SOURCES;DEPENDS" ${ARGN})
  set(target tests_${name})
  add_executable(${target} ${T_SOURCES})
  target_link_libraries(${target} PRIVATE zorel_testsupport ${T_DEPENDS} GTest::gtest GTest::gmock)
  zorel_common(${target})
  target_compile_options(${target} PRIVATE -include ${PROJECT_SOURCE_DIR}/tests/support/QtIspis.h)
  gtest_discover_tests(${target}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endfunction()

# zorel_folder_module(core DEPENDS ...): a folder's library from every source in it and its
# sub-folders, with every .sql file (schema files) as a resource.
function(zorel_folder_module name)
  cmake_parse_arguments(F "BEZ_WIDGETS" "" "DEPENDS;LIBS" ${ARGN})
  set(bez)
  if(F_BEZ_WIDGETS)
    set(bez BEZ_WIDGETS)
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB_RECURSE sqls CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.sql)
  zorel_add_module(${name} SOURCES ${srcs} DEPENDS ${F_DEPENDS} RESOURCES ${sqls} LIBS ${F_LIBS} ${bez})
endfunction()
