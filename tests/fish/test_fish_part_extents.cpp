// Every stored mesh table of every species against the numbers its class
// gives for it: the extents of the table at size 1 (x, y, z and the
// texture's s, t), the half it stores, and its telling vertices. The numbers
// are typed as the class gives them, not taken from the generators.
//
// A bound is reached and not passed, within 0.0005 or within the precision
// it is given to where that is coarser; a bound given as "about" within one
// unit of its last digit; a range a table is only said to lie within is
// not passed. A telling value holds to its own precision.
//
// Each species has a block of its own below. A species whose tables are not
// yet fitted to its numbers says so (`fitted = false`): its test then lists
// what is off and is skipped instead of failing.
#include "fish/fish_species00_meshes.h"
#include "fish/fish_species02_meshes.h"
#include "fish/fish_species04_meshes.h"
#include "fish/fish_species05_meshes.h"
#include "fish/fish_species07_meshes.h"
#include "fish/fish_species08_meshes.h"
#include "fish/fish_species09_meshes.h"
#include "fish/fish_species10_meshes.h"
#include "fish/fish_species12_meshes.h"
#include "fish/fish_species13_meshes.h"
#include "fish/fish_species14_meshes.h"
#include "fish/fish_species15_meshes.h"
#include "fish/fish_species16_meshes.h"
#include "fish/fish_species17_meshes.h"
#include "fish/fish_species18_meshes.h"
#include "fish/fish_species19_meshes.h"
#include "fish/fish_species20_meshes.h"
#include "fish/fish_species21_meshes.h"
#include "fish/fish_species22_meshes.h"
#include "fish/fish_species24_meshes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// ---- the numbers and how they are checked ------------------------------------

// A number: its value, and where it is given as "about" (`About(0.42_n)`)
// the decimals it is typed with.
struct Num {
    // The number a table is compared against. A default-built Num holds 0 here but is never
    // compared, because given stays false.
    float value = 0;
    // Only the float constructor sets this, and so does the _n literal. A value or axis left out
    // of a designated initializer stays unset, so CheckBounds and CheckTelling skip it instead of
    // comparing it with 0.
    bool given = false;
    // When set, ToleranceOf uses the "about" rule: the species' Precision and the floor are
    // ignored, and the number's own typed decimals decide how far a table may stray.
    bool about = false;
    // Digits typed after the decimal point, as counted by the _n literal. A Num made from a plain
    // float keeps 0 here, and an about number with 0 decimals gets the 0.005 tolerance.
    int decimals = 0;
    Num() = default;
    // The constructor is not explicit, so a float such as -0.459f in a designated initializer
    // becomes a given Num with about unset. Nearly every bound and telling value below is written
    // this way.
    Num(float v) : value(v), given(true) {}
};
// This raw literal operator receives the literal's characters as typed, so it can count decimals
// that the float value alone would lose. For example, 0.42_n gives value 0.42 and decimals 2, and
// 0_n has no point, so decimals is 0. A leading minus is not part of the literal token, which is
// why operator- follows.
Num operator""_n(const char* text)
{
    Num n(std::strtof(text, nullptr));
    const char* point = std::strchr(text, '.');
    // Counts every character after the point: "0.07" gives 2 and "0.2" gives 1.
    n.decimals = point != nullptr ? static_cast<int>(std::strlen(point + 1)) : 0;
    return n;
}
// Negates only the value and keeps given, about and decimals. So -0.42_n still carries 2 decimals,
// and About(-0.42_n) gets the same 0.01 tolerance as About(0.42_n).
Num operator-(Num n)
{
    n.value = -n.value;
    return n;
}
// Marks a number as given only roughly. Its tolerance then comes from its own decimals:
// About(-0.15_n) is met by any value within 0.01 of -0.15, plus float slack.
Num About(Num n)
{
    n.about = true;
    return n;
}

// The precision a species' numbers are given to: a number of decimals, or
// of significant digits.
struct Precision {
    // Used when a species sets no precision: four decimals, a half unit of 0.00005.
    int decimals = 4;
    // When nonzero, HalfUnit scales the tolerance with the magnitude of the value being checked
    // instead of using a fixed number of decimals.
    int significant = 0;  // when set, instead of the decimals
};
// Sets significant to 0, which is the branch HalfUnit takes first.
constexpr Precision Decimals(int n) { return {n, 0}; }
// Sets decimals to 0; that field is then ignored, because significant is nonzero.
constexpr Precision Significant(int n) { return {0, n}; }

// Half a unit of the last digit of v as `p` gives it (0 for a significant
// 0: a value printed 0 is 0).
float HalfUnit(float v, Precision p)
{
    // In decimals mode the result does not depend on v: Decimals(3) gives 0.5 * 10^-3 = 0.0005,
    // and Decimals(2) gives 0.005.
    if (p.significant == 0)
        return 0.5f * std::pow(10.0f, -static_cast<float>(p.decimals));
    // Avoids log10 of 0, which is minus infinity. A 0 therefore has no half unit of its own, and
    // its tolerance falls to whatever floor ToleranceOf applies.
    if (v == 0)
        return 0;
    // The floor of log10|v| is the exponent of v's leading digit; subtracting significant - 1
    // gives the exponent of its last digit. For Significant(6) and v = -0.464683: log10 0.464683 ≈
    // -0.333, floor -1, -1 - 5 = -6, so the half unit is 5e-7. For v = 0.0874396 the floor is -2
    // and the half unit 5e-8.
    return 0.5f * std::pow(10.0f, std::floor(std::log10(std::fabs(v))) - static_cast<float>(p.significant - 1));
}
// How near a value must lie to the number: "about" within one unit of its
// last digit (about 0 within 0.005), otherwise half a unit, never tighter
// than `floor`.
float ToleranceOf(Num n, Precision p, float floor)
{
    // The "about" rule comes first and ignores both the species' precision and the floor.
    // About(-0.2_n) allows 0.1, About(0.42_n) allows 0.01 and About(0_n) allows 0.005.
    if (n.about)
        return n.decimals > 0 ? std::pow(10.0f, -static_cast<float>(n.decimals)) : 0.005f;
    // The floor wins whenever the stated precision is finer. Decimals(4) and Significant(6)
    // extents give half units of 0.00005 or less, so such bounds are held to 0.0005. Decimals(2)
    // gives 0.005, which beats the floor.
    return std::max(floor, HalfUnit(n.value, p));
}
// kBoundFloor widens every extent check to at least 0.0005. kTellingFloor stops
// six-significant-digit telling values from demanding less than 1e-7, for example when the half
// unit is the 5e-8 of 0.0874396.
constexpr float kBoundFloor = 0.0005f, kTellingFloor = 1e-7f;
// What float rounding adds to a difference of two values near 1.
constexpr float kFloatSlack = 2e-7f;

// The least and most value of one axis: each reached (or, within, not
// passed); either may be left out.
struct Bounds {
    // Either end may be left default; then only the other end is compared, as with .y = {.lo =
    // -0.221f}.
    Num lo = {}, hi = {};
    // Makes both ends one-sided limits: lo is only a floor and hi only a ceiling. The table's
    // values need not reach either end.
    bool within = false;
};
// Takes and returns a copy, so it can wrap a braced pair or a Flat result in place. For example,
// Within(Flat(0.025f)) requires every value to lie within 0.025 plus or minus the tolerance.
Bounds Within(Bounds b)
{
    b.within = true;
    return b;
}
// Least and most are the same number, so every point in the window must sit at v within the
// tolerance. Flat(0.0f) states that a table lies in the plane where that axis is 0.
Bounds Flat(Num v) { return {v, v}; }

// How a table's y counts toward its bounds: as stored; with its mirror pass
// (the bounds cover both sides); or drawn by a twin with y negated.
enum class Side { AsStored, BothSides, Negated };

// Some points of a stored table: its rows [row0, rowEnd) and columns
// [column0, columnEnd).
struct Points {
    // Printed in failure lines; OF fills it with the table's name as written in the source.
    const char* name = "";
    // Address of element [0][0]. The two-dimensional table is read through At as one row-major
    // block.
    const FishVertex* first = nullptr;
    // The full stored shape. At uses it for indexing even when the window below is narrower.
    int rows = 0, columns = 0;
    // A half-open window that CheckBounds iterates over. CheckTelling ignores it and reads any
    // stored row and column.
    int row0 = 0, rowEnd = 0, column0 = 0, columnEnd = 0;
    // Only affects y, and only in CheckBounds; CheckTelling always compares the stored y.
    Side side = Side::AsStored;

    // Row-major: element (r, c) lies r * columns + c past first. Nothing checks r and c against
    // rows and columns, so every telling row and column must be inside its stored table.
    const FishVertex& At(int r, int c) const { return first[r * columns + c]; }
};
template <int R, int C>
Points TableOf(const FishVertex (&table)[R][C], const char* name)
{
    // R and C are deduced from the array type, so the shape always matches the declaration and the
    // window starts as the whole table.
    return {name, &table[0][0], R, C, 0, R, 0, C};
}
// Turns the argument into a string, so messages name the table exactly as written, for example
// "g_Fish00Body".
#define OF(table) TableOf(table, #table)
// Takes a first row and a count, not an end: Rows(p, 1, 1) keeps only row 1. The column window is
// left alone, so Columns(Rows(...)) narrows both.
Points Rows(Points p, int first, int count)
{
    p.row0 = first;
    p.rowEnd = first + count;
    return p;
}
// Works like Rows for columns: Columns(OF(g_Fish02Dorsal), 1, 8) covers columns 1 to 8, with an
// end of 9.
Points Columns(Points p, int first, int count)
{
    p.column0 = first;
    p.columnEnd = first + count;
    return p;
}
// Each point then contributes both y and -y, so a half stored at y <= 0 is checked against
// symmetric bounds.
Points BothSides(Points p)
{
    p.side = Side::BothSides;
    return p;
}
Points Negated(Points p)
{
    p.side = Side::Negated;
    return p;
}

// One row of a species' extents: the class's routine, the tables it draws
// (their points together) and the bounds of each axis. A stored half shows
// in the bounds of its y.
struct TableRow {
    // A label only, printed before the table names in each failure line of this row.
    const char* part = "";
    // All listed windows are pooled into one least and one most per axis, so tables listed
    // together share a single set of bounds.
    std::vector<Points> tables = {};
    // In x, y, z, s, t order, matching the axes and values arrays in CheckBounds. An axis left
    // default has no given ends and is not checked.
    Bounds x = {}, y = {}, z = {}, s = {}, t = {};
};

// A telling vertex: the table, its row and column as stored, and any of its
// values.
struct Telling {
    // Only first, columns and name are used here; the window and side do not affect a telling
    // check.
    Points table = {};
    // A position in the full stored table, independent of any window.
    int row = 0, column = 0;
    // Values left default are skipped; only given ones are counted and compared.
    Num x = {}, y = {}, z = {}, nx = {}, ny = {}, nz = {}, s = {}, t = {};
    // Lets one value use a precision other than its species' telling precision, such as the
    // Decimals(3) x values of species 0 or the Significant(4) dorsal z of species 17.
    std::optional<Precision> precision = {};  // where it differs from the species' telling values
};

// One species' expectations: built by its SpeciesNN function and checked by ExpectAtItsNumbers.
struct SpeciesNumbers {
    // Used only in messages and in the skip summary.
    int species = 0;
    // When true, each miss becomes a test failure; when false, the test is skipped and lists what
    // is off. Every species below sets it true.
    bool fitted = false;              // its tables are at these numbers (until every species is)
    // Applies to every bound of this species through CheckBounds.
    Precision precision = {};         // of the extents
    // Used by CheckTelling whenever a Telling has no precision of its own.
    Precision tellingPrecision = {};  // of the telling values
    std::vector<TableRow> tables = {};
    std::vector<Telling> telling = {};
};

// What the tables miss of their numbers, one line each.
struct Misses {
    // bounds and values count every given end or value that was checked. The two Off counts hold
    // those that missed; the skip summary reports both pairs.
    int bounds = 0, boundsOff = 0, values = 0, valuesOff = 0;
    // One message per miss. Bound misses come first, in the order the rows are listed, then
    // telling misses in their order.
    std::vector<std::string> lines;
};

// Formats two numbers into a 160-byte buffer. snprintf cuts off any longer text instead of writing
// past the buffer.
std::string Text(const char* format, double a, double b)
{
    char line[160];
    std::snprintf(line, sizeof line, format, a, b);
    return line;
}

// For each of the five axes, finds the least and most value over every point of every window in
// the row. Then compares each given end against them, counting each check in m and appending a
// line for each miss.
void CheckBounds(const TableRow& row, Precision p, Misses& m)
{
    // The joined table names, for example "g_Fish02Eye + g_Fish02EyeCap", used only in messages.
    std::string tables;
    for (const Points& q : row.tables)
        tables += std::string(tables.empty() ? "" : " + ") + q.name;
    // k picks the same axis here and in values below: 0 is x, 1 y, 2 z, 3 s, 4 t.
    const Bounds* axes[5] = {&row.x, &row.y, &row.z, &row.s, &row.t};
    for (int k = 0; k < 5; ++k) {
        // Start values that any real coordinate replaces. If every window is empty they survive,
        // and a given end then fails with a seen value of plus or minus 1e30.
        float lo = 1e30f, hi = -1e30f;
        for (const Points& q : row.tables)
            for (int r = q.row0; r < q.rowEnd; ++r)
                for (int c = q.column0; c < q.columnEnd; ++c) {
                    const FishVertex& v = q.At(r, c);
                    const float values[5] = {v.x, v.y, v.z, v.s, v.t};
                    float value = values[k];
                    // Negated mirrors only y (k == 1); a twin's x, z, s and t equal its stored
                    // table's.
                    if (k == 1 && q.side == Side::Negated)
                        value = -value;
                    lo = std::min(lo, value);
                    hi = std::max(hi, value);
                    // BothSides counts each point's y and its mirror -y, so lo ends at minus the
                    // largest |y| and hi at plus it. For example, stored y from -0.1483 to 0 gives
                    // bounds -0.1483 and 0.1483.
                    if (k == 1 && q.side == Side::BothSides) {
                        lo = std::min(lo, -value);
                        hi = std::max(hi, -value);
                    }
                }
        // The Bounds of this axis, chosen by k in the same order as values.
        const Bounds& b = *axes[k];
        // Pairs each end with the measured value it is compared to: lo with the least, hi with the
        // most.
        const std::pair<const Num*, float> ends[2] = {{&b.lo, lo}, {&b.hi, hi}};
        for (int e = 0; e < 2; ++e) {
            const Num& n = *ends[e].first;
            // An end left out is neither checked nor counted.
            if (!n.given)
                continue;
            const float seen = ends[e].second;
            // For species 0 at Decimals(4) the tolerance is 0.0005 + 2e-7. So a body least x of
            // -0.4869 meets the given -0.4865, while -0.4871 misses it.
            const float tolerance = ToleranceOf(n, p, kBoundFloor) + kFloatSlack;
            // Within: the least may not drop below lo - tolerance and the most may not rise above
            // hi + tolerance, but neither must reach its end. Otherwise the measured end must lie
            // within the tolerance of the given end, on either side.
            const bool ok = b.within ? (e == 0 ? seen >= n.value - tolerance : seen <= n.value + tolerance)
                                     : std::fabs(seen - n.value) <= tolerance;
            // Counted before the result is known, so the total covers every given end, met or
            // missed.
            ++m.bounds;
            if (!ok) {
                ++m.boundsOff;
                // Reads like "DrawBody (g_Fish00Body): x least -0.4871, given -0.4865", with "
                // (within)" appended for one-sided limits.
                m.lines.push_back(std::string(row.part) + " (" + tables + "): " + "xyzst"[k] +
                                  (e == 0 ? " least " : " most ") + Text("%.5g, given %.5g", seen, n.value) +
                                  (b.within ? " (within)" : ""));
            }
        }
    }
}

// Compares each given value of one vertex with the table as stored, ignoring the window and side
// of its Points.
void CheckTelling(const Telling& tell, Precision p, Misses& m)
{
    // A direct read: the row and column must lie inside the table, because At does no range check.
    const FishVertex& v = tell.table.At(tell.row, tell.column);
    // Pairs each expected Num with the vertex field of the same name, in the order kNames prints
    // them.
    const std::pair<const Num*, float> values[8] = {{&tell.x, v.x},   {&tell.y, v.y},   {&tell.z, v.z},
                                                    {&tell.nx, v.nx}, {&tell.ny, v.ny}, {&tell.nz, v.nz},
                                                    {&tell.s, v.s},   {&tell.t, v.t}};
    // Indexed by the same k as values, so a miss names the right field.
    static const char* const kNames[8] = {"x", "y", "z", "nx", "ny", "nz", "s", "t"};
    for (int k = 0; k < 8; ++k) {
        const Num& n = *values[k].first;
        if (!n.given)
            continue;
        ++m.values;
        // Example: species 0's x of 0.0702142 at Significant(6) has a half unit of 5e-8. That is
        // raised to the 1e-7 floor and 2e-7 of slack is added, so the stored x must lie within
        // 3e-7.
        if (std::fabs(values[k].second - n.value) > ToleranceOf(n, p, kTellingFloor) + kFloatSlack) {
            ++m.valuesOff;
            // Reads like "g_Fish00Anal row 0 column 0: x 0.0702145, given 0.0702142". Seven
            // significant digits make small misses visible.
            m.lines.push_back(std::string(tell.table.name) + " row " + std::to_string(tell.row) + " column " +
                              std::to_string(tell.column) + ": " + kNames[k] +
                              Text(" %.7g, given %.7g", values[k].second, n.value));
        }
    }
}

// Checks every row's bounds with the species' precision, then every telling with its own precision
// or the species' telling precision. All misses are collected into one Misses.
Misses MissesOf(const SpeciesNumbers& numbers)
{
    Misses m;
    for (const TableRow& row : numbers.tables)
        CheckBounds(row, numbers.precision, m);
    for (const Telling& tell : numbers.telling)
        CheckTelling(tell, tell.precision.value_or(numbers.tellingPrecision), m);
    return m;
}

// The test of one species: every number held, or (not fitted yet) the list
// of what is off.
void ExpectAtItsNumbers(const SpeciesNumbers& numbers)
{
    // Runs every check before deciding anything, so all misses are gathered whether or not the
    // species is fitted.
    const Misses m = MissesOf(numbers);
    // Summary in the form "species N: a of b bounds and c of d telling values off", printed only
    // when the test is skipped.
    const std::string count = "species " + std::to_string(numbers.species) + ": " + std::to_string(m.boundsOff) +
                              " of " + std::to_string(m.bounds) + " bounds and " + std::to_string(m.valuesOff) +
                              " of " + std::to_string(m.values) + " telling values off";
    // For a fitted species, each miss becomes a non-fatal ADD_FAILURE, so one run reports every
    // miss rather than stopping at the first. With no misses the test passes.
    if (numbers.fitted) {
        for (const std::string& line : m.lines)
            ADD_FAILURE() << "species " << numbers.species << ", " << line;
        return;
    }
    // For a species not yet fitted, the misses become one indented list under the summary.
    std::string list;
    for (const std::string& line : m.lines)
        list += "\n  " + line;
    // GTEST_SKIP marks the test as skipped, not failed, and returns from this function.
    GTEST_SKIP() << count << " (not fitted yet)" << list;
}

}  // namespace

// ---- species 0 -----------------------------------------------------------------

SpeciesNumbers Species00()
{
    // Decimals(4) extents hold each bound to the 0.0005 floor. Significant(6) telling values
    // scale: t = 1.84822 has a half unit of 5e-6. The four Decimals(3) x values below override
    // that, allowing 0.0005.
    SpeciesNumbers n{.species = 0, .fitted = true, .precision = Decimals(4), .tellingPrecision = Significant(6)};
    // The body and the two head parts are drawn for both sides; their y is
    // given for both.
    // clang-format off
    n.tables = {
        {.part = "DrawBody", .tables = {BothSides(OF(g_Fish00Body))}, .x = {-0.4865f, 0.2133f},
         .y = {-0.1483f, 0.1483f}, .z = {-0.2566f, 0.1980f}, .s = {0.0331f, 0.7526f}, .t = {1.0059f, 1.5576f}},
        {.part = "DrawPart1", .tables = {BothSides(OF(g_Fish00LowerJaw))}, .x = {-0.4954f, -0.4593f},
         .y = {-0.0442f, 0.0442f}, .z = {-0.1223f, -0.0684f}, .s = {0.0107f, 0.0645f}, .t = {1.1689f, 1.2346f}},
        {.part = "DrawPart2", .tables = {BothSides(OF(g_Fish00UpperJaw))}, .x = {-0.5000f, -0.4528f},
         .y = {-0.0680f, 0.0680f}, .z = {-0.1022f, -0.0009f}, .s = {0.0059f, 0.0967f}, .t = {1.2085f, 1.3163f}},
        {.part = "DrawPart3, DrawPart4", .tables = {OF(g_Fish00Eye), OF(g_Fish00EyeCap)}, .x = {-0.4654f, -0.3141f},
         .y = {-0.2121f, -0.0674f}, .z = {-0.1089f, 0.0378f}, .s = {0.7673f, 0.9941f}, .t = {1.0059f, 1.2327f}},
        {.part = "DrawPart5", .tables = {OF(g_Fish00Dorsal)}, .x = {-0.1678f, 0.1628f}, .y = {-0.0059f, 0.0002f},
         .z = {0.0609f, 0.3575f}, .s = {0.2324f, 0.6409f}, .t = {1.5684f, 1.9349f}},
        {.part = "DrawPart6, DrawPart7", .tables = {OF(g_Fish00Pectoral)}, .x = {-0.2595f, -0.1413f},
         .y = {-0.2614f, -0.0867f}, .z = {-0.2481f, -0.1418f}, .s = {0.7637f, 0.9846f}, .t = {1.2480f, 1.3848f}},
        {.part = "DrawPart8, DrawPart9", .tables = {OF(g_Fish00Pelvic)}, .x = {-0.0923f, 0.0663f},
         .y = {-0.1440f, -0.0107f}, .z = {-0.3623f, -0.1754f}, .s = {0.0059f, 0.2169f}, .t = {1.5709f, 1.8062f}},
        {.part = "DrawPart10, DrawPart11", .tables = {OF(g_Fish00Anal)}, .x = {0.0702f, 0.2283f},
         .y = {-0.0464f, -0.0007f}, .z = {-0.1499f, -0.0334f}, .s = {0.0059f, 0.2181f}, .t = {1.8184f, 1.9689f}},
        {.part = "DrawPart12, DrawPart13", .tables = {OF(g_Fish00Tail)}, .x = {0.0971f, 0.4998f},
         .y = {-0.3479f, 0.0000f}, .z = {-0.1850f, 0.2179f}, .s = {0.6543f, 0.9928f}, .t = {1.5666f, 1.9941f}},
    };
    // The body's first band: its inner row's x from column 0 to column 16.
    n.telling = {
        {.table = OF(g_Fish00Body), .row = 0, .column = 0, .x = -0.459f, .precision = Decimals(3)},
        {.table = OF(g_Fish00Body), .row = 0, .column = 16, .x = 0.132f, .precision = Decimals(3)},
        // DrawPart10's first column: the inner vertex, then the outer.
        {.table = OF(g_Fish00Anal), .row = 0, .column = 0, .x = 0.0702142f, .y = -0.0020798f, .z = -0.126812f,
         .nx = 0.252889f, .ny = 0.965543f, .nz = -0.0614263f, .s = 0.0058594f, .t = 1.84822f},
        {.table = OF(g_Fish00Anal), .row = 1, .column = 0, .x = 0.143787f, .y = -0.0227141f, .z = -0.149914f,
         .nx = 0.272881f, .ny = 0.961805f, .nz = -0.0216261f, .s = 0.104635f, .t = 1.81836f},
    };
    // clang-format on
    // The polygon that closes DrawPart3 and DrawPart4: one texture coordinate.
    for (int k = 0; k < 4; ++k)
        n.telling.push_back({.table = OF(g_Fish00EyeCap), .row = 0, .column = k, .s = 0.894798f, .t = 1.12031f});
    // Each call builds the numbers fresh; nothing is shared between species or tests.
    return n;
}
// Registers FishPartExtents.Species00. It fails once per miss, or is skipped with a list when the
// species is not marked fitted.
TEST(FishPartExtents, Species00) { ExpectAtItsNumbers(Species00()); }

// ---- species 2 -----------------------------------------------------------------

SpeciesNumbers Species02()
{
    // Significant(6) gives a bound such as -0.4853 a half unit of 5e-7, so the 0.0005 floor sets
    // every bound's tolerance. The Decimals(4) telling values must hold to 0.00005 each.
    SpeciesNumbers n{.species = 2, .fitted = true, .precision = Significant(6), .tellingPrecision = Decimals(4)};
    // The extents cover every emitted vertex: the mirror passes of the body
    // and of parts 3 and 4 too.
    // clang-format off
    n.tables = {
        {.part = "DrawBody", .tables = {BothSides(OF(g_Fish02Body))}, .x = {-0.4853f, 0.11177f},
         .y = {-0.05353f, 0.05353f}, .z = {-0.08901f, 0.10062f}, .s = {0.02305f, 0.72106f}, .t = {1.67773f, 1.99374f}},
        {.part = "DrawPart1", .tables = {OF(g_Fish02Dorsal)}, .x = {-0.14108f, 0.24011f}, .y = {-0.0093f, 0.00119f},
         .z = {0.06828f, 0.28096f}, .s = {0.00586f, 0.48215f}, .t = {1.012f, 1.27762f}},
        // Part 2 draws columns 1 to 8 of part 1's table.
        {.part = "DrawPart2", .tables = {Columns(OF(g_Fish02Dorsal), 1, 8)}, .x = {-0.08827f, 0.24011f},
         .y = {-0.0093f, -0.00193f}, .z = {0.06828f, 0.28096f}, .s = {0.07191f, 0.48215f}, .t = {1.012f, 1.27762f}},
        {.part = "DrawPart3", .tables = {BothSides(OF(g_Fish02Jaw))}, .x = {-0.5f, -0.43828f}, .y = {-0.0356f, 0.0356f},
         .z = {-0.01751f, 0.05639f}, .s = {0.00586f, 0.07802f}, .t = {1.7969f, 1.92004f}},
        {.part = "DrawPart4", .tables = {BothSides(OF(g_Fish02Brow))}, .x = {-0.4805f, -0.43759f},
         .y = {-0.03388f, 0.03388f}, .z = {0.06083f, 0.07372f}, .s = {0.02866f, 0.07882f}, .t = {1.90539f, 1.94892f}},
        {.part = "DrawPart5", .tables = {OF(g_Fish02Pectoral)}, .x = {-0.34967f, -0.25816f},
         .y = {-0.11809f, -0.04724f},
         .z = {-0.05952f, 0.05625f}, .s = {0.1964f, 0.47938f}, .t = {1.29236f, 1.55936f}},
        {.part = "DrawPart6", .tables = {Negated(OF(g_Fish02Pectoral))}, .y = {0.04724f, 0.11809f}},
        {.part = "DrawPart7", .tables = {OF(g_Fish02Pelvic)}, .x = {-0.23396f, -0.13766f}, .y = {-0.03877f, -0.00952f},
         .z = {-0.15219f, -0.07453f}, .s = {0.73242f, 0.98698f}, .t = {1.68977f, 1.88848f}},
        {.part = "DrawPart8", .tables = {Negated(OF(g_Fish02Pelvic))}, .y = {0.00952f, 0.03877f}},
        {.part = "DrawPart9, DrawPart10", .tables = {OF(g_Fish02Tail)}, .x = {0.03744f, 0.49021f},
         .y = {-0.00678f, -0.00025f}, .z = {-0.25152f, 0.25829f}, .s = {0.49414f, 0.98356f}, .t = {1.06413f, 1.61521f}},
        {.part = "DrawPart11", .tables = {OF(g_Fish02Eye), OF(g_Fish02EyeCap)}, .x = {-0.45036f, -0.40056f},
         .y = {-0.04651f, -0.02553f}, .z = {-0.00024f, 0.0499f}, .s = {0.00586f, 0.18164f}, .t = {1.29102f, 1.4668f}},
        {.part = "DrawPart12", .tables = {Negated(OF(g_Fish02Eye)), Negated(OF(g_Fish02EyeCap))},
         .y = {0.02553f, 0.04651f}},
        // Part 10's fan: the first vertex of every column at the root.
        {.part = "DrawPart10, root", .tables = {Rows(OF(g_Fish02Tail), 0, 1)}, .x = {0.0374f, 0.0418f},
         .z = {-0.0273f, 0.0492f}},
    };
    // clang-format on
    // The body's first stored strip at column 0 and at column 22.
    n.telling = {
        {.table = OF(g_Fish02Body), .row = 0, .column = 0, .x = -0.4779f, .y = 0.0f, .z = 0.0655f},
        {.table = OF(g_Fish02Body), .row = 1, .column = 0, .x = -0.4776f, .y = -0.0176f, .z = 0.0607f},
        {.table = OF(g_Fish02Body), .row = 0, .column = 22, .x = 0.095f, .y = 0.0f, .z = 0.043f},
        {.table = OF(g_Fish02Body), .row = 1, .column = 22, .x = 0.1078f, .y = 0.0f, .z = 0.0263f},
        // Part 10's outer edge from column 0 to column 36.
        {.table = OF(g_Fish02Tail), .row = 1, .column = 0, .x = 0.4662f, .y = -0.0003f, .z = 0.2583f},
        {.table = OF(g_Fish02Tail), .row = 1, .column = 36, .x = 0.3008f, .y = -0.0003f, .z = -0.2515f},
    };
    // ... in groups of five columns that share one outer z, the last seven too.
    const float groupZ[] = {0.258f, 0.164f, 0.087f, -0.004f, -0.083f, -0.215f, -0.252f};
    // Column c uses group c / 5, capped at 6. Columns 0 to 4 use 0.258, columns 25 to 29 use
    // -0.215, and columns 30 to 36 (c / 5 of 6 or 7) all use -0.252. Each is checked at
    // Decimals(3), within 0.0005.
    for (int c = 0; c < 37; ++c)
        n.telling.push_back({.table = OF(g_Fish02Tail),
                             .row = 1,
                             .column = c,
                             .z = groupZ[std::min(c / 5, 6)],
                             .precision = Decimals(3)});
    // Row 1, columns 0 and 36 of the tail are checked twice: at Decimals(4) above and at
    // Decimals(3) here. For example, 0.2583 and 0.258 must both hold.
    return n;
}
// Registers FishPartExtents.Species02 with the same pass, fail or skip behaviour.
TEST(FishPartExtents, Species02) { ExpectAtItsNumbers(Species02()); }

// ---- species 4 -----------------------------------------------------------------

SpeciesNumbers Species04()
{
    // Decimals(3) gives a half unit of 0.0005, the same as the floor. The About(-0.2_n) anchor x
    // allows 0.1 at each end. Within({-0.004f, 0.004f}) only keeps the dorsal's y inside plus or
    // minus 0.004.
    SpeciesNumbers n{.species = 4, .fitted = true, .precision = Decimals(3), .tellingPrecision = Decimals(4)};
    // Where the tables lie before mirroring. The pectoral table's first row
    // holds its seven anchors (the points past them are not drawn), its
    // second its edge; the tail's likewise with nine anchors; the eye's rows 1
    // and 2 its ring of nine points, which its apex points close.
    // clang-format off
    n.tables = {
        {.part = "DrawBody", .tables = {OF(g_Fish04Body)}, .x = {-0.4495f, 0.2997f}, .y = {-0.0848f, 0.0f},
         .z = {-0.1292f, 0.2313f}, .s = {0.068f, 0.994f}, .t = {1.006f, 1.580f}},
        {.part = "DrawPart1", .tables = {OF(g_Fish04LowerJaw)}, .x = {-0.500f, -0.409f}, .y = {-0.060f, 0.0f},
         .z = {-0.096f, -0.015f}},
        {.part = "DrawPart2", .tables = {OF(g_Fish04UpperJaw)}, .x = {-0.497f, -0.420f}, .y = {-0.060f, 0.0f},
         .z = {-0.031f, 0.071f}},
        {.part = "DrawPart3", .tables = {OF(g_Fish04Dorsal)}, .x = {-0.228f, 0.391f}, .y = Within({-0.004f, 0.004f}),
         .z = {0.108f, 0.297f}},
        {.part = "DrawPart4, anchors", .tables = {Columns(Rows(OF(g_Fish04Pectoral), 0, 1), 0, 7)},
         .x = {About(-0.2_n), About(-0.2_n)}, .y = {-0.077f, -0.065f}},
        {.part = "DrawPart4, edge", .tables = {Rows(OF(g_Fish04Pectoral), 1, 1)}, .x = {-0.196f, -0.078f},
         .y = {.lo = -0.221f}, .z = {-0.097f, 0.089f}},
        {.part = "DrawPart5", .tables = {OF(g_Fish04Pelvic)}, .x = {-0.218f, 0.051f}, .y = {-0.069f, -0.010f},
         .z = {-0.297f, -0.107f}},
        {.part = "DrawPart6", .tables = {OF(g_Fish04Anal)}, .x = {0.0f, 0.319f}, .z = {-0.178f, -0.030f}},
        {.part = "DrawPart7, edge", .tables = {Rows(OF(g_Fish04Tail), 1, 1)}, .x = {0.282f, 0.500f},
         .z = {-0.118f, 0.214f}},
        {.part = "DrawPart7, anchors", .tables = {Columns(Rows(OF(g_Fish04Tail), 0, 1), 0, 9)}, .x = {0.250f, 0.287f},
         .z = {-0.019f, 0.093f}},
        {.part = "DrawPart8, ring", .tables = {Rows(OF(g_Fish04Eye), 1, 2)}, .x = {-0.378f, -0.330f},
         .y = {-0.081f, -0.061f}, .z = {0.032f, 0.082f}},
    };
    // clang-format on
    // The body's column 0 (the segment that turns first) stands at x -0.4495,
    // its column 17 (the tail end) at 0.2997.
    for (int r = 0; r < 9; ++r) {
        // Rows 0 to 8 of column 0 must each sit at x -0.4495, within 0.00005 plus slack at the
        // Decimals(4) telling precision, so the whole column stands at one x.
        n.telling.push_back({.table = OF(g_Fish04Body), .row = r, .column = 0, .x = -0.4495f});
        // The same check for column 17 at x 0.2997.
        n.telling.push_back({.table = OF(g_Fish04Body), .row = r, .column = 17, .x = 0.2997f});
    }
    return n;
}
TEST(FishPartExtents, Species04) { ExpectAtItsNumbers(Species04()); }

// ---- species 5 -----------------------------------------------------------------

SpeciesNumbers Species05()
{
    // Decimals(3) for both bounds and telling values, so each allows 0.0005. The s and t limits
    // below are Within ranges: the parts' coordinates need only stay within s 0..1 and t 1.07..2,
    // with 0.0005 allowed past each end.
    SpeciesNumbers n{.species = 5, .fitted = true, .precision = Decimals(3), .tellingPrecision = Decimals(3)};
    // Where each part lies at size 1; texture coordinates lie within s 0..1
    // and t 1..2, the body's filling its own region, the others' from t 1.07.
    const Bounds s = Within({0.0f, 1.0f}), t = Within({1.07f, 2.0f});
    // clang-format off
    n.tables = {
        {.part = "DrawBody", .tables = {OF(g_Fish05Body)}, .x = {-0.442f, 0.347f}, .y = {-0.058f, 0.0f},
         .z = {-0.204f, 0.172f}, .s = {0.07f, 0.98f}, .t = {1.03f, 1.31f}},
        {.part = "DrawPart1", .tables = {OF(g_Fish05LowerHead)}, .x = {-0.493f, -0.407f}, .z = {-0.142f, -0.057f},
         .s = s, .t = t},
        {.part = "DrawPart2", .tables = {OF(g_Fish05UpperHead)}, .x = {-0.5f, -0.414f}, .z = {-0.084f, 0.065f},
         .s = s, .t = t},
        {.part = "DrawPart3", .tables = {OF(g_Fish05Dorsal)}, .x = {-0.31f, 0.303f}, .y = Flat(0.0f),
         .z = {0.023f, 0.257f}, .s = s, .t = t},
        {.part = "DrawPart4, DrawPart5", .tables = {OF(g_Fish05Pectoral)}, .x = {-0.306f, -0.184f},
         .y = {-0.178f, -0.043f}, .s = s, .t = t},
        {.part = "DrawPart6, DrawPart7", .tables = {OF(g_Fish05Pelvic)}, .x = {-0.259f, -0.16f},
         .z = {-0.257f, -0.187f}, .s = s, .t = t},
        {.part = "DrawPart8", .tables = {OF(g_Fish05Anal)}, .x = {-0.056f, 0.307f}, .y = Flat(0.0f),
         .z = {-0.239f, -0.056f}, .s = s, .t = t},
        {.part = "DrawPart9", .tables = {OF(g_Fish05Tail)}, .x = {0.304f, 0.498f}, .y = Flat(0.0f),
         .z = {-0.13f, 0.078f}, .s = s, .t = t},
        {.part = "DrawPart10, DrawPart11", .tables = {OF(g_Fish05Eye)}, .x = {-0.394f, -0.348f},
         .y = {-0.055f, -0.036f}, .z = {0.043f, 0.091f}, .s = s, .t = t},
    };
    // clang-format on
    // The body's rings: 0 the top line and 8 the bottom line, both at y = 0;
    // the columns' x on ring 0 and its heights; ring 4's half widths, at z
    // about -0.01; ring 8's depths.
    const float x0[14] = {-0.442f, -0.393f, -0.339f, -0.272f, -0.205f, -0.138f, -0.072f,
                          -0.005f, 0.062f,  0.129f,  0.196f,  0.263f,  0.317f,  0.339f};
    // Ring 0 heights, paired by column index with x0.
    const float z0[14] = {0.065f, 0.114f, 0.148f, 0.169f, 0.172f, 0.169f, 0.162f,
                          0.152f, 0.136f, 0.113f, 0.081f, 0.042f, 0.030f, 0.025f};
    // Ring 4 y values by column, narrowing from -0.058 at the widest to -0.001 at column 13.
    const float y4[14] = {-0.042f, -0.048f, -0.054f, -0.057f, -0.058f, -0.057f, -0.054f,
                          -0.049f, -0.041f, -0.031f, -0.021f, -0.011f, -0.004f, -0.001f};
    // Ring 8 z values by column.
    const float z8[14] = {-0.142f, -0.154f, -0.182f, -0.199f, -0.198f, -0.201f, -0.204f,
                          -0.183f, -0.170f, -0.142f, -0.106f, -0.055f, -0.050f, -0.044f};
    // Three telling vertices per column over the 14 entries of each array, 42 in all.
    for (int c = 0; c < 14; ++c) {
        // Ring 0 is checked at its listed x and z and at y 0, each within 0.0005.
        n.telling.push_back({.table = OF(g_Fish05Body), .row = 0, .column = c, .x = x0[c], .y = 0.0f, .z = z0[c]});
        // About(-0.01_n) carries 2 decimals, so z needs only lie within 0.01 of -0.01, anywhere
        // from -0.02 to 0 plus slack.
        n.telling.push_back({.table = OF(g_Fish05Body), .row = 4, .column = c, .y = y4[c], .z = About(-0.01_n)});
        // Ring 8 is checked at y 0 and at its listed depth.
        n.telling.push_back({.table = OF(g_Fish05Body), .row = 8, .column = c, .y = 0.0f, .z = z8[c]});
    }
    return n;
}
// Registers FishPartExtents.Species05.
TEST(FishPartExtents, Species05) { ExpectAtItsNumbers(Species05()); }

// ---- species 7 -----------------------------------------------------------------

SpeciesNumbers Species07()
{
    // Bounds hold to 0.0005. Back-line telling values at Significant(6) scale: x = -0.413608 has a
    // half unit of 5e-7, so with slack it must lie within 7e-7.
    SpeciesNumbers n{.species = 7, .fitted = true, .precision = Decimals(4), .tellingPrecision = Significant(6)};
    // y of a mirrored part for its stored half.
    // clang-format off
    n.tables = {
        {.part = "DrawBody", .tables = {OF(g_Fish07Body)}, .x = {-0.4280f, 0.3794f}, .y = {-0.0497f, 0.0f},
         .z = {-0.0544f, 0.0530f}, .s = {0.0750f, 0.9933f}, .t = {1.4922f, 1.7031f}},
        {.part = "DrawPart1", .tables = {OF(g_Fish07UpperJaw)}, .x = {-0.4733f, -0.4136f}, .y = {-0.0237f, 0.0f},
         .z = {-0.0277f, 0.0337f}, .s = {0.0059f, 0.0839f}, .t = {1.5530f, 1.6651f}},
        {.part = "DrawPart2", .tables = {OF(g_Fish07LowerJaw)}, .x = {-0.4653f, -0.4136f}, .y = {-0.0198f, 0.0f},
         .z = {-0.0365f, -0.0249f}, .s = {0.0151f, 0.0839f}, .t = {1.5272f, 1.5552f}},
        {.part = "DrawPart3", .tables = {OF(g_Fish07Dorsal)}, .x = {0.0219f, 0.1469f}, .y = {-0.0013f, -0.0003f},
         .z = {0.0391f, 0.1190f}, .s = {0.0059f, 0.3732f}, .t = {1.0059f, 1.2406f}},
        {.part = "DrawPart4", .tables = {OF(g_Fish07Pectoral)}, .x = {-0.3373f, -0.2349f}, .y = {-0.1294f, -0.0296f},
         .z = {-0.0421f, 0.0273f}, .s = {0.0059f, 0.3708f}, .t = {1.2561f, 1.4775f}},
        {.part = "DrawPart5", .tables = {OF(g_Fish07Pelvic)}, .x = {0.0271f, 0.1074f}, .y = {-0.0587f, -0.0134f},
         .z = {-0.0862f, -0.0449f}, .s = {0.0059f, 0.3311f}, .t = {1.7549f, 1.9941f}},
        {.part = "DrawPart6", .tables = {OF(g_Fish07Anal)}, .x = {0.1704f, 0.2879f}, .y = {0.0003f, 0.0015f},
         .z = {-0.1194f, -0.0299f}, .s = {0.3457f, 0.7098f}, .t = {1.7168f, 1.9941f}},
        {.part = "DrawPart7", .tables = {OF(g_Fish07Tail)}, .x = {0.3255f, 0.4998f}, .y = {-0.0024f, -0.0003f},
         .z = {-0.0414f, 0.0785f}, .s = {0.3887f, 0.8747f}, .t = {1.0238f, 1.3583f}},
        {.part = "DrawPart8", .tables = {OF(g_Fish07Eye)}, .x = {-0.4209f, -0.4052f}, .y = {-0.0253f, -0.0164f},
         .z = {0.0130f, 0.0282f}, .s = {0.7251f, 0.9447f}, .t = {1.7172f, 1.9301f}},
        {.part = "DrawPart9", .tables = {OF(g_Fish07RostralBarbel)}, .x = {-0.5000f, -0.4606f},
         .y = {-0.0162f, -0.0020f}, .z = {-0.0142f, -0.0089f}, .s = {0.6504f, 0.9006f}, .t = {1.4435f, 1.4759f}},
        {.part = "DrawPart10", .tables = {OF(g_Fish07MaxillaryBarbel)}, .x = {-0.4855f, -0.4607f},
         .y = {-0.0302f, -0.0095f}, .z = {-0.0419f, -0.0150f}, .s = {0.3887f, 0.5201f}, .t = {1.3693f, 1.4788f}},
        {.part = "DrawPart11", .tables = {OF(g_Fish07MaxillaryBarbelTip)}, .x = {-0.4563f, -0.4398f},
         .y = {-0.0580f, -0.0112f}, .z = {-0.0690f, -0.0198f}, .s = {0.5348f, 0.5643f}, .t = {1.3691f, 1.4766f}},
    };
    // clang-format on
    // The body's back line (row 0, y = 0), columns 0 to 11: x, z | s, t.
    const float line[12][4] = {
        {-0.413608f, 0.0337205f, 0.0749939f, 1.66514f}, {-0.354611f, 0.0408007f, 0.143313f, 1.67905f},
        {-0.287357f, 0.0461987f, 0.221196f, 1.68965f},  {-0.18068f, 0.0488901f, 0.344731f, 1.69493f},
        {-0.0742469f, 0.0493795f, 0.467983f, 1.6959f},  {0.00600572f, 0.0530495f, 0.560918f, 1.7031f},
        {0.072572f, 0.0444401f, 0.638003f, 1.6862f},    {0.166266f, 0.0393478f, 0.746504f, 1.67619f},
        {0.232573f, 0.039776f, 0.823288f, 1.67704f},    {0.285804f, 0.0448377f, 0.884932f, 1.68698f},
        {0.338363f, 0.0476667f, 0.945796f, 1.69253f},   {0.371547f, 0.0442412f, 0.984224f, 1.68581f},
    };
    // clang-format off
    for (int c = 0; c < 12; ++c)
        n.telling.push_back({.table = OF(g_Fish07Body), .row = 0, .column = c, .x = line[c][0], .y = 0.0f,
                             .z = line[c][1], .s = line[c][2], .t = line[c][3]});
    // clang-format on
    return n;
}
// Registers FishPartExtents.Species07.
TEST(FishPartExtents, Species07) { ExpectAtItsNumbers(Species07()); }

// ---- species 8 -----------------------------------------------------------------

SpeciesNumbers Species08()
{
    // Decimals(4) bounds, held to 0.0005; Significant(6) telling values for the back line and for
    // column 0 below.
    SpeciesNumbers n{.species = 8, .fitted = true, .precision = Decimals(4), .tellingPrecision = Significant(6)};
    // y of a mirrored part for its stored half.
    // clang-format off
    n.tables = {
        {.part = "DrawBody", .tables = {OF(g_Fish08Body)}, .x = {-0.3895f, 0.3002f}, .y = {-0.0661f, 0.0f},
         .z = {-0.1441f, 0.1959f}, .s = {0.1414f, 0.9875f}, .t = {1.0530f, 1.3265f}},
        {.part = "DrawPart1", .tables = {OF(g_Fish08UpperJaw)}, .x = {-0.4985f, -0.3875f}, .y = {-0.0560f, 0.0f},
         .z = {-0.0605f, 0.0721f}, .s = {0.0076f, 0.1439f}, .t = {1.1409f, 1.2269f}},
        {.part = "DrawPart2", .tables = {OF(g_Fish08LowerJaw)}, .x = {-0.5000f, -0.3883f}, .y = {-0.0521f, 0.0f},
         .z = {-0.0827f, -0.0218f}, .s = {0.0059f, 0.1429f}, .t = {1.1023f, 1.1541f}},
        {.part = "DrawPart3", .tables = {OF(g_Fish08SpinyDorsal)}, .x = {-0.2272f, 0.0437f}, .y = {-0.0019f, -0.0003f},
         .z = {0.1253f, 0.2563f}, .s = {0.2988f, 0.9466f}, .t = {1.3463f, 1.4971f}},
        {.part = "DrawPart4", .tables = {OF(g_Fish08SoftDorsal)}, .x = {0.0120f, 0.2455f}, .y = {-0.0027f, -0.0003f},
         .z = {0.0246f, 0.1721f}, .s = {0.0460f, 0.7078f}, .t = {1.7881f, 1.9971f}},
        {.part = "DrawPart5", .tables = {OF(g_Fish08Pectoral)}, .x = {-0.2493f, 0.0033f}, .y = {-0.1437f, -0.0582f},
         .z = {-0.0791f, 0.0407f}, .s = {0.0059f, 0.5079f}, .t = {1.6223f, 1.7419f}},
        {.part = "DrawPart6", .tables = {OF(g_Fish08Pelvic)}, .x = {-0.2328f, -0.1065f}, .y = {-0.0559f, -0.0205f},
         .z = {-0.2557f, -0.1340f}, .s = {0.0059f, 0.2845f}, .t = {1.3576f, 1.4971f}},
        {.part = "DrawPart7", .tables = {OF(g_Fish08Anal)}, .x = {-0.0004f, 0.2285f}, .y = {-0.0003f, 0.0016f},
         .z = {-0.1878f, -0.0851f}, .s = {0.0059f, 0.5091f}, .t = {1.5029f, 1.6158f}},
        {.part = "DrawPart8", .tables = {OF(g_Fish08Tail)}, .x = {0.2470f, 0.4994f}, .y = {-0.0054f, 0.0003f},
         .z = {-0.1734f, 0.1249f}, .s = {0.5224f, 0.9931f}, .t = {1.5042f, 1.7822f}},
        {.part = "DrawPart9", .tables = {OF(g_Fish08Eye)}, .x = {-0.3955f, -0.3384f}, .y = {-0.0580f, -0.0359f},
         .z = {0.0054f, 0.0631f}, .s = {0.7207f, 0.9915f}, .t = {1.8604f, 1.9971f}},
    };
    // clang-format on
    // The body's back line (row 0, y = 0), columns 0 to 13: x, z | s, t.
    const float line[14][4] = {
        {-0.389498f, 0.0721158f, 0.141406f, 1.22688f}, {-0.326158f, 0.137522f, 0.219102f, 1.27951f},
        {-0.276234f, 0.167445f, 0.280341f, 1.30359f},  {-0.213829f, 0.182435f, 0.356889f, 1.31565f},
        {-0.151292f, 0.195885f, 0.4336f, 1.32647f},    {-0.0888875f, 0.189921f, 0.510149f, 1.32167f},
        {-0.0255838f, 0.170563f, 0.5878f, 1.30609f},   {0.0243399f, 0.154736f, 0.649039f, 1.29336f},
        {0.0857124f, 0.130592f, 0.724321f, 1.27393f},  {0.13503f, 0.0950353f, 0.784816f, 1.24532f},
        {0.167059f, 0.0308119f, 0.824104f, 1.19365f},  {0.210344f, 0.0125801f, 0.8772f, 1.17898f},
        {0.248132f, 0.0159687f, 0.923552f, 1.18171f},  {0.294729f, 0.0257649f, 0.98071f, 1.18959f},
    };
    // clang-format off
    for (int c = 0; c < 14; ++c)
        n.telling.push_back({.table = OF(g_Fish08Body), .row = 0, .column = c, .x = line[c][0], .y = 0.0f,
                             .z = line[c][1], .s = line[c][2], .t = line[c][3]});
    // clang-format on
    // Its column 0, rows 0 to 4 (back line, upper side, middle of the side,
    // lower side, belly line): position | normal | s, t.
    const float column0[5][8] = {
        {-0.389498f, 0.0f, 0.0721158f, -0.666277f, 0.0f, 0.745704f, 0.141406f, 1.22688f},
        {-0.38843f, -0.0443395f, 0.0438281f, -0.281832f, -0.932628f, 0.225334f, 0.142717f, 1.20028f},
        {-0.387492f, -0.0560119f, -0.00222537f, -0.145901f, -0.944605f, 0.293997f, 0.143867f, 1.1742f},
        {-0.388274f, -0.0521431f, -0.0605205f, -0.249882f, -0.780612f, -0.572891f, 0.142908f, 1.14092f},
        {-0.388683f, 0.0f, -0.082716f, -0.364055f, 0.0f, -0.931378f, 0.142406f, 1.1023f},
    };
    // Rows 0 to 4 of column 0, with all eight values given for each vertex.
    for (int r = 0; r < 5; ++r) {
        // v points at the row's eight floats in position, normal, s, t order. Zeros such as ny
        // 0.0f have no half unit and fall to the 1e-7 floor.
        const float* v = column0[r];
        // clang-format off
        n.telling.push_back({.table = OF(g_Fish08Body), .row = r, .column = 0, .x = v[0], .y = v[1], .z = v[2],
                             .nx = v[3], .ny = v[4], .nz = v[5], .s = v[6], .t = v[7]});
        // clang-format on
    }
    // Fourteen back-line vertices plus five column-0 vertices; row 0, column 0 appears in both,
    // with the same values.
    return n;
}
// Registers FishPartExtents.Species08.
TEST(FishPartExtents, Species08) { ExpectAtItsNumbers(Species08()); }

// ---- species 9 -----------------------------------------------------------------

SpeciesNumbers Species09()
{
    // The same pattern as species 7 and 8: Decimals(4) bounds and twelve Significant(6) back-line
    // vertices.
    SpeciesNumbers n{.species = 9, .fitted = true, .precision = Decimals(4), .tellingPrecision = Significant(6)};
    // y of a mirrored part for its stored half.
    // clang-format off
    n.tables = {
        {.part = "DrawBody", .tables = {OF(g_Fish09Body)}, .x = {-0.4451f, 0.3473f}, .y = {-0.0793f, 0.0f},
         .z = {-0.2239f, 0.1758f}, .s = {0.0699f, 0.9938f}, .t = {1.0089f, 1.6008f}},
        {.part = "DrawPart1", .tables = {OF(g_Fish09UpperJaw)}, .x = {-0.4905f, -0.4280f}, .y = {-0.0540f, 0.0f},
         .z = {-0.0844f, 0.0224f}, .s = {0.0169f, 0.1451f}, .t = {1.2337f, 1.3736f}},
        {.part = "DrawPart2", .tables = {OF(g_Fish09LowerJaw)}, .x = {-0.5000f, -0.4280f}, .y = {-0.0441f, 0.0f},
         .z = {-0.1024f, -0.0222f}, .s = {0.0059f, 0.1411f}, .t = {1.1887f, 1.3076f}},
        {.part = "DrawPart3", .tables = {OF(g_Fish09Dorsal)}, .x = {-0.0650f, 0.1420f}, .y = {-0.0030f, -0.0003f},
         .z = {0.0879f, 0.2698f}, .s = {0.2168f, 0.4847f}, .t = {1.7717f, 1.9941f}},
        {.part = "DrawPart4", .tables = {OF(g_Fish09Keel)}, .x = {0.1870f, 0.2725f}, .y = {-0.0007f, -0.0003f},
         .z = {0.0331f, 0.0813f}, .s = {0.0059f, 0.1579f}, .t = {1.7441f, 1.8297f}},
        {.part = "DrawPart5", .tables = {OF(g_Fish09Pectoral)}, .x = {-0.2909f, -0.1389f}, .y = {-0.1543f, -0.0364f},
         .z = {-0.1653f, -0.0967f}, .s = {0.1699f, 0.4881f}, .t = {1.6113f, 1.7595f}},
        {.part = "DrawPart6", .tables = {OF(g_Fish09Pelvic)}, .x = {-0.0724f, 0.0409f}, .y = {-0.0677f, -0.0181f},
         .z = {-0.2687f, -0.2058f}, .s = {0.0059f, 0.2033f}, .t = {1.8427f, 1.9941f}},
        {.part = "DrawPart7", .tables = {OF(g_Fish09Anal)}, .x = {0.1095f, 0.2634f}, .y = {0.0003f, 0.0029f},
         .z = {-0.2533f, -0.0718f}, .s = {0.5020f, 0.7871f}, .t = {1.6121f, 1.9485f}},
        {.part = "DrawPart8", .tables = {OF(g_Fish09Tail)}, .x = {0.3027f, 0.4999f}, .y = {-0.0030f, -0.0003f},
         .z = {-0.2221f, 0.1593f}, .s = {0.7974f, 0.9941f}, .t = {1.6137f, 1.9941f}},
        {.part = "DrawPart9", .tables = {OF(g_Fish09Eye)}, .x = {-0.4504f, -0.4198f}, .y = {-0.0609f, -0.0422f},
         .z = {-0.0564f, -0.0249f}, .s = {0.0059f, 0.1280f}, .t = {1.6113f, 1.7334f}},
    };
    // clang-format on
    // The body's back line (row 0, y = 0), columns 0 to 11: x, z | s, t.
    const float line[12][4] = {
        {-0.445069f, 0.0223778f, 0.0699048f, 1.37357f}, {-0.400696f, 0.0508956f, 0.121639f, 1.4158f},
        {-0.341423f, 0.0873793f, 0.190746f, 1.46982f},  {-0.275196f, 0.122082f, 0.267962f, 1.52121f},
        {-0.182478f, 0.158137f, 0.376063f, 1.57459f},   {-0.0631243f, 0.175827f, 0.515219f, 1.60079f},
        {0.0162518f, 0.14087f, 0.607764f, 1.54903f},    {0.108881f, 0.0934451f, 0.715762f, 1.4788f},
        {0.198204f, 0.0696058f, 0.819905f, 1.4435f},    {0.241375f, 0.0368703f, 0.870239f, 1.39503f},
        {0.292656f, 0.0300746f, 0.930027f, 1.38497f},   {0.335034f, 0.0313631f, 0.979437f, 1.38688f},
    };
    // clang-format off
    for (int c = 0; c < 12; ++c)
        n.telling.push_back({.table = OF(g_Fish09Body), .row = 0, .column = c, .x = line[c][0], .y = 0.0f,
                             .z = line[c][1], .s = line[c][2], .t = line[c][3]});
    // clang-format on
    return n;
}
// Registers FishPartExtents.Species09.
TEST(FishPartExtents, Species09) { ExpectAtItsNumbers(Species09()); }

// ---- species 10 ----------------------------------------------------------------

SpeciesNumbers Species10()
{
    // Significant(6) for both. A bound such as 0.345231 gets a half unit of 5e-7 and is still held
    // to the 0.0005 floor. Telling values keep their own half units down to the 1e-7 floor.
    SpeciesNumbers n{.species = 10, .fitted = true, .precision = Significant(6), .tellingPrecision = Significant(6)};
    // The first pass, y of a mirrored part for its stored half.
    // clang-format off
    n.tables = {
        {.part = "DrawBody", .tables = {OF(g_Fish10Body)}, .x = {-0.464683f, 0.345231f}, .y = {-0.0863688f, 0.0f},
         .z = {-0.128643f, 0.13026f}, .s = {0.047137f, 0.993748f}, .t = {1.09668f, 1.31309f}},
        {.part = "DrawPart1", .tables = {OF(g_Fish10UpperJaw)}, .x = {-0.5f, -0.450723f}, .y = {-0.0453241f, 0.0f},
         .z = {-0.0688345f, -0.00209942f}, .s = {0.00585938f, 0.100829f}, .t = {1.1553f, 1.2028f}},
        {.part = "DrawPart2", .tables = {OF(g_Fish10LowerJaw)}, .x = {-0.494038f, -0.443262f},
         .y = {-0.0422669f, 0.0f}, .z = {-0.0895843f, -0.063675f}, .s = {0.0128275f, 0.0994707f},
         .t = {1.12933f, 1.15942f}},
        {.part = "DrawPart3", .tables = {OF(g_Fish10Dorsal)}, .x = {-0.127977f, 0.231678f},
         .y = {-0.00316055f, -0.00024997f}, .z = {0.0427489f, 0.211308f}, .s = {0.00585938f, 0.990605f},
         .t = {1.76631f, 1.99707f}},
        {.part = "DrawPart4", .tables = {OF(g_Fish10Pectoral)}, .x = {-0.280403f, -0.168856f},
         .y = {-0.210887f, -0.0577049f}, .z = {-0.14223f, -0.0582711f}, .s = {0.00585935f, 0.515667f},
         .t = {1.32024f, 1.49707f}},
        {.part = "DrawPart5", .tables = {OF(g_Fish10Pelvic)}, .x = {-0.101428f, 0.00656646f},
         .y = {-0.126534f, -0.050789f}, .z = {-0.210705f, -0.107287f}, .s = {0.654135f, 0.994141f},
         .t = {1.31934f, 1.49565f}},
        {.part = "DrawPart6", .tables = {OF(g_Fish10Gonopodium)}, .x = {0.107465f, 0.239545f},
         .y = {-0.00207572f, -0.00024997f}, .z = {-0.181064f, -0.0653952f}, .s = {0.451172f, 0.993015f},
         .t = {1.50529f, 1.72972f}},
        {.part = "DrawPart7", .tables = {OF(g_Fish10Tail)}, .x = {0.275658f, 0.499489f},
         .y = {-0.00348866f, -0.00024997f}, .z = {-0.13731f, 0.128873f}, .s = {0.00585935f, 0.437511f},
         .t = {1.50293f, 1.75959f}},
        {.part = "DrawPart8", .tables = {OF(g_Fish10Eye)}, .x = {-0.433381f, -0.385966f},
         .y = {-0.0715898f, -0.0455963f}, .z = {-0.0314467f, 0.0156149f}, .s = {0.00585936f, 0.18913f},
         .t = {1.00293f, 1.08792f}},
        {.part = "DrawPart9", .tables = {OF(g_Fish10MouthCorner)}, .x = {-0.464012f, -0.446273f},
         .y = {-0.0601095f, -0.0350836f}, .z = {-0.0897235f, -0.0643563f}, .s = {0.340693f, 0.383941f},
         .t = {1.02344f, 1.04375f}},
        // The body's column 17 lies flat in the plane y = 0, where DrawPart7's sheet begins.
        {.part = "DrawBody, column 17", .tables = {Columns(OF(g_Fish10Body), 17, 1)}, .x = {0.323748f, 0.345231f},
         .y = Flat(0.0f), .z = {-0.0666223f, 0.0371115f}},
    };
    // clang-format on
    // The body's column 0, at the nose, rows 0 to 5: position; normal; s, t.
    const float column0[6][8] = {
        {-0.464683f, 0.0f, -0.00209942f, -0.749392f, 0.0f, 0.662127f, 0.047137f, 1.20245f},
        {-0.450723f, -0.038911f, -0.00226726f, -0.61681f, -0.666792f, 0.41825f, 0.100058f, 1.2028f},
        {-0.455712f, -0.0453241f, -0.0368553f, -0.450856f, -0.891523f, 0.0437628f, 0.100829f, 1.18042f},
        {-0.454247f, -0.0422669f, -0.067858f, -0.364296f, -0.901479f, -0.233718f, 0.0994707f, 1.15942f},
        {-0.445596f, -0.0304073f, -0.0837713f, -0.197144f, -0.361865f, -0.911146f, 0.0976576f, 1.14476f},
        {-0.443262f, 0.0f, -0.0895843f, -0.187722f, 0.0f, -0.982222f, 0.0721735f, 1.12933f},
    };
    // Rows 0 to 5 of column 0, with all eight values given for each vertex.
    for (int r = 0; r < 6; ++r) {
        // v is the row's eight floats: position, normal, s, t.
        const float* v = column0[r];
        // clang-format off
        n.telling.push_back({.table = OF(g_Fish10Body), .row = r, .column = 0, .x = v[0], .y = v[1], .z = v[2],
                             .nx = v[3], .ny = v[4], .nz = v[5], .s = v[6], .t = v[7]});
        // clang-format on
    }
    // Its deepest column, 8: the top and belly lines, widest at row 2.
    n.telling.push_back({.table = OF(g_Fish10Body), .row = 0, .column = 8, .x = -0.127111f, .y = 0.0f, .z = 0.13026f});
    // Row 5, the belly line of column 8, checked at y 0 and its depth.
    n.telling.push_back(
        {.table = OF(g_Fish10Body), .row = 5, .column = 8, .x = -0.185476f, .y = 0.0f, .z = -0.127666f});
    // Only y is given. -0.0829142 has a half unit of 5e-8, raised to the 1e-7 floor, so with slack
    // it must lie within 3e-7.
    n.telling.push_back({.table = OF(g_Fish10Body), .row = 2, .column = 8, .y = -0.0829142f});
    // DrawPart9 in full (column, row): position; normal; s, t.
    const float corner[3][2][8] = {
        {{-0.45967f, -0.0350836f, -0.0643563f, 0.6002f, 0.55464f, -0.57631f, 0.340696f, 1.04375f},
         {-0.464012f, -0.0381866f, -0.0643578f, -0.887209f, -0.232144f, -0.398709f, 0.340693f, 1.04375f}},
        {{-0.45172f, -0.0484783f, -0.0773318f, 0.493039f, 0.808871f, -0.320374f, 0.36555f, 1.03336f},
         {-0.453928f, -0.0523528f, -0.0759344f, 0.434555f, -0.628268f, 0.645323f, 0.36854f, 1.03448f}},
        {{-0.446273f, -0.0564837f, -0.0897235f, 0.484396f, 0.819206f, -0.30702f, 0.381052f, 1.02344f},
         {-0.448242f, -0.0601095f, -0.0885859f, 0.464598f, -0.670219f, 0.578753f, 0.383941f, 1.02435f}},
    };
    // corner is indexed [column][row], while the telling stores row r and column c. So
    // corner[1][0] is row 0, column 1 of g_Fish10MouthCorner.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 2; ++r) {
            // The eight values of this vertex, in the same order as in column0.
            const float* v = corner[c][r];
            // clang-format off
            n.telling.push_back({.table = OF(g_Fish10MouthCorner), .row = r, .column = c, .x = v[0], .y = v[1],
                                 .z = v[2], .nx = v[3], .ny = v[4], .nz = v[5], .s = v[6], .t = v[7]});
            // clang-format on
        }
    // 6 + 3 + 6 telling vertices, each with every value it lists checked.
    return n;
}
// Registers FishPartExtents.Species10.
TEST(FishPartExtents, Species10) { ExpectAtItsNumbers(Species10()); }

// ---- species 12 ----------------------------------------------------------------

SpeciesNumbers Species12()
{
    // Decimals(4) bounds, held to 0.0005. No telling values are listed, so only bounds are checked
    // and the values count stays 0.
    SpeciesNumbers n{.species = 12, .fitted = true, .precision = Decimals(4), .tellingPrecision = Decimals(4)};
    // Over all vertices of a part; a mirrored part's stored half at y <= 0.
    // clang-format off
    n.tables = {
        {.part = "DrawBody", .tables = {OF(g_Fish12Body)}, .x = {-0.4593f, 0.3333f}, .y = {-0.0705f, 0.0f},
         .z = {-0.0772f, 0.1234f}, .s = {0.0541f, 0.9929f}, .t = {1.3418f, 1.7012f}},
        {.part = "DrawPart1", .tables = {OF(g_Fish12UpperJaw)}, .x = {-0.5f, -0.4482f}, .y = {-0.0333f, 0.0f},
         .z = {-0.0060f, 0.0639f}, .s = {0.0059f, 0.0672f}, .t = {1.4794f, 1.5947f}},
        {.part = "DrawPart2", .tables = {OF(g_Fish12LowerJaw)}, .x = {-0.4952f, -0.4576f}, .y = {-0.0333f, 0.0f},
         .z = {-0.0211f, 0.0089f}, .s = {0.0116f, 0.0561f}, .t = {1.4423f, 1.4968f}},
        {.part = "DrawPart3", .tables = {OF(g_Fish12Dorsal)}, .x = {-0.1193f, 0.0687f}, .y = {-0.0018f, -0.0003f},
         .z = {0.0977f, 0.2619f}, .s = {0.0059f, 0.3245f}, .t = {1.7144f, 1.9926f}},
        {.part = "DrawPart4", .tables = {OF(g_Fish12Pectoral)}, .x = {-0.3156f, -0.1600f}, .y = {-0.1747f, -0.0421f},
         .z = {-0.0666f, 0.0267f}, .s = {0.3418f, 0.7247f}, .t = {1.7129f, 1.9914f}},
        {.part = "DrawPart5", .tables = {OF(g_Fish12Pelvic)}, .x = {-0.0992f, 0.0320f}, .y = {-0.1068f, -0.0228f},
         .z = {-0.1612f, -0.0593f}, .s = {0.7363f, 0.9932f}, .t = {1.7129f, 1.9554f}},
        {.part = "DrawPart6", .tables = {OF(g_Fish12Anal)}, .x = {0.0253f, 0.3194f}, .y = {-0.0026f, -0.0003f},
         .z = {-0.2610f, -0.0095f}, .s = {0.6198f, 0.9941f}, .t = {1.0080f, 1.3283f}},
        {.part = "DrawPart7", .tables = {OF(g_Fish12Tail)}, .x = {0.2693f, 0.5f}, .y = {-0.0035f, -0.0003f},
         .z = {-0.0805f, 0.1733f}, .s = {0.3145f, 0.6078f}, .t = {1.0068f, 1.3295f}},
        {.part = "DrawPart8", .tables = {OF(g_Fish12Eye)}, .x = {-0.4429f, -0.3967f}, .y = {-0.0498f, -0.0276f},
         .z = {0.0140f, 0.0588f}, .s = {0.0091f, 0.3004f}, .t = {1.0075f, 1.2882f}},
    };
    // clang-format on
    return n;
}
// Registers FishPartExtents.Species12.
TEST(FishPartExtents, Species12) { ExpectAtItsNumbers(Species12()); }

// ---- species 13 ----------------------------------------------------------------

SpeciesNumbers Species13()
{
    // Every axis is Within, so the tables need only stay inside each range, with 0.0005 allowed
    // past it. About(0_n) y ranges keep the flat fins within 0.005 of 0 on both sides.
    SpeciesNumbers n{.species = 13, .fitted = true, .precision = Decimals(3), .tellingPrecision = Decimals(3)};
    // Stored positions lie within these ranges (a mirrored part's stored half).
    // clang-format off
    n.tables = {
        {.part = "DrawBody", .tables = {OF(g_Fish13Body)}, .x = Within({-0.414f, 0.359f}), .y = Within({-0.081f, 0.0f}),
         .z = Within({-0.175f, 0.103f})},
        {.part = "DrawPart1", .tables = {OF(g_Fish13UpperJaw)}, .x = Within({-0.499f, -0.407f}),
         .y = Within({-0.060f, 0.0f}), .z = Within({-0.072f, 0.036f})},
        {.part = "DrawPart2", .tables = {OF(g_Fish13LowerJaw)}, .x = Within({-0.500f, -0.406f}),
         .y = Within({-0.060f, 0.0f}), .z = Within({-0.122f, -0.027f})},
        {.part = "DrawPart3", .tables = {OF(g_Fish13Dorsal)}, .x = Within({-0.093f, 0.043f}),
         .y = Within({About(0_n), About(0_n)}), .z = Within({0.079f, 0.235f})},
        {.part = "DrawPart4", .tables = {OF(g_Fish13Keel)}, .x = Within({0.177f, 0.241f}),
         .y = Within({About(0_n), About(0_n)}), .z = Within({0.022f, 0.055f})},
        {.part = "DrawPart5", .tables = {OF(g_Fish13Pectoral)}, .x = Within({-0.307f, -0.186f}),
         .y = Within({-0.224f, -0.053f}), .z = Within({-0.149f, -0.095f})},
        {.part = "DrawPart6", .tables = {OF(g_Fish13Pelvic)}, .x = Within({-0.094f, -0.014f}),
         .y = Within({-0.050f, -0.013f}), .z = Within({-0.232f, -0.158f})},
        {.part = "DrawPart7", .tables = {OF(g_Fish13Anal)}, .x = Within({0.002f, 0.234f}),
         .y = Within({About(0_n), About(0_n)}), .z = Within({-0.235f, -0.064f})},
        {.part = "DrawPart8", .tables = {OF(g_Fish13Tail)}, .x = Within({0.274f, 0.499f}),
         .y = Within({About(0_n), About(0_n)}), .z = Within({-0.181f, 0.139f})},
        {.part = "DrawPart9", .tables = {OF(g_Fish13Eye)}, .x = Within({-0.456f, -0.369f}),
         .y = Within({-0.066f, -0.023f}), .z = Within({-0.072f, 0.016f})},
    };
    // clang-format on
    return n;
}
// Registers FishPartExtents.Species13.
TEST(FishPartExtents, Species13) { ExpectAtItsNumbers(Species13()); }

// ---- species 14 ----------------------------------------------------------------

SpeciesNumbers Species14()
{
    // Decimals(3): each end must be reached within 0.0005. No s or t bounds are given, so texture
    // coordinates are not checked.
    SpeciesNumbers n{.species = 14, .fitted = true, .precision = Decimals(3), .tellingPrecision = Decimals(3)};
    // Stored positions (a mirrored part's stored half); DrawPart3 is a flat
    // piece spanning both sides.
    // clang-format off
    n.tables = {
        {.part = "DrawBody", .tables = {OF(g_Fish14Body)}, .x = {-0.385f, 0.423f}, .y = {-0.103f, 0.0f},
         .z = {-0.081f, 0.165f}},
        {.part = "DrawPart1", .tables = {OF(g_Fish14Head)}, .x = {-0.500f, -0.385f}, .y = {-0.066f, 0.0f},
         .z = {0.011f, 0.111f}},
        {.part = "DrawPart2", .tables = {OF(g_Fish14Pelvic)}, .x = {-0.179f, 0.004f}, .y = {-0.295f, -0.073f},
         .z = {-0.147f, 0.066f}},
        {.part = "DrawPart3", .tables = {OF(g_Fish14Tail)}, .x = {0.312f, 0.500f}, .y = {-0.179f, 0.182f},
         .z = {0.056f, 0.073f}},
    };
    // clang-format on
    return n;
}
// Registers FishPartExtents.Species14.
TEST(FishPartExtents, Species14) { ExpectAtItsNumbers(Species14()); }

// ---- species 15 ----------------------------------------------------------------

SpeciesNumbers Species15()
{
    // Decimals(2) gives a half unit of 0.005, larger than the floor, so each end is held to 0.005.
    // No row names DrawPart1.
    SpeciesNumbers n{.species = 15, .fitted = true, .precision = Decimals(2), .tellingPrecision = Decimals(2)};
    // Stored positions to two decimals (DrawPart1's are not given).
    // clang-format off
    n.tables = {
        {.part = "DrawBody", .tables = {OF(g_Fish15Body)}, .x = {-0.43f, 0.08f}, .y = {-0.05f, 0.00f},
         .z = {-0.02f, 0.16f}},
        {.part = "DrawPart2", .tables = {OF(g_Fish15Head)}, .x = {-0.50f, -0.43f}, .y = {-0.04f, 0.00f},
         .z = {0.00f, 0.08f}},
        {.part = "DrawPart3", .tables = {OF(g_Fish15Dorsal)}, .x = {-0.16f, 0.28f}, .y = {-0.01f, 0.00f},
         .z = {0.13f, 0.37f}},
        {.part = "DrawPart4", .tables = {OF(g_Fish15Pectoral)}, .x = {-0.33f, -0.23f}, .y = {-0.11f, -0.04f},
         .z = {0.00f, 0.08f}},
        {.part = "DrawPart5", .tables = {OF(g_Fish15Pelvic)}, .x = {-0.34f, -0.18f}, .y = {-0.05f, -0.01f},
         .z = {-0.33f, 0.00f}},
        {.part = "DrawPart6", .tables = {OF(g_Fish15Anal)}, .x = {-0.28f, 0.24f}, .y = {0.00f, 0.01f},
         .z = {-0.37f, 0.01f}},
        {.part = "DrawPart7", .tables = {OF(g_Fish15Tail)}, .x = {0.04f, 0.50f}, .y = {-0.01f, 0.00f},
         .z = {-0.13f, 0.21f}},
        {.part = "DrawPart8", .tables = {OF(g_Fish15Eye)}, .x = {-0.46f, -0.42f}, .y = {-0.04f, -0.02f},
         .z = {0.05f, 0.09f}},
    };
    // clang-format on
    return n;
}
// Registers FishPartExtents.Species15.
TEST(FishPartExtents, Species15) { ExpectAtItsNumbers(Species15()); }

// ---- species 16 ----------------------------------------------------------------

SpeciesNumbers Species16()
{
    // Decimals(2) as for species 15: every end within 0.005, positions only.
    SpeciesNumbers n{.species = 16, .fitted = true, .precision = Decimals(2), .tellingPrecision = Decimals(2)};
    // Stored positions to two decimals; every stored half at y <= 0.
    // clang-format off
    n.tables = {
        {.part = "DrawBody", .tables = {OF(g_Fish16Body)}, .x = {-0.47f, 0.29f}, .y = {-0.15f, 0.00f},
         .z = {-0.17f, 0.30f}},
        {.part = "DrawPart1", .tables = {OF(g_Fish16Head)}, .x = {-0.50f, -0.43f}, .y = {-0.11f, 0.00f},
         .z = {-0.01f, 0.14f}},
        {.part = "DrawPart2", .tables = {OF(g_Fish16Mouth)}, .x = {-0.50f, -0.44f}, .y = {-0.08f, 0.00f},
         .z = {-0.02f, 0.06f}},
        {.part = "DrawPart3", .tables = {OF(g_Fish16Pectoral)}, .x = {-0.20f, -0.08f}, .y = {-0.27f, -0.09f},
         .z = {-0.14f, -0.03f}},
        {.part = "DrawPart4", .tables = {OF(g_Fish16Pelvic)}, .x = {-0.07f, 0.09f}, .y = {-0.10f, -0.02f},
         .z = {-0.30f, -0.15f}},
        {.part = "DrawPart5", .tables = {OF(g_Fish16StalkFin)}, .x = {0.15f, 0.30f}, .y = {-0.05f, -0.01f},
         .z = {-0.03f, 0.03f}},
        {.part = "DrawPart6", .tables = {OF(g_Fish16Tail)}, .x = {0.15f, 0.50f}, .y = {-0.23f, 0.00f},
         .z = {-0.19f, 0.15f}},
        {.part = "DrawPart7", .tables = {OF(g_Fish16Eye)}, .x = {-0.40f, -0.34f}, .y = {-0.12f, -0.09f},
         .z = {0.05f, 0.12f}},
    };
    // clang-format on
    return n;
}
// Registers FishPartExtents.Species16.
TEST(FishPartExtents, Species16) { ExpectAtItsNumbers(Species16()); }

// ---- species 17 ----------------------------------------------------------------

SpeciesNumbers Species17()
{
    // Significant(4) extents: -0.07491 has a half unit of 5e-6 and 0.3627 one of 5e-5, both below
    // the floor, so bounds hold to 0.0005. Telling values use Significant(6) unless a telling sets
    // its own precision.
    SpeciesNumbers n{.species = 17, .fitted = true, .precision = Significant(4), .tellingPrecision = Significant(6)};
    // The first pass at size 1.
    // clang-format off
    n.tables = {
        {.part = "DrawBody", .tables = {OF(g_Fish17Body)}, .x = {-0.4573f, 0.3627f}, .y = {-0.07491f, 0.0f},
         .z = {-0.1001f, 0.08374f}, .s = {0.05793f, 0.9941f}, .t = {1.401f, 1.727f}},
        {.part = "DrawPart1", .tables = {OF(g_Fish17UpperSnout)}, .x = {-0.4981f, -0.4486f}, .y = {-0.04785f, 0.0f},
         .z = {-0.05702f, 0.02525f}, .s = {0.008079f, 0.09504f}, .t = {1.495f, 1.623f}},
        {.part = "DrawPart2", .tables = {OF(g_Fish17LowerSnout)}, .x = {-0.5f, -0.4486f}, .y = {-0.03687f, 0.0f},
         .z = {-0.06156f, -0.01716f}, .s = {0.005859f, 0.09357f}, .t = {1.469f, 1.548f}},
        {.part = "DrawPart3", .tables = {OF(g_Fish17Dorsal)}, .x = {-0.08374f, 0.0249f}, .y = Flat(-0.00025f),
         .z = {0.07655f, 0.181f}, .s = {0.3379f, 0.6014f}, .t = {1.741f, 1.994f}},
        {.part = "DrawPart4", .tables = {OF(g_Fish17Pectoral)}, .x = {-0.2756f, -0.1342f}, .y = {-0.1117f, -0.0633f},
         .z = {-0.0261f, 0.08095f}, .s = {0.005859f, 0.4526f}, .t = {1.008f, 1.614f}},
        {.part = "DrawPart5", .tables = {OF(g_Fish17Pelvic)}, .x = {-0.1829f, -0.07652f}, .y = {-0.08354f, -0.02064f},
         .z = {-0.181f, -0.08911f}, .s = {0.4668f, 0.6469f}, .t = {1.006f, 1.195f}},
        {.part = "DrawPart6", .tables = {OF(g_Fish17Anal)}, .x = {0.08984f, 0.2267f}, .y = {0.00025f, 0.001792f},
         .z = {-0.1689f, -0.05016f}, .s = {0.6113f, 0.9019f}, .t = {1.742f, 1.994f}},
        {.part = "DrawPart7", .tables = {OF(g_Fish17Tail)}, .x = {0.3042f, 0.4995f}, .y = {-0.002781f, -0.00025f},
         .z = {-0.1179f, 0.1073f}, .s = {0.6621f, 0.9933f}, .t = {1.006f, 1.388f}},
        {.part = "DrawPart8", .tables = {OF(g_Fish17Eye)}, .x = {-0.4554f, -0.4128f}, .y = {-0.06587f, -0.04084f},
         .z = {-0.03655f, 0.01259f}, .s = {0.4763f, 0.635f}, .t = {1.21f, 1.382f}},
    };
    // clang-format on
    // The body's column 0, rows 0 to 5: position; normal; s, t.
    const float column0[6][8] = {
        {-0.454544f, 0.0f, 0.0252506f, -0.35702f, 0.0f, 0.934097f, 0.0579332f, 1.62311f},
        {-0.450287f, -0.0375214f, 0.0220768f, -0.371329f, -0.418816f, 0.828678f, 0.0938027f, 1.60621f},
        {-0.457283f, -0.0478516f, -0.00013699f, -0.490546f, -0.866308f, 0.0942032f, 0.0950447f, 1.5744f},
        {-0.457031f, -0.0452421f, -0.0342043f, -0.399676f, -0.910468f, -0.106337f, 0.093114f, 1.52967f},
        {-0.448593f, -0.0350495f, -0.0570248f, -0.317787f, -0.386728f, -0.865709f, 0.0935725f, 1.4945f},
        {-0.451737f, 0.0f, -0.0615567f, -0.380499f, 0.0f, -0.924781f, 0.0611494f, 1.46901f},
    };
    for (int r = 0; r < 6; ++r) {
        const float* v = column0[r];
        // clang-format off
        n.telling.push_back({.table = OF(g_Fish17Body), .row = r, .column = 0, .x = v[0], .y = v[1], .z = v[2],
                             .nx = v[3], .ny = v[4], .nz = v[5], .s = v[6], .t = v[7]});
        // clang-format on
    }
    // Rows 0 (the back) and 5 (the belly) lie in the plane y = 0, and so does
    // column 15, the tail root.
    for (int c = 0; c < 16; ++c)
        for (int r : {0, 5})
            n.telling.push_back({.table = OF(g_Fish17Body), .row = r, .column = c, .y = 0.0f});
    // Rows 1 to 4 of column 15. With the loop above covering rows 0 and 5 of columns 0 to 15,
    // every row of column 15 is checked at y 0.
    for (int r = 1; r < 5; ++r)
        n.telling.push_back({.table = OF(g_Fish17Body), .row = r, .column = 15, .y = 0.0f});
    // DrawPart3, rows 0 and 1 of columns 0 and 5; its free edge highest at column 2.
    const struct {
        // The stored row and column of a dorsal vertex.
        int row, column;
        // Its eight values in x, y, z, nx, ny, nz, s, t order.
        float v[8];
    } fin[] = {
        {0, 0, {-0.0837403f, -0.00025f, 0.0826541f, -0.115551f, -0.992142f, 0.0479874f, 0.337891f, 1.75548f}},
        {1, 0, {-0.0722657f, -0.00025f, 0.133435f, -0.0208206f, -0.999684f, 0.0140934f, 0.365725f, 1.87866f}},
        {0, 5, {0.0249023f, -0.00025f, 0.0765506f, 0.0f, -1.0f, 0.0f, 0.601427f, 1.74067f}},
        {1, 5, {0.0136718f, -0.00025f, 0.112927f, 0.0095858f, -0.999944f, 0.00438773f, 0.574185f, 1.82891f}},
    };
    // clang-format off
    for (const auto& f : fin)
        n.telling.push_back({.table = OF(g_Fish17Dorsal), .row = f.row, .column = f.column, .x = f.v[0], .y = f.v[1],
                             .z = f.v[2], .nx = f.v[3], .ny = f.v[4], .nz = f.v[5], .s = f.v[6], .t = f.v[7]});
    // clang-format on
    n.telling.push_back({.table = OF(g_Fish17Dorsal), .row = 1, .column = 2, .z = 0.181f, .precision = Significant(4)});
    // Column 0's six vertices, the y = 0 checks of 36 vertices and five dorsal checks.
    return n;
}
// Registers FishPartExtents.Species17.
TEST(FishPartExtents, Species17) { ExpectAtItsNumbers(Species17()); }

// ---- species 18 ----------------------------------------------------------------

SpeciesNumbers Species18()
{
    // Decimals(2): positions held to 0.005. The {0.00f, 0.00f} y ranges require every stored y
    // within 0.005 of 0.
    SpeciesNumbers n{.species = 18, .fitted = true, .precision = Decimals(2), .tellingPrecision = Decimals(2)};
    // Stored positions to two decimals.
    // clang-format off
    n.tables = {
        {.part = "DrawBody", .tables = {OF(g_Fish18Body)}, .x = {-0.46f, 0.33f}, .y = {-0.06f, 0.00f},
         .z = {-0.12f, 0.09f}},
        {.part = "DrawPart1", .tables = {OF(g_Fish18UpperJaw)}, .x = {-0.49f, -0.44f}, .y = {-0.03f, 0.00f},
         .z = {0.02f, 0.06f}},
        {.part = "DrawPart2", .tables = {OF(g_Fish18LowerJaw)}, .x = {-0.50f, -0.45f}, .y = {-0.03f, 0.00f},
         .z = {-0.02f, 0.05f}},
        {.part = "DrawPart3", .tables = {OF(g_Fish18Dorsal)}, .x = {0.15f, 0.26f}, .y = {0.00f, 0.00f},
         .z = {0.06f, 0.15f}},
        {.part = "DrawPart4", .tables = {OF(g_Fish18Pectoral)}, .x = {-0.27f, -0.14f}, .y = {-0.16f, -0.04f},
         .z = {-0.08f, 0.06f}},
        {.part = "DrawPart5", .tables = {OF(g_Fish18Pelvic)}, .x = {-0.13f, -0.05f}, .y = {-0.04f, -0.02f},
         .z = {-0.15f, -0.10f}},
        {.part = "DrawPart6", .tables = {OF(g_Fish18Anal)}, .x = {-0.02f, 0.27f}, .y = {0.00f, 0.00f},
         .z = {-0.13f, -0.02f}},
        {.part = "DrawPart7", .tables = {OF(g_Fish18Tail)}, .x = {0.30f, 0.50f}, .y = {0.00f, 0.00f},
         .z = {-0.08f, 0.12f}},
        {.part = "DrawPart8", .tables = {OF(g_Fish18Eye)}, .x = {-0.45f, -0.38f}, .y = {-0.04f, -0.02f},
         .z = {-0.02f, 0.05f}},
    };
    // clang-format on
    return n;
}
// Registers FishPartExtents.Species18.
TEST(FishPartExtents, Species18) { ExpectAtItsNumbers(Species18()); }

// ---- species 19 ----------------------------------------------------------------

SpeciesNumbers Species19()
{
    // Decimals(2) positions, each end within 0.005; the dorsal, anal and tail y ranges are
    // symmetric about 0.
    SpeciesNumbers n{.species = 19, .fitted = true, .precision = Decimals(2), .tellingPrecision = Decimals(2)};
    // Stored positions to two decimals.
    // clang-format off
    n.tables = {
        {.part = "DrawBody", .tables = {OF(g_Fish19Body)}, .x = {-0.27f, 0.26f}, .y = {-0.09f, 0.00f},
         .z = {-0.23f, 0.24f}},
        {.part = "DrawPart1", .tables = {OF(g_Fish19UpperJaw)}, .x = {-0.32f, -0.26f}, .y = {-0.06f, 0.00f},
         .z = {0.00f, 0.12f}},
        {.part = "DrawPart2", .tables = {OF(g_Fish19LowerJaw)}, .x = {-0.32f, -0.26f}, .y = {-0.06f, 0.00f},
         .z = {-0.12f, 0.00f}},
        {.part = "DrawPart3", .tables = {OF(g_Fish19Dorsal)}, .x = {0.06f, 0.19f}, .y = {-0.02f, 0.02f},
         .z = {0.21f, 0.50f}},
        {.part = "DrawPart4", .tables = {OF(g_Fish19Anal)}, .x = {0.06f, 0.19f}, .y = {-0.02f, 0.02f},
         .z = {-0.50f, -0.20f}},
        {.part = "DrawPart5", .tables = {OF(g_Fish19Tail)}, .x = {0.17f, 0.32f}, .y = {-0.01f, 0.01f},
         .z = {-0.20f, 0.21f}},
        {.part = "DrawPart6", .tables = {OF(g_Fish19Eye)}, .x = {-0.23f, -0.19f}, .y = {-0.09f, -0.07f},
         .z = {0.04f, 0.08f}},
        {.part = "DrawPart7", .tables = {OF(g_Fish19Pectoral)}, .x = {-0.10f, -0.02f}, .y = {-0.16f, -0.06f},
         .z = {-0.02f, 0.03f}},
    };
    // clang-format on
    return n;
}
// Registers FishPartExtents.Species19.
TEST(FishPartExtents, Species19) { ExpectAtItsNumbers(Species19()); }

// ---- species 20 ----------------------------------------------------------------

SpeciesNumbers Species20()
{
    // Decimals(3) positions within 0.0005. Within(Flat(...)) on the cap's s and t requires every
    // cap vertex within 0.0005 of one coordinate. The other texture ranges are only limits.
    SpeciesNumbers n{.species = 20, .fitted = true, .precision = Decimals(3), .tellingPrecision = Decimals(3)};
    // Stored positions; texture coordinates lie within their ranges (the
    // cap's all at one coordinate).
    // clang-format off
    n.tables = {
        {.part = "DrawBody, cap", .tables = {OF(g_Fish20Cap)}, .x = {-0.451f, -0.439f}, .y = {0.088f, 0.122f},
         .z = {-0.026f, -0.013f}, .s = Within(Flat(0.025f)), .t = Within(Flat(1.622f))},
        {.part = "DrawBody, body", .tables = {OF(g_Fish20Body)}, .x = {-0.439f, 0.011f}, .y = {0.0f, 0.22f},
         .z = {-0.08f, 0.043f}, .s = Within({0.032f, 0.852f}), .t = Within({1.006f, 1.5f})},
        {.part = "DrawPart1", .tables = {OF(g_Fish20Tail)}, .x = {0.0f, 0.488f}, .y = {-0.004f, 0.004f},
         .z = {-0.046f, -0.003f}, .s = Within({0.871f, 0.929f}), .t = Within({1.007f, 1.667f})},
        {.part = "DrawPart2", .tables = {OF(g_Fish20Keel)}, .x = {-0.078f, 0.015f}, .y = {-0.01f, 0.0f},
         .z = {-0.018f, 0.041f}, .s = Within({0.701f, 0.982f}), .t = Within({1.814f, 1.994f})},
        {.part = "DrawPart3", .tables = {OF(g_Fish20Lobe)}, .x = {-0.486f, -0.379f}, .y = {-0.119f, -0.026f},
         .z = {-0.081f, -0.018f}, .s = Within({0.486f, 0.688f}), .t = Within({1.816f, 1.991f})},
        {.part = "DrawPart3Mirror", .tables = {Negated(OF(g_Fish20Lobe))}, .y = {0.026f, 0.119f}},
        {.part = "DrawPart4", .tables = {OF(g_Fish20Eye)}, .x = {-0.427f, -0.412f}, .y = {-0.131f, -0.122f},
         .z = {-0.033f, -0.016f}, .s = Within({0.874f, 0.994f}), .t = Within({1.678f, 1.803f})},
        {.part = "DrawPart4Mirror", .tables = {Negated(OF(g_Fish20Eye))}, .y = {0.122f, 0.131f}},
    };
    // clang-format on
    return n;
}
// Registers FishPartExtents.Species20.
TEST(FishPartExtents, Species20) { ExpectAtItsNumbers(Species20()); }

// ---- species 21 ----------------------------------------------------------------

SpeciesNumbers Species21()
{
    // Decimals(3) throughout, so bounds and telling values allow 0.0005 each. The row-0 and
    // tail-edge rows narrow the body and tail to single rows.
    SpeciesNumbers n{.species = 21, .fitted = true, .precision = Decimals(3), .tellingPrecision = Decimals(3)};
    // Stored positions and texture coordinates.
    // clang-format off
    n.tables = {
        {.part = "DrawBody", .tables = {OF(g_Fish21Body)}, .x = {-0.437f, 0.423f}, .y = {-0.093f, 0.0f},
         .z = {-0.143f, 0.108f}, .s = {0.009f, 0.994f}, .t = {1.006f, 1.276f}},
        {.part = "DrawPart1", .tables = {OF(g_Fish21UpperJaw)}, .x = {-0.498f, -0.425f}, .y = {-0.044f, 0.0f},
         .z = {-0.050f, 0.034f}, .s = {0.008f, 0.100f}, .t = {1.061f, 1.196f}},
        {.part = "DrawPart2", .tables = {OF(g_Fish21LowerJaw)}, .x = {-0.500f, -0.429f}, .y = {-0.039f, 0.0f},
         .z = {-0.084f, -0.027f}, .s = {0.006f, 0.082f}, .t = {1.070f, 1.131f}},
        {.part = "DrawPart3", .tables = {OF(g_Fish21Dorsal)}, .x = {-0.230f, -0.032f}, .y = {-0.004f, -0.0003f},
         .z = {0.097f, 0.205f}, .s = {0.006f, 0.407f}, .t = {1.775f, 1.994f}},
        {.part = "DrawPart4", .tables = {OF(g_Fish21DorsalFold)}, .x = {-0.013f, 0.179f}, .y = Flat(-0.0003f),
         .z = {0.083f, 0.140f}, .s = {0.236f, 0.686f}, .t = {1.287f, 1.421f}},
        {.part = "DrawPart5", .tables = {OF(g_Fish21BackFold)}, .x = {0.066f, 0.369f}, .y = {-0.006f, -0.0003f},
         .z = {-0.028f, 0.078f}, .s = {0.420f, 0.623f}, .t = {1.432f, 1.503f}},
        {.part = "DrawPart6, DrawPart7", .tables = {OF(g_Fish21Pectoral)}, .x = {-0.291f, -0.222f},
         .y = {-0.335f, -0.063f}, .z = {-0.043f, 0.043f}, .s = {0.420f, 0.707f}, .t = {1.513f, 1.994f}},
        {.part = "DrawPart8, DrawPart9", .tables = {OF(g_Fish21Pelvic)}, .x = {-0.256f, -0.190f},
         .y = {-0.055f, -0.017f}, .z = {-0.205f, -0.131f}, .s = {0.006f, 0.224f}, .t = {1.287f, 1.562f}},
        {.part = "DrawPart10", .tables = {OF(g_Fish21AnalFront)}, .x = {0.051f, 0.217f}, .y = Flat(0.0003f),
         .z = {-0.182f, -0.103f}, .s = {0.006f, 0.408f}, .t = {1.572f, 1.764f}},
        {.part = "DrawPart11", .tables = {OF(g_Fish21Anal)}, .x = {0.104f, 0.372f}, .y = {0.0003f, 0.005f},
         .z = {-0.102f, -0.001f}, .s = {0.070f, 0.994f}, .t = {1.190f, 1.375f}},
        {.part = "DrawPart12", .tables = {OF(g_Fish21Tail)}, .x = {0.375f, 0.500f}, .y = {-0.006f, -0.0003f},
         .z = {-0.182f, 0.121f}, .s = {0.070f, 0.994f}, .t = {1.190f, 1.991f}},
        {.part = "DrawPart13, DrawPart14", .tables = {OF(g_Fish21Eye)}, .x = {-0.451f, -0.417f},
         .y = {-0.048f, -0.028f}, .z = {-0.018f, 0.019f}, .s = {0.243f, 0.354f}, .t = {1.438f, 1.553f}},
        // The body's texture along the columns of row 0.
        {.part = "DrawBody, row 0", .tables = {Rows(OF(g_Fish21Body), 0, 1)}, .s = {0.080f, 0.990f},
         .t = Within({1.0f, 1.28f})},
        // DrawPart12's outer edge, between its lowest and its highest point.
        {.part = "DrawPart12, edge", .tables = {Rows(OF(g_Fish21Tail), 1, 1)}, .z = {-0.163f, 0.121f}},
    };
    // clang-format on
    // The body's column 0, a full cross-section, and column 14, a thin edge
    // on the midline.
    n.telling = {
        {.table = OF(g_Fish21Body), .row = 0, .column = 0, .x = -0.431f, .y = 0.0f, .z = 0.034f},
        {.table = OF(g_Fish21Body), .row = 4, .column = 0, .x = -0.437f, .y = -0.044f, .z = -0.022f},
        {.table = OF(g_Fish21Body), .row = 8, .column = 0, .x = -0.430f, .y = 0.0f, .z = -0.084f},
        {.table = OF(g_Fish21Body), .row = 0, .column = 14, .x = 0.419f, .z = -0.013f},
        {.table = OF(g_Fish21Body), .row = 8, .column = 14, .x = 0.419f, .z = -0.025f},
        // DrawPart12's edge: its lowest point and its highest, held by the pinned wave.
        {.table = OF(g_Fish21Tail), .row = 1, .column = 3, .x = 0.489f, .y = -0.0003f, .z = -0.163f},
        {.table = OF(g_Fish21Tail), .row = 1, .column = 23, .x = 0.493f, .y = -0.0003f, .z = 0.121f},
    };
    // Rows 0 to 8 of column 14 are each checked at y 0, within 0.0005.
    for (int r = 0; r < 9; ++r)
        n.telling.push_back({.table = OF(g_Fish21Body), .row = r, .column = 14, .y = 0.0f});
    // Seven single vertices plus the nine column-14 checks; rows 0 and 8 of column 14 are listed
    // twice.
    return n;
}
// Registers FishPartExtents.Species21.
TEST(FishPartExtents, Species21) { ExpectAtItsNumbers(Species21()); }

// ---- species 22 ----------------------------------------------------------------

SpeciesNumbers Species22()
{
    // Significant(6) for both. Bounds still hold to the 0.0005 floor. A telling x of 0.5 gets a
    // half unit of 5e-7, and y = 0.0f falls to the 1e-7 floor.
    SpeciesNumbers n{.species = 22, .fitted = true, .precision = Significant(6), .tellingPrecision = Significant(6)};
    // The extents cover every emitted position, the mirror passes too
    // (DrawPart10's only for its root).
    // clang-format off
    n.tables = {
        {.part = "DrawBody", .tables = {BothSides(OF(g_Fish22Body))}, .x = {-0.452262f, 0.289548f},
         .y = {-0.100075f, 0.100075f}, .z = {-0.0547598f, 0.119561f}, .s = {0.063634f, 0.931871f},
         .t = {1.42584f, 1.7447f}},
        {.part = "DrawPart1", .tables = {BothSides(OF(g_Fish22UpperJaw))}, .x = {-0.499795f, -0.441948f},
         .y = {-0.0558487f, 0.0558487f}, .z = {-0.0137135f, 0.0874396f}, .s = {0.073758f, 0.0965087f},
         .t = {1.52138f, 1.68594f}},
        {.part = "DrawPart2", .tables = {BothSides(OF(g_Fish22LowerJaw))}, .x = {-0.499637f, -0.449351f},
         .y = {-0.0558487f, 0.0558487f}, .z = {-0.022024f, 0.015933f}, .s = {0.063634f, 0.0965087f},
         .t = {1.48572f, 1.52138f}},
        {.part = "DrawPart3", .tables = {OF(g_Fish22SpinyDorsal)}, .x = {-0.254805f, -0.0536306f},
         .y = {-0.0038201f, 0.0002496f}, .z = {0.114046f, 0.170368f}, .s = {0.0058593f, 0.362528f},
         .t = {1.31055f, 1.4104f}},
        {.part = "DrawPart4", .tables = {OF(g_Fish22SoftDorsal)}, .x = {-0.0522449f, 0.285424f},
         .y = {-0.0062656f, 0.0002496f}, .z = {0.0738829f, 0.172415f}, .s = {0.0058594f, 0.633534f},
         .t = {1.75586f, 1.93902f}},
        {.part = "DrawPart5", .tables = {OF(g_Fish22Pectoral)}, .x = {-0.317974f, -0.0929056f},
         .y = {-0.190224f, -0.0408488f}, .z = {-0.0884086f, 0.0974001f}, .s = {0.648625f, 0.994141f},
         .t = {1.75521f, 1.99288f}},
        {.part = "DrawPart6", .tables = {Negated(OF(g_Fish22Pectoral))}, .y = {0.0408488f, 0.190224f}},
        {.part = "DrawPart7", .tables = {OF(g_Fish22Feeler)}, .x = {-0.300389f, -0.164375f},
         .y = {-0.0279987f, -0.0065629f}, .z = {-0.17118f, -0.0334308f}, .s = {0.0058597f, 0.283599f},
         .t = {1.23242f, 1.2979f}},
        {.part = "DrawPart8", .tables = {Negated(OF(g_Fish22Feeler))}, .y = {0.0065629f, 0.0279987f}},
        {.part = "DrawPart9", .tables = {OF(g_Fish22Anal)}, .x = {-0.0471567f, 0.274601f},
         .y = {-0.0002496f, 0.005879f}, .z = {-0.132241f, -0.0154388f}, .s = {0.0058594f, 0.600397f},
         .t = {1.00586f, 1.22168f}},
        {.part = "DrawPart10", .tables = {BothSides(OF(g_Fish22TailStalk)), OF(g_Fish22Tail)}, .x = {0.287929f, 0.5f},
         .y = {-0.0151879f, 0.0151879f}, .z = {-0.067488f, 0.131267f}, .s = {0.611738f, 0.994141f},
         .t = {1.01167f, 1.70038f}},
        {.part = "DrawPart11", .tables = {OF(g_Fish22Pupil), OF(g_Fish22EyeRing)}, .x = {-0.444602f, -0.396405f},
         .y = {-0.0501825f, -0.0132471f}, .z = {0.041846f, 0.0921692f}, .s = {0.43806f, 0.600289f},
         .t = {1.23242f, 1.4113f}},
        {.part = "DrawPart12", .tables = {Negated(OF(g_Fish22Pupil)), Negated(OF(g_Fish22EyeRing))},
         .y = {0.0132471f, 0.0501825f}},
    };
    // The body's column 0, rows 0 and 1: position, normal, s, t.
    n.telling = {
        {.table = OF(g_Fish22Body), .row = 0, .column = 0, .x = -0.441948f, .y = 0.0f, .z = 0.0874396f,
         .nx = -0.564373f, .ny = 0.0f, .nz = 0.82552f, .s = 0.073758f, .t = 1.68594f},
        {.table = OF(g_Fish22Body), .row = 1, .column = 0, .x = -0.443976f, .y = -0.0182324f, .z = 0.0828089f,
         .nx = -0.476361f, .ny = -0.538488f, .nz = 0.695062f, .s = 0.0825043f, .t = 1.67005f},
        // DrawPart10's fin reaches x = 0.5 at its outer column 3.
        {.table = OF(g_Fish22Tail), .row = 1, .column = 3, .x = 0.5f, .y = -0.0002496f, .z = 0.0561098f},
    };
    // clang-format on
    // Rows 0 and 8 of the body, its top and bottom centre lines, lie on y = 0.
    for (int c = 0; c < 14; ++c)
        for (int r : {0, 8})
            n.telling.push_back({.table = OF(g_Fish22Body), .row = r, .column = c, .y = 0.0f});
    // Rows 0 and 8 of columns 0 to 13 add 28 y = 0 checks. Row 0, column 0 is also checked in full
    // above.
    return n;
}
TEST(FishPartExtents, Species22) { ExpectAtItsNumbers(Species22()); }

// ---- species 24 ----------------------------------------------------------------

SpeciesNumbers Species24()
{
    // The Decimals(2) extent precision never applies here, because every bound is About and
    // About(0.42_n) or About(-0.07_n) allows 0.01. The Decimals(4) telling values hold rows 0 and
    // 4 to y 0 within 0.00005 plus slack.
    SpeciesNumbers n{.species = 24, .fitted = true, .precision = Decimals(2), .tellingPrecision = Decimals(4)};
    // For scale only: the body spans x from about -0.42 (column 0) to 0.42
    // (column 11); row 0 on y = 0 below the axis down to about -0.15, row 4 on
    // y = 0 above it up to about 0.12, the middle row about 0.07 off y = 0.
    // clang-format off
    n.tables = {
        {.part = "DrawBody", .tables = {OF(g_Fish24Body)}, .x = {About(-0.42_n), About(0.42_n)}},
        {.part = "DrawBody, column 0", .tables = {Columns(OF(g_Fish24Body), 0, 1)},
         .x = {About(-0.42_n), About(-0.42_n)}},
        {.part = "DrawBody, column 11", .tables = {Columns(OF(g_Fish24Body), 11, 1)},
         .x = {About(0.42_n), About(0.42_n)}},
        {.part = "DrawBody, row 0", .tables = {Rows(OF(g_Fish24Body), 0, 1)}, .z = {.lo = About(-0.15_n)}},
        {.part = "DrawBody, row 4", .tables = {Rows(OF(g_Fish24Body), 4, 1)}, .z = {.hi = About(0.12_n)}},
        {.part = "DrawBody, row 2", .tables = {BothSides(Rows(OF(g_Fish24Body), 2, 1))},
         .y = {About(-0.07_n), About(0.07_n)}},
    };
    // clang-format on
    for (int c = 0; c < 12; ++c)
        for (int r : {0, 4})
            n.telling.push_back({.table = OF(g_Fish24Body), .row = r, .column = c, .y = 0.0f});
    // Twelve columns times rows 0 and 4: 24 y checks.
    return n;
}
// Registers FishPartExtents.Species24.
TEST(FishPartExtents, Species24) { ExpectAtItsNumbers(Species24()); }
