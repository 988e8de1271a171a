/*
 * Runs the program's mail option against a local SMTP server started from a Python script, then
 * inspects the messages and attachments that server stores. It also checks the mail settings file:
 * where it stands, how it is written and read back, and how a server with or without a port is
 * parsed. The server and the tests talk only through files in a temporary folder. The script
 * writes the port it listens on and each message it takes, and a stop file tells it to end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "reports/export/MailSettings.h"
#include "support/RunOrvane.h"
#include "support/Shell.h"
#include "support/TempDir.h"

namespace orvane {
namespace {

using test::ReadFile;
using test::RunOrvane;
using test::ShellQuoted;

// The test's own mail server on 127.0.0.1 (see smtp_server.py), stopped
// when it goes.
class MailServer {
  public:
    // The trailing & runs the script in the background, so system returns at once. The constructor
    // then polls for the port file up to 200 times at 50 ms, ten seconds in all. A kind such as
    // silent is passed to the script as its second argument.
    explicit MailServer(const std::string& kind = "") {
        const std::string command = "/usr/bin/python3 " ORVANE_EXPORT_TEST_DIR "/smtp_server.py " +
                                    ShellQuoted(dir_.Path().string()) + " " + kind +
                                    " >/dev/null 2>&1 &";
        EXPECT_EQ(std::system(command.c_str()), 0);
        for (int i = 0; i < 200 && !std::filesystem::exists(dir_ / "port"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        port_ = ReadFile(dir_ / "port");
        // An empty port means the file never appeared, and Address would then be unusable.
        EXPECT_FALSE(port_.empty()) << "the test's mail server did not start";
    }
    // Writes the stop file and waits up to 100 times 50 ms, five seconds, for the stopped file.
    // The temporary folder is a member, so it is removed only after this body has run.
    ~MailServer() {
        test::WriteFile(dir_ / "stop", "");
        for (int i = 0; i < 100 && !std::filesystem::exists(dir_ / "stopped"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Not copyable: each object owns one server process and its folder, and a copy would ask that
    // server to stop twice.
    MailServer(const MailServer&) = delete;
    MailServer& operator=(const MailServer&) = delete;

    std::string Address() const { return "127.0.0.1:" + port_; }
    // Messages are numbered from 1 in the order the server took them.
    std::string Message(int n) const {
        return ReadFile(dir_ / ("message-" + std::to_string(n) + ".txt"));
    }
    // Returns the path only; a test checks whether it exists or hands it to a PDF tool.
    std::filesystem::path Attachment(int n) const {
        return dir_ / ("attachment-" + std::to_string(n) + ".bin");
    }

  private:
    test::TempDir dir_;
    std::string port_;
};

// The program run with a settings folder of the test's own.
test::RunResult RunWithSettings(const test::TempDir& home, const std::vector<std::string>& args) {
    // XDG_CONFIG_HOME points into the test's home folder, so a settings file written there is the
    // one the program reads. The offscreen Qt platform lets the program run without a display.
    return RunOrvane(args, "QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=" +
                               ShellQuoted((home / "config").string()));
}

TEST(Mail, TheAcknowledgementGoesAsAPdfAttachmentThatTheServerTook) {
    const MailServer server;
    const test::TempDir home;
    const auto run =
        RunWithSettings(home, {"ack", "--staging-dir", home.Path().string(), "--mail",
                               "client@example.in", "--smtp", server.Address(), "--from",
                               "Office <office@example.in>", test::Fixture("itr1-2009.xml")});
    ASSERT_EQ(run.status, 0) << run.err;
    // With --mail and no -o, only this line is printed.
    EXPECT_EQ(run.out, "Mailed to client@example.in\n");
    // Mailed only: no PDF beside the return.
    EXPECT_FALSE(std::filesystem::exists(test::Fixture("itr1-2009-ack.pdf")));

    const std::string message = server.Message(1);
    // The envelope sender is the bare address, while the header keeps the display name given with
    // --from. The subject and attachment name are built from the return.
    for (const char* line :
         {"from: office@example.in\n", "to: client@example.in\n",
          "header-from: Office <office@example.in>\n", "subject: ITR-V ITR-1 2009-10 AFGPN7310Q\n",
          "part: application/pdf itr1-2009-ack.pdf\n"}) {
        EXPECT_NE(message.find(line), std::string::npos) << line << message;
    }
    EXPECT_EQ(message.find("date: None"), std::string::npos) << message;
    const std::string info =
        test::Shell("pdfinfo " + ShellQuoted(server.Attachment(1).string()) + " 2>&1");
    // The PDF's title matches the subject.
    EXPECT_NE(info.find("Title:           ITR-V ITR-1 2009-10 AFGPN7310Q"), std::string::npos)
        << info;
    EXPECT_NE(test::Shell("pdftotext " + ShellQuoted(server.Attachment(1).string()) + " -")
                  .find("AFGPN7310Q"),
              std::string::npos);
}

TEST(Mail, WhatTheOptionsLeaveOutComesFromTheSettingsFile) {
    const MailServer server;
    const test::TempDir home;
    MailSettings settings;
    // SetServer fills both server and port from one host:port string, as --smtp does.
    SetServer(settings, server.Address());
    settings.from = "office@example.in";
    settings.subject = "Your return";
    settings.body = "Dear client,\nyour return is attached.";
    // Written where RunWithSettings points XDG_CONFIG_HOME, under orvane/mail.conf.
    WriteMailSettings(settings, home / "config" / "orvane" / "mail.conf");
    const auto out = home / "form.pdf";
    const auto run =
        RunWithSettings(home, {"form", "--staging-dir", home.Path().string(), "-o", out.string(),
                               "--mail", "client@example.in", test::Fixture("itr1-2009.xml")});
    ASSERT_EQ(run.status, 0) << run.err;
    // The file asked for is written and mailed.
    EXPECT_EQ(run.out, out.string() + "\nMailed to client@example.in\n");
    EXPECT_TRUE(std::filesystem::exists(out));
    const std::string message = server.Message(1);
    EXPECT_NE(message.find("subject: Your return\n"), std::string::npos) << message;
    EXPECT_NE(message.find("body: Dear client,\nyour return is attached.\n"), std::string::npos)
        << message;
    // The attachment is named after the -o file.
    EXPECT_NE(message.find("part: application/pdf itr1-2009.pdf\n"), std::string::npos);
}

TEST(Mail, AServerThatRefusesIsDownOrSilentFailsWithinTheTimeOut) {
    const MailServer server;
    const MailServer silent("silent");
    const test::TempDir home;
    MailSettings settings;
    settings.from = "office@example.in";
    // Two seconds, so each failing case must end well within the six-second bound checked below.
    settings.timeout_seconds = 2;
    WriteMailSettings(settings, home / "config" / "orvane" / "mail.conf");
    struct Case {
        std::string to, smtp, reason;
    };
    const Case cases[] = {
        {"refused@example.in", server.Address(), "550"},
        {"client@example.in", "127.0.0.1:1", "onnect"},
        {"client@example.in", silent.Address(), "imed out"},
    };
    for (const Case& c : cases) {
        const auto started = std::chrono::steady_clock::now();
        const auto run =
            RunWithSettings(home, {"ack", "--staging-dir", home.Path().string(), "--mail", c.to,
                                   "--smtp", c.smtp, test::Fixture("itr1-2009.xml")});
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(6)) << c.smtp;
        // A failure means exit status 1, nothing on standard output, and an error naming the
        // recipient and the server.
        EXPECT_EQ(run.status, 1) << c.smtp;
        EXPECT_EQ(run.out, "") << c.smtp;
        EXPECT_TRUE(run.err.starts_with("The mail to " + c.to + " was not sent through "))
            << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    }
    // A login is not sent to a server that offers no encryption.
    settings.user = "office";
    settings.password = "secret";
    WriteMailSettings(settings, home / "config" / "orvane" / "mail.conf");
    const auto login = RunWithSettings(
        home, {"ack", "--staging-dir", home.Path().string(), "--mail", "client@example.in",
               "--smtp", server.Address(), test::Fixture("itr1-2009.xml")});
    EXPECT_EQ(login.status, 1);
    EXPECT_NE(login.err.find("was not sent through"), std::string::npos) << login.err;
    // No attachment may exist, which also shows that the refused recipient earlier left none.
    EXPECT_FALSE(std::filesystem::exists(server.Attachment(1)));
}

TEST(Mail, WithoutAServerOrASenderNothingIsStaged) {
    const test::TempDir home;
    // No --smtp and no settings file, so the run has no server.
    const auto run = RunWithSettings(home, {"form", "--staging-dir", home.Path().string(), "--mail",
                                            "client@example.in", test::Fixture("itr1-2009.xml")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "The mail was not sent: no mail server is set (--smtp HOST[:PORT])\n");
    // Failing on the settings leaves no staging file in the folder.
    EXPECT_FALSE(std::filesystem::exists(home / "ITR1.WIN"));
}

TEST(MailSettings, AreKeptPrivatelyAndReadBackWhole) {
    const test::TempDir dir;
    const auto file = dir / "orvane" / "mail.conf";
    MailSettings settings;
    settings.server = "smtp.example.in";
    settings.port = 587;
    settings.from = "Office <office@example.in>";
    settings.to = "client@example.in";
    // Values with =, backslashes and a line break check that writing and reading keep them whole.
    settings.subject = "Return = filed";
    settings.body = "Line one\nC:\\returns\\2010\n";
    settings.user = "office";
    settings.password = "s3cret=";
    settings.starttls = false;
    settings.timeout_seconds = 30;
    WriteMailSettings(settings, file);
    // Readable and writable by its owner only, as the file holds the password.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const MailSettings read = ReadMailSettings(file);
    EXPECT_EQ(read.server, settings.server);
    EXPECT_EQ(read.port, 587);
    EXPECT_EQ(read.from, settings.from);
    EXPECT_EQ(read.to, settings.to);
    EXPECT_EQ(read.subject, settings.subject);
    EXPECT_EQ(read.body, settings.body);
    EXPECT_EQ(read.user, settings.user);
    EXPECT_EQ(read.password, settings.password);
    EXPECT_FALSE(read.starttls);
    EXPECT_EQ(read.timeout_seconds, 30);

    // A file that is not there, or values out of range, give the defaults.
    test::WriteFile(file, "Port=99999\nTimeout=0\nStartTls=1\n");
    const MailSettings defaults = ReadMailSettings(file);
    // Port 99999 is out of range and Timeout 0 is not allowed, so they fall back to 25 and 60,
    // while StartTls=1 reads as true.
    EXPECT_EQ(defaults.port, 25);
    EXPECT_EQ(defaults.timeout_seconds, 60);
    EXPECT_TRUE(defaults.starttls);
    EXPECT_EQ(ReadMailSettings(dir / "none.conf").port, 25);
}

// The settings stand in the desktop's configuration folder, an absolute
// path whatever the environment says: with HOME unset, the user's home folder
// comes from the user database.
TEST(MailSettings, TheFileStandsInTheUsersConfigurationFolder) {
    // Remembers a variable's value, or its absence, so it can be restored exactly.
    const auto saved = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    };
    // Sets or unsets, so a variable that was unset before is unset again afterwards.
    const auto set = [](const char* name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    };
    // Saved before the loop and restored after it; EXPECT failures do not leave the test, so a
    // failed check still reaches the restore.
    const std::optional<std::string> home = saved("HOME"), config = saved("XDG_CONFIG_HOME");
    struct Case {
        std::optional<std::string> home, config;
        std::filesystem::path expected;  // empty: an absolute path in the user's home
    };
    // A relative XDG_CONFIG_HOME is ignored and the home folder's .config is used. With HOME unset
    // or empty, only the shape of the path can be checked.
    const Case cases[] = {
        {"/home/office", std::nullopt, "/home/office/.config/orvane/mail.conf"},
        {"/home/office", "/srv/config", "/srv/config/orvane/mail.conf"},
        {"/home/office", "relative", "/home/office/.config/orvane/mail.conf"},
        {std::nullopt, std::nullopt, {}},
        {"", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        set("HOME", c.home);
        set("XDG_CONFIG_HOME", c.config);
        const std::filesystem::path file = MailSettingsFile();
        if (c.expected.empty()) {
            EXPECT_TRUE(file.is_absolute()) << file;
            EXPECT_TRUE(file.string().ends_with("/.config/orvane/mail.conf")) << file;
        } else {
            EXPECT_EQ(file, c.expected);
        }
    }
    set("HOME", home);
    set("XDG_CONFIG_HOME", config);
}

TEST(MailSettings, ServerWithOrWithoutItsPort) {
    struct Case {
        std::string given;
        bool valid;
        std::string server;
        int port;
    };
    // An address in brackets keeps its brackets in the server name, and a missing port gives 25.
    // Port 0, a port that is not a number, an empty host and an empty string are refused.
    const Case cases[] = {
        {"smtp.example.in", true, "smtp.example.in", 25},
        {"smtp.example.in:587", true, "smtp.example.in", 587},
        {"[::1]:2525", true, "[::1]", 2525},
        {"[::1]", true, "[::1]", 25},
        {"smtp.example.in:0", false, "", 25},
        {"smtp.example.in:smtp", false, "", 25},
        {":25", false, "", 25},
        {"", false, "", 25},
    };
    for (const Case& c : cases) {
        MailSettings settings;
        EXPECT_EQ(SetServer(settings, c.given), c.valid) << c.given;
        if (!c.valid) continue;
        EXPECT_EQ(settings.server, c.server) << c.given;
        EXPECT_EQ(settings.port, c.port) << c.given;
    }
}

}  // namespace
}  // namespace orvane
