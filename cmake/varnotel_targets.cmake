# The functions that declare the project's own targets.

# Gives a project target the project's warnings (as errors), the include root (every include
# names its path from the source root) and position-independent code, since the static libraries
# are also linked into the modules.
function(varnotel_target name)
  target_compile_options(${name} PRIVATE ${VARNOTEL_WARNINGS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
endfunction()

# A module loaded on first use, from its sources: built beside the executable (in VARNOTEL_MODULE_DIR)
# so that the build tree runs as it is, under the same file name on every platform
# (varnotel_print.so, varnotel_print.dll), exporting nothing but its plugin entry points.
function(varnotel_add_module name)
  add_library(${name} MODULE ${ARGN})
  set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${VARNOTEL_MODULE_DIR}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  varnotel_target(${name})
  add_dependencies(varnotel ${name})
  set_property(GLOBAL APPEND PROPERTY VARNOTEL_MODULES ${name})
endfunction()
