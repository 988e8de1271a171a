#include "app/BatchPrinter.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fstream>
#include <map>
#include <mutex>
#include <ostream>
#include <thread>

#include "Error.h"
#include "FileErrors.h"
#include "app/Commands.h"
#include "mapping/Recognition.h"
#include "reports/export/ExportPresenter.h"
#include "reports/pdf/FaceMeasurer.h"

namespace orvane {
namespace {

// A directory of its own for one return's staging files, removed with them
// when the return is printed.
class PrivateDirectory {
  public:
    explicit PrivateDirectory(const std::filesystem::path& parent) {
        std::string pattern = (parent / "orvane-staging-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw UnableToWrite(parent, errno);
        path_ = pattern;
    }
    ~PrivateDirectory() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    PrivateDirectory(const PrivateDirectory&) = delete;
    PrivateDirectory& operator=(const PrivateDirectory&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// An output being written under a private name beside its final one; removed
// unless it was put in place.
class PendingOutput {
  public:
    PendingOutput(const std::filesystem::path& final_path, std::string_view extension)
        : final_(final_path) {
        std::string pattern =
            (final_path.parent_path() / ("." + final_path.stem().string() + "-XXXXXX")).string() +
            std::string(extension);
        const int fd = ::mkstemps(pattern.data(), static_cast<int>(extension.size()));
        if (fd < 0) throw UnableToWrite(final_path.parent_path(), errno);
        ::close(fd);
        path_ = pattern;
    }
    ~PendingOutput() {
        if (placed_) return;
        std::error_code error;
        std::filesystem::remove(path_, error);
    }
    PendingOutput(const PendingOutput&) = delete;
    PendingOutput& operator=(const PendingOutput&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Puts the written output in place whole, so that a reader (or another
    // batch) never sees half a file, with the permissions a file made afresh
    // has (`mode`), not the private name's. Without `replace`, an output that
    // came into being meanwhile is kept and this return fails.
    void Place(bool replace, mode_t mode) {
        if (::chmod(path_.c_str(), mode) != 0) throw UnableToWrite(final_, errno);
        if (replace) {
            std::error_code error;
            std::filesystem::rename(path_, final_, error);
            if (error) throw UnableToWrite(final_, error.value());
        } else if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, final_.c_str(),
                               RENAME_NOREPLACE) != 0) {
            if (errno == EEXIST) throw Error(AlreadyExists(final_));
            // A file system that cannot rename without replacing: a hard
            // link is made only where no file is.
            if (::link(path_.c_str(), final_.c_str()) != 0) {
                if (errno == EEXIST) throw Error(AlreadyExists(final_));
                throw UnableToWrite(final_, errno);
            }
            std::error_code error;
            std::filesystem::remove(path_, error);
        }
        placed_ = true;
    }

    static std::string AlreadyExists(const std::filesystem::path& path) {
        return path.string() + " already exists; give --force to replace it";
    }

  private:
    std::filesystem::path final_;
    std::filesystem::path path_;
    bool placed_ = false;
};

// The permissions of a file made afresh: read and write for all, less the
// process's mask. The mask is read where the system shows it, as setting it to
// learn it would leave other threads without one for a moment.
mode_t NewFileMode() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Umask:"))
            return 0666 & ~static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

BatchResult PrintOne(const BatchOptions& options, const std::filesystem::path& file,
                     const FaceMeasurer& fonts, const TemplateCache& templates, mode_t mode) {
    BatchResult result{file, {}, {}, {}};
    const std::filesystem::path output = BatchOutputPath(options, file);
    std::error_code error;
    if (!options.force && std::filesystem::exists(std::filesystem::symlink_status(output, error))) {
        throw Error(PendingOutput::AlreadyExists(output));
    }
    ReturnContext context = RecogniseReturn(file);
    const PrivateDirectory staging(
        options.staging_dir.value_or(std::filesystem::temp_directory_path()));
    PendingOutput pending(output, options.extension);
    ExportPresenter presenter(pending.Path(), fonts, templates);
    const StagingSettings settings{staging.Path(), &presenter};
    if (options.acknowledgement) {
        RunAcknowledgement(context, settings);
    } else {
        RunForm(context, settings);
    }
    pending.Place(options.force, mode);
    result.written = output;
    for (const CutText& cut : presenter.CutTexts()) {
        result.warnings.push_back(CutTextWarning(cut));
    }
    return result;
}

// The returns whose output name an earlier return of the batch already has.
std::map<std::size_t, std::string> SharedOutputs(const BatchOptions& options) {
    std::map<std::size_t, std::string> shared;
    std::map<std::filesystem::path, std::size_t> first;
    for (std::size_t i = 0; i < options.files.size(); ++i) {
        const auto output = BatchOutputPath(options, options.files[i]);
        const auto [at, added] = first.try_emplace(output, i);
        if (!added) {
            shared[i] = output.string() + " is the output of " +
                        options.files[at->second].string() + " already";
        }
    }
    return shared;
}

int JobsFor(const BatchOptions& options) {
    int jobs = options.jobs > 0
                   ? options.jobs
                   : static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    return std::clamp(jobs, 1, static_cast<int>(std::max<std::size_t>(1, options.files.size())));
}

// A message whose later lines stand indented below its first.
std::string Indented(const std::string& message) {
    std::string text;
    for (const char c : message) {
        text += c;
        if (c == '\n') text += "    ";
    }
    return text;
}

}  // namespace

std::filesystem::path BatchOutputPath(const BatchOptions& options,
                                      const std::filesystem::path& file) {
    return options.out_dir /
           (file.stem().string() + (options.acknowledgement ? "-ack" : "") + options.extension);
}

std::vector<BatchResult> PrintBatch(const BatchOptions& options, const BatchEvents& events) {
    std::error_code error;
    std::filesystem::create_directories(options.out_dir, error);
    const mode_t mode = NewFileMode();
    const TemplateCache templates;  // every worker's
    const std::map<std::size_t, std::string> shared = SharedOutputs(options);
    std::vector<BatchResult> results(options.files.size());
    std::mutex events_mutex;
    std::atomic<std::size_t> next{0};

    // Each worker keeps the faces it looks up for all its returns; a face
    // belongs to the thread that made it.
    const auto work = [&] {
        const FaceMeasurer fonts;
        for (std::size_t i = next++; i < options.files.size(); i = next++) {
            const std::filesystem::path& file = options.files[i];
            if (events.started) {
                const std::lock_guard lock(events_mutex);
                events.started(file);
            }
            BatchResult result{file, {}, {}, {}};
            try {
                const auto found = shared.find(i);
                if (found != shared.end()) throw Error(found->second);
                result = PrintOne(options, file, fonts, templates, mode);
            } catch (const std::exception& failure) {
                result.written.clear();
                result.error = failure.what();
            }
            const std::lock_guard lock(events_mutex);
            results[i] = result;
            if (events.finished) events.finished(result);
        }
    };

    const int jobs = JobsFor(options);
    if (jobs == 1) {
        work();
    } else {
        std::vector<std::jthread> workers;
        for (int j = 0; j < jobs; ++j) workers.emplace_back(work);
    }
    return results;
}

int RunBatch(const BatchOptions& options, std::ostream& out, std::ostream& err, bool terminal) {
    const std::size_t total = options.files.size();
    std::size_t done = 0;
    std::filesystem::path current;
    const auto progress = [&] {
        if (!terminal) return;
        err << "\r\033[K[" << done << '/' << total << "] " << current.filename().string()
            << std::flush;
    };
    const auto clear = [&] {
        if (terminal) err << "\r\033[K" << std::flush;
    };
    BatchEvents events;
    events.started = [&](const std::filesystem::path& file) {
        current = file;
        progress();
    };
    events.finished = [&](const BatchResult& result) {
        ++done;
        clear();
        if (!result.Failed()) out << result.written.string() << std::endl;
        for (const std::string& warning : result.warnings) {
            err << result.file.string() << ": warning: " << warning << '\n';
        }
        progress();
    };
    const std::vector<BatchResult> results = PrintBatch(options, events);
    clear();

    const auto failed = static_cast<std::size_t>(std::count_if(
        results.begin(), results.end(), [](const BatchResult& r) { return r.Failed(); }));
    if (failed == 0) {
        if (terminal) err << total << (total == 1 ? " return" : " returns") << " printed\n";
        return 0;
    }
    err << failed << " of " << total << (total == 1 ? " return" : " returns") << " failed:\n";
    for (const BatchResult& result : results) {
        if (result.Failed())
            err << "  " << result.file.string() << ": " << Indented(result.error) << '\n';
    }
    return 1;
}

}  // namespace orvane
