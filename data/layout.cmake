# Lays out the program folder from the seed (cmake -P).  The database and the
# settings file are the user's once they exist: they are copied only when
# missing.  Everything else is the program's own and is refreshed.
foreach(f razuzaza.db razuzaza.ini)
  if(NOT EXISTS ${PROGRAM}/${f})
    file(COPY ${SEED}/${f} DESTINATION ${PROGRAM})
  endif()
endforeach()
file(MAKE_DIRECTORY ${PROGRAM}/backup)
foreach(d lang bitmaps help)
  if(EXISTS ${SEED}/${d})
    file(COPY ${SEED}/${d} DESTINATION ${PROGRAM})
  endif()
endforeach()
