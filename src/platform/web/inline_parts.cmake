# cmake -DPAGE=index.html "-DSCRIPTS=a.js;b.js" "-DSTYLES=c.css" -DOUT=FILE -P inline_parts.cmake
# Writes the page with each script's and style sheet's text in place of the
# tag that loads it (<script src="NAME"></script>, <link rel="stylesheet"
# href="NAME">, NAME the file's name), so that the page needs no other request
# before it can show and run.
file(READ ${PAGE} page)
function(inline_part file tag element)
  file(READ ${file} code)
  string(FIND "${page}" "${tag}" at)
  if(at LESS 0)
    message(FATAL_ERROR "${PAGE} has no ${tag}")
  endif()
  string(FIND "${code}" "</${element}" closes)
  if(closes GREATER_EQUAL 0)
    message(FATAL_ERROR "${file} cannot stand inside a ${element} element")
  endif()
  string(REPLACE "${tag}" "<${element}>\n${code}</${element}>" page "${page}")
  set(page "${page}" PARENT_SCOPE)
endfunction()
foreach(script IN LISTS SCRIPTS)
  get_filename_component(name ${script} NAME)
  inline_part(${script} "<script src=\"${name}\"></script>" script)
endforeach()
foreach(style IN LISTS STYLES)
  get_filename_component(name ${style} NAME)
  inline_part(${style} "<link rel=\"stylesheet\" href=\"${name}\">" style)
endforeach()
file(WRITE ${OUT} "${page}")
