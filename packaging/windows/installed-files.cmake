# cmake -DSTAGE=<staged folder> -DOUT=<installed-files.nsh> -P installed-files.cmake
# The installer's list of files, written from the staged folder itself so that it cannot
# drift from what is shipped: two macros for gibomer.nsi,
#   INSTALL_FILES    puts each staged file into its folder under $INSTDIR;
#   UNINSTALL_FILES  deletes exactly those files, then each of their folders, deepest first,
#                    where nothing else is left in it (RMDir without /r: a folder that also
#                    holds the user's own files stays).
# The names are sorted, so that two builds give the same installer.
file(GLOB_RECURSE files RELATIVE ${STAGE} ${STAGE}/*)
list(SORT files)
# Every folder that holds a file, and every folder above it; the top one first.
set(folders "")
foreach(file IN LISTS files)
  get_filename_component(folder ${file} DIRECTORY)
  while(NOT folder STREQUAL "")
    list(APPEND folders ${folder})
    get_filename_component(folder ${folder} DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES folders)
list(SORT folders)
set(install "")
set(uninstall "")
foreach(folder "" ${folders})
  string(REPLACE "/" "\\" windows_folder "\\${folder}")
  if(folder STREQUAL "")
    set(windows_folder "")
  endif()
  set(in_folder "")
  foreach(file IN LISTS files)
    get_filename_component(file_folder ${file} DIRECTORY)
    if(file_folder STREQUAL folder)
      get_filename_component(name ${file} NAME)
      string(APPEND in_folder "  File \"${STAGE}/${file}\"\n")
      string(APPEND uninstall "  Delete \"$INSTDIR${windows_folder}\\${name}\"\n")
    endif()
  endforeach()
  if(in_folder)
    string(APPEND install "  SetOutPath \"$INSTDIR${windows_folder}\"\n${in_folder}")
  endif()
endforeach()
# Deepest first: the reverse of the sorted names puts "a/b" before "a".
list(REVERSE folders)
foreach(folder IN LISTS folders)
  string(REPLACE "/" "\\" windows_folder "${folder}")
  string(APPEND uninstall "  RMDir \"$INSTDIR\\${windows_folder}\"\n")
endforeach()
file(WRITE ${OUT}.new "; Written by installed-files.cmake from the staged files; do not edit.\n"
                      "!macro INSTALL_FILES\n${install}!macroend\n"
                      "!macro UNINSTALL_FILES\n${uninstall}!macroend\n")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
