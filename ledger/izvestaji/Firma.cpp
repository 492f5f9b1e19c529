/*
 * Supplies the firm's details and the headings that ledger reports share. The firm header takes
 * two steps: DodajZaglavljeFirme places two empty, named texts while a layout is built, and
 * PopuniZaglavljeFirme later finds them by name and fills them. Firm texts pass through uYu on the
 * way, as the layouts hold 7-bit text.
 */
#include "ledger/izvestaji/Firma.h"

#include "core/firme/clsKomitent.h"
#include "core/modOpsti.h"
#include "data/KatalogProcedura.h"
#include "data/modFont.h"

namespace zorel::ledger::izvestaji {
namespace {
// An absent column and a null value both give an empty text, so a narrower query does not fail
// here.
QString tekst(const RecordSet& rs, const char* ime) {
    const int i = rs.indeksPolja(QLatin1String(ime));
    return i < 0 || rs.value(i).isNull() ? QString() : rs.value(i).toString().trimmed();
}
}  // namespace

QString PodaciFirme::punaAdresa() const {
    return adresa + QStringLiteral(", ") + postanskiBroj + QLatin1Char(' ') + mesto;
}

PodaciFirme DajPodatkeFirme() {
    PodaciFirme f;
    RecordSet p = PravnoLiceAktivneFirme();
    if (!p.IsOpen()) return f;
    f.naziv = tekst(p, "Pl_Naziv");
    f.adresa = tekst(p, "Pl_Adresa");
    f.postanskiBroj = tekst(p, "Mes_Postanski_Broj");
    f.mesto = tekst(p, "MES_NAZIV");
    f.maticniBroj = tekst(p, "Pl_Maticni_Broj");
    f.sifraDelatnosti = tekst(p, "Pl_Sifra_Delatnosti");
    f.pib = tekst(p, "Pl_PIB");
    f.opstina = tekst(p, "Ops_NAZIV");
    f.kontaktOsoba = tekst(p, "Pl_Kontakt_Osoba");
    return f;
}

void DodajZaglavljeFirme(report::Sekcija& s, int vrh) {
    const report::Font f{QStringLiteral("Arial"), 9, true};
    s.tekst(QStringLiteral("txtNaziv"), 0, vrh, 6000, 240, QString(), f);
    s.tekst(QStringLiteral("txtAdresa"), 0, vrh + 240, 6000, 240, QString(),
            {QStringLiteral("Arial"), 8});
}

void PopuniZaglavljeFirme(report::Izvestaj& r, const PodaciFirme& f) {
    // A layout without this object is left as it is; the name must equal the one given in
    // DodajZaglavljeFirme.
    if (report::Objekat* o = r.objekat(QStringLiteral("txtNaziv"))) o->tekst = uYu(f.naziv);
    if (report::Objekat* o = r.objekat(QStringLiteral("txtAdresa"))) o->tekst = uYu(f.punaAdresa());
}

QString uYu(const QString& t) { return modFont::WinUYu(modFont::UnicodeUWin(t)); }

QString datumTekst(const QDate& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

void DodajNasloveIznosa(report::Sekcija& zs, int sirinaKonta, int prviIznos, int sirina,
                        const report::Font& f) {
    using report::Poravnanje;
    // The account captions share the second row with the amount captions. The name column fills
    // the space up to the first amount, so prviIznos must be greater than sirinaKonta.
    zs.tekst(QStringLiteral("lblKonto"), 0, 260, sirinaKonta, 240, QStringLiteral("Konto"), f);
    zs.tekst(QStringLiteral("lblNazivKonta"), sirinaKonta, 260, prviIznos - sirinaKonta, 240,
             QStringLiteral("Naziv konta"), f);
    const char* const naslovi[] = {"Po~etno stanje", "Promet", "Ukupno", "Saldo"};
    for (int i = 0; i < 4; ++i) {
        // Each group spans two columns. With prviIznos 4000 and sirina 1000, "Promet" (i = 1)
        // starts at 6000, its "Duguje" at 6000 and its "Potra`uje" at 7000, and the closing line
        // ends at 12000.
        const int x = prviIznos + 2 * i * sirina;
        zs.tekst(QStringLiteral("lblGrupa%1").arg(i), x, 0, 2 * sirina, 240,
                 QLatin1String(naslovi[i]), f)
            .poravnanje = Poravnanje::Centar;
        // The 40 twips taken off the width keep a right-aligned caption clear of the next column.
        zs.tekst(QStringLiteral("lblDuguje%1").arg(i), x, 260, sirina - 40, 240,
                 QStringLiteral("Duguje"), f)
            .poravnanje = Poravnanje::Desno;
        zs.tekst(QStringLiteral("lblPotrazuje%1").arg(i), x + sirina, 260, sirina - 40, 240,
                 QStringLiteral("Potra`uje"), f)
            .poravnanje = Poravnanje::Desno;
    }
    zs.linija(QStringLiteral("linZaglavlje"), 0, 530, prviIznos + 8 * sirina, 530);
}

}  // namespace zorel::ledger::izvestaji
