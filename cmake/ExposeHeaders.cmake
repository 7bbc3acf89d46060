# Lets `target`, and whatever links it, include the current folder's headers as <prefix/Header.h>.
#
# Each target gets an include directory of its own that holds one link to its folder, so including
# a header of a target that is not linked fails to compile. That keeps the dependencies one-way.
function(expose_headers target prefix)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  cmake_path(GET prefix PARENT_PATH parent)
  file(MAKE_DIRECTORY ${root}/${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${prefix} SYMBOLIC)
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
endfunction()
