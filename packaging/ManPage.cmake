# Writes the manual page orvane(1) from the program's usage text.
#   cmake -DPROGRAM=path/to/orvane -DVERSION=3.0 -DOUTPUT=orvane.1 -P ManPage.cmake
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE usage RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help failed: ${status}")
endif()

# The usage lines without their heading, in roff: backslashes and hyphens
# escaped, and lines that begin with a roff control character guarded.
string(REGEX REPLACE "^Usage:\n" "" usage "${usage}")
string(REPLACE "\\" "\\e" usage "${usage}")
string(REPLACE "-" "\\-" usage "${usage}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" usage "${usage}")

file(WRITE ${OUTPUT} ".TH ORVANE 1 \"\" \"Orvane ${VERSION}\" \"User Commands\"
.SH NAME
orvane \\- print Indian income-tax returns from their e-filing XML
.SH SYNOPSIS
.nf
${usage}.fi
.SH DESCRIPTION
Orvane prints the income-tax returns ITR\\-1 to ITR\\-8 of the assessment years
2008\\-09 to 2011\\-12 from the XML file that the e\\-filing utility saves, page
for page as the paper form, and their one\\-page acknowledgement (ITR\\-V).
Without a command it opens its window, which needs a desktop session;
.B form
and
.B ack
print without one.
.SH FILES
.TP
.I ~/.local/share/orvane/
The staging files of a run (ITR1.WIN, ACK.WIN, ...) when the program is
installed; \\-\\-staging\\-dir names another directory.
.TP
.I ~/.config/orvane/orvane.conf
The window's recent returns and last folder.
.TP
.I ~/.config/orvane/mail.conf
The mail settings that \\-\\-mail uses when its options leave them out, kept
by the window's e\\-mail dialog.
.SH EXIT STATUS
0 on success, 1 when the return is refused or a run fails (the message goes to
standard error), 2 for a usage error.
")
