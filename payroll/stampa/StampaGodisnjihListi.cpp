// The yearly prints of an employee's salaries through clsStampa: the yearly pay slip and the
// average monthly pay (rptPlataGodisnja), and the M-4 auxiliary list of an employee and of the
// firm (rptM4Pomocni, rptM4PomocniZbirni).
#include "core/Izbori.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "data/Tekst.h"
#include "payroll/clsStampa.h"
#include "payroll/plate/clsStavkePlata_BUS.h"
#include "payroll/stampa/ObrazacStampe.h"
#include "payroll/stampa/PregledBezCekanja.h"
#include "payroll/stampa/rptM4Pomocni.h"
#include "payroll/stampa/rptPlataGodisnja.h"
#include "payroll/stampa/rptPlate.h"
#include "payroll/zaposleni/clsRadi.h"
#include "ui/report/OkvirStampe.h"
#include "ui/report/StranicaModel.h"

#include <memory>

namespace zorel {
namespace {

using okvirStampe::Broj;
using okvirStampe::Postavi;
using okvirStampe::Tekst;
using okvirStampe::UYu;

const QString kIzvorGodisnjih = QStringLiteral("clsStampa");

// The employment chosen in F_Radnici_Izbor (ended ones listed too with `istorija`); 0: none.
int izaberiRadnika(bool istorija) {
    // The returned object is owned here and freed on return, so the chosen id is read from it
    // first; a null result counts as no choice.
    const std::unique_ptr<QObject> f =
        istorija ? modMetod::PrikaziIzbor(s("F_Radnici_Izbor"), {{"blnIstorija", true}})
                 : modMetod::PrikaziIzbor(s("F_Radnici_Izbor"));
    return f ? f->property("Rad_Id").toInt() : 0;
}

// The year chosen in Izb_Godine from the current one; 0 when cancelled.
int izaberiGodinu() {
    izbori::Godine& g = izbori::godine();
    // The shared choice object is preset and its flag cleared before the dialog, so an earlier
    // choice is not taken for a new one.
    g.lngGodina = Sat::danas().year();
    g.Izbor = false;
    izbori::Prikazi(g);
    return g.Izbor ? g.lngGodina : 0;
}

bool doprinosiPoslodavca() {
    return stampaPlata::Pitaj(s("Listi}"),
                              s("@elite li da se prika`u i doprinosi na teret poslodavca?"));
}

// "10 godina i 5 meseci"; with `razmak` each number with the blank of its sign.
QString tekstStaza(int meseci, bool razmak) {
    // The count is in months: 125 gives 10 years (125 / 12) and 5 months (125 % 12).
    const auto broj = [&](int n) { return razmak ? clsRadi::SaZnakom(n) : QString::number(n); };
    return broj(meseci / 12) + s(" godina i ") + broj(meseci % 12) + s(" meseci");
}

// The firm's and the employee's objects, the seniority at `datumStaza`; an employment that
// cannot be read ends the print.
void popuniRadnika(report::Izvestaj& r, clsRadi& radnik, int radId, const QDate& datumStaza,
                   bool razmak) {
    // Loads the employee into rsJedno, from which the texts below are read; j is a reference to
    // that set, not a copy.
    radnik.Vidi(radId);
    RecordSet& j = radnik.rsJedno;
    if (!j.IsOpen() || j.RecordCount() == 0) okvirStampe::Neuspeh("Radnik");
    j.MoveFirst();
    const stampaPlata::Platilac firma = stampaPlata::UcitajPlatioca();
    // The account is looked up by the person's Fl_Id, not by the employment id that was passed in.
    const stampaPlata::RacunZaPlatu racun = stampaPlata::RacunZaPlate(0, int(Broj(j, "Fl_Id")));
    Postavi(r, "txtFirma", firma.naziv);
    Postavi(r, "txtMaticniBroj", firma.maticniBroj);
    Postavi(r, "txtIme", UYu(Tekst(j, "FL_PREZIME") + u' ' + Tekst(j, "FL_IME")));
    Postavi(r, "txtAdresa", UYu(Tekst(j, "Fl_Adresa")));
    Postavi(r, "txtRadnoMesto", UYu(Tekst(j, "Rm_NAZIV")));
    // Seniority depends on the date given: the yearly prints pass 31 December, the average pay the
    // end of its period.
    Postavi(r, "txtRadniStaz", tekstStaza(radnik.DajStaz(radId, datumStaza.startOfDay()), razmak));
    Postavi(r, "txtStart", report::formatirajBroj(Broj(j, "Rad_Startni_Osnov"), QString()));
    // Number and bank are joined by a colon; without an account the text is empty, so that no lone
    // colon is printed.
    Postavi(r, "txtTR", racun.broj.isEmpty() ? QString() : racun.broj + u':' + racun.banka);
    Postavi(r, "txtSSS", UYu(Tekst(j, "Sss_NAZIV")));
    Postavi(r, "txtKoeficijent",
            report::formatirajBroj(Broj(j, "Rm_Koeficijent_Slozenosti"), s("##,##0.00")));
}

// The slip's lines from the element sums: the employer's elements left out on "Ne", element
// lines with no positive amount dropped, group lines kept; the order carried down.
RecordSet linijeListica(RecordSet& e, bool poslodavac) {
    RecordSet l = rptPlate::NoviRsElemenata(200, true);
    // Holds the last positive order number, which lines without one take over: 3, 0, 0, 4 becomes
    // 3, 3, 3, 4.
    int redBr = 0;
    for (e.MoveFirst(); !e.Eof(); e.MoveNext()) {
        // The employer's elements are recognised by the beginning of their code, whatever follows
        // it.
        if (!poslodavac && Tekst(e, "Sop_Element").startsWith(s("POSLODAVAC"))) continue;
        const int podRedBr = int(Broj(e, "Sop_Pod_Red_Br"));
        // A sub-number of 0 marks a group line, kept even without an amount. Dropped lines leave
        // here, before the order number is updated, so only kept lines can change it.
        if (Broj(e, "Splt_Dinara") <= 0 && podRedBr != 0) continue;
        if (const int r = int(Broj(e, "Sop_Red_Br")); r > 0) redBr = r;
        l.dodajRed({redBr, podRedBr, UYu(Tekst(e, "Sop_Naziv")), e.value(s("Sop_Procenat")),
                    e.value(s("Splt_Casova")), e.value(s("Splt_Bodova")), e.value(s("Splt_Dinara")),
                    QVariant()});
    }
    l.zavrsiUcitavanje();
    return l;
}

// The rows with their texts in the report letters.
RecordSet uSlovimaIzvestaja(RecordSet izvor) {
    // Builds a second set with the same columns, so the source rows keep their own letters.
    RecordSet k = RecordSet::napravi(izvor.definicije());
    const int n = izvor.FieldCount();
    for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) {
        QVector<QVariant> red(n);
        for (int i = 0; i < n; ++i) {
            // Only text values are converted; numbers, dates and other types pass unchanged in
            // their columns.
            const QVariant v = izvor.value(i);
            red[i] = v.typeId() == QMetaType::QString ? QVariant(UYu(v.toString())) : v;
        }
        k.dodajRed(std::move(red));
    }
    k.zavrsiUcitavanje();
    return k;
}

}  // namespace

// Asks for the employee, the year and the employer's contributions, in that order. Leaving either
// of the first two choices ends the print before anything is read; answering no to the last one
// only leaves lines out.
void clsStampa::StampaGodisnjegListica() {
    okvirStampe::Stampaj(kIzvorGodisnjih, s("StampaGodisnjegListica"), [&] {
        const int radId = izaberiRadnika(false);
        if (radId <= 0) return;
        const int godina = izaberiGodinu();
        if (godina <= 0) return;
        const bool poslodavac = doprinosiPoslodavca();
        clsStavkePlata_BUS st;
        // Nothing to list for that year ends the print without a preview.
        if (st.IzlistajGodisnjiListic(radId, godina) == 0) return;
        const RecordSet linije = linijeListica(st.rsLista, poslodavac);
        report::Izvestaj r = rptPlataGodisnja::rptPlataGodisnja();
        // Uses the employee object that belongs to st, so st must live until the header is filled.
        popuniRadnika(r, st.objRadnik, radId, QDate(godina, 12, 31), false);
        Postavi(r, "txtGodina", QString::number(godina) + s(" godinu "));
        okvirStampe::Predaj(r.slozi(linije), true);
    });
}

// Prints on the same layout as the yearly slip, but for a free period: the title carries the dates
// and the year text is emptied.
void clsStampa::StampaProsecnePlate() {
    okvirStampe::Stampaj(kIzvorGodisnjih, s("StampaProsecnePlate"), [&] {
        const int radId = izaberiRadnika(false);
        if (radId <= 0) return;
        izbori::Dana& d = izbori::dana();
        const QDate danas = Sat::danas();
        d.strTip = s("1100");
        // The suggested period starts on the first of the month three months back and ends today:
        // on 15 May it offers 1 February to 15 May.
        d.dtOd = QDate(danas.year(), danas.month(), 1).addMonths(-3).startOfDay();
        d.dtDo = danas.startOfDay();
        d.blnIzbor = false;
        izbori::Prikazi(d);
        // A confirmed choice still needs both dates, since the reading and the title use them
        // both.
        if (!d.blnIzbor || !okvirStampe::ImaDatum(d.dtOd) || !okvirStampe::ImaDatum(d.dtDo)) return;
        // Copied before the next question, so the period no longer depends on the shared choice
        // object.
        const QDateTime od = d.dtOd, doDana = d.dtDo;
        const bool poslodavac = doprinosiPoslodavca();
        clsStavkePlata_BUS st;
        if (st.IzlistajProsecnuPlatu(radId, od, doDana) == 0) return;
        const RecordSet linije = linijeListica(st.rsLista, poslodavac);
        report::Izvestaj r = rptPlataGodisnja::rptPlataGodisnja();
        popuniRadnika(r, st.objRadnik, radId, doDana.date(), false);
        Postavi(r, "txtGodina", s(" "));
        Postavi(r, "txtNaslov",
                s("Prose~na mese~na zarada radnika za razdoblje: ") + okvirStampe::Datum(od) +
                    u'-' + okvirStampe::Datum(doDana));
        // The title with two dates is longer than the usual one, so it gets the width of the year
        // text, which is blank here.
        r.objekat(s("txtNaslov"))->sirina += r.objekat(s("txtGodina"))->sirina;
        okvirStampe::Predaj(r.slozi(linije), true);
    });
}

// Ended employments can be chosen here too, unlike in the two slips, and the seniority is written
// with the blank of the number's sign.
void clsStampa::StampaM4Pomocni() {
    okvirStampe::Stampaj(kIzvorGodisnjih, s("StampaM4Pomocni"), [&] {
        const int radId = izaberiRadnika(true);
        if (radId <= 0) return;
        const int godina = izaberiGodinu();
        if (godina <= 0) return;
        clsStavkePlata_BUS st;
        if (st.IzlistajM4Pomocni(radId, godina) == 0) return;
        report::Izvestaj r = rptM4Pomocni::rptM4Pomocni();
        popuniRadnika(r, st.objRadnik, radId, QDate(godina, 12, 31), true);
        Postavi(r, "txtGodina", QString::number(godina) + s(" godinu "));
        // The call returns while the window is still open, so the caller can go on working beside
        // the preview.
        stampaPlata::PrikaziBezCekanja(r.slozi(uSlovimaIzvestaja(st.rsLista)));
    });
}

// Covers the whole firm for one year, so no employee is asked for and the header has only the
// firm, its number and the year.
void clsStampa::StampaM4PomocniZbirni() {
    okvirStampe::Stampaj(kIzvorGodisnjih, s("StampaM4PomocniZbirni"), [&] {
        const int godina = izaberiGodinu();
        if (godina <= 0) return;
        // The answer chooses between founders and the others; no is a valid answer here and does
        // not cancel the print.
        const bool osnivaci = stampaPlata::Pitaj(s("M4"), s("Osniva~i?"));
        clsStavkePlata_BUS st;
        st.IzlistajM4PomocniZbirni_Novi(godina, osnivaci);
        // The reading's result is not used; the set itself tells whether there is anything to
        // print.
        if (!st.rsLista.IsOpen() || st.rsLista.RecordCount() == 0) return;
        const stampaPlata::Platilac firma = stampaPlata::UcitajPlatioca();
        report::Izvestaj r = rptM4Pomocni::rptM4PomocniZbirni();
        Postavi(r, "txtFirma", firma.naziv);
        // The label is part of the text here, while popuniRadnika puts the bare number into the
        // object of the same name.
        Postavi(r, "txtMaticniBroj", s("Mati~ni broj: ") + firma.maticniBroj);
        Postavi(r, "txtGodina", QString::number(godina) + s(" godinu "));
        stampaPlata::PrikaziBezCekanja(r.slozi(uSlovimaIzvestaja(st.rsLista)));
    });
}

}  // namespace zorel
