# What `cmake --install` lays out and CPack packs, as docs/hosting.md describes it. Each library lies in a folder of
# its own with the files that it reads beside itself; the shared defaults of Quillon's common folder go under
# share/; the contract's headers, a CMake package that finds all of these, and the guide's example host with the build
# that makes it from there, go into the -dev package.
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
set(STAGE ${PROJECT_BINARY_DIR}/stage)

foreach(library Quillon Fundrail)
    install(TARGETS ${library} LIBRARY DESTINATION ${HOSTED_DIR}/${library} COMPONENT libraries)
    # What a library loads from its own folder when it first shows a web page or plays a sound.
    if(TARGET Media)
        install(TARGETS Media LIBRARY DESTINATION ${HOSTED_DIR}/${library} COMPONENT libraries)
    endif()
    install(DIRECTORY ${STAGE}/Modules/${library}/ DESTINATION ${HOSTED_DIR}/${library} COMPONENT libraries)
endforeach()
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
              ${PROJECT_SOURCE_DIR}/docs/formulas.md
        DESTINATION ${GUIDE_DIR} COMPONENT dev)
install(FILES ${PROJECT_SOURCE_DIR}/tests/hosting/stranger_host.cpp DESTINATION ${EXAMPLE_DIR} COMPONENT dev)
install(FILES ${PROJECT_SOURCE_DIR}/tests/hosting/package/example.cmake DESTINATION ${EXAMPLE_DIR} RENAME CMakeLists.txt
        COMPONENT dev)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillon)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH})
set(CPACK_PACKAGE_VENDOR "Quillon and Fundrail developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Trading screens and bank transfers, as plug-in libraries for a trading client")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_COMPONENTS_ALL libraries dev)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quillon and Fundrail developers")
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
set(CPACK_COMPONENT_LIBRARIES_DESCRIPTION "The libraries Quillon and Fundrail, with the files that they read")
set(CPACK_COMPONENT_DEV_DESCRIPTION "The headers that a host compiles against, and a CMake package that finds them")
include(CPack)
