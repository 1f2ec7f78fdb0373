# Fails when a file of the core (src/base, src/platform, src/domain, src/model, src/data,
# src/documents, src/update) includes a header of Qt Widgets or Qt PrintSupport, or a file includes
# one of a layer above its own. From the floor up: base, platform, domain and model, data, then
# documents and update side by side; the screens stand on all of them, and inside the screens the
# shared widgets stand under every area.
set(forbidden "")
foreach(dir ${FORBIDDEN_DIRS})
    if(dir MATCHES "/(QtWidgets|QtPrintSupport)$" AND IS_DIRECTORY "${dir}")
        get_filename_component(module "${dir}" NAME)
        list(APPEND forbidden "${module}")
        file(GLOB headers RELATIVE "${dir}" "${dir}/Q*")
        list(APPEND forbidden ${headers})
    endif()
endforeach()
list(REMOVE_DUPLICATES forbidden)

file(GLOB_RECURSE files
    "${ROOT}/src/base/*.h" "${ROOT}/src/base/*.cpp" "${ROOT}/src/data/*.h" "${ROOT}/src/data/*.cpp" "${ROOT}/src/domain/*.h" "${ROOT}/src/domain/*.cpp"
    "${ROOT}/src/model/*.h" "${ROOT}/src/model/*.cpp" "${ROOT}/src/platform/*.h" "${ROOT}/src/platform/*.cpp"
    "${ROOT}/src/documents/*.h" "${ROOT}/src/documents/*.cpp" "${ROOT}/src/update/*.h" "${ROOT}/src/update/*.cpp")

set(offenders "")
foreach(f ${files})
    file(STRINGS "${f}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*<")
    foreach(line ${includes})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>.*$" "\\1" header "${line}")
        string(REGEX REPLACE "^(QtWidgets|QtPrintSupport)/" "" bare "${header}")
        if(header MATCHES "^(QtWidgets|QtPrintSupport)(/|$)")
            list(APPEND offenders "${f}: <${header}>")
        else()
            list(FIND forbidden "${bare}" at)
            if(NOT at EQUAL -1)
                list(APPEND offenders "${f}: <${header}>")
            endif()
        endif()
    endforeach()
endforeach()
# Adds to the offenders every #include under src/<folder> of a header whose path matches `pattern`.
function(forbid_includes folder pattern reason)
    file(GLOB_RECURSE folder_files "${ROOT}/src/${folder}/*.h" "${ROOT}/src/${folder}/*.cpp")
    set(found ${offenders})
    foreach(f ${folder_files})
        file(STRINGS "${f}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]${pattern}")
        foreach(line ${includes})
            string(STRIP "${line}" line)
            list(APPEND found "${f}: ${line} (${reason})")
        endforeach()
    endforeach()
    set(offenders ${found} PARENT_SCOPE)
endfunction()

# The error kinds are the floor every layer stands on: they include only the toolkit.
forbid_includes(base "(platform|domain|model|data|documents|update|presentation)/"
                "src/base includes nothing of the layers above it")
# The platform layers wrap the operating system and know nothing of the program's rules or book.
forbid_includes(platform "(domain|model|data|documents|update|presentation)/"
                "src/platform includes only src/base and itself")
# The domain holds pure rules and the print services, the model plain structs: they run no SQL and
# reach nothing of the book (its SQLite layer, the books writer, a screen's store), the documents or
# the update; what they share with those sits below them.
forbid_includes(domain "(data|documents|update|presentation)/" "src/domain includes nothing of the layers above it")
forbid_includes(model "(data|documents|update|presentation)/" "src/model includes nothing of the layers above it")
# The book serves the documents and the screens; it never reaches up to them.
forbid_includes(data "(documents|update|presentation)/" "src/data includes nothing of the documents, the update or the screens")
# The documents stand on the book and the rules; the update stands beside them on the platform
# layers alone, needing nothing of the book, the rules or the model.
forbid_includes(documents "(update|presentation)/" "src/documents includes nothing of the update or the screens")
forbid_includes(update "(domain|model|data|documents|presentation)/"
                "src/update includes only src/base, src/platform and itself")

# Inside the book, from the floor up: the SQLite layer, the books writer, what the stores and the
# data store's classes share (src/data/shared), the screens' stores, then the data store
# (DatabaseHelper and its classes), which forwards to the stores.
forbid_includes(data/sqlite "data/(books|shared|stores|database_helper|database_backup)"
                "src/data/sqlite includes nothing of the book's floors above it")
forbid_includes(data/books "data/(shared|stores|database_helper|database_backup)"
                "src/data/books includes only src/data/sqlite and itself")
forbid_includes(data/shared "data/(stores|database_helper)"
                "src/data/shared includes nothing of the stores or the data store")
forbid_includes(data/stores "data/database_helper"
                "a store includes nothing of the data store: what stores share is in src/data/shared")

# What more than one area of the screens uses stands under them all: a shared widget includes no
# area's header, so an area can change without the others that share the widget.
file(GLOB_RECURSE widget_files "${ROOT}/src/presentation/widgets/*.h" "${ROOT}/src/presentation/widgets/*.cpp")
foreach(f ${widget_files})
    file(STRINGS "${f}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]presentation/")
    foreach(line ${includes})
        if(NOT line MATCHES "[\"<]presentation/widgets/")
            string(STRIP "${line}" line)
            list(APPEND offenders "${f}: ${line} (src/presentation/widgets includes no area of the screens)")
        endif()
    endforeach()
endforeach()

# Each area of the screens stands on the shared widgets alone, with three floors on top: the
# dashboard opens every area's screens, the setup ends on the dashboard, and the shell (the window,
# the start and the close) routes to either. An area includes no other, save a floor below its own
# in that order.
set(top_areas dashboard setup shell)
file(GLOB area_dirs LIST_DIRECTORIES true RELATIVE "${ROOT}/src/presentation" "${ROOT}/src/presentation/*")
foreach(area ${area_dirs})
    if(area STREQUAL "widgets" OR NOT IS_DIRECTORY "${ROOT}/src/presentation/${area}")
        continue()
    endif()
    list(FIND top_areas "${area}" area_floor)
    file(GLOB_RECURSE area_files "${ROOT}/src/presentation/${area}/*.h" "${ROOT}/src/presentation/${area}/*.cpp")
    foreach(f ${area_files})
        file(STRINGS "${f}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]presentation/")
        foreach(line ${includes})
            string(REGEX REPLACE "^[^\"<]*[\"<]presentation/([^/\">]+)/.*$" "\\1" other "${line}")
            if(other STREQUAL area OR other STREQUAL "widgets" OR other STREQUAL line)
                continue()
            endif()
            list(FIND top_areas "${other}" other_floor)
            if(area_floor GREATER other_floor)
                continue()
            endif()
            string(STRIP "${line}" line)
            list(APPEND offenders
                 "${f}: ${line} (an area includes no other area: the dashboard, the setup and the shell stand in that order over the rest)")
        endforeach()
    endforeach()
endforeach()

if(offenders)
    string(REPLACE ";" "\n  " text "${offenders}")
    message(FATAL_ERROR "Layering broken:\n  ${text}")
endif()
