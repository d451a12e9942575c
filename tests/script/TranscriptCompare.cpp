// Compares a play script's whole transcript with its golden copy, line by line, and
// prints the first line that differs. The program folder differs from build to build,
// so in the transcript it is read as "<app-folder>", as the golden copy holds it.
//   velora_transcript_compare TRANSCRIPT GOLDEN APP_FOLDER
#include <fstream>
#include <iostream>
#include <string>

namespace {

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty())
        return;
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// A line as printed in the report; a last line without a line break says so, since
// the two copies must match byte for byte.
std::string shown(bool present, const std::string& line, bool unterminated) {
    if (!present)
        return "(no more lines)";
    return unterminated ? line + " (no line break at the end)" : line;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::cerr << "usage: velora_transcript_compare TRANSCRIPT GOLDEN APP_FOLDER\n";
        return 1;
    }
    std::ifstream transcript(argv[1], std::ios::binary), golden(argv[2], std::ios::binary);
    if (!transcript || !golden) {
        std::cerr << "cannot read " << (transcript ? argv[2] : argv[1]) << '\n';
        return 1;
    }
    const std::string appFolder = argv[3];
    std::string actual, expected;
    for (long lineNo = 1;; ++lineNo) {
        const bool hasActual = static_cast<bool>(std::getline(transcript, actual));
        const bool hasExpected = static_cast<bool>(std::getline(golden, expected));
        if (!hasActual && !hasExpected)
            return 0;
        if (hasActual)
            replaceAll(actual, appFolder, "<app-folder>");
        // getline meets the end of the file only on a last line without a line break.
        const bool actualOpen = hasActual && transcript.eof();
        const bool expectedOpen = hasExpected && golden.eof();
        if (hasActual != hasExpected || actual != expected || actualOpen != expectedOpen) {
            std::cerr << "the transcript differs from its golden copy at line " << lineNo << ":\n"
                      << "  expected: " << shown(hasExpected, expected, expectedOpen) << '\n'
                      << "  actual:   " << shown(hasActual, actual, actualOpen) << '\n';
            return 1;
        }
    }
}
