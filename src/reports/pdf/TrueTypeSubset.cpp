#include "reports/pdf/TrueTypeSubset.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane {
namespace {

// The tables of the font file are written big-endian.
class Bytes {
  public:
    void U8(unsigned value) { data_.push_back(static_cast<char>(value & 0xFFu)); }
    void U16(unsigned value) {
        U8(value >> 8);
        U8(value);
    }
    void I16(int value) { U16(static_cast<unsigned>(value) & 0xFFFFu); }
    void U32(std::uint32_t value) {
        U16(value >> 16);
        U16(value & 0xFFFFu);
    }
    void Append(std::string_view bytes) { data_.append(bytes); }
    void PadTo4() {
        while (data_.size() % 4 != 0) U8(0);
    }
    std::size_t Size() const { return data_.size(); }
    std::string Take() { return std::move(data_); }

  private:
    std::string data_;
};

int Clamp16(long value) {
    return static_cast<int>(std::clamp(value, -32768L, 32767L));
}
unsigned ClampU16(long value) {
    return static_cast<unsigned>(std::clamp(value, 0L, 65535L));
}

// ---------------------------------------------------------------------------
// Outlines

struct Vec {
    double x = 0;
    double y = 0;
};

Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}
Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
Vec operator*(Vec a, double k) {
    return {a.x * k, a.y * k};
}
double SquaredLength(Vec a) {
    return a.x * a.x + a.y * a.y;
}

// A point of a contour before it is put on the grid of design units, y upward.
struct Vertex {
    Vec at;
    bool on_curve = true;
};

// A glyph outline as the font keeps it: contours of on- and off-curve points
// in whole design units, y upward.
struct Outline {
    struct Point {
        int x = 0;
        int y = 0;
        bool on_curve = true;
    };
    std::vector<Point> points;
    std::vector<unsigned> contour_ends;  // index of each contour's last point
    int x_min = 0, y_min = 0, x_max = 0, y_max = 0;

    bool Empty() const { return points.empty(); }
};

// Coordinates are kept within a range whose differences fit the 16-bit
// deltas of the glyph data.
constexpr double kCoordinateLimit = 16383;
// How far a quadratic spline may stray from the cubic curve it stands for,
// measured between points of the same parameter (never nearer than the
// curves themselves are), with its control points already on the grid.
constexpr double kCurveTolerance = 0.8;
constexpr int kMaxPiecesPerCubic = 16;
constexpr int kSamplesPerPiece = 8;

int Grid(double value) {
    return static_cast<int>(std::lround(std::clamp(value, -kCoordinateLimit, kCoordinateLimit)));
}

Vec OnGrid(Vec point) {
    return {static_cast<double>(Grid(point.x)), static_cast<double>(Grid(point.y))};
}

struct Cubic {
    Vec p0, c1, c2, p3;

    Vec At(double t) const {
        const double s = 1 - t;
        return p0 * (s * s * s) + c1 * (3 * s * s * t) + c2 * (3 * s * t * t) + p3 * (t * t * t);
    }
    Vec Slope(double t) const {
        const double s = 1 - t;
        return (c1 - p0) * (3 * s * s) + (c2 - c1) * (6 * s * t) + (p3 - c2) * (3 * t * t);
    }
    // The control point of the quadratic through the ends of the part from
    // t0 to t1 that best follows it, (3(c1 + c2) - (p0 + p3)) / 4 of that part;
    // for a cubic raised from a quadratic, that quadratic's own control point.
    Vec QuadraticControl(double t0, double t1) const {
        const double span = t1 - t0;
        const Vec start = At(t0), end = At(t1);
        const Vec b1 = start + Slope(t0) * (span / 3);
        const Vec b2 = end - Slope(t1) * (span / 3);
        return ((b1 + b2) * 3 - (start + end)) * 0.25;
    }
};

// Whether the quadratic spline of the given control points, whose on-curve
// points between them are their midpoints, keeps within the tolerance of the
// cubic.
bool Follows(const Cubic& cubic, const std::vector<Vec>& controls) {
    const std::size_t n = controls.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec start = i == 0 ? cubic.p0 : (controls[i - 1] + controls[i]) * 0.5;
        const Vec end = i + 1 == n ? cubic.p3 : (controls[i] + controls[i + 1]) * 0.5;
        for (int k = 1; k < kSamplesPerPiece; ++k) {
            const double u = static_cast<double>(k) / kSamplesPerPiece;
            const double s = 1 - u;
            const Vec spline = start * (s * s) + controls[i] * (2 * s * u) + end * (u * u);
            const Vec off =
                spline - cubic.At((static_cast<double>(i) + u) / static_cast<double>(n));
            if (SquaredLength(off) > kCurveTolerance * kCurveTolerance) return false;
        }
    }
    return true;
}

// A cubic segment as a quadratic spline: the cubic is cut into the fewest
// equal parameter spans whose quadratics, joined at the midpoints of their
// control points (which the font implies, so they cost nothing and keep the
// curve smooth), stay within the tolerance of it. A cubic raised from a
// quadratic gives back that quadratic's control point.
void AddCubic(std::vector<Vertex>& contour, const Cubic& cubic) {
    // A single quadratic strays from the cubic by at most sqrt(3)/36 of its
    // third difference, and by half of how far its control point moved to
    // the grid; spans of 1/n of the cubic have 1/n^3 of its third difference.
    const Vec third = cubic.p3 - cubic.c2 * 3 + cubic.c1 * 3 - cubic.p0;
    const double single = std::sqrt(3.0) / 36 * std::sqrt(SquaredLength(third));
    const Vec control = cubic.QuadraticControl(0, 1);
    const Vec moved = OnGrid(control) - control;
    if (single + std::sqrt(SquaredLength(moved)) / 2 <= kCurveTolerance) {
        contour.push_back({OnGrid(control), false});
        contour.push_back({cubic.p3, true});
        return;
    }
    const int fewest = static_cast<int>(std::ceil(std::cbrt(single / kCurveTolerance)));
    std::vector<Vec> controls;
    for (int pieces = std::max(fewest, 1); pieces <= kMaxPiecesPerCubic; ++pieces) {
        controls.clear();
        for (int i = 0; i < pieces; ++i) {
            controls.push_back(OnGrid(cubic.QuadraticControl(static_cast<double>(i) / pieces,
                                                             static_cast<double>(i + 1) / pieces)));
        }
        if (Follows(cubic, controls)) break;
    }
    for (const Vec c : controls) contour.push_back({c, false});
    contour.push_back({cubic.p3, true});
}

// Puts one contour on the grid: the closing point that repeats the start is
// dropped (contours close themselves), and so is an on-curve point lying
// halfway between two off-curve ones, which the font implies.
void AddContour(Outline& outline, std::vector<Vertex>& contour) {
    if (contour.size() > 1 && contour.back().on_curve) {
        const Vertex& first = contour.front();
        const Vertex& last = contour.back();
        if (Grid(first.at.x) == Grid(last.at.x) && Grid(first.at.y) == Grid(last.at.y)) {
            contour.pop_back();
        }
    }
    if (contour.size() < 2) return;
    const std::size_t n = contour.size();
    std::vector<Outline::Point> grid(n);
    for (std::size_t i = 0; i < n; ++i) {
        grid[i] = {Grid(contour[i].at.x), Grid(contour[i].at.y), contour[i].on_curve};
    }
    for (std::size_t i = 0; i < n; ++i) {
        const Outline::Point before = grid[(i + n - 1) % n];
        const Outline::Point after = grid[(i + 1) % n];
        const Vec at = contour[i].at;
        const bool implied = contour[i].on_curve && !before.on_curve && !after.on_curve &&
                             std::abs(at.x - (before.x + after.x) / 2.0) < 1e-3 &&
                             std::abs(at.y - (before.y + after.y) / 2.0) < 1e-3;
        if (!implied) outline.points.push_back(grid[i]);
    }
    outline.contour_ends.push_back(static_cast<unsigned>(outline.points.size() - 1));
}

// The outline of a path in the toolkit's glyph coordinates (y downward).
Outline OutlineOf(const QPainterPath& path) {
    Outline outline;
    std::vector<Vertex> contour;
    Vec current;
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const Vec point{element.x, -element.y};
        if (element.isMoveTo()) {
            AddContour(outline, contour);
            contour.clear();
            contour.push_back({point, true});
        } else if (element.isLineTo()) {
            if (contour.empty()) contour.push_back({current, true});
            contour.push_back({point, true});
        } else if (element.isCurveTo() && i + 2 < count) {
            if (contour.empty()) contour.push_back({current, true});
            const QPainterPath::Element second = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            const Vec c2{second.x, -second.y};
            const Vec p3{end.x, -end.y};
            AddCubic(contour, {current, point, c2, p3});
            i += 2;
            current = p3;
            continue;
        }
        current = point;
    }
    AddContour(outline, contour);
    if (!outline.Empty()) {
        outline.x_min = outline.x_max = outline.points.front().x;
        outline.y_min = outline.y_max = outline.points.front().y;
        for (const Outline::Point& p : outline.points) {
            outline.x_min = std::min(outline.x_min, p.x);
            outline.x_max = std::max(outline.x_max, p.x);
            outline.y_min = std::min(outline.y_min, p.y);
            outline.y_max = std::max(outline.y_max, p.y);
        }
    }
    return outline;
}

// One coordinate delta of the glyph data: none when unchanged, a byte with
// its sign in the flag when short, else a 16-bit word.
unsigned EncodeDelta(int delta, unsigned short_flag, unsigned same_or_positive_flag, Bytes& out) {
    if (delta == 0) return same_or_positive_flag;
    if (delta >= -255 && delta <= 255) {
        out.U8(static_cast<unsigned>(std::abs(delta)));
        return short_flag | (delta > 0 ? same_or_positive_flag : 0);
    }
    out.I16(delta);
    return 0;
}

// A simple glyph's data, without instructions; an empty outline has none.
std::string GlyphData(const Outline& outline) {
    if (outline.Empty()) return {};
    constexpr unsigned kOnCurve = 0x01, kXShort = 0x02, kYShort = 0x04, kRepeat = 0x08,
                       kXSame = 0x10, kYSame = 0x20;
    Bytes out;
    out.I16(static_cast<int>(outline.contour_ends.size()));
    out.I16(outline.x_min);
    out.I16(outline.y_min);
    out.I16(outline.x_max);
    out.I16(outline.y_max);
    for (const unsigned end : outline.contour_ends) out.U16(end);
    out.U16(0);  // no instructions
    std::vector<unsigned> flags;
    flags.reserve(outline.points.size());
    Bytes xs, ys;
    int x = 0, y = 0;
    for (const Outline::Point& p : outline.points) {
        unsigned flag = p.on_curve ? kOnCurve : 0;
        flag |= EncodeDelta(p.x - x, kXShort, kXSame, xs);
        flag |= EncodeDelta(p.y - y, kYShort, kYSame, ys);
        flags.push_back(flag);
        x = p.x;
        y = p.y;
    }
    for (std::size_t i = 0; i < flags.size();) {
        std::size_t run = 1;
        while (i + run < flags.size() && flags[i + run] == flags[i] && run < 256) ++run;
        if (run > 1) {
            out.U8(flags[i] | kRepeat);
            out.U8(static_cast<unsigned>(run - 1));
        } else {
            out.U8(flags[i]);
        }
        i += run;
    }
    out.Append(xs.Take());
    out.Append(ys.Take());
    return out.Take();
}

// ---------------------------------------------------------------------------
// Tables

// What the tables share: the outlines and the face's measures over all glyphs.
struct Glyphs {
    std::vector<Outline> outlines;
    std::vector<int> advances;
    std::vector<std::pair<unsigned, unsigned>> characters;  // (character, glyph), by character
    bool any_outline = false;
    int x_min = 0, y_min = 0, x_max = 0, y_max = 0;
};

Glyphs Collect(std::span<const SubsetGlyph> glyphs) {
    Glyphs all;
    all.outlines.reserve(glyphs.size());
    all.advances.reserve(glyphs.size());
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const SubsetGlyph& glyph = glyphs[i];
        Outline outline = OutlineOf(glyph.outline);
        if (!outline.Empty()) {
            if (!all.any_outline) {
                all.x_min = outline.x_min;
                all.y_min = outline.y_min;
                all.x_max = outline.x_max;
                all.y_max = outline.y_max;
                all.any_outline = true;
            }
            all.x_min = std::min(all.x_min, outline.x_min);
            all.y_min = std::min(all.y_min, outline.y_min);
            all.x_max = std::max(all.x_max, outline.x_max);
            all.y_max = std::max(all.y_max, outline.y_max);
        }
        all.outlines.push_back(std::move(outline));
        all.advances.push_back(static_cast<int>(ClampU16(glyph.advance)));
        if (glyph.character != 0 && glyph.character < 0xFFFF) {
            all.characters.emplace_back(static_cast<unsigned>(glyph.character),
                                        static_cast<unsigned>(i));
        }
    }
    // The first glyph given for a character is the one it maps to.
    std::stable_sort(all.characters.begin(), all.characters.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    all.characters.erase(
        std::unique(all.characters.begin(), all.characters.end(),
                    [](const auto& a, const auto& b) { return a.first == b.first; }),
        all.characters.end());
    return all;
}

struct GlyfAndLoca {
    std::string glyf;
    std::string loca;
};

GlyfAndLoca GlyphTables(const Glyphs& glyphs) {
    Bytes glyf, loca;
    for (const Outline& outline : glyphs.outlines) {
        loca.U32(static_cast<std::uint32_t>(glyf.Size()));
        glyf.Append(GlyphData(outline));
        glyf.PadTo4();
    }
    loca.U32(static_cast<std::uint32_t>(glyf.Size()));
    return {glyf.Take(), loca.Take()};
}

std::string HeadTable(const SubsetFace& face, const Glyphs& glyphs) {
    Bytes out;
    out.U32(0x00010000);  // version
    out.U32(0x00010000);  // font revision
    out.U32(0);           // checksum adjustment, set once the file is whole
    out.U32(0x5F0F3CF5);  // magic number
    out.U16(0x0003);      // baseline at y 0, left side bearing point at x 0
    out.U16(ClampU16(face.units_per_em));
    out.U32(0);  // created
    out.U32(0);
    out.U32(0);  // modified
    out.U32(0);
    out.I16(glyphs.x_min);
    out.I16(glyphs.y_min);
    out.I16(glyphs.x_max);
    out.I16(glyphs.y_max);
    out.U16((face.bold ? 0x1u : 0u) | (face.italic ? 0x2u : 0u));
    out.U16(8);  // smallest readable size in pixels
    out.I16(2);  // font direction: left to right with neutrals
    out.I16(1);  // long offsets in loca
    out.I16(0);  // glyph data format
    return out.Take();
}

std::string HheaTable(const SubsetFace& face, const Glyphs& glyphs) {
    int advance_max = 0;
    for (const int advance : glyphs.advances) advance_max = std::max(advance_max, advance);
    int min_left = 0, min_right = 0, max_extent = 0;
    bool first = true;
    for (std::size_t i = 0; i < glyphs.outlines.size(); ++i) {
        const Outline& outline = glyphs.outlines[i];
        if (outline.Empty()) continue;
        const int right = glyphs.advances[i] - outline.x_max;
        if (first) {
            min_left = outline.x_min;
            min_right = right;
            max_extent = outline.x_max;
            first = false;
        }
        min_left = std::min(min_left, outline.x_min);
        min_right = std::min(min_right, right);
        max_extent = std::max(max_extent, outline.x_max);
    }
    int rise = 1, run = 0;
    if (face.italic_angle != 0) {
        rise = std::max(face.units_per_em, 1);
        run = static_cast<int>(
            std::lround(rise * std::tan(-face.italic_angle * std::numbers::pi / 180)));
    }
    Bytes out;
    out.U32(0x00010000);
    out.I16(Clamp16(face.ascent));
    out.I16(Clamp16(-face.descent));
    out.I16(Clamp16(face.line_gap));
    out.U16(ClampU16(advance_max));
    out.I16(min_left);
    out.I16(Clamp16(min_right));
    out.I16(max_extent);
    out.I16(Clamp16(rise));
    out.I16(Clamp16(run));
    out.I16(0);  // caret offset
    for (int reserved = 0; reserved < 4; ++reserved) out.I16(0);
    out.I16(0);  // metric data format
    out.U16(static_cast<unsigned>(glyphs.outlines.size()));
    return out.Take();
}

std::string HmtxTable(const Glyphs& glyphs) {
    Bytes out;
    for (std::size_t i = 0; i < glyphs.outlines.size(); ++i) {
        out.U16(static_cast<unsigned>(glyphs.advances[i]));
        out.I16(glyphs.outlines[i].x_min);
    }
    return out.Take();
}

std::string MaxpTable(const Glyphs& glyphs) {
    std::size_t max_points = 0, max_contours = 0;
    for (const Outline& outline : glyphs.outlines) {
        max_points = std::max(max_points, outline.points.size());
        max_contours = std::max(max_contours, outline.contour_ends.size());
    }
    Bytes out;
    out.U32(0x00010000);
    out.U16(static_cast<unsigned>(glyphs.outlines.size()));
    out.U16(ClampU16(static_cast<long>(max_points)));
    out.U16(ClampU16(static_cast<long>(max_contours)));
    out.U16(0);  // composite points
    out.U16(0);  // composite contours
    out.U16(2);  // zones
    out.U16(0);  // twilight points
    out.U16(0);  // storage
    out.U16(0);  // function definitions
    out.U16(0);  // instruction definitions
    out.U16(2);  // stack elements the control program uses
    out.U16(0);  // glyph instructions
    out.U16(0);  // component elements
    out.U16(0);  // component depth
    return out.Take();
}

// The PostScript name as fonts allow it: printable ASCII without delimiters,
// at most 63 characters.
std::string PostScriptName(std::string_view name) {
    std::string clean;
    for (const char c : name) {
        if (c > 32 && c < 127 && std::string_view("[](){}<>/%").find(c) == std::string_view::npos) {
            clean += c;
        }
    }
    if (clean.empty()) clean = "Subset";
    return clean.substr(0, 63);
}

std::string NameTable(const SubsetFace& face) {
    const std::string postscript = PostScriptName(face.postscript_name);
    const std::string family = postscript.substr(0, postscript.find('-'));
    const std::string style = face.bold && face.italic ? "Bold Italic"
                              : face.bold              ? "Bold"
                              : face.italic            ? "Italic"
                                                       : "Regular";
    const std::string full = style == "Regular" ? family : family + " " + style;
    const std::pair<unsigned, const std::string*> records[] = {
        {1, &family}, {2, &style}, {4, &full}, {6, &postscript}};
    Bytes out;
    constexpr unsigned kCount = std::size(records);
    out.U16(0);  // format
    out.U16(kCount);
    out.U16(6 + 12 * kCount);  // where the strings start
    Bytes strings;
    for (const auto& [id, text] : records) {
        const std::size_t offset = strings.Size();
        for (const char c : *text) strings.U16(static_cast<unsigned char>(c));
        out.U16(3);       // Windows
        out.U16(1);       // Unicode BMP
        out.U16(0x0409);  // English (United States)
        out.U16(id);
        out.U16(static_cast<unsigned>(strings.Size() - offset));
        out.U16(static_cast<unsigned>(offset));
    }
    out.Append(strings.Take());
    return out.Take();
}

std::string Os2Table(const SubsetFace& face, const Glyphs& glyphs) {
    long advance_sum = 0;
    int advance_count = 0;
    for (const int advance : glyphs.advances) {
        if (advance > 0) {
            advance_sum += advance;
            ++advance_count;
        }
    }
    const int average = advance_count > 0 ? static_cast<int>(advance_sum / advance_count) : 0;
    // The height of a glyph the face prints for a character, if the subset has it.
    const auto height_of = [&](unsigned character) {
        for (const auto& [c, glyph] : glyphs.characters) {
            if (c == character) return glyphs.outlines[glyph].y_max;
        }
        return 0;
    };
    std::uint32_t unicode_ranges = 0, more_ranges = 0;
    for (const auto& [c, glyph] : glyphs.characters) {
        if (c < 0x80) unicode_ranges |= 1u << 0;                    // Basic Latin
        if (c >= 0x80 && c < 0x100) unicode_ranges |= 1u << 1;      // Latin-1 Supplement
        if (c >= 0x2000 && c < 0x2070) unicode_ranges |= 1u << 31;  // General Punctuation
        if (c >= 0x20A0 && c < 0x20D0) more_ranges |= 1u << 1;      // Currency Symbols
    }
    const long em = face.units_per_em;
    const auto part = [em](double fraction) { return Clamp16(std::lround(em * fraction)); };
    Bytes out;
    out.U16(4);  // version
    out.I16(Clamp16(average));
    out.U16(face.bold ? 700 : 400);
    out.U16(5);           // medium width
    out.U16(0);           // installable embedding
    out.I16(part(0.65));  // subscript size and offsets
    out.I16(part(0.6));
    out.I16(0);
    out.I16(part(0.075));
    out.I16(part(0.65));  // superscript size and offsets
    out.I16(part(0.6));
    out.I16(0);
    out.I16(part(0.35));
    out.I16(part(0.05));  // strikeout size and position
    out.I16(part(0.26));
    out.I16(0);  // family class
    for (int panose = 0; panose < 10; ++panose) out.U8(0);
    out.U32(unicode_ranges);
    out.U32(more_ranges);
    out.U32(0);
    out.U32(0);
    out.Append("UKWN");  // vendor
    unsigned selection = 0;
    if (face.italic) selection |= 0x0001;
    if (face.bold) selection |= 0x0020;
    if (!face.bold && !face.italic) selection |= 0x0040;  // regular
    selection |= 0x0080;                                  // the typographic metrics are the line's
    out.U16(selection);
    out.U16(glyphs.characters.empty() ? 0 : glyphs.characters.front().first);
    out.U16(glyphs.characters.empty() ? 0 : glyphs.characters.back().first);
    out.I16(Clamp16(face.ascent));
    out.I16(Clamp16(-face.descent));
    out.I16(Clamp16(face.line_gap));
    out.U16(ClampU16(std::max(face.ascent, glyphs.y_max)));
    out.U16(ClampU16(std::max(face.descent, -glyphs.y_min)));
    out.U32(1);  // code pages: Latin 1
    out.U32(0);
    out.I16(height_of('x'));
    out.I16(height_of('H'));
    out.U16(0);    // default character
    out.U16(' ');  // break character
    out.U16(0);    // no layout features
    return out.Take();
}

// The control program: dropout control on at every size (PUSHW 511, SCANCTRL,
// PUSHB 4, SCANTYPE), so thin strokes keep their pixels at small sizes. The
// glyphs carry no instructions of their own, and with a program of its own
// the font reads as one whose outlines the rasteriser is to keep as they
// are, rather than one to be hinted automatically.
std::string PrepTable() {
    return {"\xB8\x01\xFF\x85\xB0\x04\x8D", 7};
}

std::string PostTable(const SubsetFace& face) {
    const long angle = std::lround(face.italic_angle * 65536);
    const long em = face.units_per_em;
    Bytes out;
    out.U32(0x00030000);  // no glyph names
    out.U32(static_cast<std::uint32_t>(angle));
    out.I16(Clamp16(-std::lround(em * 0.1)));  // underline position
    out.I16(Clamp16(std::lround(em * 0.05)));  // underline thickness
    out.U32(0);                                // proportional
    for (int memory = 0; memory < 4; ++memory) out.U32(0);
    return out.Take();
}

// The character map (format 4) of the characters the glyphs print. Runs of
// characters a few apart share a segment; a segment whose glyphs follow its
// characters one for one needs no glyph list.
std::string CmapTable(const Glyphs& glyphs) {
    struct Segment {
        unsigned start = 0;
        std::vector<unsigned> glyph_ids;  // one per character from start, 0 in gaps
    };
    constexpr unsigned kLongestGap = 3;  // a new segment costs as much as four list entries
    std::vector<Segment> segments;
    for (const auto& [character, glyph] : glyphs.characters) {
        if (segments.empty() ||
            character - (segments.back().start + segments.back().glyph_ids.size()) > kLongestGap) {
            segments.push_back({character, {}});
        }
        Segment& segment = segments.back();
        segment.glyph_ids.resize(character - segment.start, 0);
        segment.glyph_ids.push_back(glyph);
    }
    const auto follows = [](const Segment& segment) {
        for (std::size_t i = 0; i < segment.glyph_ids.size(); ++i) {
            if (segment.glyph_ids[i] != segment.glyph_ids[0] + i) return false;
        }
        return true;
    };
    const unsigned count = static_cast<unsigned>(segments.size() + 1);
    unsigned power = 1, log2 = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log2;
    }
    Bytes ends, starts, deltas, offsets, ids;
    std::size_t listed = 0;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const Segment& segment = segments[i];
        const unsigned end = static_cast<unsigned>(segment.start + segment.glyph_ids.size() - 1);
        ends.U16(end);
        starts.U16(segment.start);
        if (follows(segment)) {
            deltas.U16((segment.glyph_ids[0] - segment.start) & 0xFFFFu);
            offsets.U16(0);
        } else {
            deltas.U16(0);
            offsets.U16(static_cast<unsigned>(2 * (count - i) + 2 * listed));
            for (const unsigned id : segment.glyph_ids) ids.U16(id);
            listed += segment.glyph_ids.size();
        }
    }
    ends.U16(0xFFFF);  // the closing segment
    starts.U16(0xFFFF);
    deltas.U16(1);
    offsets.U16(0);

    Bytes subtable;
    subtable.U16(4);
    subtable.U16(static_cast<unsigned>(16 + 8 * count + 2 * listed));
    subtable.U16(0);  // language
    subtable.U16(2 * count);
    subtable.U16(2 * power);
    subtable.U16(log2);
    subtable.U16(2 * (count - power));
    subtable.Append(ends.Take());
    subtable.U16(0);  // reserved
    subtable.Append(starts.Take());
    subtable.Append(deltas.Take());
    subtable.Append(offsets.Take());
    subtable.Append(ids.Take());

    Bytes out;
    out.U16(0);  // version
    out.U16(2);
    out.U16(0);  // Unicode, BMP
    out.U16(3);
    out.U32(20);
    out.U16(3);  // Windows, Unicode BMP
    out.U16(1);
    out.U32(20);
    out.Append(subtable.Take());
    return out.Take();
}

std::uint32_t Checksum(std::string_view data) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < data.size(); i += 4) {
        std::uint32_t word = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            word <<= 8;
            if (i + k < data.size()) word |= static_cast<unsigned char>(data[i + k]);
        }
        sum += word;
    }
    return sum;
}

struct Table {
    std::string_view tag;
    std::string data;
};

// The font file: the table directory sorted by tag, then the tables, each
// starting on a four-byte boundary.
std::string FontFile(std::vector<Table> tables) {
    std::sort(tables.begin(), tables.end(),
              [](const Table& a, const Table& b) { return a.tag < b.tag; });
    const unsigned count = static_cast<unsigned>(tables.size());
    unsigned power = 1, log2 = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log2;
    }
    Bytes out;
    out.U32(0x00010000);
    out.U16(count);
    out.U16(16 * power);
    out.U16(log2);
    out.U16(16 * (count - power));
    std::size_t offset = 12 + 16 * tables.size();
    std::size_t head_offset = 0;
    for (const Table& table : tables) {
        out.Append(table.tag);
        out.U32(Checksum(table.data));
        out.U32(static_cast<std::uint32_t>(offset));
        out.U32(static_cast<std::uint32_t>(table.data.size()));
        if (table.tag == "head") head_offset = offset;
        offset += (table.data.size() + 3) / 4 * 4;
    }
    for (const Table& table : tables) {
        out.Append(table.data);
        out.PadTo4();
    }
    std::string file = out.Take();
    const std::uint32_t adjustment = 0xB1B0AFBAu - Checksum(file);
    for (int k = 0; k < 4; ++k) {
        file[head_offset + 8 + static_cast<std::size_t>(k)] =
            static_cast<char>((adjustment >> (24 - 8 * k)) & 0xFFu);
    }
    return file;
}

}  // namespace

TrueTypeFont TrueTypeSubset(const SubsetFace& face, std::span<const SubsetGlyph> glyphs) {
    if (glyphs.empty() || glyphs.size() > 0xFFFF) {
        throw std::length_error("A font holds from 1 to 65535 glyphs, not " +
                                std::to_string(glyphs.size()));
    }
    const Glyphs all = Collect(glyphs);
    GlyfAndLoca outlines = GlyphTables(all);
    std::vector<Table> tables;
    tables.push_back({"OS/2", Os2Table(face, all)});
    tables.push_back({"cmap", CmapTable(all)});
    tables.push_back({"glyf", std::move(outlines.glyf)});
    tables.push_back({"head", HeadTable(face, all)});
    tables.push_back({"hhea", HheaTable(face, all)});
    tables.push_back({"hmtx", HmtxTable(all)});
    tables.push_back({"loca", std::move(outlines.loca)});
    tables.push_back({"maxp", MaxpTable(all)});
    tables.push_back({"name", NameTable(face)});
    tables.push_back({"post", PostTable(face)});
    tables.push_back({"prep", PrepTable()});
    return {FontFile(std::move(tables)), all.x_min, all.y_min, all.x_max, all.y_max};
}

}  // namespace orvane
