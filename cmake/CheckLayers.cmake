# Fails when a file in one folder of src/ includes a header of a folder below
# it in LAYERS (the order README gives), or of src/qt. src/qt and src/main.cpp
# may include any folder.
#
# Every source file under a layer's folder is read, those in its subfolders
# too, and every include is resolved the way the compiler finds it: a quoted
# name first beside the including file (so "../entry/X.h" and "sub/X.h" are
# followed), then, like an angle-bracket name, from src/ (the one include
# folder the layers share). The first folder of src/ that the resolved path
# lies in is the folder included; a header outside src/ (the standard
# library, fmt, Qt) is no folder of ours and is let through.
#
# Usage: cmake -DSRC=<src folder> "-DLAYERS=forms;window;..." -P CheckLayers.cmake
if(NOT IS_DIRECTORY "${SRC}")
  message(FATAL_ERROR "CheckLayers: SRC (\"${SRC}\") is not a folder")
endif()
cmake_path(ABSOLUTE_PATH SRC NORMALIZE OUTPUT_VARIABLE src_root)
string(REGEX REPLACE "/$" "" src_root "${src_root}")

set(include_line "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
set(errors "")
list(LENGTH LAYERS count)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  list(GET LAYERS ${i} layer)
  file(GLOB_RECURSE files LIST_DIRECTORIES false
       ${src_root}/${layer}/*.cpp ${src_root}/${layer}/*.cc ${src_root}/${layer}/*.cxx
       ${src_root}/${layer}/*.h ${src_root}/${layer}/*.hh ${src_root}/${layer}/*.hpp
       ${src_root}/${layer}/*.inl ${src_root}/${layer}/*.ipp)
  foreach(f ${files})
    get_filename_component(dir "${f}" DIRECTORY)
    file(STRINGS "${f}" includes REGEX "${include_line}")
    foreach(line ${includes})
      if(NOT line MATCHES "${include_line}")
        continue()  # the rest of a line that held a ";"
      endif()
      set(quote "${CMAKE_MATCH_1}")
      set(name "${CMAKE_MATCH_2}")
      # Where the compiler takes the file from.
      set(beside "${dir}/${name}")
      if(quote STREQUAL "\"" AND (EXISTS "${beside}" OR name MATCHES "^\\.\\.?/"))
        set(target "${beside}")
      else()
        set(target "${src_root}/${name}")
      endif()
      cmake_path(NORMAL_PATH target)
      cmake_path(IS_PREFIX src_root "${target}" NORMALIZE in_src)
      if(NOT in_src)
        continue()
      endif()
      file(RELATIVE_PATH inside "${src_root}" "${target}")
      if(NOT inside MATCHES "/")
        continue()  # a file directly in src/, not in a folder
      endif()
      string(REGEX REPLACE "/.*" "" folder "${inside}")
      list(FIND LAYERS "${folder}" j)
      if(folder STREQUAL "qt" OR j GREATER i)
        file(RELATIVE_PATH rel "${src_root}" "${f}")
        string(STRIP "${line}" shown)
        string(APPEND errors "  src/${rel}: ${shown} (${folder}/ is below ${layer}/)\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(errors)
  message(FATAL_ERROR "An include crosses the layers (each folder includes only the folders above it):\n${errors}")
endif()
