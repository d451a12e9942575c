// GIF writing: LZW compression and the file's blocks.
#include "GifEncoder.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace pictures {

namespace {

class BitWriter {
public:
    void put(uint32_t code, int width) {
        acc_ |= code << bits_;
        bits_ += width;
        while (bits_ >= 8) {
            bytes_.push_back(uint8_t(acc_ & 0xFF));
            acc_ >>= 8;
            bits_ -= 8;
        }
    }
    std::vector<uint8_t> finish() {
        if (bits_ > 0)
            bytes_.push_back(uint8_t(acc_ & 0xFF));
        acc_ = 0;
        bits_ = 0;
        return std::move(bytes_);
    }

private:
    std::vector<uint8_t> bytes_;
    uint32_t acc_ = 0;
    int bits_ = 0;
};

// Variable-width LZW as GIF decoders expect it: codes grow from 9 to 12 bits, and the table
// is cleared when it is full. The decoder builds each entry one code later than the encoder,
// so both change width at the same point when the encoder widens as soon as its newest code
// no longer fits.
std::vector<uint8_t> lzwCompress(const std::vector<uint8_t>& pixels) {
    constexpr int kMinCodeSize = 8;
    constexpr uint32_t kClear = 1u << kMinCodeSize;
    constexpr uint32_t kEnd = kClear + 1;
    std::vector<uint16_t> table(4096 * 256, 0); // (prefix code, next index) -> code, 0 = none
    BitWriter out;
    int width = kMinCodeSize + 1;
    uint32_t lastCode = kEnd;
    int codesSinceClear = 0;
    out.put(kClear, width);
    uint32_t current = pixels.at(0);
    for (size_t i = 1; i < pixels.size(); ++i) {
        const uint8_t c = pixels[i];
        const uint16_t known = table[current * 256 + c];
        if (known) {
            current = known;
            continue;
        }
        out.put(current, width);
        ++codesSinceClear;
        table[current * 256 + c] = uint16_t(++lastCode);
        if (lastCode >= (1u << width) && width < 12)
            ++width;
        if (lastCode == 4095) {
            out.put(kClear, width);
            std::fill(table.begin(), table.end(), 0);
            width = kMinCodeSize + 1;
            lastCode = kEnd;
            codesSinceClear = 0;
        }
        current = c;
    }
    out.put(current, width);
    // Reading that last code makes the decoder add one more entry (unless it follows a
    // clear), which may widen the end code.
    if (codesSinceClear > 0 && lastCode + 1 >= (1u << width) && width < 12)
        ++width;
    out.put(kEnd, width);
    return out.finish();
}

} // namespace

QByteArray encodeGif(const IndexedImage& img) {
    QByteArray f;
    auto u8 = [&](int v) { f.append(char(v & 0xFF)); };
    auto u16 = [&](int v) {
        u8(v);
        u8(v >> 8);
    };
    f.append("GIF89a");
    u16(img.width);
    u16(img.height);
    u8(0xF7); // global colour table of 256 entries, 8 bits per primary
    u8(0);
    u8(0);
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < int(img.palette.size()) ? img.palette[i] : qRgb(0, 0, 0);
        u8(qRed(c));
        u8(qGreen(c));
        u8(qBlue(c));
    }
    u8(0x2C); // image descriptor
    u16(0);
    u16(0);
    u16(img.width);
    u16(img.height);
    u8(0);
    u8(8); // LZW minimum code size
    const std::vector<uint8_t> data = lzwCompress(img.pixels);
    for (size_t at = 0; at < data.size(); at += 255) {
        const size_t n = std::min<size_t>(255, data.size() - at);
        u8(int(n));
        f.append(reinterpret_cast<const char*>(data.data() + at), qsizetype(n));
    }
    u8(0);
    u8(0x3B); // trailer
    return f;
}

} // namespace pictures
