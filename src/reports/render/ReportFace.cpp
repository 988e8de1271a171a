#include "reports/render/ReportFace.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "reports/render/ReportFonts.h"

namespace orvane {
namespace {

// The font engine's fixed-point arithmetic, rounded as it rounds.
std::int64_t MultiplyDivide(std::int64_t a, std::int64_t b, std::int64_t c) {
    const bool negative = (a < 0) != (b < 0);
    const std::int64_t magnitude = (std::abs(a) * std::abs(b) + c / 2) / c;
    return negative ? -magnitude : magnitude;
}

std::int64_t DivideFixed(std::int64_t a, std::int64_t b) {
    return MultiplyDivide(a, 0x10000, b);
}

}  // namespace

int PixelSize(const FontSpec& font) {
    return std::max(1, static_cast<int>(std::lround(font.size)));
}

ReportFace::ReportFace(const FontSpec& font) : face_(QRawFont::fromFont(ReportFont(font))) {
    units_per_em_ = std::max(1, static_cast<int>(std::lround(face_.unitsPerEm())));
    // At one pixel per design unit the advances are the design units themselves.
    const QRawFont design = AtSize(units_per_em_);
    for (int byte = 0; byte < 256; ++byte) {
        const auto at = static_cast<std::size_t>(byte);
        const char ansi = static_cast<char>(byte);
        const QString character = FromAnsi(std::string_view(&ansi, 1));
        const QChar::Category category = character.at(0).category();
        takes_no_room_[at] = category == QChar::Other_Control || category == QChar::Other_Format;
        quint32 glyph = 0;
        int count = 1;
        if (!design.glyphIndexesForChars(character.constData(), 1, &glyph, &count)) glyph = 0;
        QPointF advance;
        design.advancesForGlyphIndexes(&glyph, &advance, 1, QRawFont::UseDesignMetrics);
        glyph_[at] = glyph;
        design_advance_[at] = static_cast<int>(std::lround(advance.x()));
    }
}

QRawFont ReportFace::AtSize(int pixel_size) const {
    QRawFont sized = face_;
    if (sized.pixelSize() != pixel_size) sized.setPixelSize(pixel_size);
    return sized;
}

std::array<double, 256> ReportFace::GlyphAdvancesAt(int pixel_size) const {
    // The scale from font units to pixels in 16.16, and each advance scaled
    // with it, then kept in 26.6 as the engine keeps it.
    const std::int64_t scale =
        DivideFixed(static_cast<std::int64_t>(pixel_size) * 64, units_per_em_);
    std::array<double, 256> advances{};
    for (std::size_t byte = 0; byte < 256; ++byte) {
        const std::int64_t linear = MultiplyDivide(design_advance_[byte], scale, 64);
        advances[byte] = static_cast<double>(linear >> 10) / 64.0;
    }
    return advances;
}

FontMetrics ReportFace::MetricsAt(int pixel_size) const {
    FontMetrics metrics;
    metrics.advance = GlyphAdvancesAt(pixel_size);
    for (std::size_t byte = 0; byte < 256; ++byte) {
        if (byte < ' ' || takes_no_room_[byte]) metrics.advance[byte] = 0;
    }
    const QRawFont sized = AtSize(pixel_size);
    metrics.line_height = sized.ascent() + sized.descent() + sized.leading();
    return metrics;
}

}  // namespace orvane
