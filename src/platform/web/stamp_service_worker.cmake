# Writes the page's service worker: the build's name, made from the contents
# of every file in the site folder, and the list of those files, the game's
# builds (NAME.js with NAME.wasm) apart from the rest, before the worker's own
# code. Run after the rest of the site is in place:
#   cmake -DSITE=build/web/site -DSOURCE=page/service-worker.js -P stamp_service_worker.cmake
cmake_minimum_required(VERSION 3.22)
set(worker service-worker.js)
file(GLOB files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files ${worker})
list(SORT files)
file(READ ${SOURCE} code)
set(digest "${code}")
set(quoted)
set(games)
set(game_files)
foreach(file ${files})
  if(IS_DIRECTORY ${SITE}/${file})
    continue()
  endif()
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND digest "${file} ${hash}\n")
  if(file MATCHES "^(.+)\\.wasm$")
    set(game ${CMAKE_MATCH_1})
    if(EXISTS ${SITE}/${game}.js)
      list(APPEND games "'${game}': ['${game}.js', '${file}']")
      list(APPEND game_files ${game}.js ${file})
    endif()
  endif()
endforeach()
foreach(file ${files})
  if(NOT IS_DIRECTORY ${SITE}/${file} AND NOT file IN_LIST game_files)
    list(APPEND quoted "'${file}'")
  endif()
endforeach()
string(SHA256 build "${digest}")
string(SUBSTRING ${build} 0 16 build)
list(JOIN quoted ", " listed)
list(JOIN games ", " listed_games)
file(WRITE ${SITE}/${worker}.new
  "self.DEALWISE_BUILD = '${build}';\nself.DEALWISE_FILES = [${listed}];\n"
  "self.DEALWISE_GAMES = {${listed_games}};\n${code}")
# Written only when it changed, so that an unchanged build keeps its worker.
file(COPY_FILE ${SITE}/${worker}.new ${SITE}/${worker} ONLY_IF_DIFFERENT)
file(REMOVE ${SITE}/${worker}.new)
