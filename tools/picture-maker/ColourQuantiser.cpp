// Median-cut quantisation to 256 colours.
#include "ColourQuantiser.h"

#include <algorithm>
#include <cmath>

namespace pictures {

IndexedImage quantise(const QImage& source) {
    const QImage img = source.convertToFormat(QImage::Format_RGB32);
    IndexedImage out;
    out.width = img.width();
    out.height = img.height();

    // Histogram over 6 bits per channel, keeping the exact sums for the averages.
    constexpr int kBins = 1 << 18;
    std::vector<uint32_t> count(kBins, 0);
    std::vector<uint64_t> sumR(kBins, 0), sumG(kBins, 0), sumB(kBins, 0);
    auto binOf = [](QRgb c) {
        return ((qRed(c) >> 2) << 12) | ((qGreen(c) >> 2) << 6) | (qBlue(c) >> 2);
    };
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int b = binOf(line[x]);
            ++count[b];
            sumR[b] += qRed(line[x]);
            sumG[b] += qGreen(line[x]);
            sumB[b] += qBlue(line[x]);
        }
    }
    std::vector<int> used;
    for (int b = 0; b < kBins; ++b)
        if (count[b])
            used.push_back(b);

    auto component = [](int bin, int axis) { return (bin >> (12 - 6 * axis)) & 63; };
    struct Box {
        std::vector<int> bins;
        uint64_t population = 0;
        int longestAxis = 0;
        int extent = 0;
    };
    auto measure = [&](Box& box) {
        int lo[3] = {63, 63, 63}, hi[3] = {0, 0, 0};
        box.population = 0;
        for (int b : box.bins) {
            box.population += count[b];
            for (int a = 0; a < 3; ++a) {
                lo[a] = std::min(lo[a], component(b, a));
                hi[a] = std::max(hi[a], component(b, a));
            }
        }
        box.longestAxis = 0;
        box.extent = 0;
        for (int a = 0; a < 3; ++a)
            if (hi[a] - lo[a] > box.extent) {
                box.extent = hi[a] - lo[a];
                box.longestAxis = a;
            }
    };
    std::vector<Box> boxes(1);
    boxes[0].bins = used;
    measure(boxes[0]);
    while (boxes.size() < 256) {
        int best = -1;
        double bestScore = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].bins.size() < 2 || boxes[i].extent == 0)
                continue;
            const double score = double(boxes[i].extent) * std::sqrt(double(boxes[i].population));
            if (score > bestScore) {
                bestScore = score;
                best = int(i);
            }
        }
        if (best < 0)
            break;
        Box& box = boxes[best];
        const int axis = box.longestAxis;
        std::sort(box.bins.begin(), box.bins.end(),
                  [&](int a, int b) { return component(a, axis) < component(b, axis); });
        uint64_t half = box.population / 2, acc = 0;
        size_t cut = 1;
        for (size_t i = 0; i < box.bins.size() - 1; ++i) {
            acc += count[box.bins[i]];
            cut = i + 1;
            if (acc >= half)
                break;
        }
        Box other;
        other.bins.assign(box.bins.begin() + long(cut), box.bins.end());
        box.bins.resize(cut);
        measure(box);
        measure(other);
        boxes.push_back(std::move(other));
    }

    std::vector<uint8_t> binIndex(kBins, 0);
    for (size_t i = 0; i < boxes.size(); ++i) {
        uint64_t n = 0, r = 0, g = 0, b = 0;
        for (int bin : boxes[i].bins) {
            n += count[bin];
            r += sumR[bin];
            g += sumG[bin];
            b += sumB[bin];
            binIndex[bin] = uint8_t(i);
        }
        out.palette.push_back(
            qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n)));
    }
    out.pixels.resize(size_t(out.width) * out.height);
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            out.pixels[size_t(y) * out.width + x] = binIndex[binOf(line[x])];
    }
    return out;
}

} // namespace pictures
