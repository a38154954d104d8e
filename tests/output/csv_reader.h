#pragma once
// A CSV text read by libcsv, a standard CSV reader, with ";" as the separator.
#include <csv.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace output_test {

// Every record of the text, blanks kept as spreadsheets keep them. An empty
// line is no record.
inline std::vector<std::vector<std::string>> read_csv(const std::string& text) {
    struct Out {
        std::vector<std::vector<std::string>> records{{}};
    } out;
    csv_parser p;
    csv_init(&p, CSV_STRICT | CSV_STRICT_FINI);
    csv_set_delim(&p, ';');
    csv_set_space_func(&p, [](unsigned char) { return 0; });
    auto field = [](void* s, std::size_t len, void* data) {
        static_cast<Out*>(data)->records.back().emplace_back(static_cast<const char*>(s), len);
    };
    auto record = [](int, void* data) { static_cast<Out*>(data)->records.emplace_back(); };
    EXPECT_EQ(csv_parse(&p, text.data(), text.size(), field, record, &out), text.size())
        << csv_strerror(csv_error(&p));
    EXPECT_EQ(csv_fini(&p, field, record, &out), 0);
    csv_free(&p);
    out.records.pop_back();
    return out.records;
}

}  // namespace output_test
