// Combo boxes and list boxes: items filled and selected from code raise
// nothing; only the user's choice runs the handler.
#include "ui/controls.h"

namespace ui {

namespace {

bool in_range(int i, const std::vector<std::string>& items) {
    return i >= 0 && static_cast<std::size_t>(i) < items.size();
}

// An index that is not an item means "none".
int valid_index(int i, const std::vector<std::string>& items) {
    return in_range(i, items) ? i : -1;
}

std::string item_text(int i, const std::vector<std::string>& items) {
    return in_range(i, items) ? items[static_cast<std::size_t>(i)] : std::string();
}

}  // namespace

void ItemList::set_items(std::vector<std::string> items) {
    items_ = std::move(items);
    index_ = -1;
    changed(Aspect::Items);
}

void ItemList::add_item(std::string item) {
    items_.push_back(std::move(item));
    changed(Aspect::Items);
}

void ItemList::clear() {
    set_items({});
}

void ItemList::select(int i) {
    const int index = valid_index(i, items_);
    if (index == index_) return;
    index_ = index;
    changed(Aspect::Index);
}

std::string ItemList::text() const {
    return item_text(index_, items_);
}

void ItemList::choose(int i) {
    if (!usable() || !in_range(i, items_)) return;
    if (i != index_) {
        index_ = i;
        changed(Aspect::Index);
    }
    raise_choice();
}

}  // namespace ui
