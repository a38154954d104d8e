#pragma once
// Record files written whole for fixtures, through the store's own record file.
#include <string>
#include <vector>

#include "store/record_file.h"
#include "support/record_printers.h"

namespace testing_support {

// A new file (truncating an existing one) holding exactly these records.
template <typename T>
void create_with(const std::string& name, const std::vector<T>& records) {
    store::RecordFile<T> f;
    f.create(name);
    for (const T& r : records) f.write(r);
    f.close();
}

}  // namespace testing_support
