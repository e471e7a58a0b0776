# What `cmake --install` lays out and CPack packs, as docs/hosting.md describes it. Each library lies in a folder of
# its own with the files that it reads beside itself; the shared defaults of Quillon's common folder go under
# share/; the contract's headers, a CMake package that finds all of these, and the guide's example host with the build
# that makes it from there, go into the -dev package; the simulators, with the sandbox host around them, into a package
# of their own.
include(GNUInstallDirs)

# Debian's multiarch folder, whatever the prefix, as its own packaging tools would choose it.
set(LIBRARY_DIR lib)
if(CMAKE_LIBRARY_ARCHITECTURE)
    set(LIBRARY_DIR lib/${CMAKE_LIBRARY_ARCHITECTURE})
endif()
set(HOSTED_DIR ${LIBRARY_DIR}/quillon)
set(COMMON_DIR ${CMAKE_INSTALL_DATADIR}/quillon/common)
set(HEADERS_DIR ${CMAKE_INSTALL_INCLUDEDIR}/quillon)
set(PACKAGE_DIR ${LIBRARY_DIR}/cmake/QuillonHost)
set(GUIDE_DIR ${CMAKE_INSTALL_DATADIR}/doc/quillon-dev)
set(EXAMPLE_DIR ${GUIDE_DIR}/examples)
# The sandbox finds its staged files at ../stage from its own program, so it keeps the build's layout there.
set(SANDBOX_DIR ${LIBRARY_DIR}/quillon-sandbox)
set(STAGE ${PROJECT_BINARY_DIR}/stage)
set(PACKAGING ${PROJECT_BINARY_DIR}/packaging)

set(QUILLON_PACKAGE_CONTACT "Quillon and Fundrail developers <developers@quillon.invalid>"
    CACHE STRING "The name and address that the packages give as their maintainer")

# install_link(TARGET LINK DESTINATION COMPONENT): a symbolic link to TARGET, which is relative to the link's folder.
function(install_link target link destination component)
    set(made ${PACKAGING}/links/${destination}/${link})
    cmake_path(GET made PARENT_PATH folder)
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${target} ${made} SYMBOLIC)
    install(FILES ${made} DESTINATION ${destination} COMPONENT ${component})
endfunction()

# install_link_to(FILE LINK DESTINATION COMPONENT): the same, to FILE, a path below the prefix.
function(install_link_to file link destination component)
    cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${destination} OUTPUT_VARIABLE target)
    install_link(${target} ${link} ${destination} ${component})
endfunction()

foreach(library Quillon Fundrail)
    install(TARGETS ${library} LIBRARY DESTINATION ${HOSTED_DIR}/${library} COMPONENT libraries)
    install(DIRECTORY ${STAGE}/Modules/${library}/ DESTINATION ${HOSTED_DIR}/${library} COMPONENT libraries
            PATTERN Quillon.Dat EXCLUDE)
    # What a library loads from its own folder when it first shows a web page or plays a sound: one copy for both.
    if(TARGET Media)
        install_link(../Media.so Media.so ${HOSTED_DIR}/${library} libraries)
    endif()
endforeach()
if(TARGET Media)
    install(TARGETS Media LIBRARY DESTINATION ${HOSTED_DIR} COMPONENT libraries)
endif()
# The dictionary beside Quillon is the common one.
install_link_to(${COMMON_DIR}/Quillon/Quillon.dat Quillon.Dat ${HOSTED_DIR}/Quillon libraries)
install(DIRECTORY ${STAGE}/Common/ DESTINATION ${COMMON_DIR} COMPONENT libraries)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/hostapi DESTINATION ${HEADERS_DIR} COMPONENT dev FILES_MATCHING
        PATTERN "*.h")
include(CMakePackageConfigHelpers)
configure_package_config_file(cmake/QuillonHostConfig.cmake.in ${PROJECT_BINARY_DIR}/QuillonHostConfig.cmake
                              INSTALL_DESTINATION ${PACKAGE_DIR} PATH_VARS HOSTED_DIR COMMON_DIR HEADERS_DIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/QuillonHostConfigVersion.cmake
                                 COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QuillonHostConfig.cmake ${PROJECT_BINARY_DIR}/QuillonHostConfigVersion.cmake
        DESTINATION ${PACKAGE_DIR} COMPONENT dev)
# The hosting guide, and the documents that it names.
install(FILES ${PROJECT_SOURCE_DIR}/docs/hosting.md ${PROJECT_SOURCE_DIR}/docs/files.md
              ${PROJECT_SOURCE_DIR}/docs/data-packets.md ${PROJECT_SOURCE_DIR}/docs/bank.md
              ${PROJECT_SOURCE_DIR}/docs/formulas.md ${PROJECT_SOURCE_DIR}/docs/settings.md
        DESTINATION ${GUIDE_DIR} COMPONENT dev)
install(FILES ${PROJECT_SOURCE_DIR}/tests/hosting/stranger_host.cpp DESTINATION ${EXAMPLE_DIR} COMPONENT dev)
install(FILES ${PROJECT_SOURCE_DIR}/tests/hosting/package/example.cmake DESTINATION ${EXAMPLE_DIR} RENAME CMakeLists.txt
        COMPONENT dev)

# The simulators, and the sandbox host around them, which loads the installed libraries through links beside itself.
install(TARGETS quillon-sandbox RUNTIME DESTINATION ${SANDBOX_DIR}/bin COMPONENT sandbox)
foreach(file Quillon/Quillon.so Fundrail/Fundrail.so Media.so)
    cmake_path(GET file FILENAME name)
    install_link_to(${HOSTED_DIR}/${file} ${name} ${SANDBOX_DIR}/bin sandbox)
endforeach()
install(DIRECTORY ${STAGE}/ DESTINATION ${SANDBOX_DIR}/stage COMPONENT sandbox PATTERN Quillon.Dat EXCLUDE)
install_link(../../Common/Quillon/Quillon.dat Quillon.Dat ${SANDBOX_DIR}/stage/Modules/Quillon sandbox)
install_link_to(${SANDBOX_DIR}/bin/quillon-sandbox quillon-sandbox ${CMAKE_INSTALL_BINDIR} sandbox)

# What Debian asks of every package: its copyright and changelog in its doc folder, compressed as its tools do, and
# the sandbox's manual page.
function(install_compressed source name destination component)
    set(compressed ${PACKAGING}/${component}/${name}.gz)
    configure_file(${source} ${PACKAGING}/${component}/${name} @ONLY)
    execute_process(COMMAND gzip -9 -n -c ${PACKAGING}/${component}/${name} OUTPUT_FILE ${compressed}
                    COMMAND_ERROR_IS_FATAL ANY)
    install(FILES ${compressed} DESTINATION ${destination} COMPONENT ${component})
endfunction()

set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUILLON_PACKAGE_CONTACT})
foreach(component libraries dev sandbox)
    set(package quillon-${component})
    if(component STREQUAL libraries)
        set(package quillon)
    endif()
    install(FILES cmake/package/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
    install_compressed(cmake/package/changelog.in changelog ${CMAKE_INSTALL_DATADIR}/doc/${package} ${component})
endforeach()
install_compressed(cmake/package/quillon-sandbox.1.in quillon-sandbox.1 ${CMAKE_INSTALL_MANDIR}/man1 sandbox)

# The function trees are read in code page 936, as their host's files are; so are the sandbox's copies of them.
foreach(package quillon quillon-sandbox)
    set(overrides "# Read in code page 936 on purpose: that is what the libraries and their hosts' files use.\n")
    set(trees ${HOSTED_DIR}/Quillon)
    if(package STREQUAL quillon-sandbox)
        set(trees ${SANDBOX_DIR}/stage/Modules/Quillon)
    endif()
    foreach(tree GuideTree.Dat RZGuideTree.Dat)
        string(APPEND overrides "${package}: national-encoding [usr/${trees}/${tree}]\n")
    endforeach()
    file(CONFIGURE OUTPUT ${PACKAGING}/overrides/${package} CONTENT "${overrides}")
    set(component libraries)
    if(package STREQUAL quillon-sandbox)
        set(component sandbox)
    endif()
    install(FILES ${PACKAGING}/overrides/${package} DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
            COMPONENT ${component})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillon)
set(CPACK_PACKAGE_VENDOR "Quillon and Fundrail developers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_COMPONENTS_ALL libraries dev sandbox)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_LIBRARIES_PACKAGE_NAME quillon)
set(CPACK_DEBIAN_LIBRARIES_PACKAGE_SHLIBDEPS ON)
# The libraries name these in their texts, and open web pages with the engine's helper process. They load libzip and
# libcrypto by name when a workbook or a saved secret first needs them, so the package's scan cannot see those two.
set(CPACK_DEBIAN_LIBRARIES_PACKAGE_DEPENDS "fonts-wqy-zenhei, qt6-qpa-plugins, libzip4, libssl3")
# MIDI sounds are rendered with a General MIDI sound font; without one they are silent, and nothing fails.
set(CPACK_DEBIAN_LIBRARIES_PACKAGE_RECOMMENDS "timgm6mb-soundfont | fluid-soundfont-gm")
set(CPACK_DEBIAN_DEV_PACKAGE_NAME quillon-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "quillon (= ${CPACK_PACKAGE_VERSION}), qt6-base-dev (>= 6.4)")
# What the guide's example host runs against.
set(CPACK_DEBIAN_DEV_PACKAGE_SUGGESTS quillon-sandbox)
set(CPACK_DEBIAN_SANDBOX_PACKAGE_NAME quillon-sandbox)
set(CPACK_DEBIAN_SANDBOX_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_SANDBOX_PACKAGE_SHLIBDEPS ON)
# The simulators keep their books in SQLite through Qt's driver, which is loaded as a plug-in.
set(CPACK_DEBIAN_SANDBOX_PACKAGE_DEPENDS "quillon (= ${CPACK_PACKAGE_VERSION}), libqt6sql6-sqlite")
# Each first line is the package's summary.
set(CPACK_DEBIAN_LIBRARIES_DESCRIPTION "Trading screens and bank transfers, as plug-in libraries for a trading client
The libraries Quillon and Fundrail, with the files that they read, for a host
program to load.")
set(CPACK_DEBIAN_DEV_DESCRIPTION "Headers and CMake package for hosting Quillon and Fundrail
The headers that a host compiles against, a CMake package that finds them and
the libraries, the hosting guide, and an example host with its build.")
set(CPACK_DEBIAN_SANDBOX_DESCRIPTION "Simulated exchange and bank for hosts of Quillon and Fundrail
A simulated exchange and bank that keep real books and listen on loopback
only, to try a host against (quillon-sandbox --servers), and a small host
that shows the installed libraries in a window of its own.")
include(CPack)
