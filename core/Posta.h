// The mail layer: one message with one attachment to one address, sent without a dialog. The
// start-up installs the SMTP implementation (libcurl); a test may install its own.
#pragma once
#include <QString>

#include <functional>
#include <memory>

namespace zorel::posta {

struct Poruka {
    QString posiljalac;  // empty: the sender of the settings
    QString primalac;
    QString naslov;
    QString tekst;
    QString prilog;      // the attached file's path
    QString imePriloga;  // the name the recipient sees
};

// The settings of section "Plate" of "klijent.ini".
struct PodesavanjaSmtp {
    QString server;
    int port = 587;
    QString posiljalac;
    QString korisnik;
    QString lozinka;  // the password itself, never shown, logged or put into an error text
    bool tls = true;  // STARTTLS required, or SMTPS on port 465
};

class Posta {
  public:
    virtual ~Posta() = default;
    // An empty text on success, else the cause.
    virtual QString Posalji(const Poruka& p) = 0;
};

// "SMTP_Server", "SMTP_Port", "SMTP_Posiljalac", "SMTP_Korisnik", "SMTP_Lozinka" (a reference
// into lozinke.ini; a password found in the clear is moved there and replaced by its reference)
// and "SMTP_TLS" (on unless "0", "ne" or "false").
PodesavanjaSmtp CitajPodesavanja(const QString& iniFajl);

// The SMTP implementation over libcurl.
std::unique_ptr<Posta> NovaSmtpPosta(const PodesavanjaSmtp& p);

// The layer of the program: made from the settings of `iniFajl` when it is needed.
using Proizvodjac = std::function<std::unique_ptr<Posta>(const QString& iniFajl)>;
void postaviPostu(Proizvodjac p);
// Null when none is installed.
std::unique_ptr<Posta> OtvoriPostu(const QString& iniFajl);

}  // namespace zorel::posta
