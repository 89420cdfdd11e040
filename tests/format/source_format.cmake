# Checks that every C++ file follows the tree's .clang-format, as laid out by
# clang-format 14 (other versions lay some lines out differently, so with
# another version the check is skipped). Run by ctest:
#   cmake -DSOURCE=<source folder> -P source_format.cmake
find_program(CLANG_FORMAT NAMES clang-format-14 clang-format)
if(NOT CLANG_FORMAT)
  message(FATAL_ERROR "clang-format is not installed (tools/install-deps installs it)")
endif()
execute_process(COMMAND ${CLANG_FORMAT} --version OUTPUT_VARIABLE version)
if(NOT version MATCHES "version 14\\.")
  message("not checked: ${CLANG_FORMAT} is not clang-format 14: ${version}")
  return()
endif()

set(files "")
foreach(folder src res tests bench)
  file(GLOB_RECURSE found ${SOURCE}/${folder}/*.cpp ${SOURCE}/${folder}/*.h)
  list(APPEND files ${found})
endforeach()
list(LENGTH files count)
if(count LESS 100)
  message(FATAL_ERROR "only ${count} C++ files found under ${SOURCE}")
endif()

execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
  WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${out}\nThese lines do not follow .clang-format: run clang-format -i on their files "
    "(a table laid out by hand goes between // clang-format off and // clang-format on).")
endif()
message("${count} files follow .clang-format")
