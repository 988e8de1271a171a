#include <gtest/gtest.h>

#include "Error.h"
#include "reports/engine/TemplateCache.h"
#include "support/TempDir.h"

namespace orvane {
namespace {

TEST(TemplateCache, ReadsEachTemplateOnceForEveryReport) {
    const test::TempDir dir;
    test::WriteFile(dir / "a.xml", R"(<report name="A"><page name="Page1"/></report>)");
    test::WriteFile(dir / "b.xml", R"(<report name="B"><page name="Page1"/></report>)");
    const DirectoryResources resources(dir.Path());
    const TemplateCache cache;

    const Template& a = cache.Load(resources, "a.xml");
    EXPECT_EQ(a.name, "A");
    // Changed on disk after the first read: the batch keeps what it read.
    test::WriteFile(dir / "a.xml", R"(<report name="changed"><page name="Page1"/></report>)");
    EXPECT_EQ(&cache.Load(resources, "a.xml"), &a);
    EXPECT_EQ(cache.Load(resources, "b.xml").name, "B");
    // The same name in another store is another template.
    const test::TempDir other;
    test::WriteFile(other / "a.xml", R"(<report name="other"><page name="Page1"/></report>)");
    EXPECT_EQ(cache.Load(DirectoryResources(other.Path()), "a.xml").name, "other");
    // A file that is not there fails each time, as reading it does.
    EXPECT_THROW(cache.Load(resources, "absent.xml"), Error);
    EXPECT_THROW(cache.Load(resources, "absent.xml"), Error);
}

}  // namespace
}  // namespace orvane
