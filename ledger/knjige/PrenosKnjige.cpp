/*
 * Adds the carry and total bands to a printed book and computes the running columns they rely on.
 * dodajTeloKnjige assembles the body in order: the carried-in band, the detail line, then the
 * totals and the carried-out band. TekuciZbirovi works on the data side, writing DONOS_ and
 * PRENOS_ columns row by row, while the report derives its own Donos_ from PRENOS_ and the row's
 * amount.
 */
#include "ledger/knjige/PrenosKnjige.h"

#include "data/RecordSet.h"

namespace zorel::knjige {

using namespace report;

Objekat& iznosKnjige(Sekcija& s, const QString& ime, const QString& izvor, int levo, int vrh,
                     int sirina, const Font& f) {
    Objekat& o = s.polje(ime, izvor, levo, vrh, sirina, 220, f);
    o.format = QStringLiteral("##,##0.00");
    o.poravnanje = Poravnanje::Desno;
    return o;
}

bool poslednjaStrana(const Kontekst& k) {
    return k.strana() >= k.vrednost(Izvor::UkupnoStrana).toInt();
}

void dodajDonos(Izvestaj& r, const Prenosi& p) {
    for (const KolonaPrenosa& i : p.kolone) {
        // A copy, because the formula below runs after this loop has ended and captures the name
        // by value.
        const QString polje = i.polje;
        r.zbir(QStringLiteral("Suma_") + polje, polje);
        // Brought to the page: the row's carried sum less its own amount.
        r.formula(QStringLiteral("Donos_") + polje, [polje](const Kontekst& k) -> QVariant {
            // With PRENOS_ at 1200 on a row of 200, the page was brought 1000.
            return k.vrednost(QStringLiteral("PRENOS_") + polje).toDouble() -
                   k.vrednost(polje).toDouble();
        });
    }
    Sekcija& donos =
        r.dodajSekciju(QStringLiteral("ZaglavljeStrane2"), Oblast::ZaglavljeStrane, 260);
    donos.uslov = [](const Kontekst& k) { return k.strana() > 1; };
    donos.tekst(QStringLiteral("lblDonos"), p.levoTeksta, 20, 2000, 220, QStringLiteral("DONOS:"),
                p.font);
    for (const KolonaPrenosa& i : p.kolone)
        iznosKnjige(donos, QStringLiteral("fldDonos") + i.polje, QStringLiteral("Donos_") + i.polje,
                    i.levo, 20, p.sirina, p.font);
}

void dodajIznose(Sekcija& detalji, const Prenosi& p, const Font& f) {
    for (const KolonaPrenosa& i : p.kolone)
        iznosKnjige(detalji, QStringLiteral("fld") + i.polje, i.polje, i.levo, 0, p.sirina, f);
}

// The totals read the Suma_ fields that dodajDonos defines, so that function has to run on the
// same report with the same columns.
void dodajUkupnoIPrenos(Izvestaj& r, const Prenosi& p) {
    Sekcija& pi =
        r.dodajSekciju(QStringLiteral("PodnozjeIzvestaja"), Oblast::PodnozjeIzvestaja, 320);
    pi.linija(QStringLiteral("linUkupno"), 0, 10, p.kraj, 10);
    pi.tekst(QStringLiteral("lblUkupno"), p.levoTeksta, 40, 2000, 240, QStringLiteral("UKUPNO:"),
             p.font);
    for (const KolonaPrenosa& i : p.kolone)
        iznosKnjige(pi, QStringLiteral("fldUkupno") + i.polje, QStringLiteral("Suma_") + i.polje,
                    i.levo, 40, p.sirina, p.font);

    Sekcija& prenos = r.dodajSekciju(QStringLiteral("PodnozjeStrane"), Oblast::PodnozjeStrane, 300);
    // The last page closes with "UKUPNO:", so it carries nothing forward.
    prenos.uslov = [](const Kontekst& k) { return !poslednjaStrana(k); };
    prenos.linija(QStringLiteral("linPrenos"), 0, 10, p.kraj, 10);
    prenos.tekst(QStringLiteral("lblPrenos"), p.levoTeksta, 40, 2000, 220,
                 QStringLiteral("PRENOS:"), p.font);
    for (const KolonaPrenosa& i : p.kolone)
        iznosKnjige(prenos, QStringLiteral("fldPrenos") + i.polje,
                    QStringLiteral("PRENOS_") + i.polje, i.levo, 40, p.sirina, p.font);
}

void dodajTeloKnjige(Izvestaj& r, const Prenosi& p, int sirinaOpisa, const Font& f) {
    dodajDonos(r, p);
    // Looks up the band that dodajDonos has just added; the name must match there, and the call
    // must come first, since the result is used without a test.
    r.sekcija(QStringLiteral("ZaglavljeStrane2"))
        ->polje(QStringLiteral("fldDonosStrana"), Izvor::Strana, 0, 20, 500, 220, f);
    Sekcija& d = r.dodajSekciju(QStringLiteral("Detalji"), Oblast::Detalji, 230);
    d.polje(QStringLiteral("fldRbr"), QStringLiteral("Red_Br"), 0, 0, 450, 220, f).poravnanje =
        Poravnanje::Desno;
    d.polje(QStringLiteral("fldDatum"), QStringLiteral("Datum"), 550, 0, 900, 220, f).format =
        QStringLiteral("dd.MM.yyyy");
    // A description longer than its width makes the field grow downwards.
    d.polje(QStringLiteral("fldOpis"), QStringLiteral("Opis"), 1500, 0, sirinaOpisa, 220, f)
        .mozeRasti = true;
    dodajIznose(d, p, f);
    dodajUkupnoIPrenos(r, p);
}

// zbir_ takes its size from polja_ after the move, which works because polja_ is declared first
// and so initialised first.
TekuciZbirovi::TekuciZbirovi(QStringList polja)
    : polja_(std::move(polja)), zbir_(polja_.size(), 0.0) {}

// The sums live on between calls, so call this once for each row, in the book's order, and use a
// new object for each list. For amounts 100 and 50, the first row gets DONOS_ 0 and PRENOS_ 100,
// the second 100 and 150.
void TekuciZbirovi::upisi(RecordSet& red, const RecordSet& izvor) {
    for (int i = 0; i < polja_.size(); ++i) {
        const QString& polje = polja_[i];
        red.setValue(QStringLiteral("DONOS_") + polje, zbir_[i]);
        zbir_[i] += izvor.value(polje).toDouble();
        red.setValue(QStringLiteral("PRENOS_") + polje, zbir_[i]);
    }
}

}  // namespace zorel::knjige
