// The known staging keys: read from their files, checked against what the
// mapping writes for the test returns, and used to check template fields.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "Error.h"
#include "reports/catalogue/ReportCatalogue.h"
#include "reports/catalogue/StagingKeys.h"
#include "support/StagingFiles.h"
#include "support/TempDir.h"

namespace orvane {
namespace {

TEST(StagingKeys, ReadsSectionsAndKeysWithoutRegardToCase) {
    const StagingKeys keys = StagingKeys::Parse(
        "# a comment\r\n[PART-B]\r\nti_1\r\nti_3aii\r\n\r\n[SCHEDULE-IT-]\r\nSrNo\r\nBsrCode\r\n");
    struct Case {
        std::string_view section, key;
        bool known;
    };
    const Case cases[] = {
        {"PART-B", "ti_1", true},  {"part-b", "TI_3AII", true}, {"SCHEDULE-IT-", "BSRCODE", true},
        {"PART-B", "ti_2", false}, {"PART-B", "SrNo", false},   {"PART-A-GEN", "ti_1", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keys.Has(c.section, c.key), c.known) << c.section << " " << c.key;
    }
    EXPECT_EQ(StagingKeys::Parse(keys.Text("again")), keys);
}

TEST(StagingKeys, NumberedSectionsCountUnderTheirPrefix) {
    const ReportFormClass& itr2 = *FindReportFormClass("TFormITR2_2010");
    EXPECT_EQ(SectionOfDatasets(itr2, "SCHEDULE-IT-12"), "SCHEDULE-IT-");
    EXPECT_EQ(SectionOfDatasets(itr2, "SCHEDULE-HP-1"), "SCHEDULE-HP-");
    EXPECT_EQ(SectionOfDatasets(itr2, "SCHEDULE-HP"), "SCHEDULE-HP");
    EXPECT_EQ(SectionOfDatasets(itr2, "PART-A-GEN"), "PART-A-GEN");
}

TEST(StagingKeys, TheCheckNamesWhatTheMappingNeverWrites) {
    StagingKeys keys;
    keys.Add("PART-B", "ti_1");
    keys.Add("SCHEDULE-IT-", "BsrCode");
    const ReportFormClass& itr2 = *FindReportFormClass("TFormITR2_2010");
    const FieldCheck check = KnownFieldsCheck(itr2, keys);
    EXPECT_FALSE(check("dsPartB", "TI_1"));
    EXPECT_FALSE(check("dsSchedule_IT", "BSRCODE"));
    EXPECT_FALSE(check("dsPartA_Gen", "Last1"));  // printed blank on every form
    EXPECT_FALSE(check("dsDetail", "LineID"));    // the detail rows no return fills
    const auto problem = check("dsPartB", "ti_l");
    ASSERT_TRUE(problem);
    EXPECT_EQ(*problem,
              "dsPartB reads 'ti_l', which the mapping never writes to PART-B of ITR2.WIN");
}

// The staging file names of the report form classes, with the classes that
// read each.
std::map<std::string, std::vector<const ReportFormClass*>> StagingFiles() {
    std::map<std::string, std::vector<const ReportFormClass*>> files;
    for (const ReportFormClass& form_class : ReportFormClasses()) {
        files[std::string(form_class.staging_file)].push_back(&form_class);
    }
    return files;
}

std::string Section(const std::vector<const ReportFormClass*>& classes,
                    const std::string& section) {
    for (const ReportFormClass* form_class : classes) {
        std::string prefix = SectionOfDatasets(*form_class, section);
        if (prefix != section) return prefix;
    }
    return section;
}

// The keys files under templates/staging-keys/ hold exactly the keys that the
// mapping writes for the test returns. After a change of the mapping or of
// the test returns, write them anew with ORVANE_UPDATE_KEYS=1 and rebuild.
TEST(StagingKeys, TheKeysFilesHoldWhatTheMappingWritesForTheTestReturns) {
    const auto files = StagingFiles();
    std::map<std::string, StagingKeys> written;
    std::vector<std::filesystem::path> returns;
    for (const auto& entry : std::filesystem::directory_iterator(ORVANE_FIXTURES_DIR)) {
        if (entry.path().extension() == ".xml") returns.push_back(entry.path());
    }
    std::sort(returns.begin(), returns.end());
    for (const std::filesystem::path& file : returns) {
        const test::TempDir dir;
        std::filesystem::path staged;
        try {
            staged = test::StageFixture(file.filename().string(), dir);
        } catch (const Error&) {
            continue;  // the returns that are refused
        }
        const std::string name = staged.filename().string();
        if (!files.contains(name)) continue;
        StagingKeys& keys = written[name];
        std::string section;
        for (const std::string& line : test::SplitLines(test::ReadFile(staged), "\r\n")) {
            if (line.starts_with("[")) {
                section = Section(files.at(name), line.substr(1, line.size() - 2));
            } else if (const auto equals = line.find('='); equals != std::string::npos) {
                keys.Add(section, line.substr(0, equals));
            }
        }
    }
    ASSERT_FALSE(written.empty());

    const bool update = std::getenv("ORVANE_UPDATE_KEYS") != nullptr;
    for (const auto& [name, keys] : written) {
        const std::string comment = "The keys the mapping writes to " + name +
                                    " for the test returns; rows under their prefix. "
                                    "Written by ORVANE_UPDATE_KEYS=1 ctest -R StagingKeys";
        if (update) {
            std::ofstream(std::filesystem::path(ORVANE_TEMPLATES_SOURCE_DIR) /
                          StagingKeysFile(name))
                << keys.Text(comment);
            continue;
        }
        const auto known = KnownStagingKeys(EmbeddedResources(), name);
        ASSERT_TRUE(known) << "no " << StagingKeysFile(name)
                           << "; write it with ORVANE_UPDATE_KEYS=1 and rebuild";
        // "only here": written by the mapping, missing from the file
        for (const std::string& difference : keys.Differences(*known)) {
            ADD_FAILURE() << name << " " << difference
                          << " (write the file anew with ORVANE_UPDATE_KEYS=1 and rebuild)";
        }
    }
}

}  // namespace
}  // namespace orvane
