#include "import/run_mark.h"

#include <utility>

namespace import {

void RunMark::set(Shown shown) {
    shown_ = std::move(shown);
    text_.clear();
    ends_.clear();
    settings_.clear();
}

void RunMark::keep(std::string_view line, const LineSettings& settings) {
    text_.append(line);
    ends_.push_back(text_.size());
    settings_.push_back(settings);
}

void RunMark::for_each_line(const ReadAgain& read_again) const {
    const std::string_view text = text_;
    for (std::size_t i = 0, from = 0; i < ends_.size(); from = ends_[i++]) {
        read_again(i, text.substr(from, ends_[i] - from), settings_[i]);
    }
}

}  // namespace import
