# Unity build groups that keep file-local names apart.
#
# A unity build compiles several source files as one translation unit. A file-local name (in an
# anonymous namespace, `static`, or a namespace-scope `const`/`constexpr`) then reaches the files
# after it in the group: a second file declaring the same name, or seeing one of that name
# through its own headers or using-directives, no longer compiles. The rule files repeat such
# names from file to file (`CaseEnding`, `kPossessives`, `Flow`...) and new rule files keep
# arriving, so the groups are not listed by hand: they are worked out at configure time from the
# files themselves.
#
# Every declaration that starts a line (column 0, as every namespace-scope declaration of the
# sources does) gives a name: `struct/class/enum/using NAME`, otherwise the first identifier
# followed by `(`, `=`, `{`, `[` or `;`. A file's local names are those declared between
# `namespace {` and `} // namespace`, after `static`, or as constants; its seen names are all it
# declares and all that the project headers it includes (and theirs) declare. Two files go
# into one group only when neither's local names are among the other's seen names. A group holds
# files of one folder only (one namespace) with the same using-directives, and at most
# OMBRIX_UNITY_GROUP_SIZE of them; each file goes into the first group of its folder it fits.
# Names are compared by spelling, so an overload only puts two files into different groups.
#
# ombrix_unity_groups(<target> <sources>) sets the groups on <target> (or the library it is an
# alias of), named <target>_0, <target>_1, ...
set(OMBRIX_UNITY_GROUP_SIZE 12 CACHE STRING "Most source files in one unity translation unit")
set(OMBRIX_UNITY_INCLUDE_ROOTS ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tools)

# Reads one file: <local> gets its file-local names, <all> every name it declares, <includes> the
# project files it includes, <directives> the project namespaces it names in using-directives.
function(ombrix_scan_names path local all includes)
  file(STRINGS "${path}" lines REGEX "^([A-Za-z_}#]|\\[\\[)")
  set(in_anonymous FALSE)
  set(directives)
  set(loc)
  set(every)
  set(inc)
  get_filename_component(here "${path}" DIRECTORY)
  foreach(line IN LISTS lines)
    if(line MATCHES "^#include \"([^\"]+)\"")
      foreach(root IN ITEMS "${here}" ${OMBRIX_UNITY_INCLUDE_ROOTS})
        if(EXISTS "${root}/${CMAKE_MATCH_1}")
          get_filename_component(found "${root}/${CMAKE_MATCH_1}" ABSOLUTE)
          list(APPEND inc "${found}")
          break()
        endif()
      endforeach()
      continue()
    elseif(line MATCHES "^using namespace ([A-Za-z_:]+)")
      set(used "${CMAKE_MATCH_1}")
      if(NOT used MATCHES "^std")
        list(APPEND directives "${used}")
      endif()
      continue()
    elseif(line MATCHES "^namespace *{")
      set(in_anonymous TRUE)
      continue()
    elseif(line MATCHES "^} *// *(anonymous )?namespace *$")
      set(in_anonymous FALSE)
      continue()
    elseif(line MATCHES "^(#|}|namespace|using namespace|extern \"C\"|static_assert|TEST|TEST_F|TEST_P|TYPED_TEST|INSTANTIATE_|template *<)")
      continue()
    endif()
    set(name "")
    if(line MATCHES "^(struct|class|enum class|enum struct|enum|union) +([A-Za-z_][A-Za-z0-9_]*)")
      set(name "${CMAKE_MATCH_2}")
    elseif(line MATCHES "^using +([A-Za-z_][A-Za-z0-9_]*) *=")
      set(name "${CMAKE_MATCH_1}")
    elseif(line MATCHES "([A-Za-z_][A-Za-z0-9_]*) *[(={[;]")
      set(name "${CMAKE_MATCH_1}")
    endif()
    if(name STREQUAL "")
      continue()
    endif()
    list(APPEND every "${name}")
    if(in_anonymous OR line MATCHES "^(static|constexpr|const|inline constexpr|static constexpr) ")
      list(APPEND loc "${name}")
    endif()
  endforeach()
  set(${local} "${loc}" PARENT_SCOPE)
  set(${all} "${every}" PARENT_SCOPE)
  set(${includes} "${inc}" PARENT_SCOPE)
  list(SORT directives)
  set(ombrix_directives "${directives}" PARENT_SCOPE)
endfunction()

# Every name the header declares, with the headers it includes; kept per header.
function(ombrix_header_names header out)
  string(MAKE_C_IDENTIFIER "${header}" key)
  get_property(known GLOBAL PROPERTY OMBRIX_UNITY_H_${key} SET)
  if(known)
    get_property(names GLOBAL PROPERTY OMBRIX_UNITY_H_${key})
    set(${out} "${names}" PARENT_SCOPE)
    return()
  endif()
  set_property(GLOBAL PROPERTY OMBRIX_UNITY_H_${key} "") # an include cycle ends here
  ombrix_scan_names("${header}" local names includes)
  foreach(h IN LISTS includes)
    ombrix_header_names("${h}" more)
    list(APPEND names ${more})
  endforeach()
  list(REMOVE_DUPLICATES names)
  set_property(GLOBAL PROPERTY OMBRIX_UNITY_H_${key} "${names}")
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

function(ombrix_unity_groups target)
  # The groups are named by the name given; an alias sets them on the library it stands for,
  # whose objects are then named as that name's would be.
  set(library ${target})
  get_target_property(aliased ${target} ALIASED_TARGET)
  if(aliased)
    set(library ${aliased})
  endif()
  set_target_properties(${library} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  set(groups) # the group ids; for group G: G_files, and variables G_local_<name>, G_seen_<name>
  foreach(src IN LISTS ARGN)
    get_filename_component(path "${src}" ABSOLUTE)
    get_filename_component(folder "${path}" DIRECTORY)
    ombrix_scan_names("${path}" local seen includes)
    # A using-directive reaches the files after it: files that name other namespaces in theirs
    # go into other groups, or two namespaces' declarations of one name would meet.
    string(MAKE_C_IDENTIFIER "${folder}|${ombrix_directives}" folder_key)
    foreach(h IN LISTS includes)
      ombrix_header_names("${h}" more)
      list(APPEND seen ${more})
    endforeach()
    list(REMOVE_DUPLICATES local)
    list(REMOVE_DUPLICATES seen)
    set(chosen "")
    foreach(g IN LISTS ${folder_key}_groups)
      list(LENGTH ${g}_files size)
      if(size GREATER_EQUAL OMBRIX_UNITY_GROUP_SIZE)
        continue()
      endif()
      set(fits TRUE)
      foreach(n IN LISTS local)
        if(DEFINED ${g}_seen_${n})
          set(fits FALSE)
          break()
        endif()
      endforeach()
      if(fits)
        foreach(n IN LISTS seen)
          if(DEFINED ${g}_local_${n})
            set(fits FALSE)
            break()
          endif()
        endforeach()
      endif()
      if(fits)
        set(chosen ${g})
        break()
      endif()
    endforeach()
    if(chosen STREQUAL "")
      list(LENGTH groups count)
      set(chosen "${target}_${count}")
      list(APPEND groups ${chosen})
      list(APPEND ${folder_key}_groups ${chosen})
    endif()
    list(APPEND ${chosen}_files "${src}")
    foreach(n IN LISTS local)
      set(${chosen}_local_${n} 1)
      set(${chosen}_seen_${n} 1)
    endforeach()
    foreach(n IN LISTS seen)
      set(${chosen}_seen_${n} 1)
    endforeach()
  endforeach()
  foreach(g IN LISTS groups)
    set_source_files_properties(${${g}_files} TARGET_DIRECTORY ${library} PROPERTIES UNITY_GROUP ${g})
  endforeach()
endfunction()
