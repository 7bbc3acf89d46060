include(CMakeFindDependencyMacro)
find_dependency(pugixml)
find_dependency(EXPAT)
find_dependency(ICU COMPONENTS uc)

include(${CMAKE_CURRENT_LIST_DIR}/TovarineTargets.cmake)
