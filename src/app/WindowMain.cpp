#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/MainWindow.h"
#include "app/StagingDirectory.h"
#include "reports/render/ImageExport.h"
#include "reports/render/PreviewPresenter.h"

// orvane-window: the window, and the exports painted with the toolkit. The
// command `orvane` starts it for those; it runs the other commands alike.

namespace {

constexpr std::string_view kNoDesktopSession =
    "orvane: the window needs a desktop session, and there is no display to show it on.\n"
    "Returns print without one: 'orvane form RETURN.xml' writes the return form and\n"
    "'orvane ack RETURN.xml' its acknowledgement (see 'orvane --help').\n";

// A toolkit that cannot reach a display ends the program from inside its
// start-up with a fatal message of its own; say instead what the user can do.
// The toolkit's other start-up remarks about its environment are dropped.
void ExplainMissingDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg) return;
    std::cerr << kNoDesktopSession << std::flush;
    std::_Exit(1);
}

// Opens the main window, centred on the screen, with the return of the
// command line browsed; closing it ends the program.
int RunWindow(int argc, char** argv, const orvane::CommandLineOptions& options) {
    qInstallMessageHandler(ExplainMissingDisplay);
    QApplication application(argc, argv);
    qInstallMessageHandler(nullptr);
    orvane::PreviewPresenter preview;
    orvane::TFormOrvane window(&preview, orvane::DefaultStagingDirectory());
    window.show();
    if (const QScreen* screen = window.screen()) {
        window.move(screen->availableGeometry().center() - window.rect().center());
    }
    if (!options.file.empty()) window.OpenReturn(QString::fromStdString(options.file.string()));
    return application.exec();
}

// Prints a return's form or acknowledgement to painted files. Painting needs
// a QGuiApplication but no display: the offscreen platform serves unless the
// environment names another.
int RunPaintedExport(int argc, char** argv, const orvane::CommandLineOptions& options) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Standard error carries the run's own messages only, not the toolkit's
    // remarks about its environment.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
    });
    QGuiApplication application(argc, argv);
    const orvane::ImageExport images;
    const int status = orvane::RunHeadless(options, std::cout, std::cerr, &images);
    // Every file of the run is written and closed by now. Taking the toolkit
    // down would first load the system's whole font configuration only to
    // discard it, costing more than the print itself: the run ends here.
    std::cout.flush();
    std::cerr.flush();
    std::_Exit(status);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName("orvane");
    const std::vector<std::string> args(argv + 1, argv + argc);
    return orvane::RunCommandLine(args, [&](const orvane::CommandLineOptions& options) {
        if (options.command == orvane::CommandLineOptions::Command::kWindow)
            return RunWindow(argc, argv, options);
        return RunPaintedExport(argc, argv, options);
    });
}
