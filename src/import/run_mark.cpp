/*
 * Stores every line kept since the mark in one string, the memo text and then the reader's text,
 * with two end offsets per line; for_each_line cuts the string back apart at those offsets.
 */
#include "import/run_mark.h"

#include <utility>

namespace import {

void RunMark::set(Shown shown) {
    shown_ = std::move(shown);
    text_.clear();
    ends_.clear();
    settings_.clear();
}

void RunMark::keep(std::string_view memo, std::string_view read, const LineSettings& settings) {
    text_.append(memo);
    const std::size_t memo_end = text_.size();
    // Equal texts are stored once: memo "ab" with read "ab" gives text "ab" and ends {2, 2}, while
    // read "abc" gives "ababc" and ends {2, 5}.
    if (read != memo) text_.append(read);
    ends_.push_back({memo_end, text_.size()});
    settings_.push_back(settings);
}

void RunMark::for_each_line(const ReadAgain& read_again) const {
    const std::string_view text = text_;
    std::size_t from = 0;
    for (std::size_t i = 0; i < ends_.size(); from = ends_[i++].read) {
        const std::string_view memo = text.substr(from, ends_[i].memo - from);
        const std::string_view read =
            ends_[i].read == ends_[i].memo
                ? memo
                : text.substr(ends_[i].memo, ends_[i].read - ends_[i].memo);
        read_again(i, memo, read, settings_[i]);
    }
}

}  // namespace import
