/*
 * Checks the plain-text and CSV exports of a prepared document. A fixture sheet places texts and a
 * check box at chosen points, the document is exported, and the result is compared with one whole
 * expected string, so any change in column, line or page placement shows up.
 */
#include <gtest/gtest.h>

#include "reports/engine/TextExport.h"
#include "support/SheetFixture.h"

namespace orvane {
namespace {

// A sheet of texts in boxes 120 wide and 15 high, in a font of `size`.
struct Sheet : test::SheetFixture {
    // Only the first font is resized, so every text the fixture adds is set in that size.
    explicit Sheet(double size) { document.fonts.front().size = size; }

    // Returns the added object by reference so a test can turn or resize it afterwards.
    PreparedObject& TextAt(double x, double y, std::string_view text,
                           HAlign align = HAlign::kLeft) {
        return Text(x, y, 120, 15, text, align);
    }
};

// Texts are added out of left-to-right order and on near but unequal y values, so the export must
// sort by position and merge them into lines. The check box has no helper and goes straight into
// the last page's objects.
PreparedDocument Sample() {
    Sheet sheet(12);
    sheet.TextAt(298, 100, "Name");
    sheet.TextAt(58, 101, "1");  // same line, further left
    sheet.TextAt(418, 100, "Caf\xE9; \"Bar\"");
    sheet.TextAt(58, 120, "Two\nlines");
    PreparedObject check;
    check.kind = PreparedKind::kCheckBox;
    check.x = 500;
    check.y = 150;
    check.w = check.h = 12;
    check.flags = kChecked;
    sheet.document.pages.back().objects.push_back(check);
    sheet.TextAt(58, 150, "Resident");
    // Texts added after this land on the new page, as the form feed before the last expected line
    // shows.
    sheet.document.pages.emplace_back();
    sheet.TextAt(0, 0, "Page 2");
    return sheet.document;
}

TEST(TextExport, PlacesTextsOnLinesByPosition) {
    const std::string text = DocumentText(Sample());
    // The expected columns agree with x divided by 6 and rounded: 58 gives 10, 298 gives 50, 418
    // gives 70 and 500 gives 83. That is why 39, 16 and 65 blanks separate the texts.
    const std::string expected =
        std::string(10, ' ') + "1" + std::string(39, ' ') + "Name" + std::string(16, ' ') +
        "Caf\xC3\xA9; \"Bar\"\n" + std::string(10, ' ') + "Two\n" + std::string(10, ' ') +
        "lines\n" + std::string(10, ' ') + "Resident" + std::string(65, ' ') + "[X]\n\fPage 2\n";
    EXPECT_EQ(text, expected);
}

TEST(TextExport, CsvHasOneRecordPerLineAndQuotesWhereNeeded) {
    // Each printed line becomes one record ending in CRLF, and its texts become fields joined by
    // semicolons, with no empty fields for gaps. Only the field holding a semicolon and quotes is
    // quoted, and its quotes are doubled.
    EXPECT_EQ(DocumentCsv(Sample()),
              "1;Name;\"Caf\xC3\xA9; \"\"Bar\"\"\"\r\nTwo\r\nlines\r\nResident;[X]\r\nPage 2\r\n");
}

TEST(TextExport, TurnedTextsReadAtTheMiddleOfTheirBoxLineBesideLine) {
    Sheet sheet(10);
    // A one-line text at y 93.25 has its middle at 100, as has the turned
    // box from 20 to 180.
    sheet.TextAt(0, 93.25, "1");
    PreparedObject& turned = sheet.TextAt(10, 20, "COMPUTATION OF\nINCOME");
    turned.w = 30;
    turned.h = 160;
    turned.flags = kRotated;
    sheet.TextAt(60, 93.25, "Gross Total Income");
    // The two lines of the turned text come out as two fields, in order, between the texts to its
    // left and right.
    ASSERT_EQ(DocumentCsv(sheet.document), "1;COMPUTATION OF;INCOME;Gross Total Income\r\n");
}

}  // namespace
}  // namespace orvane
