# One function per kind of target, so every folder gets the same warnings,
# precompiled header, include root and test registration.

set(ZOREL_QT_LIBS Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql Qt6::PrintSupport)
set(ZOREL_WARNINGS -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
# QT_USE_QSTRINGBUILDER: string concatenations build one QString instead of a temporary per '+'.
set(ZOREL_DEFINES QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER)

# zorel_common(target [PCH zorel_pch]): warnings, include root, defines and the shared
# precompiled header; widget targets take the one with Qt Widgets unless PCH says otherwise.
function(zorel_common target)
  cmake_parse_arguments(C "" "PCH" "" ${ARGN})
  if(NOT C_PCH)
    set(C_PCH zorel_pch_widgets)
  endif()
  target_compile_options(${target} PRIVATE ${ZOREL_WARNINGS})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${target} PUBLIC ${ZOREL_DEFINES})
  target_precompile_headers(${target} REUSE_FROM ${C_PCH})
endfunction()

function(zorel_pch_target name header)
  file(WRITE ${PROJECT_BINARY_DIR}/${name}.cpp "// precompiled header carrier\n")
  add_library(${name} STATIC ${PROJECT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PUBLIC ${ARGN})
  target_compile_options(${name} PRIVATE ${ZOREL_WARNINGS})
  target_compile_definitions(${name} PUBLIC ${ZOREL_DEFINES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_precompile_headers(${name} PRIVATE ${header})
endfunction()

# The shared precompiled headers: Qt Core, Sql and the standard library for targets without
# widgets; the same and the common Qt Widgets headers for the rest.
function(zorel_add_pch)
  zorel_pch_target(zorel_pch ${PROJECT_SOURCE_DIR}/cmake/pch.h Qt6::Core Qt6::Sql)
  zorel_pch_target(zorel_pch_widgets ${PROJECT_SOURCE_DIR}/cmake/pch_widgets.h ${ZOREL_QT_LIBS})
endfunction()

# zorel_add_module(core SOURCES a.cpp ... DEPENDS zorel_x ... RESOURCES schema.sql)
# makes the library zorel_<name> (shared when ZOREL_SHARED_LIBS is on); resources are found
# under ":/<name>/<relative path>".
function(zorel_add_module name)
  cmake_parse_arguments(M "" "" "SOURCES;DEPENDS;RESOURCES;LIBS" ${ARGN})
  set(target zorel_${name})
  if(ZOREL_SHARED_LIBS)
    add_library(${target} SHARED ${M_SOURCES})
  else()
    add_library(${target} STATIC ${M_SOURCES})
  endif()
  target_link_libraries(${target} PUBLIC ${M_DEPENDS} ${ZOREL_QT_LIBS} ${M_LIBS})
  zorel_common(${target})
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
  cmake_parse_arguments(F "" "" "DEPENDS;LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB_RECURSE sqls CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.sql)
  zorel_add_module(${name} SOURCES ${srcs} DEPENDS ${F_DEPENDS} RESOURCES ${sqls} LIBS ${F_LIBS})
endfunction()
