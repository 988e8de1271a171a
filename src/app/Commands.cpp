/*
 * RunForm and RunAcknowledgement both first check that the return's file is still a regular file,
 * then give the presenter a document title when there is one, then run their work through
 * NamingPlaces. RunForm looks up the driver for the context's form code in kDrivers and clears the
 * schedule totals before running it. If the form code matches no row, RunForm does nothing.
 * RunAcknowledgement always fills the acknowledgement.
 */
#include "app/Commands.h"

#include <array>
#include <string>

#include "Error.h"
#include "acknowledgement/FillAcknowledgement.h"
#include "mapping/Recognition.h"
#include "mapping/ReturnTitle.h"
#include "mapping/drivers/MapITR1.h"
#include "mapping/drivers/MapITR2.h"
#include "mapping/drivers/MapITR3.h"
#include "mapping/drivers/MapITR4.h"
#include "mapping/drivers/MapITR4S.h"
#include "mapping/drivers/MapITR5.h"
#include "mapping/drivers/MapITR6.h"
#include "mapping/drivers/MapITR8.h"

namespace orvane {
namespace {

// Each form code maps to its driver. The ITR-4S driver is keyed 45. The first row whose code
// matches is used.
constexpr std::array<DriverRow, 8> kDrivers = {{
    {1, "MapITR1", MapITR1},
    {2, "MapITR2", MapITR2},
    {3, "MapITR3", MapITR3},
    {4, "MapITR4", MapITR4},
    {45, "MapITR4S", MapITR4S},
    {5, "MapITR5", MapITR5},
    {6, "MapITR6", MapITR6},
    {8, "MapITR8", MapITR8},
}};

void RequireFile(const ReturnContext& context) {
    std::error_code error;
    // The error_code overload is used so that a path that cannot be examined counts as missing
    // rather than throwing a filesystem error.
    if (context.File.empty() || !std::filesystem::is_regular_file(context.File, error)) {
        throw ReturnFileMissing(std::string(kFileNotFound));
    }
}

[[noreturn]] void ThrowNotAvailable(std::string_view what, int form_code) {
    throw Error(std::string(what) + " of " + std::string(FormName(form_code)) +
                " returns is not available yet");
}

// Runs a command's work so that an error about one element names its place.
template <typename Work>
void NamingPlaces(const ReturnContext& context, Work work) {
    if (context.Document) {
        context.Document->NamingPlaces(work);
    } else {
        work();
    }
}

}  // namespace

void RunForm(ReturnContext& context, const StagingSettings& settings) {
    RequireFile(context);
    if (settings.presenter != nullptr) settings.presenter->SetDocumentTitle(ReturnTitle(context));
    // Totals are cleared on every run, so figures from a previous print of the same context do not
    // carry over.
    context.ScheduleTotals.Clear();
    for (const DriverRow& row : kDrivers) {
        if (row.form_code != context.FormCode) continue;
        // A matching row without a driver gives the error "Printing of <form name> returns is not
        // available yet".
        if (row.driver == nullptr) ThrowNotAvailable("Printing", context.FormCode);
        NamingPlaces(context, [&] { row.driver(context, settings); });
        return;
    }
}

void RunAcknowledgement(ReturnContext& context, const StagingSettings& settings) {
    RequireFile(context);
    if (settings.presenter != nullptr) {
        settings.presenter->SetDocumentTitle(AcknowledgementTitle(context));
    }
    NamingPlaces(context, [&] { FillAcknowledgement(context, settings); });
}

}  // namespace orvane
