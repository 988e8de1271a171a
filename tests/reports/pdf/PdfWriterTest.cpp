#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>

#include "reports/engine/ReportEngine.h"
#include "reports/engine/ResourceStore.h"
#include "reports/engine/TemplateLoader.h"
#include "reports/export/DocumentExport.h"
#include "reports/pdf/PdfWriter.h"
#include "reports/render/PagePainter.h"
#include "support/FakeDataset.h"
#include "support/RunOrvane.h"
#include "support/Shell.h"
#include "support/TempDir.h"

namespace orvane {
namespace {

using test::Shell;

// One sheet with every kind of object the forms print.
constexpr const char* kSheet = R"(
    <text x="20" y="20" w="300" h="24" size="16" bold="true">INDIAN INCOME TAX RETURN</text>
    <text x="20" y="50" w="300" h="20" align="right" font="Arial">Café — Rs. 1,00,000</text>
    <text x="20" y="80" w="150" h="60" align="center" valign="center" size="11">Income chargeable under the head 'Salaries' (non-compliance with section 44AB)</text>
    <text x="200" y="80" w="60" h="16" align="right" clip="true" wrap="false" font="Courier New">123456789012345</text>
    <text x="20" y="150" w="150" h="20" cell="15" font="Arial" bold="true">ABCDE1234F</text>
    <text x="20" y="180" w="200" h="20" underline="true" italic="true" color="navy">Group heading</text>
    <text x="330" y="20" w="30" h="200" rotate="90" size="14" font="Times New Roman">TURNED LABEL</text>
    <box x="10" y="10" w="360" h="240" pen="1"/>
    <box x="20" y="210" w="100" h="20" pen="0" fill="#C0C0C0"/>
    <line x="10" y="245" w="360" pen="2"/>
    <checkbox x="130" y="210" w="14" value='[dsPartA_Gen."yes"]'/>
    <checkbox x="150" y="210" w="14" value='[dsPartA_Gen."no"]'/>
    <barcode x="180" y="210" w="150" h="25" value='[dsPartA_Gen."pan"]'/>
    <picture x="380" y="20" w="66" h="96" src="artwork/ack-emblem.png"/>)";

PreparedDocument SheetDocument(const FaceMeasurer& faces) {
    const std::string xml =
        R"(<report datasets="dsPartA_Gen"><page name="P" margin="0"><band kind="data" dataset="dsPartA_Gen" height="300">)" +
        std::string(kSheet) + "</band></page></report>";
    const Template report = LoadTemplate(xml, "sheet.xml", EmbeddedResources());
    test::FakeDataset gen =
        test::FakeDataset::Single({{"yes", "1"}, {"no", "0"}, {"pan", "ABCDE1234F"}});
    const NamedDataset datasets[] = {{"dsPartA_Gen", &gen}};
    PreparedDocument document = PrepareReport(report, datasets, faces);
    document.name = "Sheet";
    return document;
}

QImage Grey(const QImage& image) {
    return image.convertToFormat(QImage::Format_Grayscale8);
}

// The written file, drawn by a PDF reader at one pixel per unit, shows what
// the painter draws: the same texts, frames, ticks, bars and picture in the
// same places.
TEST(PdfWriter, ASheetReadsBackAsThePainterDrawsIt) {
    const test::TempDir dir;
    const FaceMeasurer faces;
    const PreparedDocument document = SheetDocument(faces);
    ExportDocument(document, dir / "sheet.pdf");
    Shell("pdftoppm -r 96 -singlefile -gray '" + (dir / "sheet.pdf").string() + "' '" +
          (dir / "read").string() + "'");
    const QImage read = Grey(QImage(QString::fromStdString((dir / "read.pgm").string())));
    ASSERT_FALSE(read.isNull());

    QImage painted(read.size(), QImage::Format_RGB32);
    painted.fill(Qt::white);
    {
        QPainter painter(&painted);
        PagePainter(document, PagePainter::Texts::kGlyphRuns, &faces).Paint(0, painter);
    }
    painted = Grey(painted);

    // Two rasterisers shade the edges of glyphs and thin lines differently,
    // so the drawings are compared in blocks of 4 by 4 pixels: a block
    // differs when its ink differs by a quarter of the scale.
    const QSize blocks = read.size() / 4;
    const QImage a = read.scaled(blocks, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage b = painted.scaled(blocks, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int ink = 0, differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* row_a = a.constScanLine(y);
        const uchar* row_b = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x) {
            if (row_a[x] < 224 || row_b[x] < 224) ++ink;
            if (std::abs(row_a[x] - row_b[x]) > 64) ++differing;
        }
    }
    EXPECT_GT(ink, 1000);
    EXPECT_LT(differing, ink / 100) << differing << " of " << ink << " inked blocks differ";
}

// Each face is embedded once whatever its sizes, cut down to the glyphs the
// sheet prints, with its outlines as the face has them (TrueType as TrueType,
// CFF as CFF), and its texts read back as printed.
TEST(PdfWriter, EachFaceIsEmbeddedOnceAsASubsetThatReadsBackAsText) {
    const test::TempDir dir;
    const FaceMeasurer faces;
    const auto pdf = (dir / "sheet.pdf").string();
    ExportDocument(SheetDocument(faces), pdf);

    const std::string fonts = Shell("pdffonts '" + pdf + "' 2>&1");
    std::istringstream lines(fonts);
    std::string line;
    std::map<std::string, std::string> types;
    while (std::getline(lines, line)) {
        if (line.starts_with("name") || line.starts_with("---")) continue;
        std::smatch match;
        ASSERT_TRUE(std::regex_search(
            line, match,
            std::regex(
                R"(^[A-Z]{6}\+(\S+)\s+(CID TrueType|CID Type 0C)\s+Identity-H\s+yes\s+yes\s+yes)")))
            << line;
        EXPECT_TRUE(types.emplace(match[1], match[2]).second) << match[1] << " embedded twice";
    }
    const std::string true_type = "CID TrueType", cff = "CID Type 0C";
    EXPECT_EQ(types, (std::map<std::string, std::string>{{"LiberationMono", true_type},
                                                         {"LiberationSans", true_type},
                                                         {"LiberationSans-Bold", true_type},
                                                         {"LiberationSerif", true_type},
                                                         {"P052-Bold", cff},
                                                         {"P052-Italic", cff},
                                                         {"P052-Roman", cff}}));

    const std::string text = Shell("pdftotext -raw '" + pdf + "' - 2>&1");
    for (const char* expected : {"INDIAN INCOME TAX RETURN", "Café — Rs. 1,00,000", "Group heading",
                                 "non-compliance", "TURNED", "1234567890"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
    }
    EXPECT_EQ(text.find("Syntax Error"), std::string::npos) << text;

    // A subset holds the glyphs printed, not the face: the file stays small.
    EXPECT_LT(std::filesystem::file_size(pdf), 60000u);
}

// Every face embedded in a sheet of every face, in a whole return and in an
// acknowledgement passes a strict font checker: every table and glyph of
// each font reads back (and each TrueType font passes the OpenType
// sanitizer).
TEST(PdfWriter, EveryEmbeddedFontPassesAStrictChecker) {
    const test::TempDir dir;
    const FaceMeasurer faces;
    ExportDocument(SheetDocument(faces), dir / "sheet.pdf");
    std::string files = test::ShellQuoted((dir / "sheet.pdf").string());
    for (const auto& [command, fixture] :
         {std::pair{"form", "itr6-2009-full-long.xml"}, std::pair{"ack", "itr4-2011-full.xml"}}) {
        const auto pdf = dir / (std::string(command) + ".pdf");
        const test::RunResult run = test::RunOrvane({command, "--staging-dir", dir.Path().string(),
                                                     "-o", pdf.string(), test::Fixture(fixture)});
        ASSERT_EQ(run.status, 0) << run.err;
        files += " " + test::ShellQuoted(pdf.string());
    }
    const std::string report = Shell("/usr/bin/python3 " + test::ShellQuoted(ORVANE_FONT_CHECKER) +
                                     " " + files + " 2>/dev/null; echo status $?");
    EXPECT_NE(report.find("17 fonts checked, 0 failed\nstatus 0"), std::string::npos) << report;
}

TEST(PdfWriter, ADocumentWithoutSheetsIsStillAFile) {
    const FaceMeasurer faces;
    PreparedDocument empty;
    const std::optional<std::string> file =
        PdfFileOf(empty, PdfDocumentInfo{"Empty", "", "", "", 0}, faces);
    ASSERT_TRUE(file.has_value());
    EXPECT_NE(file->find("/Type/Pages/Kids[]/Count 0"), std::string::npos);
}

}  // namespace
}  // namespace orvane
