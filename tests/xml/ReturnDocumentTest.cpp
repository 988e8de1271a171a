/*
 * Tests how ReturnDocument parses and loads returns. It checks which nodes parsing keeps, the
 * error text for malformed XML and its line, and the decoding of each encoding returns come in. It
 * also checks how Place names an element by its path and line, how NamingPlaces adds that place to
 * an error, and the size limit that Load enforces. Each test parses a string or a temporary file
 * and inspects the tree with the XML lookup helpers.
 */
#include <gtest/gtest.h>

#include "Error.h"
#include "support/TempDir.h"
#include "xml/Lookups.h"
#include "xml/ReturnDocument.h"

namespace orvane {
namespace {

// Returns the Error message, or "no error" when parsing succeeds, so every case can be checked by
// searching for a substring.
std::string ParseError(std::string_view xml) {
    try {
        ReturnDocument::Parse(xml, "RETURN.XML");
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

TEST(ReturnDocument, KeepsDeclarationCommentsAndInstructionsAsTopLevelNodes) {
    const auto document = ReturnDocument::Parse(
        "<?xml version=\"1.0\"?>\n<!-- a comment -->\n<?app data?>\n<ITRETURN:ITR/>");
    // The declaration, the comment, the processing instruction and the root element each count as
    // one top-level node.
    EXPECT_EQ(document->TopLevelNodeCount(), 4u);
    EXPECT_EQ(NodeName(document->Document().first_child()), "xml");
    document->RemoveFirstTopLevelNode();
    EXPECT_EQ(NodeName(document->Document().first_child()), "#comment");
}

TEST(ReturnDocument, DropsWhitespaceOnlyText) {
    const auto document = ReturnDocument::Parse("<a>\n  <b>1</b>\n  <c> x </c>\n</a>");
    const XmlNode a = document->Document().first_child();
    // Only b and c remain as children. The newline-and-indent text between them is dropped, while
    // c keeps its surrounding blanks, so only whitespace-only text goes.
    EXPECT_EQ(std::distance(a.begin(), a.end()), 2);
    EXPECT_EQ(GetNodeValue(a, "c"), " x ");
}

TEST(ReturnDocument, ErrorNamesTheProblemAndItsLine) {
    struct Case {
        const char* xml;
        const char* expected;
    };
    // The third case pins only the line, not the wording of the message for the unquoted
    // attribute.
    const Case cases[] = {
        {"<a>\n<b>\n</a>", "RETURN.XML is not well-formed XML: Start-end tags mismatch at line 3"},
        {"", "RETURN.XML is not well-formed XML: No document element found at line 1"},
        {"<a>\n\n<b x=1/></a>", "at line 3"},
    };
    for (const Case& c : cases) {
        EXPECT_NE(ParseError(c.xml).find(c.expected), std::string::npos)
            << c.xml << " gave " << ParseError(c.xml);
    }
}

TEST(ReturnDocument, ReadsTheEncodingsReturnsAreWrittenIn) {
    struct Case {
        const char* name;
        std::string xml;
    };
    // Every input spells the same name, and each must read back as the same bytes whatever its
    // encoding. The UTF-16 string is given an explicit length of 24 (2 mark bytes plus 11
    // characters of 2 bytes) because its zero bytes would end a C string.
    const Case cases[] = {
        {"utf-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><n>Jos\xC3\xA9</n>"},
        {"latin-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><n>Jos\xE9</n>"},
        {"windows-1252", "<?xml version=\"1.0\" encoding=\"windows-1252\"?><n>Jos\xE9</n>"},
        {"utf-8 bom", "\xEF\xBB\xBF<n>Jos\xC3\xA9</n>"},
        {"utf-16le bom", std::string("\xFF\xFE<\0n\0>\0J\0o\0s\0\xE9\0<\0/\0n\0>\0", 24)},
    };
    for (const Case& c : cases) {
        const auto document = ReturnDocument::Parse(c.xml);
        EXPECT_EQ(GetNodeValue(document->Document().child("n"), "n"), "Jos\xE9") << c.name;
    }
}

// ASCII text as UTF-16LE with its byte order mark.
std::string Utf16(std::u8string_view ascii) {
    // Each ASCII character followed by a zero byte is its UTF-16LE code unit.
    std::string out = "\xFF\xFE";
    for (const char8_t c : ascii) {
        out += static_cast<char>(c);
        out += '\0';
    }
    return out;
}

TEST(ReturnDocument, PlaceNamesTheElementBelowTheFormElementAndItsLine) {
    struct Case {
        const char* name;
        std::string xml;
        const char* element;  // the first element of this name
        const char* place;
    };
    // Each of these ten bytes is one byte in windows-1252 or Latin-1 but two in UTF-8. If the line
    // were found from an offset shifted by those bytes, it would land among the ten newlines after
    // a and report a later line.
    const std::string accents(10, '\xE9');
    const Case cases[] = {
        {"schedule element", "<R>\n<F>\n<a>\n<b>\n  <c/>\n</b></a></F></R>", "c", "a/b/c, line 5"},
        {"form element", "<R>\n<F/></R>", "F", "R/F, line 2"},
        {"return element", "\n\n<R/>", "R", "R, line 3"},
        {"after a comment of several lines", "<R><!--\n\n--><F><a/></F></R>", "a", "a, line 3"},
        {"windows-1252 text before it",
         "<?xml version=\"1.0\" encoding=\"windows-1252\"?><R><F><n>" + accents +
             "</n>\n<a/>\n\n\n\n\n\n\n\n\n\n</F></R>",
         "a", "a, line 2"},
        {"latin-1 text before it",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><R><F><n>" + accents +
             "</n>\n<a/>\n\n\n\n\n\n\n\n\n\n</F></R>",
         "a", "a, line 2"},
        {"utf-16: no line", Utf16(u8"<R><F><a/></F></R>"), "a", "a"},
    };
    for (const Case& c : cases) {
        const auto document = ReturnDocument::Parse(c.xml);
        // Searches the tree for the first element with the case's name, which the expected place
        // refers to.
        const XmlNode element = document->Document().find_node(
            [&](XmlNode node) { return std::string_view(node.name()) == c.element; });
        ASSERT_TRUE(element) << c.name;
        EXPECT_EQ(document->Place(element), c.place) << c.name;
    }
}

TEST(ReturnDocument, NamingPlacesAddsTheElementsPlaceToItsError) {
    const auto document = ReturnDocument::Parse("<R>\n<F>\n<a><b>1</b></a></F></R>");
    try {
        // The lookup fails because a holds the element b rather than a single text node.
        // NamingPlaces then appends a's place on a new line.
        document->NamingPlaces([&] { GetPathValue(document->Document(), "R/F/a"); });
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "Element does not contain a single text node\na, line 3");
    }
    // Other errors pass unchanged, and so does a result.
    EXPECT_THROW(document->NamingPlaces([] { throw Error("other"); }), Error);
    EXPECT_EQ(document->NamingPlaces([] { return 7; }), 7);
}

TEST(ReturnDocument, RefusesAFileLargerThan64Megabytes) {
    const test::TempDir dir;
    const auto file = dir / "big.xml";
    test::WriteFile(file, "<r>");
    // Pads the file with zero bytes to exactly the limit, so it passes the size check and fails
    // only as XML.
    std::filesystem::resize_file(file, ReturnDocument::kLargestReturn);
    // The largest file accepted is read and parsed (here it is no XML)...
    try {
        ReturnDocument::Load(file);
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_NE(std::string(error.what()).find("not well-formed"), std::string::npos)
            << error.what();
    }
    // ...one byte more is refused before it is read.
    std::filesystem::resize_file(file, ReturnDocument::kLargestReturn + 1);
    try {
        ReturnDocument::Load(file);
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot open file " + file.string() +
                      "\nThe file is too large for a return (64.0 MB): returns larger than 64 MB "
                      "are refused");
    }
}

TEST(ReturnDocument, LoadReportsAMissingFile) {
    const test::TempDir dir;
    // A missing file throws Error. A small valid file then loads, and a path lookup reads its
    // value.
    EXPECT_THROW(ReturnDocument::Load(dir / "absent.xml"), Error);
    test::WriteFile(dir / "r.xml", "<r><x>1</x></r>");
    EXPECT_EQ(GetPathValue(ReturnDocument::Load(dir / "r.xml")->Document(), "r/x"), "1");
}

}  // namespace
}  // namespace orvane
