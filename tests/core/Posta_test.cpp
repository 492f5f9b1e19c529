// The mail layer against the loopback SMTP sink: a message with an attachment whose name and
// text carry Serbian letters arrives whole; a refused login and a refused recipient are
// reported, never with the password; a password in the clear in "SMTP_Lozinka" is moved into
// lozinke.ini and the setting keeps only its reference.
#include "core/Posta.h"
#include "core/Tajne.h"
#include "tests/support/SmtpPonor.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace zorel;

namespace {

posta::PodesavanjaSmtp naPonor(const test::SmtpPonor& ponor) {
    posta::PodesavanjaSmtp p;
    p.server = QStringLiteral("127.0.0.1");
    p.port = ponor.port();
    p.posiljalac = QStringLiteral("plate@firma.rs");
    p.tls = false;
    return p;
}

QString upisiFajl(const QTemporaryDir& dir, const char* ime, const QByteArray& sadrzaj) {
    const QString put = dir.filePath(QString::fromUtf8(ime));
    QFile f(put);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(sadrzaj);
    return put;
}

}  // namespace

TEST(Posta, PorukaSaPrilogom) {
    QTemporaryDir dir;
    QByteArray sadrzaj("<html>Đorđe Žikić 45.678,91\r\n.\r\n..tačka</html>\n");
    sadrzaj.append('\0').append("\xff\x01", 2);
    const QString prilog = upisiFajl(dir, "listić.html", sadrzaj);
    test::SmtpPonor ponor;
    posta::Poruka m;
    m.primalac = QStringLiteral("djordje@firma.rs");
    m.naslov = QStringLiteral("Zarada za mart — ČĆŽŠĐ");
    m.tekst = QStringLiteral("Vaš obračun: šđčćž\n.\nkraj");
    m.prilog = prilog;
    m.imePriloga = QStringLiteral("Listić Žikić.html");
    EXPECT_EQ(posta::NovaSmtpPosta(naPonor(ponor))->Posalji(m), QString());
    const auto poruke = ponor.poruke();
    ASSERT_EQ(poruke.size(), 1u);
    EXPECT_EQ(poruke[0].od, QStringLiteral("<plate@firma.rs>"));
    EXPECT_EQ(poruke[0].za, QStringLiteral("<djordje@firma.rs>"));
    const test::RastavljenaPoruka r = test::Rastavi(poruke[0].sirovo);
    EXPECT_EQ(r.naslov(), m.naslov);
    EXPECT_EQ(r.tekst().remove(u'\r'), m.tekst);
    EXPECT_EQ(r.imePriloga(), m.imePriloga);
    EXPECT_EQ(r.prilog(), sadrzaj);
}

// Refusals come back as causes; neither the cause nor anything but the login carries the password.
TEST(Posta, OdbijanjaBezLozinke) {
    QTemporaryDir dir;
    const QString prilog = upisiFajl(dir, "a.html", "x");
    posta::Poruka m{
        {},     QStringLiteral("a@firma.rs"), QStringLiteral("Zarada"), QStringLiteral("t"),
        prilog, QStringLiteral("a.html")};
    {
        test::SmtpPonor ponor({false, true});
        posta::PodesavanjaSmtp p = naPonor(ponor);
        p.korisnik = QStringLiteral("plate");
        p.lozinka = QStringLiteral("Tajna#Login-535");
        const QString uzrok = posta::NovaSmtpPosta(p)->Posalji(m);
        EXPECT_FALSE(uzrok.isEmpty());
        EXPECT_FALSE(uzrok.contains(p.lozinka));
        EXPECT_TRUE(ponor.razgovor().startsWith("EHLO")) << ponor.razgovor().constData();
        EXPECT_TRUE(ponor.razgovor().contains("AUTH PLAIN"));
        EXPECT_TRUE(ponor.poruke().empty());
    }
    {
        test::SmtpPonor ponor({true, false});
        const QString uzrok = posta::NovaSmtpPosta(naPonor(ponor))->Posalji(m);
        EXPECT_FALSE(uzrok.isEmpty());
        EXPECT_TRUE(ponor.poruke().empty());
    }
    // No server, no sender, no file: each its cause, nothing reached.
    posta::PodesavanjaSmtp bez;
    EXPECT_TRUE(posta::NovaSmtpPosta(bez)->Posalji(m).contains(QStringLiteral("SMTP_Server")));
    bez.server = QStringLiteral("127.0.0.1");
    EXPECT_TRUE(posta::NovaSmtpPosta(bez)->Posalji(m).contains(QStringLiteral("SMTP_Posiljalac")));
    bez.posiljalac = QStringLiteral("plate@firma.rs");
    m.prilog = dir.filePath(QStringLiteral("nema.html"));
    EXPECT_TRUE(posta::NovaSmtpPosta(bez)->Posalji(m).startsWith(QStringLiteral("Nema fajla")));
}

// The settings of section "Plate": TLS on by default, the port by it; a clear password moved
// into lozinke.ini on the first read, the reference read back to the same password after.
TEST(Posta, Podesavanja) {
    QTemporaryDir dir;
    const QString ini = upisiFajl(dir, "klijent.ini",
                                  "[Opste]\r\nSMTP_Lozinka=ostaje\r\n[Plate]\r\nListici=c:\\x\r\n"
                                  "SMTP_Server=mail.firma.rs\r\nSMTP_Posiljalac=plate@firma.rs\r\n"
                                  "SMTP_Korisnik=plate\r\nSMTP_Lozinka=Jasno;\"Vidljivo\"\r\n");
    const posta::PodesavanjaSmtp p = posta::CitajPodesavanja(ini);
    EXPECT_EQ(p.server, QStringLiteral("mail.firma.rs"));
    EXPECT_TRUE(p.tls);
    EXPECT_EQ(p.port, 587);
    EXPECT_EQ(p.korisnik, QStringLiteral("plate"));
    EXPECT_EQ(p.lozinka, QStringLiteral("Jasno;\"Vidljivo\""));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray posle = f.readAll();
    f.close();
    EXPECT_FALSE(posle.contains("Jasno"));
    EXPECT_TRUE(posle.startsWith("[Opste]\r\nSMTP_Lozinka=ostaje\r\n[Plate]\r\nListici=c:\\x\r\n"));
    QFile l(Tajne::FajlLozinki());
    EXPECT_EQ(l.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    EXPECT_EQ(posta::CitajPodesavanja(ini).lozinka, p.lozinka);

    const QString bezTls = upisiFajl(dir, "drugi.ini", "[Plate]\nSMTP_TLS=0\n");
    EXPECT_FALSE(posta::CitajPodesavanja(bezTls).tls);
    EXPECT_EQ(posta::CitajPodesavanja(bezTls).port, 25);
    const QString smtps = upisiFajl(dir, "treci.ini", "[Plate]\nSMTP_Port=465\n");
    EXPECT_TRUE(posta::CitajPodesavanja(smtps).tls);
    EXPECT_EQ(posta::CitajPodesavanja(smtps).port, 465);
}
