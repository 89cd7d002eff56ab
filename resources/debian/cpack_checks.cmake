# Read by cpack before it makes the package. Without dpkg-shlibdeps (or the
# file program it is reached through) CPack would only warn and make a package
# whose Depends lack the toolkit's libraries, which installs and cannot start.
if(CPACK_GENERATOR STREQUAL "DEB")
  # Looked for on PATH, as the commands that run them find them.
  set(path_only NO_CACHE NO_CMAKE_PATH NO_CMAKE_ENVIRONMENT_PATH NO_CMAKE_SYSTEM_PATH)
  find_program(BT_DPKG_SHLIBDEPS dpkg-shlibdeps ${path_only})
  find_program(BT_FILE file ${path_only})
  if(NOT BT_DPKG_SHLIBDEPS OR NOT BT_FILE)
    message(FATAL_ERROR
      "The package's Depends are worked out by dpkg-shlibdeps, found through the file "
      "program; install the Debian packages dpkg-dev and file (scripts/deps.sh package).")
  endif()
endif()
