/*
 * Composes the fixed-width order file in memory and writes it to disk as a separate step.
 * Sastavi() reads the batch once, checking each order while its item record is built and adding up
 * total and count; the summary can be completed only after that pass, though it stands before the
 * items in the file. Racun(), Iznos() and BezKvacica() give the byte forms of single values, and
 * desno and levo place them in their widths. The first refusal ends the work with a message and no
 * bytes, so callers test uspeh() before passing the bytes to Upisi().
 */
#include "finance/virmani/NaloziHalkom.h"

#include "core/Cp1250.h"
#include "core/FiksniZapis.h"
#include "core/Zaokruzi.h"
#include "data/modFont.h"

#include <QSaveFile>
#include <algorithm>
#include <cmath>

namespace zorel::NaloziHalkom {
namespace {

#define S QStringLiteral

// Control characters go before the value is trimmed (the fill rule's spaces then go too).
QString cist(const QString& t) { return FiksniZapis::bezKontrolnih(t).trimmed(); }

// Keeps letters such as č and š as single bytes of the code page; BezKvacica() below is the
// variant that replaces them.
QByteArray cp(const QString& t) { return Cp1250::kodiraj(cist(t)); }

using FiksniZapis::desno;
using FiksniZapis::levo;

// 5 March 2024 becomes 050324. The date has to be valid: an invalid QDate formats to an empty
// string and the records would be 6 bytes short.
QByteArray datumDDMMYY(const QDate& d) { return d.toString(S("ddMMyy")).toLatin1(); }

// A field the recordset lacks (negative index) and a null both read as empty text, so an optional
// field is left blank while an account is refused by Racun().
QString tekstNaloziHalkom(const RecordSet& rs, int i) {
    if (i < 0) return QString();
    const QVariant v = rs.value(i);
    return v.isNull() ? QString() : v.toString();
}

// The amount in cents, rounded to two decimals.
qint64 pare(const QVariant& v) {
    // Null counts as 0 and is then refused by the check in Sastavi(). 12.5 gives 1250; llround
    // keeps a product such as 1249.9999 from being cut to 1249.
    const double d = v.isNull() ? 0.0 : v.toDouble();
    return qint64(std::llround(ZaokruziNaParno(d, 2) * 100));
}

QString uRedu(int red, const QString& sta) { return S("Nalog u redu %1: %2").arg(red).arg(sta); }

QString predugo(const char* polje, int sirina) {
    return S("%1 ima vi{e od %2 znakova !").arg(QLatin1String(polje)).arg(sirina);
}

// The payer's part of the header and the summary: account, name and place.
bool platilac(QByteArray& b, const Platilac& p, QString& greska) {
    const QByteArray racun = Racun(p.racun);
    if (racun.isEmpty()) {
        greska = S("Ra~un firme nije ispravan (najmanje 3 i najvi{e 18 znakova) !");
        return false;
    }
    b.append(racun);
    levo(b, cp(p.naziv), 35);
    levo(b, cp(p.mesto), 10);
    return true;
}

}  // namespace

// 160-123-45 loses its dashes, splits into 160 and 12345, and comes out as 160000000000012345.
QByteArray Racun(const QString& racun) {
    QString t = FiksniZapis::bezKontrolnih(racun);
    t.remove(QLatin1Char('-')).remove(QLatin1Char(' '));
    if (t.size() < 3) return {};
    QByteArray b = Cp1250::kodiraj(t.left(3));
    if (!desno(b, Cp1250::kodiraj(t.mid(3)), 15, '0')) return {};
    return b;
}

// Expects 0 or more, since a negative remainder would not give digits. 1250 splits into 12 and 50,
// and 7 into 0 and 07.
QByteArray Iznos(qint64 p) {
    QByteArray b = QByteArray::number(p / 100);
    const int stotinke = int(p % 100);
    b.append(char('0' + stotinke / 10));
    b.append(char('0' + stotinke % 10));
    return b;
}

// Goes through the 7-bit forms first, so both spellings of a letter end up the same. As đ becomes
// two letters the text can grow, which is why the width is applied to the result.
QByteArray BezKvacica(const QString& tekstNaloziHalkom) {
    return Cp1250::kodiraj(modFont::BezKvacica(modFont::WinUYu(cist(tekstNaloziHalkom))));
}

Sastav Sastavi(const RecordSet& ulaz, const Platilac& p, const QDate& datum) {
    Sastav s;
    RecordSet rs = ulaz;  // a cursor of its own
    const QByteArray dan = datumDDMMYY(datum);
    const auto kraj = [](QByteArray& b) { b.append("\r\n", 2); };

    QByteArray zaglavlje;
    if (!platilac(zaglavlje, p, s.greska)) return s;
    // Copied before the date is added below, because the two records share only the payer's 63
    // bytes.
    QByteArray firma = zaglavlje;  // the summary repeats it

    const auto i = [&](const char* ime) { return rs.indeksPolja(QLatin1String(ime)); };
    const int iRacun = i("Poverilac_Racun"), iNaziv = i("Poverilac_Naziv"),
              iMesto = i("Poverilac_Mesto"), iDModel = i("Duznik_Model"),
              iDPoziv = i("Duznik_Poziv_Na_Broj"), iOpis = i("Opis"), iSifra = i("Sifra_Placanja"),
              iIznos = i("Iznos"), iPModel = i("Poverilac_Model"),
              iPPoziv = i("Poverilac_Poziv_Na_Broj");

    QByteArray stavke;
    // An item is 182 bytes plus CR LF, hence 184 per order.
    stavke.reserve(qsizetype(rs.RecordCount()) * 184);
    qint64 ukupno = 0;
    int broj = 0;
    if (rs.RecordCount() > 0) rs.MoveFirst();
    for (; rs.RecordCount() > 0 && !rs.Eof(); rs.MoveNext()) {
        // Raised before the checks, so messages count rows from 1.
        ++broj;
        const QByteArray racun = Racun(tekstNaloziHalkom(rs, iRacun));
        if (racun.isEmpty()) {
            s.greska = uRedu(broj, S("ra~un primaoca nije ispravan (najmanje 3 i najvi{e 18 "
                                     "znakova) !"));
            return s;
        }
        const qint64 iznos = pare(iIznos < 0 ? QVariant() : rs.value(iIznos));
        if (iznos <= 0) {
            s.greska = uRedu(broj, S("iznos mora biti ve}i od nule !"));
            return s;
        }
        stavke.append(racun);
        levo(stavke, BezKvacica(tekstNaloziHalkom(rs, iNaziv)), 35);
        levo(stavke, cp(tekstNaloziHalkom(rs, iMesto)), 10);
        stavke.append('0');
        // One right-aligned field: its name for the message, value, width, fill character and an
        // optional text written ahead of it that does not count towards the width.
        struct Desno {
            const char* polje;
            QByteArray vrednost;
            int sirina;
            char popuna;
            const char* ispred;
        };
        // The array order is the byte order in the record. There are two arrays because the
        // left-aligned Opis and a constant stand between the fields.
        const Desno polja[] = {
            {"Duznik_Model", cp(tekstNaloziHalkom(rs, iDModel)), 2, ' ', nullptr},
            {"Duznik_Poziv_Na_Broj", BezKvacica(tekstNaloziHalkom(rs, iDPoziv)), 23, ' ', nullptr},
        };
        for (const Desno& d : polja)
            if (!desno(stavke, d.vrednost, d.sirina, d.popuna)) {
                s.greska = uRedu(broj, predugo(d.polje, d.sirina));
                return s;
            }
        levo(stavke, BezKvacica(tekstNaloziHalkom(rs, iOpis)), 36);
        stavke.append("00000 ", 6);
        const Desno ostala[] = {
            {"Sifra_Placanja", cp(tekstNaloziHalkom(rs, iSifra)), 3, '0', nullptr},
            {"Iznos", Iznos(iznos), 13, ' ', "  "},
            {"Poverilac_Model", cp(tekstNaloziHalkom(rs, iPModel)), 2, ' ', nullptr},
            {"Poverilac_Poziv_Na_Broj", cp(tekstNaloziHalkom(rs, iPPoziv)), 23, ' ', nullptr},
        };
        for (const Desno& d : ostala) {
            if (d.ispred) stavke.append(d.ispred);
            if (!desno(stavke, d.vrednost, d.sirina, d.popuna)) {
                s.greska = uRedu(broj, predugo(d.polje, d.sirina));
                return s;
            }
        }
        stavke.append(dan);
        stavke.append("01", 2);
        kraj(stavke);
        ukupno += iznos;
    }

    zaglavlje.append(dan);
    zaglavlje.append(98, ' ');
    zaglavlje.append("MULTI E-BANK0");
    kraj(zaglavlje);

    // The total is added up from cents already rounded per order, so it matches the written
    // amounts exactly. An empty batch gives total and count of zero and is not refused.
    if (!desno(firma, Iznos(ukupno), 15, '0')) {
        s.greska = S("Ukupan iznos naloga ima vi{e od 15 cifara !");
        return s;
    }
    if (!desno(firma, QByteArray::number(broj), 5, '0')) {
        s.greska = S("Broj naloga je ve}i od 99999 !");
        return s;
    }
    firma.append(96, ' ');
    firma.append('9');
    kraj(firma);

    // The bytes are filled only here, after the last check, so a refused batch leaves them empty.
    s.bajtovi.reserve(zaglavlje.size() + firma.size() + stavke.size() + 1);
    s.bajtovi.append(zaglavlje).append(firma).append(stavke).append('\x1a');
    return s;
}

// With the direct fallback off, opening fails where no temporary file can be created, instead of
// overwriting the target in place. Until commit() succeeds a file already at that path stays as it
// was.
bool Upisi(const QString& putanja, const QByteArray& bajtovi, QString* greska) {
    QSaveFile f(putanja);
    f.setDirectWriteFallback(false);
    if (!f.open(QIODevice::WriteOnly) || f.write(bajtovi) != bajtovi.size() || !f.commit()) {
        if (greska) *greska = f.errorString();
        return false;
    }
    return true;
}

}  // namespace zorel::NaloziHalkom

#undef S
