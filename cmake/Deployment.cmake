# The deployment record of the kestrin executable. The target kestrin_deployment offers it as
# buildDeployment() in "BuildDeployment.h". A variable that is left empty keeps the record's default.

set(deployment_fields "")

# A C++ expression for any text. Every byte is escaped, so no value can end the literal.
function(kestrin_text_literal out text)
    string(HEX "${text}" hex)
    string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${hex}")
    set(${out} "QString(\"${bytes}\")" PARENT_SCOPE)
endfunction()

# Declares a cache variable and the field that it fills. The kind is TEXT, HOST or HOSTS (a list).
function(kestrin_deployment_value kind variable field description)
    set(${variable} "" CACHE STRING "${description}")
    if("${${variable}}" STREQUAL "")
        return()
    endif()

    if(kind STREQUAL "TEXT")
        kestrin_text_literal(literals "${${variable}}")
    else()
        set(literals "")
        foreach(host IN LISTS ${variable})
            if(NOT host MATCHES "^[][A-Za-z0-9._:-]+$" OR (kind STREQUAL "HOST" AND literals))
                message(FATAL_ERROR "${variable} must be a host or host:port, without scheme or path")
            endif()
            kestrin_text_literal(literal "${host}")
            list(APPEND literals "${literal}")
        endforeach()
        list(JOIN literals ", " literals)
    endif()
    set(deployment_fields "${deployment_fields}    deployment.${field} = {${literals}};\n" PARENT_SCOPE)
endfunction()

function(kestrin_deployment_flag variable field default description)
    option(${variable} "${description}" ${default})
    set(value false)
    if(${variable})
        set(value true)
    endif()
    set(deployment_fields "${deployment_fields}    deployment.${field} = ${value};\n" PARENT_SCOPE)
endfunction()

# Declares a cache variable that holds a whole number of milliseconds, and the field that it fills.
function(kestrin_deployment_duration variable field description)
    set(${variable} "" CACHE STRING "${description}")
    if("${${variable}}" STREQUAL "")
        return()
    endif()
    if(NOT ${variable} MATCHES "^[1-9][0-9]*$")
        message(FATAL_ERROR "${variable} must be a whole number of milliseconds above 0")
    endif()
    set(deployment_fields "${deployment_fields}    deployment.${field} = ${${variable}};\n" PARENT_SCOPE)
endfunction()

kestrin_deployment_value(HOST KESTRIN_PLATFORM_HOST platformHost
    "The map platform as host or host:port; the default of every other host and address")
kestrin_deployment_value(TEXT KESTRIN_PLATFORM_KEY key "The school's key for the map platform")

kestrin_deployment_value(HOST KESTRIN_LOG_HOST logHost "Host of the configuration document and the usage log")
kestrin_deployment_value(HOST KESTRIN_BETA_HOST betaHost "Host that a beta build switches to")
kestrin_deployment_value(HOST KESTRIN_MAP_CONFIG_HOST mapConfigHost "Host of the map-configuration service")
kestrin_deployment_value(HOST KESTRIN_COVERAGE_HOST coverageHost "Host of the coverage service")
kestrin_deployment_value(HOST KESTRIN_OPEN_SERVICES_HOST openServicesHost "Host of the open-data services")
kestrin_deployment_value(HOSTS KESTRIN_TILE_HOSTS tileHosts "Hosts of the platform's tiles")
kestrin_deployment_value(HOSTS KESTRIN_OPEN_TILE_HOSTS openTileHosts
    "Hosts of the open-data street and hybrid tiles")
kestrin_deployment_value(HOSTS KESTRIN_OPEN_SATELLITE_HOSTS openSatelliteHosts
    "Hosts of the open-data satellite tiles")
kestrin_deployment_value(TEXT KESTRIN_TILE_DOMAIN tileDomain "The tile hosts' common ending, from its first dot")
kestrin_deployment_value(TEXT KESTRIN_CDN_URL cdnUrl "Base address of the map's pictures, ending in a slash")
kestrin_deployment_value(TEXT KESTRIN_TERMS_URL termsUrl "Address of the platform's terms of use")

kestrin_deployment_value(TEXT KESTRIN_MAP_PROVIDER provider "Tile provider: zv (the default) or osm")
if(NOT KESTRIN_MAP_PROVIDER MATCHES "^(zv|osm)?$")
    message(FATAL_ERROR "KESTRIN_MAP_PROVIDER must be zv or osm")
endif()
kestrin_deployment_flag(KESTRIN_MOBILE mobile ON "Give the map its touch behaviour")
kestrin_deployment_flag(KESTRIN_BETA beta OFF "Switch to the platform's beta host")
kestrin_deployment_flag(KESTRIN_SHOW_SCALES showScales OFF "Show a scale bar where KESTRIN_MOBILE is off")
kestrin_deployment_duration(KESTRIN_REQUEST_DEADLINE requestDeadline
    "Milliseconds within which every request ends, redirects included; 60000 when empty")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildDeployment.h.in ${PROJECT_BINARY_DIR}/generated/BuildDeployment.h @ONLY)
add_library(kestrin_deployment INTERFACE)
target_include_directories(kestrin_deployment INTERFACE ${PROJECT_BINARY_DIR}/generated)
