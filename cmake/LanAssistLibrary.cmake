# lanassist_library(name sources...): a static library of the given sources, or an
# interface library while a folder has none yet, so that the tree always configures.
function(lanassist_library name)
  if(ARGN)
    add_library(${name} STATIC ${ARGN})
    set(kind PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(kind INTERFACE)
  endif()
  set_property(TARGET ${name} PROPERTY LANASSIST_LINK_KIND ${kind})
endfunction()

function(lanassist_link name)
  get_property(kind TARGET ${name} PROPERTY LANASSIST_LINK_KIND)
  target_link_libraries(${name} ${kind} ${ARGN})
endfunction()
