#pragma once
// The terminal types of the import tab and what each one reads.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace import {

enum class TerminalType { Arvin, Bexor, Corta, Ovmo, Gavro, Hulme, Jarnu };

// The radio buttons of the terminal log types, in the order of their names in
// "terminal.def" (the exchange file's button "TVQ" is not among them).
inline constexpr std::array<std::string_view, 7> TERMINAL_BUTTONS = {
    "termarvin", "termbexor", "termcorta", "termovmo", "termgavro", "termhulme", "termjarnu"};
inline constexpr std::string_view TVQ_BUTTON = "TVQ";

std::string_view button_name(TerminalType type);
// The type of a button name, matched exactly (case included).
std::optional<TerminalType> type_of_button(std::string_view name);

// Format 2 (a header line, "/" in dates) for Jarnu, format 1 for all others.
inline bool uses_second_format(TerminalType type) {
    return type == TerminalType::Jarnu;
}

// The absence code (0 none, 1 recognised, 2 unpaid) for a terminal's own code.
uint16_t absence_code(TerminalType type, int64_t terminal_code);

}  // namespace import
