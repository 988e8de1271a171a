#pragma once

#include <functional>
#include <string>

#include "reports/export/MailSettings.h"

namespace orvane {

// A file sent with a mail.
struct MailAttachment {
    std::string name;        // "2010-11.pdf"
    std::string media_type;  // "application/pdf"
    std::string bytes;
};

// Throws Error when the settings lack the server, the sender or the
// recipient, which a mail cannot go without.
void CheckMailSettings(const MailSettings& settings);

// Sends one mail with one attachment through the settings' SMTP server:
// STARTTLS where the server offers it (or not at all), a login when a user
// is given, the whole exchange within the settings' time-out. Returns only
// when the server took the message; throws Error saying why not otherwise
// (the server cannot be reached, does not answer in time, or refuses the
// sender, the recipient or the message). `keep_going` is asked now and then
// while the mail is on its way; false stops it, and SendMail returns false.
bool SendMail(const MailSettings& settings, const MailAttachment& attachment,
              const std::function<bool()>& keep_going = {});

}  // namespace orvane
