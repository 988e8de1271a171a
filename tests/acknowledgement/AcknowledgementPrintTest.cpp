/*
 * End-to-end checks of the printed acknowledgement. The first test runs the "ack" command on each
 * fixture return and uses pdfinfo to check that the PDF has one page. It then flattens the PDF's
 * text with pdftotext and looks for phrases that must appear and phrases that must not. The second
 * test builds the 2011-12 acknowledgement in-process and paints the page into an image with Qt. It
 * then finds the bar code object and reads it back from three pixel rows with a Code 39 decoder
 * written apart from the program's own table.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>

#include "app/Commands.h"
#include "mapping/Recognition.h"
#include "reports/catalogue/ReportBuilder.h"
#include "reports/render/PagePainter.h"
#include "support/RunOrvane.h"
#include "support/Shell.h"

namespace orvane {
namespace {

using test::Shell;

// The text of a PDF as one line: every run of blanks and line breaks one blank.
std::string PdfText(const std::filesystem::path& pdf) {
    // The trailing "-" makes pdftotext write to standard output, which Shell returns.
    const std::string text = Shell("pdftotext -layout " + test::ShellQuoted(pdf.string()) + " -");
    std::string flat;
    for (const char c : text) {
        // Tabs are not counted as blanks. Leading blanks are dropped and each run becomes one
        // space, so "a \n\n b" becomes "a b"; one trailing blank can remain.
        const bool blank = c == ' ' || c == '\n' || c == '\f';
        if (!blank) {
            flat += c;
        } else if (!flat.empty() && flat.back() != ' ') {
            flat += ' ';
        }
    }
    return flat;
}

TEST(AcknowledgementPrint, EachYearPrintsToPdfWithItsSentenceLabelsAndValues) {
    struct Case {
        std::string fixture;
        std::vector<std::string> found;
        std::vector<std::string> absent;
    };
    // Phrases are matched against the flattened text, so one may span wrapped lines of the PDF.
    // The 2010-11 and 2011-12 cases also list words that must be missing: fringe-benefit text, the
    // code form of the ITR-4S name, and "Nil" on the boxed form, where zero prints as 0.
    const Case cases[] = {
        {"itr1-2009.xml",
         {"Received with thanks from RAVI NAIR a return of income and/or return of fringe "
          "benefits in Form No. ITR-1 for assessment year 2009-10, having the following "
          "particulars.",
          "Government of India", "INCOME-TAX DEPARTMENT ACKNOWLEDGEMENT",
          "Road/Street/Post office Area/Locality", "1 Gross Total Income 1 15900",
          "(a) Advance Tax 7a 1200", "8 Tax Payable ( 6-7e )", "9 Refund ( 7e-6 ) 9 1500",
          "10 Value of Fringe Benefits 10 Nil", "16 Refund ( 14c-13 ) 16 Nil",
          "Receipt No.:________________________", "Seal and Signature of Receiving Official",
          "Printed with Orvane Printing Release v.3.0"},
         {}},
        {"itr8-2009-ack.xml",
         {"Received with thanks from VIJAY ENGINEERING WORKS LTD a return of income and/or "
          "return of fringe benefits in Form No. ITR-8 for assessment year 2009-10",
          "11 Total Fringe Benefit Tax Liability 11 67980", "(a) Advance Tax 14a 60000",
          "(c) Total Taxes Paid ( 14a+14b ) 14c 67980"},
         {}},
        {"itr1-2010.xml",
         {"Received with thanks from FARIDA BANO SHAIKH a return of income in Form No. ITR-1 for "
          "assessment year 2010-11, having the following particulars.",
          "MADHYA PRADESH 01", "1 Gross Total Income 1 184000",
          "9 Refund ( 7e-6 ) 9 Nil Seal and Signature of Receiving Official"},
         {"fringe", "Fringe", "FBT", "14a", "Refund ( 14c-13 )"}},
        // an ITR-4S of an earlier year is named as the form is, not by its code 45
        {"itr4s-2010.xml",
         {"a return of income in Form No. ITR-4S for assessment year 2010-11"},
         {"ITR-45"}},
        {"itr2-2011-ack.xml",
         {"Received with thanks from SURESH MENON a return of income in ITR No. ITR-1 ITR-2 ITR-3 "
          "ITR-4S ITR-4 ITR-5 ITR-6 for assessment year 2011-12, having the following "
          "particulars.",
          "A4 PERMANENT ACCOUNT NUMBER MENON A E M P M 1 1 2 2 L",
          "B1 Gross Total Income B1 4 1 2 0 0 0", "B4 Current Loss (if any) B4 - 2 5 0 0",
          "B14 Refund (B12-B7, If B12 > B7) B14 0",
          "SEAL, DATE AND SIGNATURE OF RECEIVING OFFICIAL Printed with Orvane Printing Release "
          "v.3.0"},
         {"Nil"}},
    };
    for (const Case& c : cases) {
        // Each failure message is labelled with the fixture it came from.
        SCOPED_TRACE(c.fixture);
        // Each case stages into its own temporary directory, so one run cannot see another's
        // files.
        const test::TempDir dir;
        const auto pdf = dir / "ack.pdf";
        const test::RunResult run = test::RunOrvane({"ack", "--staging-dir", dir.Path().string(),
                                                     "-o", pdf.string(), test::Fixture(c.fixture)});
        ASSERT_EQ(run.status, 0) << run.err;
        // pdfinfo pads the field name with blanks. Matching through the newline accepts exactly
        // one page, since "1\n" would not match a page count of 10 or more.
        EXPECT_NE(Shell("pdfinfo " + test::ShellQuoted(pdf.string())).find("Pages:           1\n"),
                  std::string::npos);
        const std::string text = PdfText(pdf);
        for (const std::string& found : c.found) {
            // On failure the whole flattened text is printed, to show what was found instead.
            EXPECT_NE(text.find(found), std::string::npos) << found << "\nin: " << text;
        }
        for (const std::string& absent : c.absent) {
            EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\nin: " << text;
        }
    }
}

// Code 39 as the standard gives it, written out here apart from the
// program's own table: the nine elements of each character, bar first,
// "w" wide and "n" narrow.
const std::map<std::string, char> kCode39 = {
    {"nnnwwnwnn", '0'}, {"wnnwnnnnw", '1'}, {"nnwwnnnnw", '2'}, {"wnwwnnnnn", '3'},
    {"nnnwwnnnw", '4'}, {"wnnwwnnnn", '5'}, {"nnwwwnnnn", '6'}, {"nnnwnnwnw", '7'},
    {"wnnwnnwnn", '8'}, {"nnwwnnwnn", '9'}, {"wnnnnwnnw", 'A'}, {"nnwnnwnnw", 'B'},
    {"wnwnnwnnn", 'C'}, {"nnnnwwnnw", 'D'}, {"wnnnwwnnn", 'E'}, {"nnwnwwnnn", 'F'},
    {"nnnnnwwnw", 'G'}, {"wnnnnwwnn", 'H'}, {"nnwnnwwnn", 'I'}, {"nnnnwwwnn", 'J'},
    {"wnnnnnnww", 'K'}, {"nnwnnnnww", 'L'}, {"wnwnnnnwn", 'M'}, {"nnnnwnnww", 'N'},
    {"wnnnwnnwn", 'O'}, {"nnwnwnnwn", 'P'}, {"nnnnnnwww", 'Q'}, {"wnnnnnwwn", 'R'},
    {"nnwnnnwwn", 'S'}, {"nnnnwnwwn", 'T'}, {"wwnnnnnnw", 'U'}, {"nwwnnnnnw", 'V'},
    {"wwwnnnnnn", 'W'}, {"nwnnwnnnw", 'X'}, {"wwnnwnnnn", 'Y'}, {"nwwnwnnnn", 'Z'},
    {"nwnnwnwnn", '*'},
};

// Reads a Code 39 symbol from one row of pixels: the runs of dark and light,
// each narrow or wide, nine to a character with a narrow gap between.
std::string DecodeCode39(const QImage& image, int y, int from, int to) {
    // The pixel row is split into alternating dark and light runs; a gray level below 128 counts
    // as dark.
    std::vector<std::pair<bool, int>> runs;  // dark?, length
    for (int x = from; x < to; ++x) {
        const bool dark = qGray(image.pixel(x, y)) < 128;
        if (runs.empty() || runs.back().first != dark) runs.emplace_back(dark, 0);
        ++runs.back().second;
    }
    while (!runs.empty() && !runs.front().first) runs.erase(runs.begin());
    while (!runs.empty() && !runs.back().first) runs.pop_back();
    // The light runs at both ends are the margins around the symbol and were trimmed above; a row
    // with no dark pixel leaves nothing to read.
    if (runs.empty()) return "(no bars)";
    const auto [shortest, longest] = std::minmax_element(
        runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    // The threshold lies midway between the shortest and longest run, so a row must hold both
    // narrow and wide elements. Example: runs of 3 and 9 pixels give 6, and a 7-pixel run then
    // reads as wide.
    const double threshold = (shortest->second + longest->second) / 2.0;
    std::string decoded;
    // Each character takes nine runs, and the narrow gap after it is skipped, hence the step of
    // ten; an incomplete group at the end is ignored.
    for (std::size_t i = 0; i + 9 <= runs.size(); i += 10) {
        std::string pattern;
        for (std::size_t k = i; k < i + 9; ++k) pattern += runs[k].second > threshold ? 'w' : 'n';
        const auto found = kCode39.find(pattern);
        // A pattern missing from the table decodes as '?', so a misread shows in the result
        // instead of being dropped.
        decoded += found == kCode39.end() ? '?' : found->second;
    }
    return decoded;
}

TEST(AcknowledgementPrint, TheBarCodeOf2011ReadsBackAsThePan) {
    // The return is recognised from the fixture directly, without the command line, so the layout
    // can be painted here.
    ReturnContext context =
        RecogniseReturn(std::filesystem::path(ORVANE_FIXTURES_DIR) / "itr2-2011-ack.xml");
    // The presenter keeps the laid-out document instead of printing it, so the test can paint the
    // page itself.
    struct Printer : ReportPresenter {
        void Present(const StagedReport& report) override {
            document = BuildReport(report, FaceMeasurer());
        }
        PreparedDocument document;
    } printer;
    const test::TempDir dir;
    RunAcknowledgement(context, {dir.Path(), &printer});
    const PreparedDocument& doc = printer.document;
    ASSERT_EQ(doc.pages.size(), 1u);

    // Painted at four pixels per unit, as a printer would.
    constexpr int kScale = 4;
    // The page's width and height are in layout units; at kScale pixels per unit they give the
    // image size.
    QImage image(static_cast<int>(doc.pages[0].width * kScale),
                 static_cast<int>(doc.pages[0].height * kScale), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives in its own block, so painting has ended before any pixel is read.
        QPainter painter(&image);
        UseUnits(painter, 96.0 * kScale);
        PaintPage(doc, 0, painter);
    }
    const auto barcode =
        std::find_if(doc.pages[0].objects.begin(), doc.pages[0].objects.end(),
                     [](const PreparedObject& o) { return o.kind == PreparedKind::kBarcode; });
    ASSERT_NE(barcode, doc.pages[0].objects.end());
    // Four units are added on each side, so the light margins around the bars fall inside the row;
    // DecodeCode39 trims them.
    const int left = static_cast<int>((barcode->x - 4) * kScale);
    const int right = static_cast<int>((barcode->x + barcode->w + 4) * kScale);
    // Rows are read at 20%, 50% and 80% of the bar height, so a fault in any part of the bars
    // shows. The '*' start and stop characters frame the expected text.
    for (const double across : {0.2, 0.5, 0.8}) {
        const int y = static_cast<int>((barcode->y + barcode->h * across) * kScale);
        EXPECT_EQ(DecodeCode39(image, y, left, right), "*AEMPM1122L*") << across;
    }
}

}  // namespace
}  // namespace orvane
