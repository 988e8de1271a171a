/*
 * Checks that the export helpers write numbers with a decimal point even when the process locale
 * uses a comma. It also covers how texts and pictures become markup: XML escaping, Base64 padding,
 * picture-type sniffing and ODF space runs. The locale test builds a German locale in a temporary
 * directory and is skipped when none can be made. It puts LC_NUMERIC back to "C" at its end.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

#include "reports/export/MarkupText.h"
#include "reports/export/OdfPackage.h"
#include "reports/export/XlsxWriter.h"
#include "support/SheetFixture.h"
#include "support/Shell.h"
#include "support/TempDir.h"

namespace orvane {
namespace {

// The window runs in the user's locale, whose decimal point may be a comma;
// the numbers of the files written must not follow it.
TEST(MarkupText, NumbersKeepTheirPointWhateverTheLocaleSays) {
    const test::TempDir dir;
    // localedef compiles the locale into the temporary directory. LOCPATH makes the following
    // setlocale look there. It is unset right after, once the locale is loaded.
    test::Shell("localedef -i de_DE -f UTF-8 " + (dir / "de_DE.UTF-8").string() + " 2>&1");
    ::setenv("LOCPATH", dir.Path().c_str(), 1);
    const char* set = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    ::unsetenv("LOCPATH");
    if (set == nullptr) GTEST_SKIP() << "no locale with a decimal comma could be made";
    char shown[16];
    // This confirms the C library really prints a comma now, so the checks below test something.
    std::snprintf(shown, sizeof shown, "%.1f", 12.5);
    EXPECT_STREQ(shown, "12,5");
    EXPECT_EQ(Decimal(12.5), "12.5");
    // A tiny negative value rounds to zero and prints as "0", with no minus sign.
    EXPECT_EQ(Decimal(-0.004), "0");
    EXPECT_EQ(Decimal(718.11), "718.11");
    EXPECT_EQ(OdfLength(96), "1.0000in");
    // The spreadsheet library too writes its sizes with a point.
    test::SheetFixture sheet;
    sheet.Text(600.5, 100, 139.5, 18.5, "23.50", HAlign::kRight, "Rate");
    WriteXlsx(sheet.document, dir / "rate.xlsx", {});
    const std::string xml =
        test::Shell("unzip -p " + (dir / "rate.xlsx").string() + " xl/worksheets/sheet1.xml");
    EXPECT_NE(xml.find("<v>23.5</v>"), std::string::npos) << xml;
    // The row height is also written with a point.
    EXPECT_NE(xml.find("ht=\"13.5\""), std::string::npos) << xml;
    EXPECT_EQ(xml.find(","), std::string::npos) << xml;
    // The locale is reset so later tests in the process do not inherit the comma.
    std::setlocale(LC_NUMERIC, "C");
}

TEST(MarkupText, TextsAndPicturesAsMarkupWritesThem) {
    EXPECT_EQ(XmlEscaped("a < b & \"c\" \x92s"), "a &lt; b &amp; &quot;c&quot; \xE2\x80\x99s");
    // Three bytes give four characters; two or one leftover bytes are padded with one or two '='.
    EXPECT_EQ(Base64("Man"), "TWFu");
    EXPECT_EQ(Base64("Ma"), "TWE=");
    EXPECT_EQ(Base64("M"), "TQ==");
    EXPECT_EQ(PictureMediaType("\x89PNG\r\n"), "image/png");
    EXPECT_EQ(PictureExtension("\xFF\xD8\xFF"), ".jpg");
    // Leading bytes matching no known picture fall back to the generic binary type.
    EXPECT_EQ(PictureMediaType("????"), "application/octet-stream");
    EXPECT_EQ(OdfParagraphText("A  B   C"), "A<text:s text:c=\"2\"/>B<text:s text:c=\"3\"/>C");
    // A single leading space is still written as text:s, since a reader would otherwise drop it.
    EXPECT_EQ(OdfParagraphText(" x <y>"), "<text:s text:c=\"1\"/>x &lt;y&gt;");
}

}  // namespace
}  // namespace orvane
