// The contribution reports on contract fees of clsStampa: M-UNK of a batch or a period, its
// older layout, and M-UN of one person.
#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "payroll/clsStampa.h"
#include "payroll/isplate/clsIsplateFizickimLicima.h"
#include "payroll/stampa/rptMUN.h"
#include "ui/report/OkvirStampe.h"
#include "ui/report/modStampa.h"

#include <cmath>

namespace zorel {
namespace {

using modStandardneFunkcije::CifraSDesna;
using modStandardneFunkcije::CifraSDesnaIliNula;
using okvirStampe::Postavi;
using okvirStampe::Tekst;
using okvirStampe::UYu;

const QString kIzvorStampeMUNK = QStringLiteral("clsStampa");
constexpr int kLinijaMUNK = 15;

// The callers read fields from the returned set at once, so it comes back standing on its first
// record. A closed or empty set goes to Neuspeh before a first record is sought.
RecordSet platilacMUNK() {
    RecordSet pl = modStampa::PravnoLiceFirme();
    if (!pl.IsOpen() || pl.RecordCount() == 0) okvirStampe::Neuspeh("Pravno lice firme");
    pl.MoveFirst();
    return pl;
}

// A number's boxes prefix1 .. prefixN, box n its n-th character from the right ("" past it).
void kutijeSDesna(report::Izvestaj& r, const char* prefiks, int broj, const QString& tekst) {
    // Counting from the right aligns a number on its last digit whatever its length. With broj 8
    // and the text "12345678", txtMB1 gets "8" and txtMB8 gets "1"; a text of seven characters
    // leaves box 8 blank.
    for (int n = 1; n <= broj; ++n)
        Postavi(r, qPrintable(s(prefiks) + QString::number(n)), CifraSDesna(tekst, n));
}

// The payer's name, address and number boxes of the new layout.
void zaglavljeMUNK(report::Izvestaj& r, const RecordSet& pl) {
    Postavi(r, "txtNaziv", UYu(Tekst(pl, "Pl_Naziv")));
    kutijeSDesna(r, "txtRB", 10, Tekst(pl, "Pl_Registarski_Broj").trimmed());
    kutijeSDesna(r, "txtMB", 8, Tekst(pl, "Pl_Maticni_Broj").trimmed());
    kutijeSDesna(r, "txtPIB", 9, Tekst(pl, "Pl_PIB").trimmed());
}

QString adresaMUNK(const RecordSet& pl) {
    return UYu(Tekst(pl, "Pl_Adresa")) + u' ' + UYu(Tekst(pl, "MES_NAZIV"));
}

// The chosen category bold and marked, the other plain and unmarked.
void kategorijaMUNK(report::Izvestaj& r, int zaposleni) {
    // The value 1 selects the employed category; 0 or another number falls to the other one.
    const bool z = zaposleni == 1;
    if (report::Objekat* o = r.objekat(s("txtZaposleni"))) o->font.podebljan = z;
    if (report::Objekat* o = r.objekat(s("txtNezaposleni"))) o->font.podebljan = !z;
    okvirStampe::Prikazi(r, "txtZaposleniCHK", z);
    okvirStampe::Prikazi(r, "txtNeZaposleniCHK", !z);
}

QString periodMUNK(const QDateTime& od, const QDateTime& doDana) {
    // The comparison drops the time of day: 1 May 08:00 to 1 May 17:00 counts as a single day and
    // prints NA DAN, while 1 May to 2 May prints both dates.
    if (od.date() != doDana.date())
        return s(" U PERIODU OD: ") + okvirStampe::Datum(od) + s(", DO: ") +
               okvirStampe::Datum(doDana);
    return s(" NA DAN: ") + okvirStampe::Datum(doDana);
}

// The list's first five fields filled up to a multiple of 15 lines (none added to an empty
// list) with numbered lines without a person; the totals of both amounts.
struct ListaMUNK {
    RecordSet linije;
    double oporezivi = 0, doprinos = 0;
};
ListaMUNK dopuniMUNK(RecordSet izvor) {
    ListaMUNK l;
    l.linije = RecordSet::napravi({{s("Red_Br"), AdoTip::adInteger, 4},
                                   {s("Naziv"), AdoTip::adVarWChar, 500},
                                   {s("JMBG"), AdoTip::adVarWChar, 15},
                                   {s("Oporezivi_Iznos"), AdoTip::adDouble, 8},
                                   {s("Doprinos"), AdoTip::adDouble, 8}});
    // The sums are fed in the loop over the source, so the filler lines added after it do not
    // touch the totals.
    DecimalniZbir o, d;
    int n = 0, redova = 0;
    if (izvor.IsOpen() && izvor.RecordCount() > 0)
        for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) {
            const QVariant op = izvor.value(s("Oporezivi_Iznos"));
            const QVariant dop = izvor.value(s("Doprinos"));
            o.dodaj(op.toDouble());
            d.dodaj(dop.toDouble());
            l.linije.dodajRed({izvor.value(s("Red_Br")), izvor.value(s("Naziv")),
                               izvor.value(s("JMBG")), op, dop});
            n = izvor.value(s("Red_Br")).toInt();
            ++redova;
        }
    // Filler numbers go on from the last Red_Br read, not from the count. With 17 lines numbered
    // up to 17, redova climbs from 17 to 30 and the 13 added lines are numbered 18 to 30; with
    // exactly 15 or 30 lines none is added.
    for (; redova % kLinijaMUNK != 0; ++redova)
        l.linije.dodajRed({++n, QString(), QString(), QVariant(), QVariant()});
    l.linije.zavrsiUcitavanje();
    l.oporezivi = o.vrednost();
    l.doprinos = d.vrednost();
    return l;
}

// The layout over the list with its totals, to the viewer.
void predajMUNK(report::Izvestaj& r, const ListaMUNK& l) {
    Postavi(r, "txtUkupno", rptMUN::TekstBroja(l.oporezivi));
    Postavi(r, "txUkupnotDoprinos", rptMUN::TekstBroja(l.doprinos));
    okvirStampe::Predaj(r.slozi(l.linije), true);
}

// The one line of a list as the single-person form's arguments.
struct LinijaMUNK {
    QString prezime, ime, jmbg;
    double oporezivi = 0, doprinos = 0;
    QDateTime datum;
};
LinijaMUNK linijaMUNK(RecordSet l) {
    // The list must hold a record. Both callers make sure of that by testing for a RecordCount of
    // 1 first.
    l.MoveFirst();
    LinijaMUNK x{Tekst(l, "Prezime"), Tekst(l, "Ime"), Tekst(l, "JMBG"),
                 okvirStampe::Broj(l, "Oporezivi_Iznos"), okvirStampe::Broj(l, "Doprinos")};
    // A list may come without Datum; x.datum then stays an invalid QDateTime. The print by period
    // does not use it and passes its closing date instead.
    if (l.indeksPolja(s("Datum")) >= 0)
        x.datum = modStandardneFunkcije::DajDatumPolja(l.value(s("Datum")));
    return x;
}

// By period, the new layout or the older one.
void poRazdobljuMUNK(clsStampa& st, const QDateTime& od, const QDateTime& doDana, int opsId,
                     const QString& ops, int zaposleni, bool stara) {
    clsIsplateFizickimLicima isplate;
    if (!isplate.IzlistajMUN_K(od, doDana, opsId, zaposleni)) return;
    // A lone line goes to the one-person form, dated doDana, with an empty basis text and OPJ 2,
    // for which that form prints its basis marks. The older layout keeps a lone line in the list
    // form, filled up to 15 lines.
    if (!stara && isplate.rsLista.RecordCount() == 1) {
        const LinijaMUNK x = linijaMUNK(isplate.rsLista);
        return st.Odstampaj_MUN_Opsti(x.prezime, x.ime, x.jmbg, x.oporezivi, x.doprinos, doDana,
                                      zaposleni, QString(), 2);
    }
    // An empty list does not stop the print here, as it does in the batch print: dopuniMUNK
    // returns no lines and the form goes out with its headings.
    const ListaMUNK l = dopuniMUNK(isplate.rsLista);
    const RecordSet pl = platilacMUNK();
    report::Izvestaj r = rptMUN::rptMUN_K(l.linije.RecordCount());
    Postavi(r, "txtPeriod", periodMUNK(od, doDana));
    Postavi(r, "txtAdresa", adresaMUNK(pl));
    if (stara) {
        Postavi(r, "txtNaziv", UYu(Tekst(pl, "Pl_Naziv")));
        Postavi(r, "txtMaticniBroj", UYu(Tekst(pl, "Pl_Maticni_Broj")));
        Postavi(r, "txtPIB", UYu(Tekst(pl, "Pl_PIB")));
        Postavi(r, "txtOpstina", s("Op{tina: ") + UYu(ops));
    } else {
        zaglavljeMUNK(r, pl);
        // The municipality is appended to the title the layout itself carries, so the wording
        // stays in rptMUN_K. The batch print replaces the whole title instead.
        Postavi(r, "txtNaslov",
                r.objekat(s("txtNaslov"))->tekst + s(" ( Op{tina: ") + UYu(ops) + s(" )"));
        Postavi(r, "txtOpstina", s("  "));
    }
    kategorijaMUNK(r, zaposleni);
    predajMUNK(r, l);
}

}  // namespace

void clsStampa::Odstampaj_MUN_K_Opsti(int lngZiflId, int lngOpsId, const QString& strOps,
                                      int lngZaposleni) {
    okvirStampe::Stampaj(kIzvorStampeMUNK, s("Odstampaj_MUN_K_Opsti"), [&] {
        clsIsplateFizickimLicima isplate;
        if (!isplate.IzlistajMUN_K_Opsti(lngZiflId, lngOpsId, lngZaposleni)) return;
        if (isplate.rsLista.RecordCount() == 0) return;
        // The header is loaded once the list is known to hold lines. It supplies the date, the OPJ
        // and the basis name.
        isplate.VidiZaglavlje(lngZiflId);
        RecordSet& z = isplate.rsZJedno;
        if (!z.IsOpen() || z.RecordCount() == 0) okvirStampe::Neuspeh("Zaglavlje isplate");
        z.MoveFirst();
        const int opj = int(okvirStampe::Broj(z, "Vifl_OPJ"));
        if (isplate.rsLista.RecordCount() == 1) {
            const LinijaMUNK x = linijaMUNK(isplate.rsLista);
            return Odstampaj_MUN_Opsti(x.prezime, x.ime, x.jmbg, x.oporezivi, x.doprinos, x.datum,
                                       lngZaposleni, Tekst(z, "Vifl_NAZIV"), opj);
        }
        const ListaMUNK l = dopuniMUNK(isplate.rsLista);
        const RecordSet pl = platilacMUNK();
        report::Izvestaj r = rptMUN::rptMUN_K(l.linije.RecordCount());
        Postavi(r, "txtPeriod",
                s(" NA DAN: ") + okvirStampe::Datum(modStandardneFunkcije::DajDatumPolja(
                                     z.value(s("Zifl_Datum")))));
        zaglavljeMUNK(r, pl);
        Postavi(r, "txtAdresa", adresaMUNK(pl));
        Postavi(r, "txtNaslov",
                s("PRIJAVA O UPLATI DOPRINOSA ZA VI[E LICA PO OSNOVU UGOVORENE NAKNADE, ODNOSNO "
                  "NAKNADE PO OSNOVU UGOVORA ") +
                    s(" O DOPUNSKOM RADU I VISINI TE NAKNADE ISPLA]ENE U ________ GODINI ") +
                    s(" ( Op{tina: ") + UYu(strOps) + s(" )"));
        Postavi(r, "txtOpstina", s("  "));
        kategorijaMUNK(r, lngZaposleni);
        Postavi(r, "txtOsnov2", s("0"));
        // OPJ 2 gives the marks 2 and 0, OPJ 6 gives 1 and 0, and any other value gives 3 and 0.
        // The OPJ comes from the batch header, so one pair holds for the whole list.
        Postavi(r, "txtOsnov1", opj == 2 ? s("2") : opj == 6 ? s("1") : s("3"));
        predajMUNK(r, l);
    });
}

void clsStampa::Odstampaj_MUN_K(const QDateTime& dtOd, const QDateTime& dtDo, int lngOpsId,
                                const QString& strOps, int lngZaposleni) {
    okvirStampe::Stampaj(kIzvorStampeMUNK, s("Odstampaj_MUN_K"), [&] {
        poRazdobljuMUNK(*this, dtOd, dtDo, lngOpsId, strOps, lngZaposleni, false);
    });
}

void clsStampa::Odstampaj_MUN_K_stara(const QDateTime& dtOd, const QDateTime& dtDo, int lngOpsId,
                                      const QString& strOps, int lngZaposleni) {
    okvirStampe::Stampaj(kIzvorStampeMUNK, s("Odstampaj_MUN_K_stara"), [&] {
        poRazdobljuMUNK(*this, dtOd, dtDo, lngOpsId, strOps, lngZaposleni, true);
    });
}

void clsStampa::Odstampaj_MUN_Opsti(const QString& strPrezime, const QString& strIme,
                                    const QString& strJMBG, double dblNaknada, double dblDoprinos,
                                    const QDateTime& dtDatum, int /*lngZaposleni*/,
                                    const QString& strOsnov, int lngOPJ) {
    okvirStampe::Stampaj(kIzvorStampeMUNK, s("Odstampaj_MUN_Opsti"), [&] {
        const RecordSet pl = platilacMUNK();
        report::Izvestaj r = rptMUN::rptMUN();
        Postavi(r, "txtNazivIsplatioca", UYu(Tekst(pl, "Pl_Naziv")));
        kutijeSDesna(r, "txtRbIN", 10, Tekst(pl, "Pl_Registarski_Broj").trimmed());
        kutijeSDesna(r, "txtMBR", 8, Tekst(pl, "Pl_Maticni_Broj").trimmed());
        kutijeSDesna(r, "txtPIB", 9, Tekst(pl, "Pl_PIB").trimmed());
        kutijeSDesna(r, "txtJMBG", 13, strJMBG);
        for (int n = 1; n <= 20; ++n)
            Postavi(r, qPrintable(s("txtPrezime") + QString::number(n)),
                    modStandardneFunkcije::ZnakNaPoziciji(strPrezime, n));
        for (int n = 1; n <= 15; ++n)
            Postavi(r, qPrintable(s("txtIme") + QString::number(n)),
                    modStandardneFunkcije::ZnakNaPoziciji(strIme, n));
        // The basis is marked for OPJ 2 alone; another OPJ leaves both fields empty on this form.
        // The print by period passes a fixed 2.
        Postavi(r, "txtOsnov1", lngOPJ == 2 ? s("2") : QString());
        Postavi(r, "txtOsnov2", lngOPJ == 2 ? s("0") : QString());
        for (auto [prefiks, iznos] :
             {std::pair{"txtNaknada", dblNaknada}, std::pair{"txtDoprinos", dblDoprinos}}) {
            // The whole part and the para are printed apart: for 12345.67, w is "12345", so
            // txtNaknada1 gets "5" and txtNaknada5 gets "1". floor keeps the para from rounding
            // the whole part up, and the two para boxes are worked out from the full amount.
            const QString w = QString::number(qint64(std::floor(iznos)));
            for (int n = 1; n <= 8; ++n)
                Postavi(r, qPrintable(s(prefiks) + QString::number(n)), CifraSDesnaIliNula(w, n));
            for (int n = 1; n <= 2; ++n)
                Postavi(r, qPrintable(s(prefiks) + s("Para") + QString::number(n)),
                        rptMUN::Para(iznos, n));
        }
        const bool datum = okvirStampe::ImaDatum(dtDatum);
        // Day and month keep their leading zero, so the text has exactly one character for a box.
        // 5 March 2024 becomes "05032024", with "4" in txtDatum1 and "0" in txtDatum8. Without a
        // date the boxes and the year stay blank.
        const QString d = datum ? dtDatum.date().toString(s("ddMMyyyy")) : QString();
        for (int n = 1; n <= 8; ++n)
            Postavi(r, qPrintable(s("txtDatum") + QString::number(n)), CifraSDesna(d, n));
        Postavi(r, "txtGodina", datum ? QString::number(dtDatum.date().year()) : QString());
        Postavi(r, "txtOsnov", UYu(strOsnov));
        // Everything on this form stands in named fields, so it is composed over an empty set.
        okvirStampe::Predaj(r.slozi(RecordSet()), true);
    });
}

}  // namespace zorel
