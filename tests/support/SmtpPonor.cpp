/*
 * Accepts mail over a loopback socket, keeps it in memory and takes it apart for the tests. The
 * constructor starts a thread that owns the server, its sockets and their event loop, and returns
 * once the port is known. A connection keeps its own protocol state, while the finished messages
 * and the transcript go into containers shared with the test's thread under one mutex. Rastavi
 * works on the raw bytes of a recorded message, and the methods of RastavljenaPoruka read the
 * subject, text and attachment from its result.
 */
#include "tests/support/SmtpPonor.h"

#include <QMutex>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUrl>

#include <future>

namespace zorel::test {

// run creates the server on its own stack, so the server and its sockets belong to this thread and
// their signals are handled by its exec loop. opcije must be set before start, as the handlers
// read it without the lock.
struct SmtpPonor::Nit : QThread {
    Opcije opcije;
    // Carries the bound port, or 0 when listening failed, to the constructor waiting in the other
    // thread.
    std::promise<quint16> obecanje;
    mutable QMutex mutex;
    std::vector<PrimljenaPoruka> poruke;
    QByteArray razgovor;

    void run() override {
        QTcpServer server;
        if (!server.listen(QHostAddress::LocalHost, 0)) {
            obecanje.set_value(0);
            return;
        }
        QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
            while (QTcpSocket* s = server.nextPendingConnection()) veza(s);
        });
        // Set after the handler is connected; a client that connects before exec runs waits in the
        // listen queue until the loop takes it.
        obecanje.set_value(server.serverPort());
        exec();
    }

    void veza(QTcpSocket* s) {
        struct Stanje {
            QByteArray ulaz, data;
            bool uData = false;
            int prijava = 0;
            PrimljenaPoruka p;
        };
        // The readyRead handler outlives this call and holds the state through the shared pointer,
        // which is released when the socket is deleted.
        auto st = std::make_shared<Stanje>();
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        s->write("220 ponor ESMTP\r\n");
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, st] {
            st->ulaz += s->readAll();
            qsizetype kraj;
            // TCP delivers arbitrary pieces, so complete lines are taken and a partial one stays
            // in ulaz for the next readyRead.
            while ((kraj = st->ulaz.indexOf("\r\n")) >= 0) {
                const QByteArray red = st->ulaz.left(kraj);
                st->ulaz.remove(0, kraj + 2);
                {
                    QMutexLocker l(&mutex);
                    razgovor += red + '\n';
                }
                // Tested before the commands, since a line of the body can itself begin with MAIL
                // or QUIT.
                if (st->uData) {
                    if (red == ".") {
                        st->uData = false;
                        st->p.sirovo = st->data;
                        {
                            QMutexLocker l(&mutex);
                            poruke.push_back(st->p);
                        }
                        st->data.clear();
                        s->write("250 2.0.0 primljeno\r\n");
                    } else {
                        // The client doubles a leading dot so that a body line cannot pass for the
                        // terminator; "..x" is stored here as ".x".
                        st->data += (red.startsWith("..") ? red.mid(1) : red) + "\r\n";
                    }
                    continue;
                }
                // The line after the 334 prompt holds the credentials and is no command; it is
                // refused, and the next line is read as a command again.
                if (st->prijava > 0) {
                    st->prijava = 0;
                    s->write("535 5.7.8 Authentication failed\r\n");
                    continue;
                }
                const QByteArray k = red.left(4).toUpper();
                if (k == "EHLO") {
                    s->write(opcije.trazenaPrijava
                                 ? "250-ponor\r\n250-AUTH PLAIN\r\n250 8BITMIME\r\n"
                                 : "250-ponor\r\n250 8BITMIME\r\n");
                } else if (k == "HELO" || k == "RSET" || k == "NOOP") {
                    s->write("250 OK\r\n");
                } else if (k == "AUTH") {
                    // AUTH PLAIN with the credentials on the same line has three words and is
                    // refused at once; AUTH PLAIN alone has two and gets the prompt first.
                    if (red.split(' ').size() > 2)
                        s->write("535 5.7.8 Authentication failed\r\n");
                    else {
                        st->prijava = 1;
                        s->write("334 \r\n");
                    }
                } else if (k == "MAIL") {
                    st->p = {};
                    st->p.od = QString::fromUtf8(red.mid(red.indexOf(':') + 1)).trimmed();
                    s->write("250 OK\r\n");
                } else if (k == "RCPT") {
                    if (opcije.odbijRcpt) {
                        s->write("550 5.1.1 Primalac odbijen\r\n");
                    } else {
                        st->p.za = QString::fromUtf8(red.mid(red.indexOf(':') + 1)).trimmed();
                        s->write("250 OK\r\n");
                    }
                } else if (k == "DATA") {
                    st->uData = true;
                    s->write("354 kraj sa <CRLF>.<CRLF>\r\n");
                } else if (k == "QUIT") {
                    s->write("221 zbogom\r\n");
                    s->disconnectFromHost();
                    return;
                } else {
                    s->write("500 nepoznato\r\n");
                }
            }
        });
    }
};

SmtpPonor::SmtpPonor() : SmtpPonor(Opcije{}) {}

SmtpPonor::SmtpPonor(Opcije o) : nit_(std::make_unique<Nit>()) {
    nit_->opcije = o;
    std::future<quint16> port = nit_->obecanje.get_future();
    nit_->start();
    // Blocks until run has set the port, so a constructed sink is already listening or has port 0.
    port_ = port.get();
}

SmtpPonor::~SmtpPonor() {
    // quit ends exec, after which run destroys the server in its own thread. The wait is needed
    // because a QThread may not be destroyed while it still runs.
    nit_->quit();
    nit_->wait();
}

quint16 SmtpPonor::port() const { return port_; }

std::vector<PrimljenaPoruka> SmtpPonor::poruke() const {
    QMutexLocker l(&nit_->mutex);
    return nit_->poruke;
}

QByteArray SmtpPonor::razgovor() const {
    QMutexLocker l(&nit_->mutex);
    return nit_->razgovor;
}

namespace {

// Headers up to the first empty line, folded lines joined; `ostatak` receives the body.
QHash<QString, QString> zaglavlja(const QByteArray& t, QByteArray* ostatak) {
    QHash<QString, QString> h;
    qsizetype kraj = t.indexOf("\r\n\r\n");
    const QByteArray glava = kraj < 0 ? t : t.left(kraj);
    if (ostatak) *ostatak = kraj < 0 ? QByteArray() : t.mid(kraj + 4);
    QString poslednje;
    for (const QByteArray& red : glava.split('\n')) {
        const QByteArray r = red.endsWith('\r') ? red.chopped(1) : red;
        if (r.isEmpty()) continue;
        if ((r[0] == ' ' || r[0] == '\t') && !poslednje.isEmpty()) {
            h[poslednje] += QLatin1Char(' ') + QString::fromUtf8(r.trimmed());
            continue;
        }
        const qsizetype d = r.indexOf(':');
        if (d < 0) continue;
        poslednje = QString::fromUtf8(r.left(d)).trimmed().toLower();
        h[poslednje] = QString::fromUtf8(r.mid(d + 1)).trimmed();
    }
    return h;
}

QString parametar(const QString& zaglavlje, const QString& ime) {
    // The name is escaped because "filename*" holds a regex star. The match must start at the
    // beginning or after a semicolon, so "name" is not found inside "filename".
    const QRegularExpression re(QLatin1String("(?:^|;)\\s*") + QRegularExpression::escape(ime) +
                                QLatin1String("=\"?([^\";]*)\"?"));
    const QRegularExpressionMatch m = re.match(zaglavlje);
    return m.hasMatch() ? m.captured(1) : QString();
}

}  // namespace

RastavljenaPoruka Rastavi(const QByteArray& sirovo) {
    RastavljenaPoruka r;
    QByteArray telo;
    r.zaglavlja = zaglavlja(sirovo, &telo);
    const QByteArray granica = "--" + parametar(r.zaglavlja.value(QStringLiteral("content-type")),
                                                QStringLiteral("boundary"))
                                          .toUtf8();
    // Without a boundary the delimiter is just "--"; the result then has headers but no parts, and
    // tekst gives an empty string.
    if (granica.size() <= 2) return r;
    const QList<QByteArray> komadi = telo.split('\n');
    QByteArray deo;
    bool unutra = false;
    const auto zavrsi = [&] {
        if (!unutra) return;
        DeoPoruke d;
        QByteArray t;
        d.zaglavlja = zaglavlja(deo, &t);
        if (d.zaglavlja.value(QStringLiteral("content-transfer-encoding")).toLower() ==
            QLatin1String("base64"))
            t = QByteArray::fromBase64(t);
        d.telo = t;
        r.delovi.push_back(d);
        deo.clear();
    };
    for (const QByteArray& red : komadi) {
        const QByteArray c = red.endsWith('\r') ? red.chopped(1) : red;
        // A boundary line ends the part collected so far. With "--" after it, it is the closing
        // one, and the lines that follow are dropped.
        if (c.startsWith(granica)) {
            zavrsi();
            unutra = !c.startsWith(QByteArray(granica + "--"));
            continue;
        }
        if (unutra) deo += c + "\r\n";
    }
    return r;
}

QString RastavljenaPoruka::naslov() const {
    QString t = zaglavlja.value(QStringLiteral("subject"));
    static const QRegularExpression re(QStringLiteral("=\\?UTF-8\\?B\\?([^?]*)\\?="),
                                       QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatch m;
    while ((m = re.match(t)).hasMatch())
        t.replace(m.capturedStart(), m.capturedLength(),
                  QString::fromUtf8(QByteArray::fromBase64(m.captured(1).toLatin1())));
    return t;
}

QString RastavljenaPoruka::tekst() const {
    return delovi.empty() ? QString() : QString::fromUtf8(delovi[0].telo);
}

QString RastavljenaPoruka::imePriloga() const {
    if (delovi.size() < 2) return {};
    const QString d = delovi[1].zaglavlja.value(QStringLiteral("content-disposition"));
    const QString u = parametar(d, QStringLiteral("filename*"));
    // The encoded form wins over the plain filename. The prefix is seven characters long, so
    // UTF-8''%C5%A1.pdf is decoded from its eighth character on.
    if (u.startsWith(QLatin1String("UTF-8''"), Qt::CaseInsensitive))
        return QUrl::fromPercentEncoding(u.mid(7).toLatin1());
    return parametar(d, QStringLiteral("filename"));
}

QByteArray RastavljenaPoruka::prilog() const {
    return delovi.size() < 2 ? QByteArray() : delovi[1].telo;
}

}  // namespace zorel::test
