/*
 * Sends a report by SMTP through libcurl, reached through the Curl() wrapper. SendMail checks the
 * settings and configures one easy handle with the server, time-outs, TLS, login, envelope sender
 * and recipient. It adds Date, From, To and Subject headers and builds a two-part MIME body of the
 * text and the attachment. OneLine, HeaderWords, MailDate and Envelope shape the header values.
 * Each libcurl object is held by a unique_ptr with a deleter, so it is freed on each return and
 * throw.
 */
#include "reports/export/MailSender.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "Error.h"
#include "reports/export/CurlLibrary.h"
#include "reports/export/MarkupText.h"

namespace orvane {
namespace {

struct EasyCleanup {
    void operator()(CURL* curl) const { Curl().easy_cleanup(curl); }
};
struct MimeFree {
    void operator()(curl_mime* mime) const { Curl().mime_free(mime); }
};
struct ListFree {
    void operator()(curl_slist* list) const { Curl().slist_free_all(list); }
};
using List = std::unique_ptr<curl_slist, ListFree>;

// slist_append returns null on failure and leaves the list as it was, so the List keeps owning it
// and frees it.
void Append(List& list, const std::string& line) {
    curl_slist* longer = Curl().slist_append(list.get(), line.c_str());
    if (longer == nullptr) throw Error("Not enough memory for a mail");
    // The list grew in place: the old head is the new one's first entry.
    static_cast<void>(list.release());
    list.reset(longer);
}

// A header's words as they may stand in a mail: as they are in plain ASCII,
// else encoded as UTF-8 words.
std::string HeaderWords(std::string_view text) {
    // Control characters count as non-ASCII here, so a header holding a tab or line break is
    // encoded too; the whole value becomes one encoded word.
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F;
    });
    if (ascii) return std::string(text);
    return "=?UTF-8?B?" + Base64(text) + "?=";
}

// The date of the mail as mails write it, in the words of no locale:
// "Tue, 15 Nov 2011 08:12:31 +0530".
std::string MailDate(std::time_t now) {
    // Fixed English names keep the date free of the locale.
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is seconds east of UTC. Example: 19800 seconds is 330 minutes, written +0530.
    const long offset = local.tm_gmtoff / 60;
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d %c%02ld%02ld",
                  kDays[local.tm_wday], local.tm_mday, kMonths[local.tm_mon], local.tm_year + 1900,
                  local.tm_hour, local.tm_min, local.tm_sec, offset < 0 ? '-' : '+',
                  std::labs(offset) / 60, std::labs(offset) % 60);
    return text;
}

// A header's value on one line: a line break in what the user typed cannot
// start a header of its own.
std::string OneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return text;
}

// "<address>" of an address given bare or with a name ("Asha <a@b.in>").
std::string Envelope(const std::string& address) {
    const std::size_t open = address.rfind('<');
    if (open != std::string::npos && address.back() == '>') return address.substr(open);
    return "<" + address + ">";
}

// Plain smtp: encryption comes only from the STARTTLS option set in SendMail.
std::string ServerUrl(const MailSettings& settings) {
    return "smtp://" + settings.server + ":" + std::to_string(settings.port);
}

// libcurl's progress callback: the pointer is the caller's std::function, and a non-zero return
// makes the transfer end with CURLE_ABORTED_BY_CALLBACK.
int KeepGoing(void* keep_going, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& asked = *static_cast<const std::function<bool()>*>(keep_going);
    return asked() ? 0 : 1;
}

void Require(bool given, const std::string& what) {
    if (!given) throw Error("The mail was not sent: " + what);
}

}  // namespace

void CheckMailSettings(const MailSettings& settings) {
    Require(!settings.server.empty(), "no mail server is set (--smtp HOST[:PORT])");
    Require(!settings.from.empty(), "no sender's address is set (--from ADDRESS)");
    Require(!settings.to.empty(), "no recipient's address is given");
}

bool SendMail(const MailSettings& settings, const MailAttachment& attachment,
              const std::function<bool()>& keep_going) {
    CheckMailSettings(settings);
    const CurlLibrary& library = Curl();

    const std::unique_ptr<CURL, EasyCleanup> curl(library.easy_init());
    if (!curl) throw Error("The mail was not sent: the mail library could not be started");
    CURL* const handle = curl.get();
    // libcurl writes its detailed reason here on failure, so it must stay alive while the handle
    // is used.
    char reason[CURL_ERROR_SIZE] = {};
    library.easy_setopt(handle, CURLOPT_ERRORBUFFER, reason);
    library.easy_setopt(handle, CURLOPT_URL, ServerUrl(settings).c_str());
    // No signals are used for the time-outs, which matters when other threads run; the one value
    // bounds both the connection and the whole exchange.
    library.easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    library.easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(settings.timeout_seconds));
    library.easy_setopt(handle, CURLOPT_CONNECTTIMEOUT,
                        static_cast<long>(settings.timeout_seconds));
    // A password goes out only encrypted, unless the user turned STARTTLS off.
    const long tls = !settings.starttls      ? static_cast<long>(CURLUSESSL_NONE)
                     : settings.user.empty() ? static_cast<long>(CURLUSESSL_TRY)
                                             : static_cast<long>(CURLUSESSL_ALL);
    // With no user, TRY sends in plain text when the server offers no STARTTLS; with a user, ALL
    // makes the send fail instead.
    library.easy_setopt(handle, CURLOPT_USE_SSL, tls);
    if (!settings.user.empty()) {
        library.easy_setopt(handle, CURLOPT_USERNAME, settings.user.c_str());
        library.easy_setopt(handle, CURLOPT_PASSWORD, settings.password.c_str());
    }
    const std::string from = Envelope(OneLine(settings.from));
    library.easy_setopt(handle, CURLOPT_MAIL_FROM, from.c_str());
    // libcurl copies string options but not lists, so recipients and headers must live until
    // easy_perform; as locals they do.
    List recipients;
    Append(recipients, Envelope(OneLine(settings.to)));
    library.easy_setopt(handle, CURLOPT_MAIL_RCPT, recipients.get());

    List headers;
    Append(headers, "Date: " + MailDate(std::time(nullptr)));
    Append(headers, "From: " + OneLine(settings.from));
    Append(headers, "To: " + OneLine(settings.to));
    Append(headers, "Subject: " + HeaderWords(settings.subject));
    // For SMTP this list supplies the mail's top-level headers.
    library.easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());

    const std::unique_ptr<curl_mime, MimeFree> mime(library.mime_init(handle));
    curl_mimepart* text = library.mime_addpart(mime.get());
    // The body's length comes from its terminating zero; quoted-printable keeps non-ASCII text
    // within mail line rules.
    library.mime_data(text, settings.body.c_str(), CURL_ZERO_TERMINATED);
    library.mime_type(text, "text/plain; charset=UTF-8");
    library.mime_encoder(text, "quoted-printable");
    curl_mimepart* file = library.mime_addpart(mime.get());
    // The attachment is given with its size, so zero bytes in it are kept; base64 carries binary
    // data such as a PDF.
    library.mime_data(file, attachment.bytes.data(), attachment.bytes.size());
    library.mime_type(file, attachment.media_type.c_str());
    library.mime_filename(file, attachment.name.c_str());
    library.mime_encoder(file, "base64");
    library.easy_setopt(handle, CURLOPT_MIMEPOST, mime.get());

    // Progress calls run only when a callback is given.
    if (keep_going) {
        library.easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
        library.easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, KeepGoing);
        library.easy_setopt(handle, CURLOPT_XFERINFODATA, &keep_going);
    }
    const CURLcode sent = library.easy_perform(handle);
    // A stop asked for by keep_going is no error: false is returned rather than thrown.
    if (sent == CURLE_OK) return true;
    if (sent == CURLE_ABORTED_BY_CALLBACK) return false;
    long code = 0;
    // The last SMTP reply code, 0 when the server never replied.
    library.easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code);
    std::string why = reason[0] != '\0' ? reason : library.easy_strerror(sent);
    // The code is added only when the reason lacks it: a 550 reply whose text has no "550" gets "
    // (the server answered 550)".
    if (code >= 400 && why.find(std::to_string(code)) == std::string::npos)
        why += " (the server answered " + std::to_string(code) + ")";
    throw Error("The mail to " + settings.to + " was not sent through " + settings.server + ":" +
                std::to_string(settings.port) + "\n" + why);
}

}  // namespace orvane
