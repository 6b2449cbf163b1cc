# The version information that the program's executables carry.
set(TARVEX_FILE_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
set(TARVEX_PRODUCT_VERSION_TEXT "1.0.0.0")
set(TARVEX_PRODUCT_NAME "Tarvex")
set(TARVEX_COMPANY_NAME "Brennix Air Systems")
set(TARVEX_COPYRIGHT "Copyright (C) Brennix Air Systems")

# tarvex_add_version_info(<target>): compiles a version-information block
# into the executable <target>: file version (fixed record and string) and
# fixed product version TARVEX_FILE_VERSION, product version string
# TARVEX_PRODUCT_VERSION_TEXT, product name and description TARVEX_PRODUCT_NAME,
# internal and original name the executable's file name, no flags.
function(tarvex_add_version_info target)
  get_target_property(file_name ${target} OUTPUT_NAME)
  if(NOT file_name)
    set(file_name ${target})
  endif()
  set(source "${CMAKE_CURRENT_BINARY_DIR}/${target}_VersionInfo.cpp")
  add_custom_command(
    OUTPUT "${source}"
    COMMAND tarvex_versiongen "${source}" ${TARVEX_FILE_VERSION} ${TARVEX_FILE_VERSION}
            "CompanyName=${TARVEX_COMPANY_NAME}"
            "FileDescription=${TARVEX_PRODUCT_NAME}"
            "FileVersion=${TARVEX_FILE_VERSION}"
            "InternalName=${file_name}"
            "LegalCopyright=${TARVEX_COPYRIGHT}"
            "LegalTrademarks="
            "OriginalFilename=${file_name}"
            "ProductName=${TARVEX_PRODUCT_NAME}"
            "ProductVersion=${TARVEX_PRODUCT_VERSION_TEXT}"
            "Comments="
    DEPENDS tarvex_versiongen
    COMMENT "Version information of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE "${source}")
endfunction()
