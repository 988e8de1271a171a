// Fuzzes the road of a return through the program, without painting: the
// bytes are a return file; it is recognised, its form's driver and the
// acknowledgement write their staging files into a private directory, and
// each report is laid out and turned into text. An Error (the system's own
// message) is an expected end of a run; anything else is a finding.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "Error.h"
#include "app/Commands.h"
#include "mapping/Recognition.h"
#include "reports/catalogue/ReportBuilder.h"
#include "reports/engine/TextExport.h"
#include "reports/engine/TextMeasurer.h"

namespace {

using namespace orvane;

// Lays a finished staging run out and turns it into text, as `orvane form
// -o X.txt` would, with approximate font measures instead of real fonts.
class LayoutPresenter : public ReportPresenter {
  public:
    void Present(const StagedReport& report) override {
        const PreparedDocument document = BuildReport(report, measurer_);
        text_size += DocumentText(document).size();
    }
    std::size_t text_size = 0;

  private:
    ApproximateTextMeasurer measurer_;
};

// A private directory for the return file and the staging files, removed
// when the fuzzer exits.
class WorkDirectory {
  public:
    WorkDirectory() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "orvane-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
    }
    ~WorkDirectory() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

const WorkDirectory work;

template <typename Run>
void Expect(Run run) {
    try {
        run();
    } catch (const Error&) {
        // The run stopped with a message for the user.
    } catch (const std::exception& error) {
        std::fprintf(stderr, "failure without the system's message: %s\n", error.what());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = work.Path() / "RETURN.xml";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Expect([&] {
        ReturnContext context = RecogniseReturn(file);
        LayoutPresenter presenter;
        const StagingSettings settings{work.Path(), &presenter};
        Expect([&] { RunForm(context, settings); });
        Expect([&] { RunAcknowledgement(context, settings); });
    });
    return 0;
}
