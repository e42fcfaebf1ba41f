# Writes a manual page from what a program prints for --help, so the manual and the program's
# usage are one text.
#   cmake -DPROGRAM=path/to/zoltc -DNAME=zoltc -DVERSION=1.0.0 -DSUMMARY="..." -DOUT=zoltc.1 -P manpage.cmake
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE usage RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help failed (${status})")
endif()
string(REGEX REPLACE "^usage: " "" usage "${usage}")

# roff: a backslash is written \e, a minus \-, and a line may not begin with a dot or a quote.
string(REPLACE "\\" "\\e" usage "${usage}")
string(REPLACE "-" "\\-" usage "${usage}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" usage "${usage}")
string(REPLACE "-" "\\-" summary "${SUMMARY}")

string(TOUPPER "${NAME}" title)
set(others pictor quinto zolt zoltc)
list(REMOVE_ITEM others ${NAME})
list(TRANSFORM others PREPEND ".BR ")
list(TRANSFORM others APPEND " (1)")
list(JOIN others ",\n" see_also)

file(WRITE ${OUT} ".TH ${title} 1 \"\" \"Mindloom ${VERSION}\" \"Mindloom\"
.SH NAME
${NAME} \\- ${summary}
.SH SYNOPSIS
.nf
${usage}.fi
.SH DESCRIPTION
${NAME} is one of the programs of the Mindloom suite for people who learn to program: pictor, an
image editor whose tools and effects are Zolt programs; quinto, five in a row against a player
program; zolt, a puzzle game of program locks; and zoltc, their command line.
.SH EXIT STATUS
0 on success; 1 when a program given to zoltc does not compile or its run ends with an error;
2 for a wrong command line or input that cannot be used.
.SH SEE ALSO
${see_also}
")
