// Median-cut quantisation to 256 colours.
#include "ColourQuantiser.h"

#include <algorithm>
#include <cmath>

namespace pictures {

namespace {

// Colours are counted in bins of 6 bits per primary, keeping the exact sums so that
// each palette entry is the true average of the pixels it stands for.
constexpr int kBins = 1 << 18;

int binOf(QRgb c) {
    return ((qRed(c) >> 2) << 12) | ((qGreen(c) >> 2) << 6) | (qBlue(c) >> 2);
}

// One primary (0 red, 1 green, 2 blue) of a bin.
int component(int bin, int axis) {
    return (bin >> (12 - 6 * axis)) & 63;
}

struct Histogram {
    std::vector<uint32_t> count = std::vector<uint32_t>(kBins, 0);
    std::vector<uint64_t> sumR = std::vector<uint64_t>(kBins, 0);
    std::vector<uint64_t> sumG = std::vector<uint64_t>(kBins, 0);
    std::vector<uint64_t> sumB = std::vector<uint64_t>(kBins, 0);
};

Histogram histogramOf(const QImage& img) {
    Histogram h;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int b = binOf(line[x]);
            ++h.count[b];
            h.sumR[b] += qRed(line[x]);
            h.sumG[b] += qGreen(line[x]);
            h.sumB[b] += qBlue(line[x]);
        }
    }
    return h;
}

// A box of bins that will become one palette entry.
struct Box {
    std::vector<int> bins;
    uint64_t population = 0;
    int longestAxis = 0;
    int extent = 0;
};

void measure(Box& box, const Histogram& h) {
    int lo[3] = {63, 63, 63}, hi[3] = {0, 0, 0};
    box.population = 0;
    for (int b : box.bins) {
        box.population += h.count[b];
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
}

// The box most worth splitting: wide and full of pixels; -1 when none can be split.
int boxToSplit(const std::vector<Box>& boxes) {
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
    return best;
}

// Cuts a box along its longest side where half its pixels lie on each side; returns
// the upper half.
Box splitAtMedian(Box& box, const Histogram& h) {
    const int axis = box.longestAxis;
    std::sort(box.bins.begin(), box.bins.end(),
              [&](int a, int b) { return component(a, axis) < component(b, axis); });
    uint64_t half = box.population / 2, acc = 0;
    size_t cut = 1;
    for (size_t i = 0; i < box.bins.size() - 1; ++i) {
        acc += h.count[box.bins[i]];
        cut = i + 1;
        if (acc >= half)
            break;
    }
    Box other;
    other.bins.assign(box.bins.begin() + long(cut), box.bins.end());
    box.bins.resize(cut);
    measure(box, h);
    measure(other, h);
    return other;
}

std::vector<Box> medianCut(const Histogram& h) {
    std::vector<Box> boxes(1);
    for (int b = 0; b < kBins; ++b)
        if (h.count[b])
            boxes[0].bins.push_back(b);
    measure(boxes[0], h);
    while (boxes.size() < 256) {
        const int best = boxToSplit(boxes);
        if (best < 0)
            break;
        Box other = splitAtMedian(boxes[best], h);
        boxes.push_back(std::move(other));
    }
    return boxes;
}

} // namespace

IndexedImage quantise(const QImage& source) {
    const QImage img = source.convertToFormat(QImage::Format_RGB32);
    const Histogram h = histogramOf(img);
    const std::vector<Box> boxes = medianCut(h);
    IndexedImage out;
    out.width = img.width();
    out.height = img.height();
    std::vector<uint8_t> binIndex(kBins, 0);
    for (size_t i = 0; i < boxes.size(); ++i) {
        uint64_t n = 0, r = 0, g = 0, b = 0;
        for (int bin : boxes[i].bins) {
            n += h.count[bin];
            r += h.sumR[bin];
            g += h.sumG[bin];
            b += h.sumB[bin];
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
