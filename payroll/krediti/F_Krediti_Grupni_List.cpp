/*
 * Shows the group loans in a register, narrowed to a chosen period, and opens the dialog for
 * adding, changing and viewing them. The loans are read once into grupni_ and Lista copies those
 * in the period into a new set with the register's own fields. After an add or a change the single
 * loan is read again and put into the register as one row of the same shape, so the whole list
 * need not be reloaded.
 */
#include "payroll/krediti/F_Krediti_Grupni_List.h"

#include "core/Izbori.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "payroll/krediti/F_Krediti_Grupni_Det.h"
#include "payroll/krediti/GrupniKredit.h"
#include "ui/forma/KopijaZapisa.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QMenu>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovGrupnihListe = QStringLiteral("Grupni krediti");

// The declared group loan's fields and the names the list joins.
const std::vector<forma::PoljeKopije>& poljaGrupnih() {
    // Built at the first call and kept, so the returned reference stays valid.
    static const std::vector<forma::PoljeKopije> p = forma::poljaZapisa(
        kGrupniKredit, {{"Gkr_Id", AdoTip::adInteger, 4}, {"Pl_Naziv", AdoTip::adVarWChar, 150}});
    return p;
}

RecordSet noviSkupGrupnih() { return forma::noviSkup(poljaGrupnih()); }

// Copies the current row of `izvor` and moves neither set's position in `izvor`'s rows. Columns
// that `izvor` lacks are skipped and stay unset, so the full list and the single read may return
// different columns.
void dodajGrupni(RecordSet& cilj, const RecordSet& izvor) {
    cilj.AddNew();
    for (const forma::PoljeKopije& f : poljaGrupnih()) {
        const QString polje = QLatin1String(f.ime);
        if (izvor.indeksPolja(polje) >= 0) cilj.setValue(polje, izvor.value(polje));
    }
    cilj.Update();
}

// The group loan read again, as a set standing on its row; closed when it is gone.
RecordSet procitajGrupni(int gkrId) {
    // A local object, so the list held in the form's grupni_ is left alone.
    clsGrupniKrediti g;
    g.Vidi(gkrId);
    if (!g.rsJedan.IsOpen() || g.rsJedan.Eof()) return RecordSet();
    RecordSet red = noviSkupGrupnih();
    dodajGrupni(red, g.rsJedan);
    return red;
}

QDate danIzbora(const QDateTime& d) {
    // An invalid date, or one not after NultiDan, becomes an empty QDate, which everywhere in this
    // form means an open end.
    return d.isValid() && d.date() > NultiDan() ? d.date() : QDate();
}

}  // namespace

F_Krediti_Grupni_List::F_Krediti_Grupni_List(QWidget* parent)
    : Registar(
          {.ime = QStringLiteral("F_Krediti_Grupni_List"),
           .naslov = kNaslovGrupnihListe,
           .kolone = {{QStringLiteral("Gkr_Red_Br"), QStringLiteral("Redni broj"), 1000},
                      {QStringLiteral("Gkr_Datum"), QStringLiteral("Datum"), 1200, true,
                       modRs::Poravnanje::Opste, QStringLiteral("dd.mm.yyyy")},
                      {QStringLiteral("Gkr_Naziv"), QStringLiteral("Naziv "), 4000},
                      {QStringLiteral("Pl_Naziv"), QStringLiteral("Kreditor"), 3500}},
           .filteri = {QStringLiteral("Gkr_Naziv"), QStringLiteral("Pl_Naziv")},
           .bezPraznog = QStringLiteral("Gkr_Naziv"),
           .dugmad = {QStringLiteral("Dodaj"), QStringLiteral("Izmeni"), QStringLiteral("Brisi"),
                      QStringLiteral("Vidi"), QStringLiteral("Sort"), QStringLiteral("Selekcija"),
                      QStringLiteral("Filter"), QStringLiteral("Trazi"), QStringLiteral("Stampa"),
                      QStringLiteral("Prvi"), QStringLiteral("Prethodni"),
                      QStringLiteral("Sledeci"), QStringLiteral("Zadnji")},
           .stalneKolone = true},
          parent) {
    // The button's action is found by its name; without one there is nothing to connect.
    if (auto* a = findChild<QAction*>(QStringLiteral("Selekcija"))) {
        postaviPravo(a, PravoKomande::Slobodno);
        connect(a, &QAction::triggered, this, [this] {
            izvrsi(PravoKomande::Slobodno, QStringLiteral("Selekcija"), [this] { Selekcija(); });
        });
    }
    postaviKomandeStavki({.selekcija = [this] { Selekcija(); }});
    QMenu* m = meniRegistra("mnuGrupni", "Grupni kredit..");
    krajMenija(m);
    QMenu* povezani = meniNaTraci("mnuPovezani", "Povezani programi ..");
    stavkaMenija(povezani, "mnuPojedinacni", "Lista pojedinacnih kredita");
    izlazNaTraci();
}

void F_Krediti_Grupni_List::Selekcija() {
    // A reference to shared choices, so what is set here is what the selection dialog starts with
    // and writes back.
    izbori::Dana& d = izbori::dana();
    d.strTip = QStringLiteral("11");
    d.dtOd = dtOd.isValid() ? QDateTime(dtOd, QTime(0, 0)) : QDateTime();
    d.dtDo = dtDo.isValid() ? QDateTime(dtDo, QTime(0, 0)) : QDateTime();
    // Cleared before showing, or a confirmation left from an earlier selection could pass for a
    // new one.
    d.blnIzbor = false;
    izbori::Prikazi(d);
    // When cancelled, the period and the rows shown stay as they were.
    if (!d.blnIzbor) return;
    dtOd = danIzbora(d.dtOd);
    dtDo = danIzbora(d.dtDo);
    Ucitaj();
}

// The group loans read at load, those dated in the period.
RecordSet F_Krediti_Grupni_List::Lista() {
    // The flag limits the query to the first call; after a new period the same rows are only
    // filtered again.
    if (!procitan_) {
        grupni_.Izlistaj(0);
        procitan_ = true;
    }
    RecordSet rs = noviSkupGrupnih();
    RecordSet& izvor = grupni_.rsLista;
    for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) {
        const QDateTime d = DajDatumPolja(izvor.value(QStringLiteral("Gkr_Datum")));
        // Both ends belong to the period and only the days are compared. With dtOd 01.03.2024 and
        // no dtDo, a loan of 29.02.2024 is left out and one of 01.03.2024 is kept. A loan without
        // a date passes only when both ends are open.
        const bool uPeriodu = (!dtOd.isValid() || (d.isValid() && d.date() >= dtOd)) &&
                              (!dtDo.isValid() || (d.isValid() && d.date() <= dtDo));
        if (uPeriodu) dodajGrupni(rs, izvor);
    }
    // Filling leaves the set on the row added last, so it is put back to the start; an empty set
    // has no row to move to.
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

RecordSet F_Krediti_Grupni_List::Labele() {
    RecordSet rs = modStampa::NoviRsLabele();
    // Without a period the printout gets no label row at all.
    if (!dtOd.isValid() && !dtDo.isValid()) return rs;
    QString tekst;
    if (dtOd.isValid())
        tekst += QStringLiteral(" Od: ") + dtOd.toString(QStringLiteral("dd.MM.yyyy"));
    if (dtDo.isValid())
        tekst += QStringLiteral("  Do: ") + dtDo.toString(QStringLiteral("dd.MM.yyyy"));
    rs.AddNew();
    rs.setValue(QStringLiteral("Rbr"), 1);
    rs.setValue(QStringLiteral("Labela"), QStringLiteral("Za razdoblje:"));
    // Trimming drops the leading blanks of whichever part comes first: "Od: 01.03.2024  Do:
    // 31.03.2024" with both ends, "Do: 31.03.2024" with the upper one alone.
    rs.setValue(QStringLiteral("Tekst"), tekst.trimmed());
    rs.Update();
    rs.MoveFirst();
    return rs;
}

void F_Krediti_Grupni_List::Dodaj() {
    const int id = F_Krediti_Grupni_Det::Prikazi(2, 0, this);
    // The add passes 0, so a cancelled dialog returns 0 and no row is added.
    if (id > 0) DodajRed(procitajGrupni(id));
}

void F_Krediti_Grupni_List::Izmeni() {
    if (tekuciRed() < 0) return;
    const int id = vrednost(QStringLiteral("Gkr_Id")).toInt();
    F_Krediti_Grupni_Det::Prikazi(1, id, this);
    // Done after a cancel too, because Prikazi returns the same number either way. The reread row
    // also brings in changes made elsewhere in the meantime.
    OsveziRed(procitajGrupni(id));
}

void F_Krediti_Grupni_List::Vidi() {
    if (tekuciRed() < 0) return;
    F_Krediti_Grupni_Det::Prikazi(0, vrednost(QStringLiteral("Gkr_Id")).toInt(), this);
}

void F_Krediti_Grupni_List::Brisi() {
    if (tekuciRed() < 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovGrupnihListe, QStringLiteral("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    // The row leaves the register only after the database has deleted the loan; on failure it
    // stays and a message is shown.
    if (!grupni_.Brisi(vrednost(QStringLiteral("Gkr_Id")).toInt()))
        return modOpsti::PrikaziGresku(kNaslovGrupnihListe, QStringLiteral("Neuspe{no brisanje"));
    UkloniRed();
}

void F_Krediti_Grupni_List::Stampaj() {
    Registar::Stampaj();
    // Puts the register back on its first row once the base class has finished; the Excel export
    // below does the same.
    Prvi();
}

void F_Krediti_Grupni_List::UExcel() {
    Registar::UExcel();
    Prvi();
}

}  // namespace zorel
