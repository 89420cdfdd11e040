# Configures the game with BUILD_TESTING=OFF and the test tools (googletest,
# Qt's test library) hidden, in a scratch folder removed afterwards: the game
# alone needs neither, and no test is defined. Run by ctest:
#   cmake -DSOURCE=<source folder> -DWORK=<scratch folder> -DGENERATOR=<generator>
#         -DC_COMPILER=<C compiler> -DCXX_COMPILER=<C++ compiler> -P without_tests.cmake
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK} -G ${GENERATOR}
  -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
  -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
set(tests_defined FALSE)
if(EXISTS ${WORK}/tests OR EXISTS ${WORK}/CTestTestfile.cmake)
  set(tests_defined TRUE)
endif()
file(REMOVE_RECURSE ${WORK})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "BUILD_TESTING=OFF without googletest and Qt's test library does not configure:\n${out}")
endif()
if(tests_defined)
  message(FATAL_ERROR "BUILD_TESTING=OFF still defines tests")
endif()
message("configures without the test tools")
