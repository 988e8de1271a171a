#pragma once

#include <filesystem>
#include <string>

namespace orvane {

// How printed returns are mailed: the server that takes them, who sends
// them, to whom, with what subject and words. The user's choices are kept
// from one run to the next in a settings file of their own.
struct MailSettings {
    std::string server;  // host name or address of the SMTP server
    int port = 25;
    std::string from;     // the sender's address
    std::string to;       // the recipient's address
    std::string subject;  // empty: the return's title
    std::string body;     // the words above the attachment
    std::string user;     // a login, for servers that ask for one
    std::string password;
    // Encrypt with STARTTLS where the server offers it; with a login, the
    // server must offer it, so that the password never goes out plainly.
    bool starttls = true;
    int timeout_seconds = 60;
};

// The user's mail settings file: $XDG_CONFIG_HOME/orvane/mail.conf, or
// ~/.config/orvane/mail.conf.
std::filesystem::path MailSettingsFile();

// The settings in a file; those the file lacks (or a file that is not
// there) keep their defaults.
MailSettings ReadMailSettings(const std::filesystem::path& file);

// Writes the settings, readable by the user alone since they may hold a
// password. Throws Error when the file cannot be written.
void WriteMailSettings(const MailSettings& settings, const std::filesystem::path& file);

// "HOST" or "HOST:PORT" into the settings; false when the port is not a
// number from 1 to 65535.
bool SetServer(MailSettings& settings, std::string_view server);

}  // namespace orvane
