#include "data/ShiftJis.h"

#include <cerrno>
#include <iconv.h>

namespace velora {
namespace {

// Converts the whole input or nothing: an invalid, unmappable or incomplete
// sequence is a failure, never silently dropped or replaced.
std::optional<std::string> convert(const char* to, const char* from, std::string_view input) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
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
    iconv_close(cd);
    if (!ok)
        return std::nullopt;
    return out;
}

} // namespace

std::optional<std::string> utf8ToCp932(std::string_view utf8) {
    return convert("CP932", "UTF-8", utf8);
}

std::optional<std::string> cp932ToUtf8(std::string_view cp932) {
    return convert("UTF-8", "CP932", cp932);
}

} // namespace velora
