#pragma once
// Line numbers (from 0) of a save file's fields, counted the way the file is laid
// out: block k (from 1) of each table, entry i within the block. Tests that edit a
// saved field by hand find its line here.

namespace velora::test {

inline int driverLine(int block, int d) {
    return 30 * (block - 1) + d;
}
inline int teamLine(int block, int t) {
    return 2280 + 10 * (block - 1) + t;
}
inline int engineLine(int block, int e) {
    return 3090 + 12 * (block - 1) + e;
}
inline int tyreLine(int block, int y) {
    return 3150 + 4 * (block - 1) + y;
}
inline int courseLine(int block, int c) {
    return 3170 + 18 * (block - 1) + c;
}
inline int globalLine(int index) {
    return 3386 + index;
}

} // namespace velora::test
