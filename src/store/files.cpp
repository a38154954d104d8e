/*
 * Builds, parses and finds the program's data file names in the working directory, and wraps small
 * file actions: existence checks, empty markers, deletes, syncs and whole text files. The search
 * helpers list entries by a shell-style mask, then keep only names that parse back into the exact
 * pr<month>r<year> or se<number>r<year> form. All three prefixes share one parser, which splits at
 * the first "r" after the prefix. is_data_file_name joins the fixed names with these forms.
 */
#include "store/files.h"

#include <fnmatch.h>
#include <unistd.h>

#include <filesystem>

#include "store/file_io.h"
#include "store/journal.h"
#include "store/text_writer.h"

namespace store {

namespace fs = std::filesystem;

std::string pass_file_name(int month, int year) {
    return "pr" + std::to_string(month) + "r" + std::to_string(year);
}

std::string session_file_name(int oscis, int year) {
    return "se" + std::to_string(oscis) + "r" + std::to_string(year);
}

std::vector<std::string> search(const std::string& mask) {
    std::vector<std::string> names;
    std::error_code ec;
    // The error_code overloads keep listing failures from throwing; the loop tests ec before each
    // step.
    fs::directory_iterator it(".", ec);
    // A directory that cannot be listed simply finds nothing, like a failed search.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // fnmatch with flags 0 matches the mask against the bare file name; a result of 0 means a
        // match.
        if (::fnmatch(mask.c_str(), name.c_str(), 0) == 0) names.push_back(name);
    }
    return names;
}

namespace {

// A decimal number without a sign and without leading zeros, within [lo, hi].
bool parse_plain_number(std::string_view text, int lo, int hi, int& value) {
    // More than five digits is refused before the loop, so v cannot overflow: 65535 is the largest
    // value any caller allows. A leading '0' is refused, so "pr03r2015" does not parse.
    if (text.empty() || text.size() > 5 || text[0] == '0') return false;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v < lo || v > hi) return false;
    value = v;
    return true;
}

bool parse_year(std::string_view text, int& year) {
    return text.size() == 4 && parse_plain_number(text, 1000, 9999, year);
}

// Splits prefix + number + "r" + year; the number holds no "r", so the first "r"
// after the prefix ends it.
bool parse_numbered_name(const std::string& name, std::string_view prefix, int lo, int hi,
                         int& number, int& year) {
    std::string_view rest(name);
    if (rest.substr(0, prefix.size()) != prefix) return false;
    rest.remove_prefix(prefix.size());
    // For "pr3r2015", rest is "3r2015" and r is 1, giving the number "3" and the year "2015".
    const auto r = rest.find('r');
    if (r == std::string_view::npos) return false;
    int n = 0, y = 0;
    if (!parse_plain_number(rest.substr(0, r), lo, hi, n)) return false;
    if (!parse_year(rest.substr(r + 1), y)) return false;
    number = n;
    year = y;
    return true;
}

std::vector<std::string> keep_session_files(std::vector<std::string> names) {
    // The masks "se*r*" and "se<N>r*" also match names such as "sexr1" or "se1r15", which this
    // filter drops.
    std::erase_if(names, [](const std::string& n) {
        int oscis = 0, year = 0;
        return !parse_session_file_name(n, oscis, year);
    });
    return names;
}

}  // namespace

bool parse_pass_file_name(const std::string& name, int& month, int& year) {
    return parse_numbered_name(name, "pr", 1, 12, month, year);
}

bool parse_session_file_name(const std::string& name, int& oscis, int& year) {
    return parse_numbered_name(name, "se", 1, 65535, oscis, year);
}

bool is_data_file_name(const std::string& name) {
    static const std::string* const fixed[] = {&FPRACOVNICI, &FSVATKY,   &FNORMA,
                                               &FIMPORT,     &FABSENCE,  &FDISPRES,
                                               &FNOCNI,      &FTERMINAL, &FJOURNAL};
    for (const std::string* f : fixed) {
        if (name == *f) return true;
    }
    int number = 0, year = 0;
    // number and year are only scratch; one pair serves both parses.
    return parse_pass_file_name(name, number, year) || parse_session_file_name(name, number, year);
}

std::vector<std::string> search_pass_files() {
    // The mask also matches names like "print", which fail the exact parse and are erased.
    std::vector<std::string> names = search("pr*r*");
    std::erase_if(names, [](const std::string& n) {
        int month = 0, year = 0;
        return !parse_pass_file_name(n, month, year);
    });
    return names;
}

std::vector<std::string> search_session_files() {
    return keep_session_files(search("se*r*"));
}

std::vector<std::string> search_session_files_of(int oscis) {
    // The literal "r" after N stops the mask at N: for oscis 1, "se1r*" matches se1r2015 but not
    // se12r2015.
    return keep_session_files(search("se" + std::to_string(oscis) + "r*"));
}

bool exists(const std::string& name) {
    if (name.empty()) return false;
    std::error_code ec;
    // symlink_status does not follow links, so a dangling symbolic link still counts as existing.
    const fs::file_status st = fs::symlink_status(name, ec);
    return !ec && st.type() != fs::file_type::not_found;
}

void create_marker(const std::string& name) {
    file_io::close(file_io::create_for_writing(name), name);
}

void delete_file(const std::string& name) {
    // The change is noted before the unlink, whether or not a file is there to remove.
    file_io::note_change(name);
    // Only files go; the result is deliberately not used.
    (void)::unlink(name.c_str());
}

void sync_file(const std::string& name) {
    const int fd = file_io::open_for_reading(name);
    try {
        file_io::sync(fd, name);
    } catch (...) {
        ::close(fd);
        throw;
    }
    file_io::close(fd, name);
}

void write_text_file(const std::string& name, std::string_view text) {
    TextWriter out(name);
    out.write(text);
    out.close();
}

}  // namespace store
