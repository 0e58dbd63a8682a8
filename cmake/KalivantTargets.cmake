# Each subsystem folder is one static library made of every source file below it,
# so adding a file needs no edit of a build file.
function(kalivant_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${folder}/*.cpp ${folder}/*.h)
  if(NOT sources)
    # A subsystem that has no code yet still builds as an empty library.
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${sources} "")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# One GoogleTest executable per test folder, registered with ctest case by case.
function(kalivant_test name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE kal_testsupport GTest::gtest GTest::gmock ${ARGN})
  # NO_PRETTY_VALUES: parameterised cases are named by their name generators,
  # without a dump of the parameter's bytes.
  gtest_discover_tests(${name}
    NO_PRETTY_VALUES
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()

# Runs the named cases of a suite once more on a virtual X display under a window
# manager, where windows get their frames and their stacking as on a desktop; the
# offscreen platform shows neither.
function(kalivant_window_manager_test name)
  # Not in the sanitizer build: Qt's X11 platform trips AddressSanitizer before any
  # test runs (libxkbcommon-x11 fails the strict string checks; libdbus leaks a buffer).
  if(KALIVANT_SANITIZE)
    return()
  endif()
  list(JOIN ARGN ":" filter)
  add_test(NAME ${name}_under_window_manager
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/support/run-with-window-manager.sh
            $<TARGET_FILE:${name}> --gtest_filter=${filter}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  # xvfb-run -a takes the first free display number; two started at once may pick the same.
  set_tests_properties(${name}_under_window_manager PROPERTIES RESOURCE_LOCK virtual_x_display)
endfunction()
