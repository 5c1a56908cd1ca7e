# Run by `cmake --install`: writes the desktop entry for the prefix being
# installed to, so that it starts the installed program (which finds its deck
# from its own folder).
# Set by the caller: DEALWISE_BINDIR and DEALWISE_APPDIR (each absolute, or
# relative to the prefix), DEALWISE_DESKTOP_TEMPLATE and
# DEALWISE_DESKTOP_STAGE (a folder for the entry before it is installed).

get_filename_component(dealwise_prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)

function(dealwise_installed_path dir out)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "${dealwise_prefix}/${dir}" PARENT_SCOPE)
  endif()
endfunction()

# A string value of a desktop entry escapes its backslashes.
function(dealwise_desktop_string text out)
  string(REPLACE "\\" "\\\\" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The program for Exec=: quoted when the path holds a character that the Exec
# rules reserve, with ", `, $ and \ escaped inside the quotes; % is doubled.
function(dealwise_desktop_exec program out)
  if(program MATCHES "[\n\r]")
    message(FATAL_ERROR "A desktop entry cannot start a program whose path holds a line break: ${program}")
  endif()
  string(REPLACE "%" "%%" program "${program}")
  if(program MATCHES "[] \t\"'\\\\><~|&;$*?#()`[]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" program "${program}")
    set(program "\"${program}\"")
  endif()
  dealwise_desktop_string("${program}" program)
  set(${out} "${program}" PARENT_SCOPE)
endfunction()

dealwise_installed_path("${DEALWISE_BINDIR}" dealwise_bindir)
dealwise_installed_path("${DEALWISE_APPDIR}" dealwise_appdir)

dealwise_desktop_exec("${dealwise_bindir}/dealwise" DEALWISE_DESKTOP_EXEC)
# One staged entry per destination, so that installs to different places at the
# same time do not write over each other's entry.
string(MD5 dealwise_destination "$ENV{DESTDIR}|${dealwise_appdir}|${dealwise_bindir}")
set(dealwise_staged "${DEALWISE_DESKTOP_STAGE}/${dealwise_destination}/dealwise.desktop")
configure_file("${DEALWISE_DESKTOP_TEMPLATE}" "${dealwise_staged}" @ONLY)

# file(INSTALL) puts DESTDIR in front, as every other install rule does.
file(INSTALL DESTINATION "${dealwise_appdir}" TYPE FILE FILES "${dealwise_staged}")
