/*
 * Runs the whole program on fixture returns and reads the exported files back with outside tools:
 * spreadsheets through a Python script, OpenDocument text through a script written at run time,
 * and RTF, GIF and dot-matrix text through shell commands. Spreadsheet numbers are checked against
 * the numbers in the staging files the run leaves in its temporary folder. Each document's page
 * count is checked against the sheets laid out from that same staging file, so every check needs
 * the program to have run first.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <regex>
#include <set>

#include "support/PrintedForms.h"
#include "support/RunOrvane.h"
#include "support/Shell.h"
#include "support/StagingFiles.h"
#include "support/TempDir.h"

namespace orvane {
namespace {

using test::RunOrvane;
using test::Shell;
using test::ShellQuoted;

// A cell of a spreadsheet as the spreadsheet libraries of others read it.
struct SheetCell {
    // Name of the sheet the cell stands on.
    std::string sheet;
    // True when the reader typed the cell as a number; only then does value hold it.
    bool number = false;
    double value = 0;
    // The cell's text as the script listed it, numbers included.
    std::string text;
};

// Each line the script prints must hold five tab-separated fields. The first is the sheet, the
// fourth is n for a number cell, and the fifth is the value; the second and third are not read.
std::vector<SheetCell> ReadSpreadsheet(const std::filesystem::path& file) {
    const std::string listed =
        Shell("/usr/bin/python3 " ORVANE_EXPORT_TEST_DIR "/read_spreadsheet.py " +
              ShellQuoted(file.string()) + " 2>&1");
    std::vector<SheetCell> cells;
    for (const std::string& line : test::SplitLines(listed, "\n")) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            fields.push_back(line.substr(start, tab - start));
        fields.push_back(line.substr(start));
        if (fields.size() != 5) {
            ADD_FAILURE() << file << ": " << line;
            continue;
        }
        SheetCell cell{fields[0], fields[3] == "n", 0, fields[4]};
        // Only cells the reader typed as numbers are parsed, from the script's own rendering of
        // them.
        if (cell.number) cell.value = std::stod(fields[4]);
        cells.push_back(std::move(cell));
    }
    return cells;
}

// Gives a value only when the whole text, blanks removed, parses as a number. 1 312 200 gives
// 1312200 and -71100 gives -71100, while empty text or 12A gives nothing, because from_chars
// either fails or stops before the end.
std::optional<double> Number(std::string text) {
    std::erase(text, ' ');  // letter-spaced amounts of the box forms
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

// The values of a staging file by key (the last row's for numbered keys).
std::map<std::string, std::string> StagedValues(const std::filesystem::path& dir) {
    // Reads every .WIN file in the folder and splits each line at its first =, so values may
    // contain further = signs. A later line with the same key overwrites an earlier one.
    std::map<std::string, std::string> values;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".WIN") continue;
        for (const std::string& line : test::SplitLines(test::ReadFile(entry.path()), "\r\n")) {
            const std::size_t equals = line.find('=');
            if (equals != std::string::npos)
                values[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    return values;
}

// Every number a staging file holds, of every row.
std::set<double> StagedNumbers(const std::filesystem::path& dir) {
    // Unlike StagedValues, keeps the value of every line that parses as a number, so an amount
    // from any row of a table counts as staged.
    std::set<double> numbers;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".WIN") continue;
        for (const std::string& line : test::SplitLines(test::ReadFile(entry.path()), "\r\n")) {
            const std::size_t equals = line.find('=');
            if (equals == std::string::npos) continue;
            if (const auto number = Number(line.substr(equals + 1))) numbers.insert(*number);
        }
    }
    return numbers;
}

// One full return of each form, and acknowledgements of the two layouts:
// amounts that must read back as numbers, codes that must stay texts.
struct SpreadsheetCase {
    std::string fixture;
    // Runs the ack command instead of form.
    bool acknowledgement;
    std::vector<std::string> amounts;  // staging keys
    // Staging keys whose values must appear as text cells and never as number cells.
    std::vector<std::string> codes;
};

// Lets test output name a case by its fixture and kind rather than by a dump of its bytes.
void PrintTo(const SpreadsheetCase& c, std::ostream* out) {
    *out << c.fixture << (c.acknowledgement ? " (acknowledgement)" : "");
}

class SpreadsheetReadBack : public ::testing::TestWithParam<SpreadsheetCase> {};

TEST_P(SpreadsheetReadBack, AmountsAreTheStagedNumbersAndCodesStayTexts) {
    const SpreadsheetCase& c = GetParam();
    const test::TempDir dir;
    std::map<std::string, std::vector<SheetCell>> read;
    // Both formats are written from the same fixture into the same folder, so the staging files
    // read below are those these runs left.
    for (const std::string extension : {".xlsx", ".ods"}) {
        const auto out = dir / ("return" + extension);
        const auto run =
            RunOrvane({c.acknowledgement ? "ack" : "form", "--staging-dir", dir.Path().string(),
                       "-o", out.string(), test::Fixture(c.fixture)});
        // ASSERT leaves the test at once, so no read-back of a missing file follows.
        ASSERT_EQ(run.status, 0) << run.err;
        read[extension] = ReadSpreadsheet(out);
    }
    const std::map<std::string, std::string> staged = StagedValues(dir.Path());
    const std::set<double> staged_numbers = StagedNumbers(dir.Path());

    // Multisets count the same amount in two cells twice, so the two formats must agree cell for
    // cell and not only in the set of values.
    std::multiset<double> xlsx_numbers, ods_numbers;
    std::set<std::string> texts;
    for (const SheetCell& cell : read[".xlsx"]) {
        if (cell.number) {
            xlsx_numbers.insert(cell.value);
            // Every number of the sheet is an amount the return staged.
            EXPECT_TRUE(staged_numbers.contains(cell.value)) << cell.sheet << ": " << cell.text;
        } else {
            texts.insert(cell.text);
        }
    }
    for (const SheetCell& cell : read[".ods"]) {
        if (cell.number) ods_numbers.insert(cell.value);
    }
    EXPECT_EQ(xlsx_numbers, ods_numbers);
    // At least as many number cells as listed amounts.
    EXPECT_GE(xlsx_numbers.size(), c.amounts.size());
    for (const std::string& key : c.amounts) {
        // at throws if the run staged no such key, which fails the test as an error.
        const auto amount = Number(staged.at(key));
        ASSERT_TRUE(amount) << key;
        EXPECT_TRUE(xlsx_numbers.contains(*amount)) << key << " " << *amount;
    }
    for (const std::string& key : c.codes) {
        std::string code = staged.at(key);
        // Blanks are removed as Number removes them, since a staged code may be letter-spaced.
        std::erase(code, ' ');
        EXPECT_TRUE(texts.contains(code)) << key << " " << code;
        const auto number = Number(code);
        // A code made of digits alone parses as a number, and it must still not appear among the
        // number cells.
        EXPECT_FALSE(number && xlsx_numbers.contains(*number)) << key << " " << code;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryForm, SpreadsheetReadBack,
    ::testing::Values(SpreadsheetCase{"itr1-2009.xml", false, {"ti_1", "ti_3"}, {"pi_Pin"}},
                      SpreadsheetCase{"itr2-2011-full.xml", false, {"ti_1"}, {"pi_Pin", "Pin"}},
                      SpreadsheetCase{"itr3-2010-full.xml", false, {"ti_1", "ti_3"}, {"pi_Pin"}},
                      SpreadsheetCase{"itr4-2009-full.xml", false, {"ti_1"}, {"pi_Pin", "Pin"}},
                      SpreadsheetCase{"itr4s-2011.xml", false, {"B1"}, {"A13"}},
                      SpreadsheetCase{"itr5-2011-full.xml", false, {"ti_1"}, {"pi_Pin", "ba_1"}},
                      SpreadsheetCase{"itr6-2010-full.xml", false, {"ti_1", "tti_1"}, {"ba_1"}},
                      SpreadsheetCase{
                          "itr8-2009-full.xml", false, {"prtc_1e", "prtc_10"}, {"pi_Pin", "ba_3"}},
                      SpreadsheetCase{"itr1-2009.xml", true, {"1", "7e"}, {}},
                      SpreadsheetCase{"itr2-2011-full.xml", true, {"B1b", "B12"}, {"A13"}}),
    [](const auto& info) {
        // Names come from the fixture up to its first dot with hyphens removed, itr1-2009.xml
        // giving itr12009. Ack marks the acknowledgement cases, so the two runs of one fixture get
        // distinct names.
        std::string name = info.param.fixture.substr(0, info.param.fixture.find('.'));
        std::erase(name, '-');
        return name + (info.param.acknowledgement ? "Ack" : "");
    });

// The documents with the page layout, the pictures and the dot-matrix text
// of a full return, as many pages each as the return's laid-out form has
// sheets.
class DocumentReadBack : public ::testing::Test {
  protected:
    // Uses EXPECT rather than ASSERT because ASSERT cannot be used in a function that returns a
    // value. On failure the path is still returned, and the later reads fail instead.
    std::filesystem::path Print(const std::string& extension) const {
        const auto out = dir_ / ("itr2" + extension);
        const auto run = RunOrvane({"form", "--staging-dir", dir_.Path().string(), "-o",
                                    out.string(), test::Fixture("itr2-2011-full.xml")});
        EXPECT_EQ(run.status, 0) << run.err;
        return out;
    }

    // The sheets of the form laid out from the staging file that Print left.
    int Sheets() const {
        // Builds the document from the staging file that Print left, so Print must run first.
        const std::size_t sheets =
            test::BuildStaged(dir_ / StagingFileName("ITR2", 2011), "ITR2", 2011).pages.size();
        // More than one sheet, so that per-page checks are not met by a single page.
        EXPECT_GT(sheets, 1u);
        return static_cast<int>(sheets);
    }

    // One temporary folder per test, holding the printed file and the staging files.
    const test::TempDir dir_;
};

TEST_F(DocumentReadBack, OpenDocumentTextHasEachSheetAPageWithItsTextsInFrames) {
    const auto odt = Print(".odt");
    const int sheets = Sheets();
    // The first zip entry must be the mimetype entry.
    EXPECT_EQ(Shell("unzip -Z1 " + ShellQuoted(odt.string()) + " | head -1"), "mimetype\n");
    // The mimetype entry is stored, not compressed: its name and text stand
    // plainly at the start of the file.
    EXPECT_EQ(test::ReadFile(odt).substr(30, 47),
              "mimetypeapplication/vnd.oasis.opendocument.text");
    // Counts the distinct pages that frames, rectangles and lines are anchored to, and the
    // paragraphs standing directly in the text body. It then lists each frame's x, y and text, and
    // the document title.
    const std::string script = R"(
import sys
from odf.opendocument import load
from odf import draw, text, teletype
document = load(sys.argv[1])
pages = set()
for kind in (draw.Frame, draw.Rect, draw.Line):
    for shape in document.text.getElementsByType(kind):
        pages.add(shape.getAttribute('anchorpagenumber'))
print('pages', len(pages))
print('sheets', len([p for p in document.text.childNodes
                     if getattr(p, 'qname', ('', ''))[1] == 'p']))
for frame in document.text.getElementsByType(draw.Frame):
    print('frame', frame.getAttribute('x'), frame.getAttribute('y'), teletype.extractText(frame))
print('title', teletype.extractText(document.meta))
)";
    test::WriteFile(dir_ / "read_odt.py", script);
    const std::string read =
        Shell("/usr/bin/python3 " + ShellQuoted((dir_ / "read_odt.py").string()) + " " +
              ShellQuoted(odt.string()) + " 2>&1");
    // Both counts must equal the sheets: shapes on every page and one top-level paragraph per
    // sheet.
    EXPECT_NE(read.find("pages " + std::to_string(sheets) + "\n"), std::string::npos) << read;
    EXPECT_NE(read.find("sheets " + std::to_string(sheets) + "\n"), std::string::npos) << read;
    EXPECT_NE(read.find("ITR-2 2011-12 BDSPS2290N"), std::string::npos);
    // The name and the amounts in frames where the sheet prints them.
    for (const char* text :
         {" FARHANA\n", " SHAIKH\n", " 1312200\n", " -71100\n", " WARD 1(2) BHOPAL\n"}) {
        EXPECT_NE(read.find(text), std::string::npos) << text;
    }
    // Captures the x and y, in inches, of the frame whose text is exactly the amount.
    const std::regex salaries(R"(frame ([\d.]+)in ([\d.]+)in 1312200\n)");
    std::smatch at;
    ASSERT_TRUE(std::regex_search(read, at, salaries));
    EXPECT_GT(std::stod(at[1]), 6.0);  // at the right edge of the A4 sheet
    const std::string styles = Shell("unzip -p " + ShellQuoted(odt.string()) + " styles.xml");
    // 8.2677 by 11.6929 inches is A4.
    EXPECT_NE(styles.find("fo:page-width=\"8.2677in\" fo:page-height=\"11.6929in\""),
              std::string::npos);
}

TEST_F(DocumentReadBack, RtfReadsBackAsTheSheetsTexts) {
    const auto rtf = Print(".rtf");
    const int sheets = Sheets();
    // Errors are captured with the text, so a conversion failure shows up as failed finds.
    const std::string text = Shell("unrtf --text " + ShellQuoted(rtf.string()) + " 2>&1");
    // The marker carrying the last sheet's number ties the page count to the sheets.
    const std::string last_page = "Page: " + std::to_string(sheets);
    for (const std::string expected :
         {"TITLE: ITR-2 2011-12 BDSPS2290N", "\nFARHANA\n", "\n1312200\n", "\n-71100\n",
          "Income from house property", last_page.c_str()}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }
    const std::string file = test::ReadFile(rtf);
    // One section a sheet, each of A4 paper.
    EXPECT_EQ(test::Count(file, "\\sectd"), static_cast<std::size_t>(sheets));
    // 11906 by 16838 twips is A4, set on every section.
    EXPECT_EQ(test::Count(file, "\\pgwsxn11906\\pghsxn16838"), static_cast<std::size_t>(sheets));
}

TEST_F(DocumentReadBack, GifImagesAreOneAPageAtTheirSize) {
    Print(".gif");
    const int sheets = Sheets();
    for (int page = 1; page <= sheets; ++page) {
        // Each page goes to its own file, numbered from 1 after a hyphen.
        const auto gif = dir_ / ("itr2-" + std::to_string(page) + ".gif");
        // 1240 by 1754 pixels is A4 at 150 dots per inch.
        EXPECT_EQ(Shell("identify -format '%m %w %h' " + ShellQuoted(gif.string()) + " 2>&1"),
                  "GIF 1240 1754");
    }
    // No unnumbered file is written beside the numbered ones.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "itr2.gif"));
}

TEST_F(DocumentReadBack, DotMatrixTextHasItsPagesLinesAndColumns) {
    const std::string text = test::ReadFile(Print(".prn"));
    const int sheets = Sheets();
    // One form feed per sheet.
    EXPECT_EQ(test::Count(text, "\f"), static_cast<std::size_t>(sheets));
    EXPECT_TRUE(text.ends_with('\f'));  // the last sheet ends with its form feed
    const std::vector<std::string> pages = test::Pages(text);
    std::set<std::size_t> salary_ends;
    for (const std::string& page : pages) {
        const std::vector<std::string> lines = test::SplitLines(page, "\r\n");
        // At most 66 lines and 80 columns a page, only printable ASCII, and CRLF as the only line
        // ending.
        EXPECT_LE(lines.size(), 66u);
        for (const std::string& line : lines) {
            EXPECT_LE(line.size(), 80u) << line;
            EXPECT_EQ(line.find('\n'), std::string::npos);
            for (const char c : line) {
                EXPECT_TRUE(c >= 0x20 && c < 0x7F) << line;
            }
            // The amounts of the outer column end in one column.
            for (const char* amount : {" 1312200", " 745200"}) {
                // The line's length is the column where the amount ends. Collected over all pages,
                // the set must hold one value.
                if (line.ends_with(amount)) salary_ends.insert(line.size());
            }
        }
    }
    EXPECT_EQ(salary_ends.size(), 1u);
    ASSERT_FALSE(pages.empty());
    EXPECT_NE(pages[0].find("FARHANA"), std::string::npos);
    EXPECT_NE(pages[0].find("BDSPS2290N"), std::string::npos);
}

}  // namespace
}  // namespace orvane
