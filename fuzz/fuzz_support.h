#pragma once
// What the fuzz targets share: a scratch working directory emptied before every
// input, the cutting of one input into several files, and the checks that end
// the run with a report when a rule of the data does not hold.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "store/files.h"
#include "store/io_error.h"
#include "store/records.h"
#include "ui/clock.h"
#include "ui/headless_application.h"

namespace fuzz {

// A broken rule is a finding like a crash: say which, and abort so that
// libFuzzer keeps the input and the replay test fails.
[[noreturn]] inline void fail(const std::string& what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

inline void check(bool ok, const std::string& what) {
    if (!ok) fail(what);
}

// The program keeps its files in the working directory. Each input runs in one
// scratch directory, made once in the temporary folder ($TMPDIR), emptied
// before every input (so every input starts from the same state) and removed
// when the process ends. The working directory is restored after each input,
// so libFuzzer's relative corpus paths keep their meaning; give it an absolute
// -artifact_prefix (scripts/fuzz does), or a crash writes its input into the
// scratch directory, which then stays behind.
class ScratchRun {
  public:
    ScratchRun() : previous_(std::filesystem::current_path()) {
        const std::filesystem::path& dir = directory();
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            std::filesystem::remove_all(entry.path());
        }
        std::filesystem::current_path(dir);
    }
    ~ScratchRun() { std::filesystem::current_path(previous_); }
    ScratchRun(const ScratchRun&) = delete;
    ScratchRun& operator=(const ScratchRun&) = delete;

  private:
    static const std::filesystem::path& directory() {
        static const std::filesystem::path dir = make_directory();
        return dir;
    }
    static std::filesystem::path make_directory() {
        std::string name =
            (std::filesystem::temp_directory_path() / "kalvino-fuzz-XXXXXX").string();
        if (!mkdtemp(name.data())) fail("cannot make the scratch directory");
        static std::filesystem::path made;
        made = name;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(made, ec);
        });
        return made;
    }

    std::filesystem::path previous_;
};

inline void write_file(const std::string& name, std::string_view bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    check(static_cast<bool>(out), "cannot write " + name);
}

inline std::string read_file(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// One input cut into pieces, each meant for one file: a byte saying which, two
// bytes of length (little-endian), then that many bytes (fewer at the end of
// the input). Any input cuts into pieces, so every mutation stays meaningful.
struct Piece {
    uint8_t kind;
    std::string_view bytes;
};

inline std::vector<Piece> cut_into_pieces(const uint8_t* data, std::size_t size) {
    std::vector<Piece> out;
    std::size_t at = 0;
    while (at < size) {
        const uint8_t kind = data[at++];
        std::size_t length = 0;
        if (at < size) length = data[at++];
        if (at < size) length |= static_cast<std::size_t>(data[at++]) << 8;
        length = std::min(length, size - at);
        out.push_back({kind, {reinterpret_cast<const char*>(data + at), length}});
        at += length;
    }
    return out;
}

// Whether a name is `prefix` + digits + "r" + digits, as the program names its
// pass and session files (any number of digits: a name the program would not
// search for still counts).
inline bool numbered_name(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return false;
    name.remove_prefix(prefix.size());
    const std::size_t r = name.find('r');
    auto digits = [](std::string_view s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return r != std::string_view::npos && digits(name.substr(0, r)) && digits(name.substr(r + 1));
}

// The record size of a data file, by its name; 0 for a file of no record type.
inline std::size_t record_size_of(std::string_view name) {
    if (name == store::FPRACOVNICI) return store::TZAM::size;
    if (name == store::FSVATKY) return store::TSVATEK::size;
    if (name == store::FNORMA) return store::TNORMA::size;
    if (name == store::FIMPORT) return store::TIMPORT::size;
    if (name == store::FABSENCE) return store::TABSENCE::size;
    if (numbered_name(name, "pr")) return store::TPRUCHODY::size;
    if (numbered_name(name, "se")) return store::TSEANCE::size;
    return 0;
}

// Every write of a record file is whole records: a size that is no multiple
// of the record size means a cut write.
inline void check_whole_records() {
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        const std::string name = entry.path().filename().string();
        const std::size_t record_size = record_size_of(name);
        if (record_size == 0 || !entry.is_regular_file()) continue;
        const auto size = entry.file_size();
        check(size % record_size == 0,
              name + " holds " + std::to_string(size) + " bytes, no whole number of records");
    }
}

// The day every target runs on.
inline constexpr ui::DateTime TODAY{2015, 3, 10, 9, 30, 0, 0};

// The headless application on that day. A failure
// that a view discards must be one that bad data may cause: an I/O failure, or
// an employee list item whose personal number does not read back (a name that
// holds parentheses, an empty list). Anything else is a programming fault.
class FuzzApplication : public ui::HeadlessApplication {
  public:
    FuzzApplication() { set_clock(&clock_); }

  protected:
    void failure_discarded(const std::string& message) override {
        try {
            throw;
        } catch (const store::IoError&) {
        } catch (const std::invalid_argument&) {
        } catch (...) {
            fail("a view discarded " + message);
        }
        HeadlessApplication::failure_discarded(message);
    }

  private:
    ui::FixedClock clock_{TODAY};
};

}  // namespace fuzz
