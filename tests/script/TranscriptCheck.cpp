// Checks a play script's transcript: every line of the expect file must be found,
// in order, each inside one transcript line. Prints the first line not found.
//   velora_transcript_check TRANSCRIPT EXPECT
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: velora_transcript_check TRANSCRIPT EXPECT\n";
        return 1;
    }
    std::ifstream transcript(argv[1]), expected(argv[2]);
    if (!transcript || !expected) {
        std::cerr << "cannot read " << (transcript ? argv[2] : argv[1]) << '\n';
        return 1;
    }
    long lineNo = 0;
    for (std::string want; std::getline(expected, want);) {
        if (!want.empty() && want.back() == '\r')
            want.pop_back();
        if (want.empty())
            continue;
        bool found = false;
        for (std::string line; !found && std::getline(transcript, line);) {
            ++lineNo;
            found = line.find(want) != std::string::npos;
        }
        if (!found) {
            std::cerr << "expected line not found in order: " << want << '\n';
            return 1;
        }
    }
    return 0;
}
