/*
 * Checks that a template loads fragments through <include>, substituting ${...} parameters and
 * defaults. Errors must name the fragment file and line together with the including line. Objects
 * without a y stack down the band, which takes their height. The Fragments fixture gives each test
 * its own temporary directory with a fragments folder. Fragment writes files into it before Load
 * reads a template that resolves include paths against that directory.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Error.h"
#include "reports/engine/TemplateLoader.h"
#include "support/TempDir.h"

namespace orvane {
namespace {

// Templates whose fragments stand in a scratch folder.
class Fragments : public ::testing::Test {
  protected:
    // dir_ is constructed before this body runs, so the fragments folder can be created here.
    Fragments() { std::filesystem::create_directories(dir_ / "fragments"); }

    void Fragment(std::string_view name, std::string_view xml) {
        test::WriteFile(dir_ / "fragments" / name, xml);
    }

    Template Load(std::string_view band_content) const {
        const std::string xml = R"(<report datasets="dsPartB"><page name="P" margin="0">
<band kind="data" rows="1" dataset="dsPartB">)" +
                                std::string(band_content) + "</band></page></report>";
        // Resources are rooted at the test's directory, so src="fragments/x.xml" finds the files
        // that Fragment wrote.
        return LoadTemplate(xml, "t.xml", DirectoryResources(dir_.Path()));
    }

    // Gives the Error message, or "(loaded)", which no expected message matches.
    std::string LoadError(std::string_view band_content) const {
        try {
            Load(band_content);
        } catch (const Error& error) {
            return error.what();
        }
        return "(loaded)";
    }

    test::TempDir dir_;
};

std::vector<std::string> Words(const Band& band) {
    std::vector<std::string> words;
    for (const TemplateObject& o : band.objects) {
        if (o.kind == ObjectKind::kText && !o.text.empty()) words.push_back(o.text.front().text);
    }
    return words;
}

TEST_F(Fragments, IncludesBringTheirContentWithParametersAndDefaults) {
    // "no" has no default and must be given on each include; "title" falls back to Schedule HP.
    // The nested include adds a line after each text.
    Fragment("row.xml", R"(<fragment>
  <param name="no"/>
  <param name="title" default="Schedule HP"/>
  <text w="100" h="10">${no}. ${title}</text>
  <include src="fragments/rule.xml"/>
</fragment>)");
    Fragment("rule.xml", R"(<fragment><line w="700"/></fragment>)");
    const Template t = Load(R"(
      <include src="fragments/row.xml" no="3"/>
      <include src="fragments/row.xml" no="4" title="Schedule CG"/>)");
    const Band& band = t.pages[0].bands[0];
    EXPECT_EQ(Words(band), (std::vector<std::string>{"3. Schedule HP", "4. Schedule CG"}));
    // Two includes, each a text followed by rule.xml's line, give four objects in that order.
    ASSERT_EQ(band.objects.size(), 4u);
    EXPECT_EQ(band.objects[1].kind, ObjectKind::kLine);
    EXPECT_DOUBLE_EQ(band.objects[2].y, 10);  // flowing: below the first include's text
}

TEST_F(Fragments, MistakesNameTheIncludeAndTheFragmentsOwnLine) {
    Fragment("needs.xml", "<fragment><param name=\"no\"/><gap h=\"1\"/></fragment>");
    Fragment("self.xml", "<fragment><include src=\"fragments/self.xml\"/></fragment>");
    Fragment("bad.xml",
             "<fragment>\n<gap h=\"1\"/>\n<text w=\"1\" h=\"1\" colour=\"red\"/></fragment>");
    Fragment("notfragment.xml", "<band/>");
    Fragment("broken.xml", "<fragment>\n<gap h=\"1\">\n</fragment>");
    struct Case {
        std::string_view include;
        std::string_view message;
    };
    const std::vector<Case> cases = {
        {"\n<include src=\"fragments/none.xml\"/>",
         "t.xml, line 3: there is no fragment fragments/none.xml"},
        {"\n<include src=\"fragments/needs.xml\"/>",
         "t.xml, line 3: the fragment fragments/needs.xml needs 'no'"},
        {"\n<include src=\"fragments/needs.xml\" no=\"1\" title=\"x\"/>",
         "t.xml, line 3: the fragment fragments/needs.xml has no parameter 'title'"},
        {"\n<include src=\"fragments/self.xml\"/>",
         "the fragment fragments/self.xml includes itself"},
        {"\n<include src=\"fragments/bad.xml\"/>",
         "fragments/bad.xml, line 3 (included from t.xml, line 3): <text> does not take the "
         "attribute 'colour'"},
        {"\n<include src=\"fragments/notfragment.xml\"/>",
         "a fragment file starts with <fragment>"},
        {"\n<include src=\"fragments/broken.xml\"/>",
         "fragments/broken.xml, line 3 (included from t.xml, line 3)"},
        {"\n<text w=\"1\" h=\"1\">${no}</text>", "t.xml, line 3: there is no parameter 'no' here"},
    };
    for (const Case& c : cases) {
        const std::string error = LoadError(c.include);
        EXPECT_NE(error.find(c.message), std::string::npos) << c.include << "\n gave: " << error;
    }
}

TEST(FlowingContent, ObjectsWithoutYStackAndTheBandTakesTheirHeight) {
    const Template t = LoadTemplate(R"(<report datasets="dsPartB"><page name="P" margin="0">
  <band kind="data" rows="1" dataset="dsPartB">
    <bar>Part B</bar>
    <text w="100" h="30">Paragraph</text>
    <gap h="6"/>
    <text x="500" y="2" w="100" h="10">Placed</text>
    <grid columns="*" row-height="22"><c>Row</c></grid>
  </band>
  <band kind="data" rows="1" dataset="dsPartB" height="90" keep-with-next="true">
    <text w="100" h="10">Fixed height</text>
  </band>
</page></report>)",
                                    "t.xml", DirectoryResources("/nonexistent"));
    const Band& flowing = t.pages[0].bands[0];
    struct Case {
        std::string_view text;
        double y;
    };
    // The bar takes 18, so the paragraph starts at 18. The gap leaves the next free position at 18
    // + 30 + 6 = 54, which is where the grid row goes; the placed text at y 2 does not advance it.
    for (const Case& c :
         std::vector<Case>{{"Part B", 0}, {"Paragraph", 18}, {"Placed", 2}, {"Row", 54}}) {
        const auto found = std::find_if(
            flowing.objects.begin(), flowing.objects.end(),
            [&](const TemplateObject& o) { return !o.text.empty() && o.text[0].text == c.text; });
        ASSERT_NE(found, flowing.objects.end()) << c.text;
        EXPECT_DOUBLE_EQ(found->y, c.y) << c.text;  // a placed object does not move what follows
    }
    // The band's height is the stacked total, 76. The second band keeps its given 90 because its
    // height attribute is set.
    EXPECT_DOUBLE_EQ(flowing.height, 18 + 30 + 6 + 22);
    EXPECT_FALSE(flowing.keep_with_next);
    EXPECT_DOUBLE_EQ(t.pages[0].bands[1].height, 90);
    EXPECT_TRUE(t.pages[0].bands[1].keep_with_next);
}

}  // namespace
}  // namespace orvane
