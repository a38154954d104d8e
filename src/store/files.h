#pragma once
// File names, search masks, markers, text files and file deletion in the
// working directory. Every write counts as a change of its file (store/file_io.h).
#include <string>
#include <string_view>
#include <vector>

namespace store {

inline const std::string FPRACOVNICI = "pracovnici";
inline const std::string FSVATKY = "svatky";
inline const std::string FNORMA = "norma";
inline const std::string FIMPORT = "import";
inline const std::string FABSENCE = "nepritomnosti";
inline const std::string FDISPRES = "dispres.cfg";  // present: breaks are not deducted
inline const std::string FNOCNI = "nocnien.cfg";    // present: night work is on
inline const std::string FTERMINAL = "terminal.def";

// "pr" + month + "r" + year, e.g. pr3r2015.
std::string pass_file_name(int month, int year);
// "se" + personal number + "r" + year, e.g. se12r2015.
std::string session_file_name(int oscis, int year);

// Names in the working directory matching a mask ("*" = any run, letters exact),
// entries of any kind, in the directory's own order.
std::vector<std::string> search(const std::string& mask);

// The pass files ("pr*r*"), keeping only names of the exact form pr<1..12>r<yyyy>.
std::vector<std::string> search_pass_files();
// Every session file ("se*r*"), exact form se<number>r<yyyy> only.
std::vector<std::string> search_session_files();
// The session files of one employee, all years ("se" + N + "r*"), exact form only.
std::vector<std::string> search_session_files_of(int oscis);

// Parsed parts of a pass or session file name of the exact form, or false.
bool parse_pass_file_name(const std::string& name, int& month, int& year);
bool parse_session_file_name(const std::string& name, int& oscis, int& year);

// Whether a name in the working directory is one of the program's own data
// files, present or not: the master, absence and import history files, the
// markers, the terminal type, the import's journal, and pass and session
// files of the exact form.
bool is_data_file_name(const std::string& name);

// Whether an entry of that exact name exists (any kind: file, directory, ...).
bool exists(const std::string& name);
// Creates (or truncates) an empty marker file; a failure raises IoError.
void create_marker(const std::string& name);
// Deletes a file when it exists; the result is not used.
void delete_file(const std::string& name);
// Puts what the file holds on the device; a failure raises IoError.
void sync_file(const std::string& name);
// Creates (or truncates) a text file holding exactly `text`; a failure raises IoError.
void write_text_file(const std::string& name, std::string_view text);

}  // namespace store
