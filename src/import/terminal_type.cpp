/*
 * Maps terminal types to button names through their enum order, maps names back by exact search,
 * and maps a terminal's own code to an absence code by type.
 */
#include "import/terminal_type.h"

namespace import {

std::string_view button_name(TerminalType type) {
    // The enum and TERMINAL_BUTTONS must list the seven types in the same order.
    return TERMINAL_BUTTONS[static_cast<std::size_t>(type)];
}

std::optional<TerminalType> type_of_button(std::string_view name) {
    for (std::size_t i = 0; i < TERMINAL_BUTTONS.size(); ++i) {
        if (TERMINAL_BUTTONS[i] == name) return static_cast<TerminalType>(i);
    }
    return std::nullopt;
}

uint16_t absence_code(TerminalType type, int64_t code) {
    if (code == 0) return 0;
    switch (type) {
        case TerminalType::Arvin:
        case TerminalType::Corta:
            // For example, Arvin's code 7 gives 2 (unpaid), and any other nonzero code gives 1.
            return code == 7 ? 2 : 1;
        case TerminalType::Bexor:
            return code == 2 ? 2 : 1;
        case TerminalType::Gavro:
            return 1;
        case TerminalType::Ovmo:
        case TerminalType::Hulme:
        case TerminalType::Jarnu:
            return 0;
    }
    return 0;
}

}  // namespace import
