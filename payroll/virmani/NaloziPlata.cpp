/*
 * Turns the employee rows of a salary run into payment rows. ListaRadnika normalises the raw rows
 * into one fixed column layout, and the order builders read that layout by column name from
 * whichever row is current. The Tr_Posebna_Isplata flag splits the employees: DodajZbirni sums the
 * unmarked ones into one order, DodajPojedinacne makes one order for each marked one. DodajNaloge
 * ignores the flag and instead looks up each employee's account by Tr_Id in the map that
 * ProcitajRacune loads. The functions keep no state between calls; results go into the record sets
 * and name lists the caller passes in.
 */
#include "payroll/virmani/NaloziPlata.h"

#include "core/Parametri.h"
#include "core/Zaokruzi.h"
#include "core/modDatumi.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "finance/virmani/NalogZaPlacanje.h"

#include <algorithm>
#include <vector>

namespace zorel::NaloziPlata {
namespace {

using namespace modStandardneFunkcije;

QString t(const RecordSet& rs, const char* polje) {
    return DajTekstPolja(rs.value(QLatin1String(polje)));
}

// The order of these columns is a contract: ListaRadnika fills its rows by position and writes
// RedBr through index 1. A column added or moved here must be added or moved in that row as well.
RecordSet praznaLista() {
    const auto tx = [](const char* ime, int sirina) {
        return PoljeDefinicija{QLatin1String(ime), AdoTip::adVarWChar, sirina};
    };
    const auto ceo = [](const char* ime) {
        return PoljeDefinicija{QLatin1String(ime), AdoTip::adInteger, 4};
    };
    const auto da = [](const char* ime) {
        return PoljeDefinicija{QLatin1String(ime), AdoTip::adBoolean, 1};
    };
    return RecordSet::napravi({ceo("Fl_Id"),
                               ceo("RedBr"),
                               tx("Radnik", 70),
                               tx("JMBG", 15),
                               tx("Racun", 50),
                               {s("Iznos"), AdoTip::adDouble, 8},
                               da("Knjizica"),
                               da("Tr_Podracun"),
                               tx("MES_NAZIV", 70),
                               da("Tr_Posebna_Isplata"),
                               ceo("Tr_Id"),
                               tx("Posebna_Isplata", 2),
                               {s("Neto"), AdoTip::adDouble, 8}});
}

// Reads the current row, so the caller must have positioned the record set first.
bool posebna(const RecordSet& radnici) {
    return DajLogickoPolja(radnici.value(s("Tr_Posebna_Isplata")));
}

}  // namespace

RecordSet ListaRadnika(const RecordSet& ulaz) {
    RecordSet rs = praznaLista();
    RecordSet izvor = ulaz;
    // Even without source rows the result carries the full column layout, so callers can look up
    // columns in an empty list.
    if (!izvor.IsOpen() || izvor.FieldCount() == 0) {
        rs.zavrsiUcitavanje();
        return rs;
    }
    struct Red {
        bool posebna;
        QVector<QVariant> v;
    };
    std::vector<Red> redovi;
    redovi.reserve(size_t(izvor.RecordCount()));
    const auto i = [&](const char* ime) { return izvor.indeksPolja(QLatin1String(ime)); };
    const int iFl = i("Fl_Id"), iIznos = i("Iznos"), iPosebna = i("Tr_Posebna_Isplata"),
              iRadnik = i("radnik"), iJmbg = i("JMBG"), iRacun = i("Racun"),
              iKnjizica = i("KNJIZICA"), iPod = i("Tr_PodRacun"), iMesto = i("MES_NAZIV"),
              iTr = i("Tr_Id");
    // A column the source lacks has a negative index and reads as an empty QVariant, which becomes
    // 0 for Fl_Id and Tr_Id.
    const auto v = [&](int k) { return k < 0 ? QVariant() : izvor.value(k); };
    for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) {
        const double neto = DajBrojPolja(v(iIznos));
        const bool p = DajLogickoPolja(v(iPosebna));
        // RedBr is 0 for now; the real number is known only after the sort. Iznos is the net
        // rounded to 3 decimals, while Neto stays unrounded so that ZaUplatu rounds once: 100.1346
        // gives 100.13, but going through 100.135 it would end as 100.14.
        redovi.push_back(
            {p,
             {v(iFl).toInt(), 0, DajTekstPolja(v(iRadnik)), DajTekstPolja(v(iJmbg)),
              DajTekstPolja(v(iRacun)), ZaokruziNaParno(neto, 3), DajLogickoPolja(v(iKnjizica)),
              DajLogickoPolja(v(iPod)), DajTekstPolja(v(iMesto)), p, v(iTr).toInt(),
              p ? s("da") : QString(), neto}});
    }
    // The sort must be stable, because rows with the same flag compare as equal and have to keep
    // the source order. With A and C marked and B and D not, the order A, B, C, D becomes B, D, A,
    // C.
    std::stable_sort(redovi.begin(), redovi.end(),
                     [](const Red& a, const Red& b) { return !a.posebna && b.posebna; });
    rs.rezervisi(int(redovi.size()));
    int redBr = 0;
    for (Red& r : redovi) {
        // Index 1 is RedBr. Numbering after the sort makes the numbers follow the final order.
        r.v[1] = ++redBr;
        rs.dodajRed(std::move(r.v));
    }
    rs.zavrsiUcitavanje();
    return rs;
}

// Works on the current row. In whole dinars a half goes to the even neighbour: 1250.50 is paid as
// 1250 and 1251.50 as 1252.
double ZaUplatu(const RecordSet& radnici, bool celiDinari) {
    return ZaokruziNaParno(DajBrojPolja(radnici.value(s("Neto"))), celiDinari ? 0 : 2);
}

// Copies rows by index, which works because the result is created with the input's own column
// definitions. RedBr is copied, not recounted; in a list from ListaRadnika the unmarked rows come
// first, so their numbers still run from 1 without gaps.
RecordSet BezPosebnih(const RecordSet& ulaz) {
    RecordSet rs = RecordSet::napravi(ulaz.definicije());
    RecordSet r = ulaz;
    if (r.RecordCount() > 0)
        for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
            if (posebna(r)) continue;
            QVector<QVariant> v(r.FieldCount());
            for (int i = 0; i < v.size(); ++i) v[i] = r.value(i);
            rs.dodajRed(std::move(v));
        }
    rs.zavrsiUcitavanje();
    return rs;
}

QString SvrhaZbirnog(const Obracun& o) {
    return s("Uplata plate za ") + modDatumi::NazivMeseca(o.mesec.month()) + s("  ") +
           QString::number(o.mesec.year()) + s(", \n") + o.tip;
}

// Extends the text of OpisNaloga with the run's type on a second line: "Uplata neto zarade za
// Mart, 2011, \nCeo mesec".
QString SvrhaPojedinacnog(const Obracun& o) { return OpisNaloga(o) + s(", \n") + o.tip; }

QString OpisNaloga(const Obracun& o) {
    return s("Uplata neto zarade za ") + modDatumi::NazivMeseca(o.mesec.month()) + s(", ") +
           QString::number(o.mesec.year());
}

// Rounds each net before adding it, so three nets of 100.004 give 300.00, where summing first
// would give 300.01. ZaUplatu is called without whole dinars, so this order is always counted in
// cents. The order depends on the number of unmarked rows, not on the sum.
bool DodajZbirni(RecordSet& nalozi, const RecordSet& banka, const RecordSet& ulaz,
                 const QString& duznik, const QString& racunDuznika, const Obracun& o, int godina) {
    RecordSet r = ulaz;
    DecimalniZbir zbir;
    int n = 0;
    if (r.RecordCount() > 0)
        for (r.MoveFirst(); !r.Eof(); r.MoveNext())
            if (!posebna(r)) {
                zbir.dodaj(ZaUplatu(r));
                ++n;
            }
    if (n == 0) return false;
    // A code or reference of blanks only counts as missing after the trim: the code then falls
    // back to 240 and the reference to `godina`, for example "2011".
    const QString sifra = t(banka, "V_Sifra_Placanja").trimmed();
    const QString poziv = t(banka, "V_Poziv_Na_Broj").trimmed();
    // The 15 values are positional and must match the columns of `nalozi`; DodajPojedinacne adds
    // its rows in the same order.
    nalozi.dodajRed(
        {modFont::WinUYu(duznik), SvrhaZbirnog(o), modFont::WinUYu(t(banka, "Pl_Naziv")), QString(),
         sifra.isEmpty() ? s("240") : sifra, s("rsd"), ZaokruziNaParno(zbir.vrednost(), 2),
         racunDuznika, s("99"), QString(), t(banka, "Tr_Broj"), t(banka, "V_Broj_Modela").trimmed(),
         poziv.isEmpty() ? QString::number(godina) : poziv, QVariant(), false});
    return true;
}

int DodajPojedinacne(RecordSet& nalozi, const RecordSet& banka, const RecordSet& ulaz,
                     const QString& duznik, const QString& racunDuznika, const Obracun& o,
                     bool celiDinari, QStringList* bezRacuna) {
    RecordSet r = ulaz;
    int n = 0;
    if (r.RecordCount() == 0) return 0;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
        // The opposite test to the one in DodajZbirni, so over the same rows an employee falls
        // under one of the two functions and not both.
        if (!posebna(r)) continue;
        const bool pod = DajLogickoPolja(r.value(s("Tr_Podracun")));
        const QString racun = t(r, "Racun");
        const QString primalac = pod ? t(banka, "Banka") : t(r, "Radnik");
        // For a sub-account the bank is the recipient, and the employee's own account moves to the
        // reference column below; otherwise the reference stays empty.
        const QString racunPrimaoca = pod ? t(banka, "Tr_Broj") : racun;
        nalozi.dodajRed({modFont::WinUYu(duznik), SvrhaPojedinacnog(o), modFont::WinUYu(primalac),
                         QString(), s("240"), s("rsd"), ZaUplatu(r, celiDinari), racunDuznika,
                         s("99"), QString(), racunPrimaoca, QString(), pod ? racun : QString(),
                         QVariant(), false});
        // Tests the account the money goes to, which for a sub-account is the bank row's.
        // `bezRacuna` may be null when the caller does not want the names.
        if (bezRacuna && racunPrimaoca.trimmed().isEmpty()) *bezRacuna << t(r, "Radnik");
        ++n;
    }
    return n;
}

QString DatumValute(const QDate& d) {
    return s("%1-%2-%3").arg(d.year()).arg(d.month()).arg(d.day());
}

void DodajNaloge(RecordSet& nalozi, const RecordSet& banka, const RecordSet& ulaz,
                 const Racuni& racuni, const Platilac& platilac, const Obracun& o,
                 const QDate& danas, QStringList* bezRacuna) {
    RecordSet r = ulaz;
    if (r.RecordCount() == 0) return;
    const QString datum = DatumValute(danas), opis = OpisNaloga(o), imeBanke = t(banka, "Banka"),
                  racunBanke = t(banka, "Tr_Broj");
    const int iTr = r.indeksPolja(s("Tr_Id")), iNeto = r.indeksPolja(s("Neto")),
              iRadnik = r.indeksPolja(s("Radnik")), iMesto = r.indeksPolja(s("MES_NAZIV"));
    // One order object is reused for all employees. The fields set before the loop are common to
    // them; the ones set inside must be assigned on every pass, or the previous employee's value
    // would carry over. That is why the reference is set to an empty string for an ordinary
    // account.
    NalogZaPlacanje n;
    n.Datum_Valute = datum;
    n.Hitnost = s("RTGS");
    n.Duznik_Naziv = platilac.naziv;
    n.Duznik_Mesto = platilac.mesto;
    n.Duznik_Racun = platilac.racun;
    n.Banka_Naziv = platilac.banka;
    n.Banka_Druga_Naziv = imeBanke;
    n.Opis = opis;
    n.Sifra_Placanja = s("240");
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
        const auto racun = racuni.constFind(r.value(iTr).toInt());
        // The account is checked before the amount, so an employee without one is reported even
        // when the net is 0.
        if (racun == racuni.constEnd()) {
            if (bezRacuna) *bezRacuna << DajTekstPolja(r.value(iRadnik));
            continue;
        }
        // The file refuses a batch with an amount of 0 or less: nothing to pay, no order.
        const double iznos = ZaokruziNaParno(DajBrojPolja(r.value(iNeto)), 2);
        // The amount is already rounded to cents, so the limit only separates 0.00 from 0.01
        // without an exact comparison of doubles; negative nets are dropped too.
        if (iznos < 0.005) continue;
        n.Poverilac_Naziv = DajTekstPolja(r.value(iRadnik));
        n.Poverilac_Mesto = DajTekstPolja(r.value(iMesto));
        n.Poverilac_Racun = racun->podracun ? racunBanke : racun->broj;
        n.Poverilac_Poziv_Na_Broj = racun->podracun ? racun->broj : QString();
        n.Iznos = iznos;
        NaloziZaPlacanje::Dodaj(nalozi, n);
    }
}

// The name is cut to five characters before the filter, so the kept part can be shorter. "A.B.
// Firma" with "_Plata_Neto_" and 5 March 2011 gives "AB_Plata_Neto_532011.txt".
QString PredlozenoIme(const QString& komNaziv, const QString& sredina, const QDate& mesec) {
    QString ime;
    for (const QChar c : komNaziv.left(5).trimmed())
        if (c.isPrint() && !QStringLiteral("/\\:*?\"<>|.").contains(c)) ime += c;
    // Trimmed again because dropping a character can leave a space at the edge: "? AB" becomes "
    // AB".
    return ime.trimmed() + sredina + QString::number(mesec.day()) + QString::number(mesec.month()) +
           QString::number(mesec.year()) + s(".txt");
}

// When the procedure yields no rows the map is empty, and DodajNaloge then reports all the
// employees as having no account. If a Tr_Id comes twice, the later row replaces the earlier one.
Racuni ProcitajRacune(int opId) {
    Racuni r;
    DBAccess dba;
    RecordSet rs =
        dba.RunSPReturnRS(s("s_Virmani_Plate_Racuni"), {parametri::ceo(s("@OpId"), opId)});
    if (!rs.IsOpen() || rs.RecordCount() == 0) return r;
    r.reserve(rs.RecordCount());
    const int iId = rs.indeksPolja(s("Tr_Id")), iBroj = rs.indeksPolja(s("Tr_Broj")),
              iPod = rs.indeksPolja(s("Tr_PodRacun")), iBanka = rs.indeksPolja(s("Bank_Id"));
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        r.insert(rs.value(iId).toInt(),
                 {DajTekstPolja(rs.value(iBroj)), DajLogickoPolja(rs.value(iPod)),
                  rs.value(iBanka).toInt()});
    return r;
}

}  // namespace zorel::NaloziPlata
