# The programs, each with its window's client width and height in twips as its form's design
# gives them: the one list that the build, the display test, bench/startup and ./run read.
# Scripts read the quoted lines as they stand ("NAME WIDTH HEIGHT"), so keep one program a line.
set(CODEPAGE_PROGRAM_WINDOWS
    "bytelab 10200 6315"
    "samplepage 8805 6315"
    "charsetgrid 9630 6105"
    "plaingrid 8790 6105"
    "symbolgrid 5565 7470")

set(CODEPAGE_PROGRAMS)
foreach(window ${CODEPAGE_PROGRAM_WINDOWS})
  string(REGEX REPLACE " .*" "" name "${window}")
  list(APPEND CODEPAGE_PROGRAMS ${name})
endforeach()
