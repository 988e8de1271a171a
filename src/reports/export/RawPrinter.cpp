/*
 * Prints raw bytes by running lp with the bytes on its standard input, and with its standard
 * output and standard error joined into one pipe that this process reads. Pipe owns both
 * descriptors and closes them on every exit path, including throws. The order in PrintRaw matters.
 * First the ends that lp uses are closed here, then all bytes are written and the input is closed
 * so lp sees the end. Then lp's output is read to its end, and only then is lp waited for. A
 * failed exit is reported before a short write, so lp's own message comes first.
 */
#include "reports/export/RawPrinter.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>

#include "Error.h"

// Handed to posix_spawnp so that lp runs with this process's environment.
extern char** environ;

namespace orvane {
namespace {

// A pipe's two ends, closed when it goes.
class Pipe {
  public:
    // O_CLOEXEC keeps lp from inheriting any end except the copies that dup2 gives it as its
    // standard streams. A stray input write end in lp would keep it from ever seeing the end of
    // its input.
    Pipe() {
        if (::pipe2(ends_, O_CLOEXEC) != 0)
            throw Error(std::string("Cannot start lp: ") + std::strerror(errno));
    }
    ~Pipe() {
        CloseRead();
        CloseWrite();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    int Read() const { return ends_[0]; }
    int Write() const { return ends_[1]; }
    void CloseRead() { Close(ends_[0]); }
    void CloseWrite() { Close(ends_[1]); }

  private:
    // Resetting to -1 makes a second close a no-op, as happens when the destructor runs after an
    // early CloseRead.
    static void Close(int& fd) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    int ends_[2] = {-1, -1};
};

// Writes all bytes to a pipe whose reader may have gone: a write then fails
// with EPIPE instead of ending the program, and the signal it raised on this
// thread is taken back.
bool WriteAll(int fd, std::string_view bytes) {
    sigset_t pipe_signal, old;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    // SIGPIPE is blocked on this thread only while writing, and the old mask is restored at the
    // end.
    pthread_sigmask(SIG_BLOCK, &pipe_signal, &old);
    bool written = true;
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes counts as a failure too, so the loop cannot spin.
        if (n <= 0) {
            written = false;
            break;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    // A write to a pipe with no reader leaves a pending SIGPIPE. A sigtimedwait with a zero
    // timeout takes each one, so none is delivered once the mask is restored.
    if (!written && errno == EPIPE) {
        const timespec none{0, 0};
        while (sigtimedwait(&pipe_signal, nullptr, &none) == SIGPIPE) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    return written;
}

// Reads until end of file or an error, retrying interrupted reads, and returns whatever arrived.
std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

// Drops trailing newlines and spaces, so lp's one-line answer comes back without its line break.
std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

}  // namespace

std::string PrintRaw(std::string_view queue, std::string_view title, std::string_view bytes) {
    const std::string failed = "Cannot print to the printer " + std::string(queue) + "\n";
    Pipe input, output;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child reads the input pipe as stdin and writes both stdout and stderr into the output
    // pipe.
    posix_spawn_file_actions_adddup2(&actions, input.Read(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.Write(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.Write(), STDERR_FILENO);
    std::vector<std::string> args = {"lp",  "-d", std::string(queue), "-o",
                                     "raw", "-t", std::string(title)};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp searches PATH for lp. An ENOENT result is read below as lp not being installed.
    const int spawned = ::posix_spawnp(&pid, "lp", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        throw Error(failed +
                    (spawned == ENOENT
                         ? "The lp command of CUPS is not installed (Debian package "
                           "cups-client)."
                         : std::string("lp could not be started: ") + std::strerror(spawned)));
    }
    // Once these ends are closed, lp is the only writer to the output pipe, so the read below ends
    // when lp exits or closes it.
    input.CloseRead();
    output.CloseWrite();
    const bool fed = WriteAll(input.Write(), bytes);
    // Closing the input is lp's end of data. It must come before reading, or lp would go on
    // waiting for more.
    input.CloseWrite();
    std::string said = Trimmed(ReadAll(output.Read()));
    int status = 0;
    pid_t waited = 0;
    // waitpid is retried when a signal interrupts it.
    do {
        waited = ::waitpid(pid, &status, 0);
    } while (waited < 0 && errno == EINTR);
    // An lp that a signal ended, or that exited with a non-zero status, fails with lp's own words
    // when it printed any.
    if (waited < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw Error(failed + (said.empty() ? "lp refused the job." : said));
    }
    // a queue that stopped reading before the end did not get the whole job
    if (!fed) throw Error(failed + "lp did not take the whole job.");
    return said;
}

}  // namespace orvane
