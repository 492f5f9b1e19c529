// A loopback SMTP sink for the mail tests: a QTcpServer on 127.0.0.1 at a free port, in a thread
// of its own, answering EHLO, AUTH, MAIL, RCPT, DATA and QUIT without TLS and recording every
// message. Stopped when destroyed.
#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>
#include <vector>

namespace zorel::test {

struct PrimljenaPoruka {
    QString od, za;
    QByteArray sirovo;  // the DATA, dots unstuffed
};

// A received message taken apart: the top headers and the MIME parts with bodies decoded.
struct DeoPoruke {
    QHash<QString, QString> zaglavlja;  // names in lower case, folded lines joined
    QByteArray telo;
};
struct RastavljenaPoruka {
    QHash<QString, QString> zaglavlja;
    std::vector<DeoPoruke> delovi;
    QString naslov() const;  // Subject, encoded words decoded
    QString tekst() const;   // the first part
    QString imePriloga() const;
    QByteArray prilog() const;
};
RastavljenaPoruka Rastavi(const QByteArray& sirovo);

class SmtpPonor {
  public:
    struct Opcije {
        bool odbijRcpt = false;       // "550" to every RCPT
        bool trazenaPrijava = false;  // offers AUTH PLAIN and refuses it with "535"
    };
    SmtpPonor();
    explicit SmtpPonor(Opcije o);
    ~SmtpPonor();
    quint16 port() const;
    std::vector<PrimljenaPoruka> poruke() const;
    // Every line the clients sent, for checks of what went over the wire.
    QByteArray razgovor() const;

  private:
    struct Nit;
    std::unique_ptr<Nit> nit_;
    quint16 port_ = 0;
};

}  // namespace zorel::test
