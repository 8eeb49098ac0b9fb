# CODEPAGE_RELEASE_DATE (YYYY-MM-DD) in the other forms the packaging needs:
#   CODEPAGE_RELEASE_EPOCH  noon UTC of that day, in seconds since 1970 (for SOURCE_DATE_EPOCH)
#   CODEPAGE_RELEASE_RFC2822  the same moment as a Debian changelog writes it
function(codepage_release_date_forms)
  if(NOT CODEPAGE_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "CODEPAGE_RELEASE_DATE '${CODEPAGE_RELEASE_DATE}' is not YYYY-MM-DD")
  endif()
  # Leading zeros would be read as octal by math().
  math(EXPR year "1${CMAKE_MATCH_1} - 10000")
  math(EXPR month "1${CMAKE_MATCH_2} - 100")
  math(EXPR day "1${CMAKE_MATCH_3} - 100")

  # Days since 1970-01-01 of a Gregorian date, counted in 400-year eras from March on, so that a
  # leap day falls at the end of its year.
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR month "${month} + 9")
  else()
    math(EXPR month "${month} - 3")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR year_of_era "${year} - ${era} * 400")
  math(EXPR day_of_year "(153 * ${month} + 2) / 5 + ${day} - 1")
  math(EXPR day_of_era
       "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
  math(EXPR epoch "${days} * 86400 + 12 * 3600")

  # string(TIMESTAMP) writes the time SOURCE_DATE_EPOCH names, when it is set.
  set(outer_epoch "$ENV{SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
  string(TIMESTAMP rfc2822 "%a, %d %b %Y %H:%M:%S +0000" UTC)
  string(TIMESTAMP check "%Y-%m-%d" UTC)
  set(ENV{SOURCE_DATE_EPOCH} "${outer_epoch}")
  if(NOT check STREQUAL CODEPAGE_RELEASE_DATE)
    message(FATAL_ERROR "CODEPAGE_RELEASE_DATE '${CODEPAGE_RELEASE_DATE}' is not a day of the calendar")
  endif()
  set(CODEPAGE_RELEASE_EPOCH ${epoch} PARENT_SCOPE)
  set(CODEPAGE_RELEASE_RFC2822 "${rfc2822}" PARENT_SCOPE)
endfunction()
codepage_release_date_forms()
