/*
 * Tests the rendering and export path: how template font families map to installed fonts, how a
 * prepared document is written in each supported file format, and how pages are painted. PDFs are
 * checked by reading them back through the pdfinfo, pdftotext and pdffonts tools, images through
 * QImage, and painting by counting dark pixels. SampleReturn builds a three-sheet return from a
 * staging file. Painted supplies the image painter that raster and SVG formats need. PaintedSheet
 * loads a one-band template from inline XML and paints its first page at one pixel per unit.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <regex>

#include "Error.h"
#include "reports/catalogue/ReportBuilder.h"
#include "reports/engine/Code39.h"
#include "reports/engine/ReportEngine.h"
#include "reports/engine/TemplateLoader.h"
#include "reports/export/DocumentExport.h"
#include "reports/export/ExportPresenter.h"
#include "reports/pdf/FontFiles.h"
#include "reports/render/ImageExport.h"
#include "reports/render/PagePainter.h"
#include "reports/render/ReportFonts.h"
#include "support/FakeDataset.h"
#include "support/Shell.h"
#include "support/TempDir.h"

namespace orvane {
namespace {

using test::Shell;

using test::CrLf;

const DirectoryResources kTemplates(ORVANE_TEST_TEMPLATES_DIR);

// An ITR-1 of 2009-10 whose 120 tax payments run over three sheets.
PreparedDocument SampleReturn(const test::TempDir& dir) {
    // Besides the header fields, 120 payment sections follow. Payment 60 has BSR code 0510070 and
    // amount 60000, and the PDF and CSV checks look for both.
    std::vector<std::string> lines = {
        "[PART-A-GEN]",  "AssessmentYear=2009-10",         "pi_Name=ASHA RAO", "pi_PAN=ABCDE1234F",
        "fs_Resident=1", "SoftwareBy=Printed with Orvane", "[PART-B]",         "ti_1=250000"};
    for (int i = 1; i <= 120; ++i) {
        lines.push_back("[SCHEDULE-IT-" + std::to_string(i) + "]");
        lines.push_back("SrNo=" + std::to_string(i));
        lines.push_back("BsrCode=05100" + std::to_string(10 + i));
        lines.push_back("Amount=" + std::to_string(1000 * i));
    }
    std::string staging;
    // Staging lines are joined with CRLF.
    for (const std::string& line : lines) staging += line + "\r\n";
    test::WriteFile(dir / "ITR1.WIN", staging);
    const FaceMeasurer measurer;
    return BuildReport(StagedReport{"ITR1", 2009, dir / "ITR1.WIN", SelectReport("ITR1", 2009)},
                       measurer, kTemplates);
}

TEST(ReportFonts, TemplateFamiliesPrintWithMetricCompatibleFonts) {
    const std::pair<std::string, std::string> cases[] = {
        {"Book Antiqua", "P052"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Arial", "Liberation Sans"},
    };
    for (const auto& [family, printed] : cases) {
        EXPECT_EQ(PrintedFamily(family), printed);
        // Family, pixel size 13 and bold. The other two flags are off.
        const QFont font = ReportFont(FontSpec{family, 13, true, false, false});
        // fontconfig may add the foundry: "P052 [UKWN]".
        EXPECT_TRUE(QFontInfo(font).family().startsWith(QString::fromStdString(printed)))
            << family << " printed with " << QFontInfo(font).family().toStdString();
        // The size in FontSpec is kept as a pixel size, not points.
        EXPECT_EQ(font.pixelSize(), 13);
    }
    // Courier New bold 12 pixels: every character as wide as the next.
    const QFontMetricsF mono(ReportFont(FontSpec{"Courier New", 12, true, false, false}));
    // 7.2 is 0.6 × 12, one em-fraction per character for this monospaced face.
    EXPECT_NEAR(mono.horizontalAdvance("W"), 7.2, 0.02);
    EXPECT_EQ(mono.horizontalAdvance("i"), mono.horizontalAdvance("W"));
}

// Export settings that paint images and drawings with the toolkit.
ExportSettings Painted() {
    // Static so the pointer stored in the settings stays valid after this function returns.
    static const ImageExport images;
    ExportSettings settings;
    settings.painted = &images;
    return settings;
}

TEST(DocumentExport, PdfReadsBackWithItsPagesTextsAndEmbeddedFonts) {
    const test::TempDir dir;
    const PreparedDocument doc = SampleReturn(dir);
    ASSERT_EQ(doc.pages.size(), 3u);
    const auto pdf = dir / "itr1.pdf";
    // A PDF export writes exactly one file, the requested path.
    EXPECT_EQ(ExportDocument(doc, pdf), std::vector<std::filesystem::path>{pdf});

    const std::string info = Shell("pdfinfo '" + pdf.string() + "' 2>&1");
    EXPECT_TRUE(std::regex_search(info, std::regex(R"(Pages:\s+3\n)"))) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex(R"(Author:\s+Orvane Printing\n)"))) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex(R"(Subject:\s+Indian income-tax return\n)")))
        << info;
    EXPECT_TRUE(std::regex_search(
        info, std::regex(R"(Page size:\s+595(\.\d+)? x 84[12](\.\d+)? pts \(A4\))")))
        << info;
    EXPECT_EQ(info.find("Syntax Error"), std::string::npos) << info;

    // -layout keeps the columns, so multi-word labels come out in one piece.
    const std::string text = Shell("pdftotext -layout '" + pdf.string() + "' - 2>&1");
    for (const char* expected : {"INDIAN INCOME TAX RETURN", "Assessment Year 2009-10", "ASHA RAO",
                                 "Gross total income [as per Form No.16]", "1 of 3", "3 of 3",
                                 "0510070", "60000", "Printed with Orvane"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }

    const std::string fonts = Shell("pdffonts '" + pdf.string() + "' 2>&1");
    EXPECT_NE(fonts.find("P052"), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("LiberationSerif-Bold"), std::string::npos) << fonts;
    std::istringstream lines(fonts);
    std::string line;
    int listed = 0;
    while (std::getline(lines, line)) {
        // Skips pdffonts' header and rule lines.
        if (line.starts_with("name") || line.starts_with("---")) continue;
        ++listed;
        // The first yes is the "embedded" column, so every listed font must be embedded.
        EXPECT_TRUE(std::regex_search(line, std::regex(R"(\s+yes\s+(yes|no)\s+(yes|no)\s+\d+)")))
            << line;
    }
    EXPECT_GE(listed, 2);
}

TEST(DocumentExport, PdfPlacesTextsWhereTheLayoutPutThem) {
    const test::TempDir dir;
    const PreparedDocument doc = SampleReturn(dir);
    const auto pdf = dir / "itr1.pdf";
    ExportDocument(doc, pdf);
    // The title is centred on the printable width, its top 10 mm down.
    const std::string boxes = Shell("pdftotext -f 1 -l 1 -bbox '" + pdf.string() + "' - 2>&1");
    const std::regex word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">INDIAN</word>)re");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(boxes, match, word)) << boxes.substr(0, 2000);
    // 72 points per inch over 96 units per inch.
    const double points_per_unit = 0.75;
    const double title_top = (10 * kUnitsPerMillimetre + 1) * points_per_unit;
    EXPECT_NEAR(std::stod(match[2]), title_top, 3.0);
    const std::regex last_word(R"re(xMax="([\d.]+)" yMax="[\d.]+">RETURN</word>)re");
    std::smatch last;
    ASSERT_TRUE(std::regex_search(boxes, last, last_word));
    // Halfway between the left edge of the first word and the right edge of the last should be
    // half the A4 width, about 297.6 points.
    const double centre = (std::stod(match[1]) + std::stod(last[1])) / 2;
    EXPECT_NEAR(centre, 595.28 / 2, 2.0);
}

TEST(DocumentExport, ImagesAreOneFilePerPageAtTheirSize) {
    const test::TempDir dir;
    const PreparedDocument doc = SampleReturn(dir);
    // Each raster format writes one file per page, named base-N.
    for (const std::string extension : {".png", ".jpg", ".bmp", ".tif"}) {
        const auto out = dir / ("itr1" + extension);
        const auto files = ExportDocument(doc, out, Painted());
        ASSERT_EQ(files.size(), 3u) << extension;
        for (std::size_t i = 0; i < files.size(); ++i) {
            EXPECT_EQ(files[i], dir / ("itr1-" + std::to_string(i + 1) + extension));
            const QImage image(QString::fromStdString(files[i].string()));
            EXPECT_EQ(image.size(), QSize(1240, 1754)) << files[i];  // A4 at 150 dots per inch
        }
        // The requested name itself is never written; only the numbered files exist.
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

TEST(DocumentExport, SvgHtmlTextAndCsvCarryTheTexts) {
    const test::TempDir dir;
    const PreparedDocument doc = SampleReturn(dir);
    // SVG also writes one file per page, and only with a painter.
    EXPECT_EQ(ExportDocument(doc, dir / "itr1.svg", Painted()).size(), 3u);
    EXPECT_NE(test::ReadFile(dir / "itr1-1.svg").find("ASHA RAO"), std::string::npos);
    for (const char* name : {"itr1.html", "itr1.txt", "itr1.csv"}) {
        EXPECT_EQ(ExportDocument(doc, dir / name).size(), 1u);
        const std::string text = test::ReadFile(dir / name);
        EXPECT_NE(text.find("ASHA RAO"), std::string::npos) << name;
        EXPECT_NE(text.find("0510070"), std::string::npos) << name;
    }
    // CSV fields are separated by semicolons: serial number, BSR code and amount for payment 60.
    EXPECT_NE(test::ReadFile(dir / "itr1.csv").find("60;0510070;60000"), std::string::npos);
    try {
        ExportDocument(doc, dir / "itr1.xls");
        FAIL();
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(),
                     "Cannot write itr1.xls: name it .pdf, .png, .jpg, .bmp, .tif, .gif, .svg, "
                     ".html, .txt, .csv, .xlsx, .ods, .odt, .rtf or .prn");
    }
    // A folder that does not exist makes the export fail with Error.
    EXPECT_THROW(ExportDocument(doc, dir / "missing" / "itr1.pdf"), Error);
    // Images and drawings are painted: without a painter they are refused.
    try {
        ExportDocument(doc, dir / "itr1.svg");
        FAIL();
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "Cannot write itr1.svg: SVG drawings need the painting toolkit");
    }
}

TEST(DocumentExport, StoppingAnExportLeavesNoFiles) {
    const test::TempDir dir;
    const PreparedDocument doc = SampleReturn(dir);
    int calls = 0;
    // The callback receives pages done and the total, and returns whether to go on. Each export
    // calls it twice and stops at the second call, when done reaches 2, so four calls in all.
    const auto stop_after_two = [&](int done, int total) {
        ++calls;
        EXPECT_EQ(total, 3);
        return done < 2;
    };
    EXPECT_TRUE(
        ExportDocument(doc, dir / "a.png", ExportFormat::kPng, stop_after_two, Painted()).empty());
    EXPECT_TRUE(ExportDocument(doc, dir / "a.pdf", ExportFormat::kPdf, stop_after_two).empty());
    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(std::filesystem::exists(dir / "a-1.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "a.pdf"));
}

// Paints one sheet at one pixel per unit and reads pixels back.
class PaintedSheet {
  public:
    explicit PaintedSheet(const std::string& band) {
        // One data band 400 units high on a page with no margin. The caller's XML goes inside the
        // band.
        const std::string xml =
            R"(<report datasets="dsPartA_Gen"><page name="P" margin="0"><band kind="data" dataset="dsPartA_Gen" height="400">)" +
            band + "</band></page></report>";
        report_ = LoadTemplate(xml, "paint.xml", kTemplates);
        const NamedDataset datasets[] = {{"dsPartA_Gen", &gen_}};
        doc_ = PrepareReportFor(datasets);
        // The image matches the page's size in units, one pixel per unit.
        image_ = QImage(static_cast<int>(doc_.pages.at(0).width),
                        static_cast<int>(doc_.pages.at(0).height), QImage::Format_RGB32);
        image_.fill(Qt::white);
        QPainter painter(&image_);
        // With antialiasing off, edges are crisp and pixel counts are exact.
        painter.setRenderHint(QPainter::Antialiasing, false);
        PaintPage(doc_, 0, painter);
    }

    // Dark pixels in a rectangle.
    int Dark(int x, int y, int w, int h) const {
        int count = 0;
        for (int j = y; j < y + h; ++j) {
            for (int i = x; i < x + w; ++i) count += qGray(image_.pixel(i, j)) < 128 ? 1 : 0;
        }
        return count;
    }

    const QImage& Image() const { return image_; }

  private:
    PreparedDocument PrepareReportFor(std::span<const NamedDataset> datasets) {
        const FaceMeasurer measurer;
        return PrepareReport(report_, datasets, measurer);
    }

    // A single row: "yes" is 1, "no" is 0, plus a PAN for the bar code.
    test::FakeDataset gen_ =
        test::FakeDataset::Single({{"yes", "1"}, {"no", "0"}, {"pan", "ABCDE1234F"}});
    Template report_;
    PreparedDocument doc_;
    QImage image_;
};

TEST(PagePainter, DrawsTextsBoxesTicksAndBarCodesInPlace) {
    const PaintedSheet sheet(R"(
        <text x="100" y="100" w="200" h="20" align="right" size="16">Right</text>
        <box x="10" y="10" w="50" h="30" pen="1"/>
        <checkbox x="10" y="200" w="20" value='[dsPartA_Gen."yes"]'/>
        <checkbox x="50" y="200" w="20" value='[dsPartA_Gen."no"]'/>
        <barcode x="10" y="300" w="155" h="40.5" value='[dsPartA_Gen."pan"]'/>)");
    // Right-aligned: ink at the right end of its box, none at the left.
    EXPECT_GT(sheet.Dark(250, 100, 50, 20), 20);
    // Nothing in the left half of the 200-wide box.
    EXPECT_EQ(sheet.Dark(100, 100, 100, 20), 0);
    // A frame: ink on the edge, none inside.
    EXPECT_GT(sheet.Dark(10, 10, 50, 2), 40);
    // Interior only, 5 pixels inside each edge of the frame.
    EXPECT_EQ(sheet.Dark(15, 15, 40, 20), 0);
    // A tick inside the first check box only.
    EXPECT_GT(sheet.Dark(13, 203, 14, 14), 10);
    // A value of 0 leaves the second box unticked.
    EXPECT_EQ(sheet.Dark(53, 203, 14, 14), 0);
    // The bar code: bars as wide as the symbol says, across its height.
    const std::vector<Code39Bar> bars = Code39Bars("ABCDE1234F");
    // Pixels per module: the barcode's width divided by the symbol's width in modules.
    const double module = 155.0 / Code39Width("ABCDE1234F");
    int ink = 0;
    for (const Code39Bar& bar : bars) ink += bar.width;
    // The ink across one row should equal the total bar width times the module size. Rounding may
    // cost up to a pixel per bar.
    EXPECT_NEAR(sheet.Dark(10, 320, 155, 1), ink * module, bars.size() * 1.0);
    EXPECT_GT(sheet.Dark(10, 301, 3, 1), 0);    // the start character's first bar
    EXPECT_EQ(sheet.Dark(10, 345, 155, 1), 0);  // no text line under the bars
}

TEST(PagePainter, TurnedTextsReadUpwardsFromTheBottomOfTheirBox) {
    const PaintedSheet sheet(R"(
        <text x="300" y="50" w="40" h="300" rotate="90" size="16">TURNED</text>
        <text x="400" y="100" w="200" h="20" size="16">After</text>)");
    // Left-aligned along its lines: it starts at the bottom of the box and
    // runs up; its top lies along the box's left edge.
    EXPECT_GT(sheet.Dark(300, 250, 20, 100), 40);
    // The upper 180 rows of the turned box stay empty because the short text starts at the bottom.
    EXPECT_EQ(sheet.Dark(300, 50, 40, 180), 0);
    // Everything right of the first 22 pixels stays empty, since the glyph tops lie along the left
    // edge.
    EXPECT_EQ(sheet.Dark(322, 50, 18, 300), 0);
    // Nothing lands below the turned box.
    EXPECT_EQ(sheet.Dark(0, 350, 793, 50), 0);
    // The painter is upright again for the next text.
    EXPECT_GT(sheet.Dark(400, 100, 60, 20), 20);
    // Nothing below the upright text, so it was not painted turned.
    EXPECT_EQ(sheet.Dark(400, 120, 60, 60), 0);
}

TEST(ExportPresenter, WritesTheFormatTheExtensionNames) {
    const test::TempDir dir;
    test::WriteFile(dir / "ITR1.WIN", CrLf({"[PART-A-GEN]", "pi_Name=ASHA RAO"}));
    const ImageExport images;
    ExportPresenter presenter(dir / "out.png", &images, kTemplates);
    presenter.Present(StagedReport{"ITR1", 2009, dir / "ITR1.WIN", SelectReport("ITR1", 2009)});
    // The PNG extension picks image export, so the first page goes to out-1.png.
    EXPECT_EQ(presenter.Written(), dir / "out-1.png");
    EXPECT_TRUE(std::filesystem::exists(dir / "out-1.png"));

    try {
        presenter.Present(
            StagedReport{"ITR4S", 2009, dir / "ITR4s.WIN", SelectReport("ITR4S", 2009)});
        FAIL();
    } catch (const NoPrintedFormError& error) {
        // No template exists for this return, so an error names the form.
        EXPECT_STREQ(error.what(), "No printed form of ITR-4S for this assessment year");
    }
    // An unknown extension and a PNG with no painter are both refused when the presenter is built.
    EXPECT_THROW(ExportPresenter(dir / "out.doc"), Error);
    EXPECT_THROW(ExportPresenter(dir / "out.png"), Error);  // no painter
    EXPECT_EQ(DefaultOutputPath("/r/ret.xml", false), std::filesystem::path("/r/ret.pdf"));
    // The default keeps the input's folder and base name with .pdf, adding -ack when the second
    // argument is true.
    EXPECT_EQ(DefaultOutputPath("/r/ret.xml", true), std::filesystem::path("/r/ret-ack.pdf"));
}

}  // namespace
}  // namespace orvane
