// The mail layer over libcurl's SMTP: a MIME message of a plain-text part and one attachment,
// both base64, names and subject encoded for UTF-8.
#include "core/Posta.h"

#include "core/Tajne.h"

#include <curl/curl.h>
#include <QFileInfo>
#include <QUrl>

#include <mutex>

namespace zorel::posta {
namespace {

// A header word of UTF-8 text (RFC 2047) when it is not plain ASCII.
QByteArray recZaglavlja(const QString& t) {
    const QByteArray u = t.toUtf8();
    bool ascii = true;
    for (char c : u) ascii = ascii && uchar(c) >= 32 && uchar(c) < 127;
    if (ascii) return u;
    return "=?UTF-8?B?" + u.toBase64() + "?=";
}

// The attachment's name for Content-Disposition (RFC 2231), with an ASCII fallback.
QByteArray dispozicija(const QString& ime) {
    QByteArray ascii;
    for (QChar c : ime)
        ascii += c.unicode() < 127 && c != u'"' && c != u'\\' ? char(c.unicode()) : '_';
    return "Content-Disposition: attachment; filename=\"" + ascii + "\"; filename*=UTF-8''" +
           QUrl::toPercentEncoding(ime);
}

struct Zatvarac {
    CURL* c = nullptr;
    curl_slist* primaoci = nullptr;
    curl_slist* zaglavlja = nullptr;
    curl_slist* zaglavljaPriloga = nullptr;
    curl_mime* mime = nullptr;
    ~Zatvarac() {
        if (mime) curl_mime_free(mime);
        curl_slist_free_all(primaoci);
        curl_slist_free_all(zaglavlja);
        if (c) curl_easy_cleanup(c);
    }
};

class SmtpPosta : public Posta {
  public:
    explicit SmtpPosta(PodesavanjaSmtp p) : p_(std::move(p)) {
        static std::once_flag jednom;
        std::call_once(jednom, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    }

    QString Posalji(const Poruka& m) override {
        if (p_.server.isEmpty()) return QStringLiteral("SMTP server nije zadat (SMTP_Server)");
        const QString od = m.posiljalac.isEmpty() ? p_.posiljalac : m.posiljalac;
        if (od.isEmpty()) return QStringLiteral("Po{iljalac nije zadat (SMTP_Posiljalac)");
        if (!QFileInfo(m.prilog).isFile()) return QStringLiteral("Nema fajla ") + m.prilog;
        Zatvarac z;
        z.c = curl_easy_init();
        if (!z.c) return QStringLiteral("SMTP ne mo`e da se pokrene");
        char greska[CURL_ERROR_SIZE] = {0};
        const bool smtps = p_.tls && p_.port == 465;
        const QByteArray url = (smtps ? "smtps://" : "smtp://") + p_.server.toUtf8() + ':' +
                               QByteArray::number(p_.port);
        const QByteArray from = '<' + od.toUtf8() + '>';
        const QByteArray to = '<' + m.primalac.toUtf8() + '>';
        const QByteArray korisnik = p_.korisnik.toUtf8();
        const QByteArray lozinka = p_.lozinka.toUtf8();
        curl_easy_setopt(z.c, CURLOPT_ERRORBUFFER, greska);
        curl_easy_setopt(z.c, CURLOPT_URL, url.constData());
        curl_easy_setopt(z.c, CURLOPT_USE_SSL, long(p_.tls ? CURLUSESSL_ALL : CURLUSESSL_NONE));
        curl_easy_setopt(z.c, CURLOPT_CONNECTTIMEOUT, 15L);
        curl_easy_setopt(z.c, CURLOPT_TIMEOUT, 60L);
        curl_easy_setopt(z.c, CURLOPT_NOSIGNAL, 1L);
        if (!korisnik.isEmpty()) {
            curl_easy_setopt(z.c, CURLOPT_USERNAME, korisnik.constData());
            curl_easy_setopt(z.c, CURLOPT_PASSWORD, lozinka.constData());
        }
        curl_easy_setopt(z.c, CURLOPT_MAIL_FROM, from.constData());
        z.primaoci = curl_slist_append(nullptr, to.constData());
        curl_easy_setopt(z.c, CURLOPT_MAIL_RCPT, z.primaoci);

        const QByteArray zaglavlja[] = {"From: " + from, "To: " + to,
                                        "Subject: " + recZaglavlja(m.naslov)};
        for (const QByteArray& h : zaglavlja)
            z.zaglavlja = curl_slist_append(z.zaglavlja, h.constData());
        curl_easy_setopt(z.c, CURLOPT_HTTPHEADER, z.zaglavlja);

        z.mime = curl_mime_init(z.c);
        const QByteArray tekst = m.tekst.toUtf8();
        curl_mimepart* deo = curl_mime_addpart(z.mime);
        curl_mime_data(deo, tekst.constData(), size_t(tekst.size()));
        curl_mime_type(deo, "text/plain; charset=UTF-8");
        curl_mime_encoder(deo, "base64");
        const QByteArray putanja = QFile::encodeName(m.prilog);
        const QByteArray tip = m.imePriloga.endsWith(QLatin1String(".html"), Qt::CaseInsensitive)
                                   ? "text/html"
                                   : "application/octet-stream";
        deo = curl_mime_addpart(z.mime);
        curl_mime_filedata(deo, putanja.constData());
        curl_mime_filename(deo, nullptr);
        curl_mime_type(deo, tip.constData());
        curl_mime_encoder(deo, "base64");
        z.zaglavljaPriloga = curl_slist_append(nullptr, dispozicija(m.imePriloga).constData());
        curl_mime_headers(deo, z.zaglavljaPriloga, 1);  // the part owns the list
        curl_easy_setopt(z.c, CURLOPT_MIMEPOST, z.mime);

        const CURLcode r = curl_easy_perform(z.c);
        if (r == CURLE_OK) return {};
        QString uzrok = QString::fromUtf8(*greska ? greska : curl_easy_strerror(r));
        // Whatever the server or the library says, the password never reaches the text.
        if (!p_.lozinka.isEmpty()) uzrok.replace(p_.lozinka, Tajne::kMaska);
        return uzrok;
    }

  private:
    PodesavanjaSmtp p_;
};

}  // namespace

std::unique_ptr<Posta> NovaSmtpPosta(const PodesavanjaSmtp& p) {
    return std::make_unique<SmtpPosta>(p);
}

}  // namespace zorel::posta
