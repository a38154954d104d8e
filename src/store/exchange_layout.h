#pragma once
// The line layouts of the exchange file, in one place for its writer (the
// export) and its reader (the import): each kind's tag and its fields in file
// order. Both sides take the order from here, so they cannot drift apart.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace store::exchange {

inline constexpr char SEPARATOR = ';';
// A line whose first character is this is a comment.
inline constexpr char COMMENT = '#';
inline constexpr std::string_view HEADER = "# Export Kalvino - Tarvell ";
inline constexpr std::string_view FOOTER = "# Export - Konec ";

// The values a line carries, named after the record fields they belong to.
// MES and ROK of a "se" or "pr" line name the file the record goes to.
enum class Field { OSCIS, JMENO, ODD, DEN, MES, ROK, CASPR, KODPR, CASOD, KODOD, CAS, KODKL, KOD };
inline constexpr std::size_t FIELD_COUNT = static_cast<std::size_t>(Field::KOD) + 1;

struct Layout {
    std::string_view kind;          // the first field
    std::span<const Field> fields;  // the fields after it; the last one is the rest of the line
};

namespace detail {
using enum Field;
inline constexpr Field EMPLOYEE_FIELDS[] = {OSCIS, JMENO, ODD};
inline constexpr Field SESSION_FIELDS[] = {OSCIS, DEN, MES, ROK, CASPR, KODPR, CASOD, KODOD};
inline constexpr Field ABSENCE_FIELDS[] = {OSCIS, DEN, MES, ROK, KOD};
inline constexpr Field PASS_FIELDS[] = {OSCIS, DEN, MES, ROK, CAS, KODKL};
}  // namespace detail

inline constexpr Layout EMPLOYEE{"zam", detail::EMPLOYEE_FIELDS};
inline constexpr Layout SESSION{"se", detail::SESSION_FIELDS};
inline constexpr Layout ABSENCE{"ab", detail::ABSENCE_FIELDS};
inline constexpr Layout PASS{"pr", detail::PASS_FIELDS};

// One value per field, addressed by field.
template <typename T>
class FieldValues {
  public:
    T& operator[](Field f) { return values_[static_cast<std::size_t>(f)]; }
    const T& operator[](Field f) const { return values_[static_cast<std::size_t>(f)]; }

  private:
    std::array<T, FIELD_COUNT> values_{};
};

}  // namespace store::exchange
