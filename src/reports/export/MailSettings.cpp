/*
 * Keeps the mail settings in a small key-value file under the user's configuration directory.
 * ReadMailSettings and WriteMailSettings share one escaping, one setting a line, so what one
 * writes the other reads back. SetServer splits a HOST[:PORT] argument into the server and the
 * port. Reading skips unknown keys and bad numbers, and a file that cannot be opened yields
 * default-constructed settings.
 */
#include "reports/export/MailSettings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <fstream>
#include <sstream>

#include "FileErrors.h"
#include "UserBaseDirectory.h"

namespace orvane {
namespace {

// Values are kept one a line as "Key=Value", a line break in a value as \n
// and a backslash as \\.
std::string Escaped(std::string_view value) {
    std::string text;
    for (const char c : value) {
        // CR is dropped, so a CRLF in a value is stored as \n alone; escaping the backslash too
        // keeps a typed backslash-n apart from a line break.
        if (c == '\\') {
            text += "\\\\";
        } else if (c == '\n') {
            text += "\\n";
        } else if (c != '\r') {
            text += c;
        }
    }
    return text;
}

std::string Unescaped(std::string_view text) {
    std::string value;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash keeps the next character as it is, except n, which becomes a line break; a
        // lone backslash at the end stays.
        if (text[i] == '\\' && i + 1 < text.size()) {
            ++i;
            value += text[i] == 'n' ? '\n' : text[i];
        } else {
            value += text[i];
        }
    }
    return value;
}

bool ReadNumber(std::string_view text, int low, int high, int& number) {
    int value = 0;
    // The whole text must be a number from low to high, else number is left unchanged: "587"
    // passes in 1 to 65535, while "587x", "+587" and "0" fail.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return false;
    number = value;
    return true;
}

}  // namespace

std::filesystem::path MailSettingsFile() {
    return UserBaseDirectory("XDG_CONFIG_HOME", ".config") / "orvane" / "mail.conf";
}

MailSettings ReadMailSettings(const std::filesystem::path& file) {
    MailSettings settings;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        // A CR left by a file edited on Windows is removed before the split.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t equals = line.find('=');
        // The split is at the first "=", so a value may hold more of them.
        if (line.starts_with("#") || equals == std::string::npos) continue;
        const std::string key = line.substr(0, equals);
        const std::string value = Unescaped(std::string_view(line).substr(equals + 1));
        if (key == "Server") settings.server = value;
        // A port or time-out that fails ReadNumber keeps the value already held.
        if (key == "Port") ReadNumber(value, 1, 65535, settings.port);
        if (key == "From") settings.from = value;
        if (key == "To") settings.to = value;
        if (key == "Subject") settings.subject = value;
        if (key == "Body") settings.body = value;
        if (key == "User") settings.user = value;
        if (key == "Password") settings.password = value;
        // Any value but "0", even an empty one, turns STARTTLS on.
        if (key == "StartTls") settings.starttls = value != "0";
        if (key == "Timeout") ReadNumber(value, 1, 3600, settings.timeout_seconds);
    }
    return settings;
}

void WriteMailSettings(const MailSettings& settings, const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::ostringstream text;
    text << "# The mail settings of Orvane, kept by its export dialog\n"
         << "Server=" << Escaped(settings.server) << "\nPort=" << settings.port
         << "\nFrom=" << Escaped(settings.from) << "\nTo=" << Escaped(settings.to)
         << "\nSubject=" << Escaped(settings.subject) << "\nBody=" << Escaped(settings.body)
         << "\nUser=" << Escaped(settings.user) << "\nPassword=" << Escaped(settings.password)
         << "\nStartTls=" << (settings.starttls ? 1 : 0) << "\nTimeout=" << settings.timeout_seconds
         << "\n";
    const std::string bytes = text.str();
    // 0600 because the file holds the password; fchmod also narrows a file that already existed,
    // whose mode open leaves as it was.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) throw UnableToWrite(file, errno);
    ::fchmod(fd, 0600);
    const bool written =
        ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    const int write_errno = errno;
    // close runs even after a failed write, releasing the descriptor; its failure is reported too.
    if (::close(fd) != 0 || !written) throw UnableToWrite(file, write_errno);
}

// Examples: "smtp.host:2525" sets server and port; "[::1]" keeps the whole text as server and the
// old port; "host:" fails and changes nothing.
bool SetServer(MailSettings& settings, std::string_view server) {
    const std::size_t colon = server.rfind(':');
    // An IPv6 address in brackets keeps its colons: [::1]:2525.
    if (colon == std::string_view::npos ||
        server.substr(colon).find(']') != std::string_view::npos) {
        settings.server = std::string(server);
        return !server.empty();
    }
    int port = 0;
    if (!ReadNumber(server.substr(colon + 1), 1, 65535, port)) return false;
    settings.server = std::string(server.substr(0, colon));
    settings.port = port;
    return !settings.server.empty();
}

}  // namespace orvane
