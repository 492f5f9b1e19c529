# One function per kind of target, so every folder gets the same warnings,
# precompiled header, include root and test registration.

set(ZOREL_QT_LIBS Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql Qt6::PrintSupport)

function(zorel_common target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${target} PUBLIC QT_NO_KEYWORDS)
  target_precompile_headers(${target} REUSE_FROM zorel_pch)
endfunction()

# The shared precompiled header: Qt Core, Sql and the standard library.
function(zorel_add_pch)
  file(WRITE ${PROJECT_BINARY_DIR}/zorel_pch.cpp "// precompiled header carrier\n")
  add_library(zorel_pch STATIC ${PROJECT_BINARY_DIR}/zorel_pch.cpp)
  target_link_libraries(zorel_pch PUBLIC ${ZOREL_QT_LIBS})
  target_compile_options(zorel_pch PRIVATE -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
  target_compile_definitions(zorel_pch PUBLIC QT_NO_KEYWORDS)
  target_include_directories(zorel_pch PUBLIC ${PROJECT_SOURCE_DIR})
  target_precompile_headers(zorel_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch.h)
endfunction()

# zorel_add_module(core SOURCES a.cpp ... DEPENDS zorel_x ... RESOURCES schema.sql)
# makes the static library zorel_<name>; resources are found under ":/<name>/<relative path>".
function(zorel_add_module name)
  cmake_parse_arguments(M "" "" "SOURCES;DEPENDS;RESOURCES;LIBS" ${ARGN})
  set(target zorel_${name})
  add_library(${target} STATIC ${M_SOURCES})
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
