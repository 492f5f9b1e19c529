// The registration form "Obrazac ERP" of a legal person.
#include "core/firme/UslugeFirme.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "masterdata/kontakti/clsTelefoni.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "masterdata/partneri/rptERP.h"
#include "masterdata/sifarnici/Sifarnici.h"
#include "masterdata/sifarnici/clsSifarnik.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

QString uYu(const QString& t) { return modFont::WinUYu(modFont::UnicodeUWin(t)); }

// One character per box, box 1 the value's last character.
void kutije(QHash<QString, QString>& v, const char* prefiks, int n, const QString& vrednost) {
    for (int k = 1; k <= n; ++k)
        v.insert(QLatin1String(prefiks) + QString::number(k), CifraSDesna(vrednost, k));
}

// A house or flat number without blanks and "/": a last character that is not a digit is its
// letter, the rest the number.
std::pair<QString, QString> brojISlovo(const QString& tekst) {
    QString t = uYu(tekst);
    t.remove(QLatin1Char(' ')).remove(QLatin1Char('/'));
    if (t.isEmpty() || t.back().isDigit()) return {t, QString()};
    return {t.left(t.size() - 1), t.right(1)};
}

// The number of the first phone of the type, else of the first of type 3; empty when none.
QString telefon(RecordSet& telefoni, int tip) {
    if (!telefoni.IsOpen()) return QString();
    for (const int t : {tip, 3}) {
        RecordSet r = telefoni.Clone();
        for (r.MoveFirst(); !r.Eof(); r.MoveNext())
            if (int(DajBrojPolja(r.value(QStringLiteral("Tt_Id")))) == t)
                return DajTekstPolja(r.value(QStringLiteral("Tel_Broj")));
    }
    return QString();
}

// Phone and fax alike: "/", "-" and blanks removed; an area code of three characters, then the
// rest right-aligned in seven boxes; any other number right-aligned in ten.
QString zaKutije(QString broj) {
    broj.remove(QLatin1Char('/')).remove(QLatin1Char('-')).remove(QLatin1Char(' '));
    if (broj.startsWith(QLatin1Char('0')))
        return broj.left(3) + DopuniTekst(broj.mid(3), 7, QStringLiteral(" "), false);
    return DopuniTekst(broj, 10, QStringLiteral(" "), false);
}

}  // namespace

QHash<QString, QString> clsPravnaLica_BUS::PopuniERP_Obrazac(int lngPlId) {
    QHash<QString, QString> v;
    Vidi(lngPlId);
    if (!rsJedno.IsOpen() || rsJedno.Eof()) return v;
    RecordSet& p = rsJedno;
    auto polje = [&p](const char* ime) { return DajTekstPolja(p.value(QLatin1String(ime))); };

    IzlistajVlasnike(lngPlId);
    clsTelefoni tel;
    tel.Izlistaj(lngPlId, 0);
    clsSifarnik delatnosti(sifarnici::kDelatnosti);
    delatnosti.Izlistaj();

    kutije(v, "txtPIB", 9, polje("Pl_PIB"));
    kutije(v, "txtMatBr", 8, polje("Pl_Maticni_Broj"));
    QString jmbg, imeIPrezime;
    if (rsVlasnici.IsOpen() && rsVlasnici.RecordCount() > 0) {
        rsVlasnici.MoveFirst();
        jmbg = DajTekstPolja(rsVlasnici.value(QStringLiteral("Fl_JMBG")));
        imeIPrezime = DajTekstPolja(rsVlasnici.value(QStringLiteral("FL_IME"))) + QLatin1Char(' ') +
                      DajTekstPolja(rsVlasnici.value(QStringLiteral("FL_PREZIME")));
    }
    kutije(v, "txtJMBG", 13, jmbg);
    v.insert(QStringLiteral("txtImeIPrezime"), uYu(imeIPrezime));

    // A full name kept on two lines prints on one (a line break of either kind goes).
    QString nazivPun = polje("Pl_Naziv_Pun");
    nazivPun.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    v.insert(QStringLiteral("txtNazivPun"), uYu(nazivPun));
    v.insert(QStringLiteral("txtNaziv"), uYu(polje("Pl_Naziv")));
    v.insert(QStringLiteral("txtOpstina"), uYu(polje("Ops_NAZIV")));
    v.insert(QStringLiteral("txtMesto"), uYu(polje("MES_NAZIV")));
    v.insert(QStringLiteral("txtUlica"), uYu(polje("Pl_Ulica")));
    v.insert(QStringLiteral("txtEmail"), polje("Pl_EMail"));

    const auto [kucniBroj, kucnoSlovo] = brojISlovo(polje("Pl_Kucni_Broj"));
    kutije(v, "txtKucniBroj", 3, kucniBroj);
    v.insert(QStringLiteral("txtKucniBrojSlovo"), kucnoSlovo);
    kutije(v, "txtSprat", 2, polje("Pl_Sprat"));
    const auto [stan, stanSlovo] = brojISlovo(polje("Pl_Broj_Stana"));
    kutije(v, "txtStan", 3, stan);
    v.insert(QStringLiteral("txtStanSlovo"), stanSlovo);

    const QString brojTelefona = telefon(tel.rsLista, 1);
    kutije(v, "txtTelefon", 10, brojTelefona.isEmpty() ? QString() : zaKutije(brojTelefona));
    const QString brojFaksa = telefon(tel.rsLista, 2);
    kutije(v, "txtFax", 10, brojFaksa.isEmpty() ? QString() : zaKutije(brojFaksa));

    const QString sifra = polje("Pl_Sifra_Delatnosti");
    kutije(v, "txtSifraDel", 5, sifra);
    QString nazivDelatnosti;
    if (!sifra.isEmpty() && delatnosti.rsLista.IsOpen()) {
        RecordSet& d = delatnosti.rsLista;
        for (d.MoveFirst(); !d.Eof(); d.MoveNext())
            if (DajTekstPolja(d.value(QStringLiteral("Del_Sifra"))) == sifra) {
                nazivDelatnosti = DajTekstPolja(d.value(QStringLiteral("Del_NAZIV")));
                break;
            }
    }
    v.insert(QStringLiteral("txtNazivDelatnosti"), uYu(nazivDelatnosti));

    const QDateTime osnivanje = DajDatumPolja(p.value(QStringLiteral("Pl_Datum_Osnivanja")));
    const bool imaDatum = osnivanje.isValid() && osnivanje.date() != NultiDan();
    kutije(v, "txtDatumOsnivanja", 8,
           imaDatum ? osnivanje.toString(QStringLiteral("ddMMyyyy")) : QString());
    return v;
}

void clsPravnaLica_BUS::Odstampaj_ERP_Obrazac(int lngPlId) {
    if (lngPlId == 0) lngPlId = UslugeFirme::IzaberiPravnoLice().id;
    if (lngPlId <= 0) return;
    const QHash<QString, QString> v = PopuniERP_Obrazac(lngPlId);
    if (v.isEmpty()) return;
    rptERP::Prikazi(v);
}

}  // namespace zorel
