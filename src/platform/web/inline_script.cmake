# cmake -DPAGE=index.html -DSCRIPT=load_game.js -DOUT=FILE -P inline_script.cmake
# Writes the page with the script's text in place of the tag that loads it,
# so that the script runs without waiting for another request.
file(READ ${PAGE} page)
file(READ ${SCRIPT} code)
get_filename_component(name ${SCRIPT} NAME)
set(tag "<script src=\"${name}\"></script>")
string(FIND "${page}" "${tag}" at)
if(at LESS 0)
  message(FATAL_ERROR "${PAGE} has no ${tag}")
endif()
string(FIND "${code}" "</script" closes)
if(closes GREATER_EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} cannot stand inside a script element")
endif()
string(REPLACE "${tag}" "<script>\n${code}</script>" page "${page}")
file(WRITE ${OUT} "${page}")
