// A Greska whose description ends in technical detail: a driver's message, SQL text, a
// procedure's name or a path. The error report converts the system's own text for display
// and shows the detail as it stands.
#pragma once
#include "data/Greska.h"
#include "data/modFont.h"

#include <exception>

namespace zorel {

class TehnickaGreska : public Greska {
  public:
    // The description is `tekst` (the system's own words, may be empty) followed by `detalj`.
    // `odbijeno`: the engine refused the statement by a rule of the schema (a reference, a
    // unique code, a required value).
    TehnickaGreska(QString izvor, const QString& tekst, const QString& detalj, int broj = 0,
                   bool odbijeno = false)
        : Greska(std::move(izvor), tekst + detalj, broj),
          duzinaTeksta_(tekst.size()),
          odbijeno_(odbijeno) {}

    QString tekst() const { return opis().left(duzinaTeksta_); }
    QString detalj() const { return opis().mid(duzinaTeksta_); }
    bool odbijeno() const { return odbijeno_; }

  private:
    qsizetype duzinaTeksta_;
    bool odbijeno_;
};

// Whether a driver's error code is such a refusal: SQLite's constraint codes (primary 19 and
// its extended codes, at most four digits), PostgreSQL's SQLSTATE class 23 (five characters).
inline bool OdbijanjePravilom(const QString& kod) {
    if (kod.size() == 5) return kod.startsWith(QLatin1String("23"));
    bool broj = false;
    const int n = kod.toInt(&broj);
    return broj && n > 0 && (n & 0xff) == 19;
}

// A description as it is shown: the system's own words converted for display, a technical
// detail and a foreign exception's text as they stand.
inline QString OpisZaPrikaz(const std::exception& e) {
    if (const auto* t = dynamic_cast<const TehnickaGreska*>(&e))
        return modFont::ZaPrikaz(t->tekst()) + t->detalj();
    if (const auto* g = dynamic_cast<const Greska*>(&e)) return modFont::ZaPrikaz(g->opis());
    return QString::fromUtf8(e.what());
}

namespace Poruke {
// A plain message box of an error's description as OpisZaPrikaz shows it (the handler also
// gets the description as written).
void PrikaziOpisGreske(const std::exception& e);
// A plain message box of a technical text (a connection string, a path), shown as it stands.
void PrikaziTehnickiTekst(const QString& tekst);
}  // namespace Poruke

namespace modOpsti {
using Poruke::PrikaziOpisGreske;
using Poruke::PrikaziTehnickiTekst;
}  // namespace modOpsti

}  // namespace zorel
