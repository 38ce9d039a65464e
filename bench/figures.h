#pragma once
// Figures another benchmark program prints, one "key value ..." a line, read from its output.
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

namespace bench {

inline std::map<std::string, double> runAndReadFigures(const std::string& command) {
    std::map<std::string, double> figures;
    FILE* out = popen(command.c_str(), "r");
    if (!out) return figures;
    char line[512];
    while (std::fgets(line, sizeof line, out)) {
        std::istringstream words(line);
        std::string key;
        double value = 0;
        if (words >> key >> value) figures[key] = value;
    }
    pclose(out);
    return figures;
}

}  // namespace bench
