# Adds the sources of a folder to the module: files ending in _win.cpp only in
# the Windows build, files ending in _native.cpp only in the native build.
function(ordalen_sources target)
  foreach(src IN LISTS ARGN)
    if(src MATCHES "_win\\.cpp$" AND NOT WIN32)
      continue()
    endif()
    if(src MATCHES "_native\\.cpp$" AND WIN32)
      continue()
    endif()
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${src})
  endforeach()
endfunction()

# The Win32 libraries that the Windows files of the module use.
function(ordalen_link_win32 target scope)
  target_link_libraries(${target} ${scope} user32 gdi32 comctl32 comdlg32 shell32 advapi32 odbc32)
endfunction()
