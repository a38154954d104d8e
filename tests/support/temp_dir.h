/*
 * Gives a test its own working directory for as long as the object lives. The free functions below
 * take names relative to the current directory, so while a TempDir exists they list, read and
 * write inside it, and whatever they leave there goes when it is removed.
 */
#pragma once
// A fresh temporary working directory for one test: the process changes into it
// on construction and back (removing it) on destruction.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testing_support {

class TempDir {
  public:
    TempDir() : previous_(std::filesystem::current_path()) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "kalvino-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place with a unique suffix, so it needs a
        // writable NUL-terminated buffer of its own.
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        if (!mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
        path_ = buf.data();
        std::filesystem::current_path(path_);
    }
    ~TempDir() {
        // The error_code overloads keep the destructor from throwing; returning to the previous
        // directory first means the removal never deletes the directory the process is standing
        // in.
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

// The names in the working directory, sorted.
inline std::vector<std::string> directory_names() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(".")) {
        names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

inline std::vector<uint8_t> read_bytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    // A missing or unreadable file gives an empty vector, since the failed stream makes the
    // iterator start at its end.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

inline void write_bytes(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

inline std::string read_text(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void write_text(const std::string& name, const std::string& text) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace testing_support
