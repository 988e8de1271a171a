/*
 * Exports each prepared sheet of a document to its own file, either as a raster image or as an SVG
 * drawing. Write sends SVG to WriteSvgs and every other format to WriteImages. Both walk the
 * sheets in order and paint each one through a single PagePainter made per call. They write the
 * file at the sheet's index and report progress after each sheet, returning false as soon as GoOn
 * does. Raster sheets draw texts as glyph runs, while SVG sheets draw them one by one so they stay
 * text. A failed image save or SVG start throws UnableToWrite.
 */
#include "reports/render/ImageExport.h"

#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>

#include "FileErrors.h"
#include "reports/export/GifWriter.h"
#include "reports/render/PagePainter.h"
#include "reports/render/ReportFonts.h"

namespace orvane {
namespace {

// Goes through the path's narrow string, which fromStdString reads as UTF-8.
QString ToQString(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// The painting toolkit keeps no reliable system error number, so the reason
// is found by trying the file once more.
[[noreturn]] void ThrowUnableToWrite(const std::filesystem::path& path) {
    throw UnableToWrite(path, 0);
}

// Gives the format name that QImage::save takes. GIF and SVG never reach the save call here, and
// any other unlisted format falls back to PNG.
const char* ImageFormatName(ExportFormat format) {
    switch (format) {
        case ExportFormat::kJpeg:
            return "JPG";
        case ExportFormat::kBmp:
            return "BMP";
        case ExportFormat::kTiff:
            return "TIFF";
        default:
            return "PNG";
    }
}

// files must hold a path for every sheet, at the same index as the sheet.
bool WriteImages(const PreparedDocument& document, const std::vector<std::filesystem::path>& files,
                 ExportFormat format, const ExportProgress& progress,
                 const ExportSettings& settings) {
    PagePainter pages(document, PagePainter::Texts::kGlyphRuns, settings.fonts);
    const int total = static_cast<int>(document.pages.size());
    for (int i = 0; i < total; ++i) {
        const PreparedPage& page = document.pages[static_cast<std::size_t>(i)];
        // Sheets are measured in 1/96 inch, so at 300 dpi the scale is 3.125 and a sheet 794 units
        // wide becomes lround(2481.25) = 2481 pixels.
        const double scale = settings.image_dpi / 96.0;
        QImage image(static_cast<int>(std::lround(page.width * scale)),
                     static_cast<int>(std::lround(page.height * scale)), QImage::Format_RGB32);
        // Stores the resolution in the file: 300 dpi / 0.0254 metres per inch gives 11811 dots per
        // metre.
        const int dots_per_metre = static_cast<int>(std::lround(settings.image_dpi / 0.0254));
        image.setDotsPerMeterX(dots_per_metre);
        image.setDotsPerMeterY(dots_per_metre);
        // RGB32 has no alpha channel, so the sheet is filled white before anything is painted on
        // it.
        image.fill(Qt::white);
        {
            // The painter lives in its own scope so it has finished with the image before the
            // pixels are read or saved.
            QPainter painter(&image);
            // Scales by the same dpi/96 factor, so the painter works in sheet units.
            UseUnits(painter, settings.image_dpi);
            pages.Paint(static_cast<std::size_t>(i), painter);
        }
        const auto& file = files[static_cast<std::size_t>(i)];
        // GIF pixels are handed over as rows of 32-bit values, with the row stride given in pixels
        // as bytesPerLine / 4.
        if (format == ExportFormat::kGif) {
            // The toolkit writes no GIF files.
            WriteGif(file, PixelRows{image.width(), image.height(),
                                     reinterpret_cast<const std::uint32_t*>(image.constBits()),
                                     static_cast<std::size_t>(image.bytesPerLine()) / 4});
        } else {
            // QImage::save treats -1 as the format's default quality, so only JPEG uses the
            // configured quality.
            const int quality = format == ExportFormat::kJpeg ? settings.jpeg_quality : -1;
            if (!image.save(ToQString(file), ImageFormatName(format), quality))
                ThrowUnableToWrite(file);
        }
        // Progress counts finished sheets, so the last call reports total of total. A false from
        // GoOn stops after the sheet just written.
        if (!GoOn(progress, i + 1, total)) return false;
    }
    return true;
}

bool WriteSvgs(const PreparedDocument& document, const std::vector<std::filesystem::path>& files,
               const ExportProgress& progress, const ExportSettings& settings) {
    // Drawing one by one keeps each text as SVG text rather than outlines.
    PagePainter pages(document, PagePainter::Texts::kOneByOne, settings.fonts);
    const int total = static_cast<int>(document.pages.size());
    for (int i = 0; i < total; ++i) {
        const PreparedPage& page = document.pages[static_cast<std::size_t>(i)];
        const auto& file = files[static_cast<std::size_t>(i)];
        QSvgGenerator generator;
        generator.setFileName(ToQString(file));
        // The size is rounded up to whole units while the view box keeps the exact sheet size, so
        // a sheet 793.7 wide gets size 794 and view box width 793.7.
        generator.setSize(QSize(static_cast<int>(std::ceil(page.width)),
                                static_cast<int>(std::ceil(page.height))));
        generator.setViewBox(QRectF(0, 0, page.width, page.height));
        // 96 dpi matches the sheet's 1/96-inch units, so no UseUnits scaling is applied here.
        generator.setResolution(96);
        generator.setTitle(FromAnsi(ExportTitle(document, file)));
        QPainter painter;
        if (!painter.begin(&generator)) ThrowUnableToWrite(file);
        pages.Paint(static_cast<std::size_t>(i), painter);
        // Ending the painter finishes this sheet's SVG file before the next sheet's generator is
        // made.
        painter.end();
        if (!GoOn(progress, i + 1, total)) return false;
    }
    return true;
}

}  // namespace

bool ImageExport::Write(const PreparedDocument& document,
                        const std::vector<std::filesystem::path>& files, ExportFormat format,
                        const ExportProgress& progress, const ExportSettings& settings) const {
    // SVG takes its own path; every other format, GIF included, is painted as a raster image.
    if (format == ExportFormat::kSvg) return WriteSvgs(document, files, progress, settings);
    return WriteImages(document, files, format, progress, settings);
}

}  // namespace orvane
