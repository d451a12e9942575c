#include "data/ShiftJis.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>

namespace velora {
namespace {

// One converter per direction and thread: opening one costs far more than a line's
// conversion, and a save file has thousands of lines.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (valid())
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    // Back to the initial shift state, as a freshly opened converter.
    iconv_t fresh() {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        return cd_;
    }

private:
    iconv_t cd_;
};

} // namespace

// Eight bytes at a time: a save holds thousands of lines and is read at every load.
bool isPlainAscii(std::string_view input) {
    constexpr std::uint64_t highBits = 0x8080808080808080u;
    size_t i = 0;
    for (; i + 8 <= input.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, input.data() + i, 8);
        if (word & highBits)
            return false;
    }
    for (; i < input.size(); ++i)
        if (static_cast<unsigned char>(input[i]) >= 0x80)
            return false;
    return true;
}

namespace {

// Converts the whole input or nothing: an invalid, unmappable or incomplete
// sequence is a failure, never silently dropped or replaced.
std::optional<std::string> convert(Converter& converter, std::string_view input) {
    // Plain ASCII is the same in both: most lines of a save are numbers.
    if (isPlainAscii(input))
        return std::string(input);
    if (!converter.valid())
        return std::nullopt;
    iconv_t cd = converter.fresh();
    std::string out;
    char buffer[1024];
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    bool ok = true;
    while (inLeft > 0) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        size_t r = iconv(cd, &in, &inLeft, &dst, &dstLeft);
        out.append(buffer, dst);
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            ok = false; // EILSEQ or EINVAL
            break;
        }
        if (r != static_cast<size_t>(-1) && r > 0) {
            ok = false; // an irreversible (approximated) conversion
            break;
        }
    }
    if (ok) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        if (iconv(cd, nullptr, nullptr, &dst, &dstLeft) == static_cast<size_t>(-1))
            ok = false;
        out.append(buffer, dst);
    }
    if (!ok)
        return std::nullopt;
    return out;
}

} // namespace

std::optional<std::string> utf8ToCp932(std::string_view utf8) {
    thread_local Converter toCp932("CP932", "UTF-8");
    return convert(toCp932, utf8);
}

std::optional<std::string> cp932ToUtf8(std::string_view cp932) {
    thread_local Converter toUtf8("UTF-8", "CP932");
    return convert(toUtf8, cp932);
}

} // namespace velora
