# `cmake --install`: the host, the libraries, and the headers that another host needs. The tree can be moved.

include(GNUInstallDirs)

set(libraries qarn1 qarn1_pickers qarn1_framework qarn1_business qarn1_dictionary qarn1_qt qarn1_classes qarn1_window
              qarn1_database qarn1_values)
file(RELATIVE_PATH from_bin_to_lib "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_LIBDIR}")
set_target_properties(${libraries} PROPERTIES INSTALL_RPATH "$ORIGIN")
set_target_properties(qarn1-host PROPERTIES INSTALL_RPATH "$ORIGIN/${from_bin_to_lib}")
install(TARGETS qarn1-host ${libraries})

# Includes start at the repository's root, so another host compiles with -I PREFIX/include/qarn1.
set(headers "${CMAKE_INSTALL_INCLUDEDIR}/qarn1")
install(DIRECTORY platform suite DESTINATION "${headers}" FILES_MATCHING PATTERN "*.h")
install(FILES qarn1/Qarn1.h qarn1/Procedures.h DESTINATION "${headers}/qarn1")
