// What the fuzz targets of the whole program share: a fixture library laid out once per
// process, and the program's path from an input file to its output, run as main runs it.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace pexora::fuzzing {

// Lays out the library in the scratch directory: the prefix lists, a word list, a change
// list and the two dictionaries compiled from article lines in the internal code set, one
// a line ("\n" between them). Points the program at it, replaces the console key and the
// picture program, and sends standard output to /dev/null. Aborts when the library cannot
// be made, since every input would go untried.
void prepare_program(const char* main_articles, const char* grammar_articles);

// Replaces a dictionary of the library by one of article lines in the internal code set;
// false when no line is an article or the file cannot be written.
bool write_library_dictionary(const char* name, const std::vector<std::string>& lines, const char* pair,
                              const char* dic_class);

// Runs the program over the file at input_path with its output on /dev/null: open, one of
// four sets of layout, code-set and line-range settings (0 the defaults), run, shut down.
// The file is named on the command line, or with standard_input it is standard input and
// the program reads the console's lines.
void run_program(const std::string& input_path, std::size_t configuration, bool standard_input);

}  // namespace pexora::fuzzing
