# cmake -DOUT=FILE "-DPARTS=A;B;..." -P join_files.cmake
# Writes the parts one after the other into FILE.
set(text "")
foreach(part IN LISTS PARTS)
  file(READ ${part} content)
  string(APPEND text "${content}")
endforeach()
file(WRITE ${OUT} "${text}")
