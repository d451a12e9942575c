#include "engine/race/StandingsOrder.h"

#include "data/TextCollation.h"

#include <algorithm>
#include <numeric>

namespace velora {
namespace {

void rankNames(const std::vector<StandingLine>& lines, StandingsSortCache& cache) {
    std::vector<std::string> rests;
    for (const StandingLine& line : lines)
        rests.push_back(line.rest);
    if (rests == cache.rests)
        return;
    std::vector<int> order(rests.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return sortedListLess(rests[a], rests[b]); });
    cache.ranks.assign(rests.size(), 0);
    for (size_t i = 1; i < order.size(); ++i) {
        const bool level = collateText(rests[order[i - 1]], rests[order[i]]) == 0;
        cache.ranks[order[i]] = cache.ranks[order[i - 1]] + (level ? 0 : 1);
    }
    cache.rests = std::move(rests);
}

// Blanks and plain digits weigh in the order of their bytes.
bool plainField(const std::string& s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return c == ' ' || (c >= '0' && c <= '9'); });
}

} // namespace

std::vector<std::string> mostPointsFirst(const std::vector<StandingLine>& lines,
                                         StandingsSortCache& cache) {
    rankNames(lines, cache);
    std::vector<int> order(lines.size());
    std::iota(order.begin(), order.end(), 0);
    // Equal points fields weigh the same, so the names decide; otherwise the first
    // differing character of two plain fields does, as in the full text order.
    const auto less = [&](int a, int b) {
        const std::string& pa = lines[a].points;
        const std::string& pb = lines[b].points;
        if (pa == pb)
            return cache.ranks[a] < cache.ranks[b];
        if (pa.size() == pb.size() && plainField(pa) && plainField(pb))
            return pa < pb;
        return sortedListLess(pa + lines[a].rest, pb + lines[b].rest);
    };
    std::stable_sort(order.begin(), order.end(), less);
    std::vector<std::string> sorted;
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        sorted.push_back(lines[*it].points + lines[*it].rest);
    return sorted;
}

} // namespace velora
