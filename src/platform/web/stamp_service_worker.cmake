# Writes the page's service worker: the build's name, made from the contents
# of every file in the site folder, and the list of those files, before the
# worker's own code. Run after the rest of the site is in place:
#   cmake -DSITE=build/web/site -DSOURCE=page/service-worker.js -P stamp_service_worker.cmake
set(worker service-worker.js)
file(GLOB files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files ${worker})
list(SORT files)
file(READ ${SOURCE} code)
set(digest "${code}")
set(quoted)
foreach(file ${files})
  if(IS_DIRECTORY ${SITE}/${file})
    continue()
  endif()
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND digest "${file} ${hash}\n")
  list(APPEND quoted "'${file}'")
endforeach()
string(SHA256 build "${digest}")
string(SUBSTRING ${build} 0 16 build)
list(JOIN quoted ", " listed)
file(WRITE ${SITE}/${worker}.new
  "self.DEALWISE_BUILD = '${build}';\nself.DEALWISE_FILES = [${listed}];\n${code}")
# Written only when it changed, so that an unchanged build keeps its worker.
file(COPY_FILE ${SITE}/${worker}.new ${SITE}/${worker} ONLY_IF_DIFFERENT)
file(REMOVE ${SITE}/${worker}.new)
