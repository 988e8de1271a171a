/*
 * Gives one run its staging file: Create takes the lock and removes any old file, WriteValue
 * passes entries to an IniWriter, and ShowReport closes the file and hands its path and the chosen
 * report to the presenter. The lock is taken before anything is deleted, so another run's file is
 * never removed while that run holds it.
 */
#include "staging/TIniControl.h"

#include <system_error>

#include "Error.h"
#include "FileErrors.h"

namespace orvane {

std::filesystem::path ExecutableDirectory() {
    std::error_code error;
    // When /proc/self/exe cannot be read, the current directory is used instead.
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::filesystem::current_path();
    return executable.parent_path();
}

TIniControl::TIniControl(std::string name, int assessment_year, std::filesystem::path path,
                         ReportPresenter* presenter, StagingLock lock)
    : name_(std::move(name)),
      assessment_year_(assessment_year),
      path_(std::move(path)),
      presenter_(presenter),
      lock_(std::move(lock)),
      writer_(std::in_place, path_) {}

TIniControl TIniControl::Create(std::string_view name, int assessment_year,
                                const StagingSettings& settings) {
    std::filesystem::path path = settings.directory / StagingFileName(name, assessment_year);
    StagingLock lock = StagingLock::Acquire(path, settings.lock_wait);
    std::error_code error;
    // symlink_status looks at a link itself, so an old link is removed rather than its target; a
    // directory or other special file is not removed and throws.
    const auto status = std::filesystem::symlink_status(path, error);
    if (std::filesystem::exists(status)) {
        const bool removable =
            std::filesystem::is_regular_file(status) || std::filesystem::is_symlink(status);
        if (!removable || !std::filesystem::remove(path, error) || error) {
            throw UnableToWrite(path, error.value());
        }
    }
    return TIniControl(std::string(name), assessment_year, std::move(path), settings.presenter,
                       std::move(lock));
}

void TIniControl::WriteValue(std::string_view section, std::string_view key,
                             std::string_view value) {
    if (!writer_) throw Error("Unable to write to " + path_.string());
    writer_->Write(section, key, value);
}

void TIniControl::ShowReport() {
    // Destroying the writer closes the file before the presenter reads it; later WriteValue calls
    // throw, and the lock stays held until Finish.
    writer_.reset();
    if (presenter_ == nullptr) return;
    presenter_->Present(
        StagedReport{name_, assessment_year_, path_, SelectReport(name_, assessment_year_)});
}

}  // namespace orvane
