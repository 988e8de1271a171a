/*
 * Fits a text into a box by shrinking its font and, as a last resort, cutting it. FitText first
 * tries the text at its designed size, then each whole size down to 70 percent of it. For texts
 * that do not wrap, it then breaks at blanks where two lines fit, and finally it cuts the text at
 * the smallest size. Line breaking is greedy: BreakParagraph splits each newline-separated
 * paragraph at blanks and at hyphens between letters using per-byte advances, and WrapLines feeds
 * it the paragraphs. Every fit test allows kTolerance units of slack for rounding.
 */
#include "reports/engine/TextFit.h"

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

constexpr double kTolerance = 0.01;

// Splits at every newline and keeps empty paragraphs: "a\n\nb" gives "a", "", "b", and an empty
// text gives one empty paragraph.
std::vector<std::string> Paragraphs(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        lines.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

// How many lines the box holds at this line height; one line always, as a
// line a little taller than its box still prints whole.
std::size_t Capacity(double height, const FontMetrics& metrics) {
    // Metrics with a zero or negative line height count as one line. Example: a height of 30 at
    // line height 15 holds 2 lines, and the tolerance keeps a height of 29.995 at 2 rather than 1.
    if (metrics.line_height <= 0) return 1;
    return std::max<std::size_t>(
        1, static_cast<std::size_t>((height + kTolerance) / metrics.line_height));
}

bool Fits(const std::vector<std::string>& lines, double width, double height,
          const FontMetrics& metrics) {
    // A text fits only when it needs no more lines than the box holds and no line is wider than
    // the box plus the tolerance.
    if (lines.size() > Capacity(height, metrics)) return false;
    return std::all_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return metrics.Width(line) <= width + kTolerance;
    });
}

std::vector<std::string> Lines(std::string_view text, double width, bool wrap,
                               const FontMetrics& metrics) {
    return wrap ? WrapLines(text, width, metrics) : Paragraphs(text);
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines[i];
    }
    return text;
}

// Returns the lines joined by newlines, so the caller prints the same breaks the fit was measured
// with.
FittedText Fitted(const std::vector<std::string>& lines, double size, bool cut = false) {
    return {Joined(lines), size, true, cut};
}

bool IsLetter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes 0xC0 and above count as letters alongside the ASCII ones, so a hyphen between such
    // characters can still end a line.
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || byte >= 0xC0;
}

// A piece of a paragraph up to where a line may end: its end, blanks left
// out, and where the next piece starts.
struct Piece {
    std::size_t end = 0;
    std::size_t next = 0;
};

// Example: in "well-known fact" from 0, the hyphen at 4 sits between letters and gives {5, 5}, so
// "well-" may end a line; from 5, the blank at 10 gives {10, 11}. A hyphen at from itself is never
// a break point.
Piece NextPiece(std::string_view paragraph, std::size_t from) {
    for (std::size_t i = from; i < paragraph.size(); ++i) {
        const char c = paragraph[i];
        if (c == ' ') {
            const std::size_t next = paragraph.find_first_not_of(' ', i);
            return {i, next == std::string_view::npos ? paragraph.size() : next};
        }
        if (c == '-' && i > from && IsLetter(paragraph[i - 1]) && i + 1 < paragraph.size() &&
            IsLetter(paragraph[i + 1])) {
            return {i + 1, i + 1};
        }
    }
    return {paragraph.size(), paragraph.size()};
}

}  // namespace

double SmallestFittingSize(double size) {
    // Example: size 13 gives round(9.1) = 9; the result is never below 1.
    return std::max(1.0, std::round(size * 0.7));
}

std::vector<std::string> WrapLines(std::string_view text, double width,
                                   const FontMetrics& metrics) {
    std::vector<std::string> lines;
    for (const std::string& paragraph : Paragraphs(text)) {
        // BreakParagraph returns views into paragraph, so they are copied into strings here while
        // the paragraph still lives.
        for (const std::string_view line : BreakParagraph(paragraph, width, metrics.advance))
            lines.emplace_back(line);
    }
    return lines;
}

std::vector<std::string_view> BreakParagraph(std::string_view paragraph, double width,
                                             const std::array<double, 256>& advance) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = start;  // the end of the line so far
        std::size_t next = paragraph.size();
        for (std::size_t at = start; at < paragraph.size();) {
            const Piece piece = NextPiece(paragraph, at);
            // The first piece of a line is always taken, even when it is too wide, so an over-long
            // word stands alone on an overflowing line. Each piece is measured without its
            // trailing blanks.
            if (end > start && TextWidth(paragraph.substr(start, piece.end - start), advance) >
                                   width + kTolerance) {
                break;
            }
            end = piece.end;
            next = piece.next;
            at = piece.next;
        }
        // After a break, the next line starts past the blanks of the last piece taken; an empty
        // paragraph yields a single empty line.
        lines.push_back(paragraph.substr(start, end - start));
        if (next >= paragraph.size()) return lines;
        start = next;
    }
}

FittedText FitText(std::string_view text, double width, double height, double size, bool wrap,
                   const MetricsAtSize& metrics_at) {
    const std::vector<std::string> designed = Lines(text, width, wrap, metrics_at(size));
    // A text that fits as designed is returned as given, unbroken, at its own size.
    if (Fits(designed, width, height, metrics_at(size))) return {std::string(text), size};

    const double smallest = SmallestFittingSize(size);
    // Only whole sizes are tried: size 13 tries 12 down to 9, and size 12.5 tries 12 down to 9 as
    // well.
    for (double s = std::ceil(size) - 1; s >= smallest; --s) {
        const FontMetrics& metrics = metrics_at(s);
        const std::vector<std::string> lines = Lines(text, width, wrap, metrics);
        if (Fits(lines, width, height, metrics)) return Fitted(lines, s);
    }
    if (!wrap) {
        // A value with room for two lines is broken at its blanks.
        for (double s = size; s >= smallest; s = std::ceil(s) - 1) {
            const FontMetrics& metrics = metrics_at(s);
            if (Capacity(height, metrics) < 2) continue;
            const std::vector<std::string> lines = WrapLines(text, width, metrics);
            if (Fits(lines, width, height, metrics)) return Fitted(lines, s);
        }
    }
    const FontMetrics& metrics = metrics_at(smallest);
    const std::size_t capacity = Capacity(height, metrics);
    std::vector<std::string> lines =
        capacity >= 2 ? WrapLines(text, width, metrics) : Paragraphs(text);
    // Lines beyond what the box holds at the smallest size are dropped, and each remaining line
    // then loses characters from its end.
    if (lines.size() > capacity) lines.resize(capacity);
    // Cut at the last character that fits: the box keeps its padding, so a
    // cut text never runs on into its neighbour.
    for (std::string& line : lines) {
        double line_width = metrics.Width(line);
        while (!line.empty() && line_width > width + kTolerance) {
            // The width is lowered by each dropped byte's advance instead of being measured again,
            // and a line may end up empty.
            line_width -= metrics.advance[static_cast<unsigned char>(line.back())];
            line.pop_back();
        }
    }
    return Fitted(lines, smallest, true);
}

}  // namespace orvane
