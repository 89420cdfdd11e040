# Compiles one small file for each case with the flags of game code, and of
# the layer's tests, and checks what the build makes of it: a header of the
# layer's libraries (X11, XCB, SDL2, SDL_mixer, libFLAC, FreeType) stops a
# game file with its message, the layer's private headers and Qt's are out of
# its reach, and the layer's headers with GL go through; the layer's tests
# reach the real headers. Run by ctest:
#   cmake -DFLAGS=<flags file> -DWORK=<scratch folder> -P refused_headers.cmake
include(${FLAGS})

set(failures "")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# check(<who> <expect> <pattern> <include line>): <who> is GAME or LAYER_TEST;
# <expect> is "refused" (fails, its output matching <pattern>) or "builds".
function(check who expect pattern line)
  string(MAKE_C_IDENTIFIER "${who}_${line}" name)
  set(source ${WORK}/${name}.cpp)
  file(WRITE ${source} "${line}\nint main() { return 0; }\n")
  set(args -std=c++20 -fsyntax-only)
  foreach(dir ${${who}_INCLUDES})
    list(APPEND args -I${dir})
  endforeach()
  foreach(definition ${${who}_DEFINITIONS})
    list(APPEND args -D${definition})
  endforeach()
  execute_process(COMMAND ${COMPILER} ${args} ${source}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(expect STREQUAL "builds" AND NOT result EQUAL 0)
    set(problem "does not build:\n${out}")
  elseif(expect STREQUAL "refused" AND result EQUAL 0)
    set(problem "builds")
  elseif(expect STREQUAL "refused" AND NOT out MATCHES "${pattern}")
    set(problem "fails without saying '${pattern}':\n${out}")
  else()
    return()
  endif()
  message("${who} `${line}` ${problem}")
  set(failures "${failures};${name}" PARENT_SCOPE)
endfunction()

set(layers "is the platform layer's \\(src/platform\\): use its headers")
foreach(header SDL2/SDL.h SDL2/SDL_mixer.h SDL_mixer.h SDL.h FLAC/stream_decoder.h FLAC/all.h
               ft2build.h freetype2/ft2build.h freetype/freetype.h X11/Xlib.h xcb/xcb.h GL/glx.h)
  string(REPLACE "." "\\." quoted ${header})
  check(GAME refused "<${quoted}> ${layers}" "#include <${header}>")
endforeach()
check(GAME refused "a private header of the platform layer" "#include \"platform/private/native.h\"")
check(GAME refused "QWidget" "#include <QWidget>")
check(GAME refused "QtCore/QString" "#include <QtCore/QString>")
check(GAME builds "" "#include \"platform/wnd.h\"\n#include <GL/glew.h>\n#include <GL/glu.h>")
# The layer's tests go through to the real headers.
check(LAYER_TEST builds "" "#include <SDL_mixer.h>\n#include <FLAC/stream_decoder.h>\n#include \"native.h\"")

file(REMOVE_RECURSE ${WORK})
if(failures)
  message(FATAL_ERROR "the build lets game code reach what is the layer's, or refuses what it may use")
endif()
