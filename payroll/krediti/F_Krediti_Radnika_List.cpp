/*
 * Shows the employee loans in a register and keeps its rows in step with what the entry form does
 * to them. Lista reads the loans, tests each against the selection in memory and copies the
 * passing ones into a set with this register's own fields. After an add or a change, red reads the
 * list once more and yields the one loan as a row of the same shape, which is then appended or
 * refreshed in place. The selection is shared state: Selekcija replaces it, Lista filters by it
 * and Labele describes it for the print.
 */
#include "payroll/krediti/F_Krediti_Radnika_List.h"

#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "payroll/krediti/F_Krediti_Radnika_Det.h"
#include "payroll/krediti/KreditRadnika.h"
#include "ui/forma/KopijaZapisa.h"
#include "ui/report/modStampa.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
// Serves as the register's title and as the heading of its delete messages.
const QString kNaslovKreditiList = s("Krediti radnika");

// The declared loan's fields and the names the list joins.
const std::vector<forma::PoljeKopije>& poljaKreditaList() {
    // Built once, at the first call, and reused. Both the empty set and the copied rows follow
    // this list, so their field order cannot drift apart.
    static const std::vector<forma::PoljeKopije> p =
        forma::poljaZapisa(kKreditRadnika, {{"Kr_Id", AdoTip::adInteger, 4},
                                            {"Pl_Naziv", AdoTip::adVarWChar, 150},
                                            {"Fl_Naziv", AdoTip::adVarWChar, 150}});
    return p;
}

// An empty set with the register's fields; Lista and red both fill one of these, so their rows are
// interchangeable.
RecordSet noviSkupKredita() { return forma::noviSkup(poljaKreditaList()); }

// A row of the class's list into the register's set, the names trimmed.
void prepisiKredit(const RecordSet& izvor, RecordSet& rs) {
    // Values are collected in the order of poljaKreditaList, the order in which the target set was
    // made, because dodajRed receives them without names.
    QVector<QVariant> red;
    for (const forma::PoljeKopije& f : poljaKreditaList()) {
        const QString ime = QLatin1String(f.ime);
        // A column the source does not have becomes an empty value, which keeps the following
        // values in their places.
        const QVariant v = izvor.indeksPolja(ime) >= 0 ? izvor.value(ime) : QVariant();
        // Text is trimmed except for the loan's Kr_Partija, which is copied exactly as read.
        red.push_back(f.tip == AdoTip::adVarWChar && ime != QLatin1String("Kr_Partija")
                          ? QVariant(DajTekstPolja(v).trimmed())
                          : v);
    }
    rs.dodajRed(red);
}

// Tells whether a loan meets every condition set in the selection; an empty selection passes all
// loans.
bool kreditUSelekciji(const RecordSet& r, const SelekcijaKredita& z) {
    const auto id = [&r](const char* polje) {
        return int(DajBrojPolja0(r.value(QLatin1String(polje))));
    };
    // An id of 0 sets no condition. With lngPlId 12 and the others 0, a loan with Pl_Id 12 goes on
    // to the date test and one with Pl_Id 7 is refused.
    const std::pair<int, const char*> ids[] = {
        {z.lngPlId, "Pl_Id"}, {z.lngVkrId, "Vkr_Id"}, {z.lngGkrId, "Gkr_Id"}, {z.lngFlId, "Fl_Id"}};
    for (const auto& [izabran, polje] : ids)
        if (izabran > 0 && id(polje) != izabran) return false;
    // Both limits are inclusive and compared as dates without time, so a loan entered at 14:30 on
    // the last day of the period still passes.
    const QDate dan = DajDatumPolja(r.value(s("Kr_Datum"))).date();
    if (z.dtOd.isValid() && dan < z.dtOd.date()) return false;
    if (z.dtDo.isValid() && dan > z.dtDo.date()) return false;
    return true;
}

}  // namespace

// The whole register is described as data for the base class: columns, filters, summed fields and
// buttons. The columns refer to fields of the set that Lista returns, so renaming a field there
// means changing it here.
F_Krediti_Radnika_List::F_Krediti_Radnika_List(QWidget* parent)
    : RegistarSelekcije(
          {.ime = s("F_Krediti_Radnika_List"),
           .naslov = kNaslovKreditiList,
           .kolone = {{"Kr_Red_Br", "Rbr", 500},
                      {"Kr_Datum", "Datum", 900},
                      {"Pl_Naziv", "Banka", 1800},
                      {"Fl_Naziv", "Radnik", 1800},
                      {"Kr_Partija", "Partija", 1300},
                      {"Kr_Ukupan_Dug", "Ukupan  dug ", 1200, true, modRs::Poravnanje::Opste,
                       "##,##0.00"},
                      {"Kr_Preostali_Dug", "Preostali dug", 1200, true, modRs::Poravnanje::Opste,
                       "##,##0.00"},
                      {"Kr_Ukupno_Meseci", "Ukupno meseci", 800},
                      {"Kr_Preostalo_Meseci", "Preostalo meseci", 800},
                      {"Kr_Prva_Rata", "Prva  rata", 1100, true, modRs::Poravnanje::Opste,
                       "##,##0.00"},
                      {"Kr_Ostale_Rate", "Ostale rate", 1100, true, modRs::Poravnanje::Opste,
                       "##,##0.00"},
                      {"Kr_Vazi_Od", "Va`i od", 900, true, modRs::Poravnanje::Opste, "dd.MM.yy"},
                      {"Kr_Aktivan", "Aktivan", 700}},
           .filteri = {s("Pl_Naziv"), s("FL_NAZIV"), s("Kr_Partija")},
           .bezPraznog = s("Pl_Naziv"),
           .sume = s("Kr_Ukupan_Dug,Kr_Preostali_Dug"),
           .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Selekcija"), s("Filter"),
                      s("Stampa"), s("Prvi"), s("Prethodni"), s("Sledeci"), s("Zadnji"), s("Sort"),
                      s("Trazi")}},
          "mnuKrediti", "Krediti radnika..", parent) {}

void F_Krediti_Radnika_List::Selekcija() {
    F_Krediti_Radnika_Sel sel(this);
    // The dialog works on a copy, so leaving it without confirming keeps the present selection and
    // the loaded rows.
    sel.selekcija = selekcija;
    Modalno::PrikaziModalno(&sel);
    if (!sel.blnSelektovati) return;
    // The new selection has to be in place before Ucitaj, since Lista filters by this member.
    selekcija = sel.selekcija;
    Ucitaj();
}

RecordSet F_Krediti_Radnika_List::Lista() {
    RecordSet rs = noviSkupKredita();
    // The whole list is read and narrowed here, row by row. If it does not open, the result is an
    // empty set that still has its fields.
    krediti_.Izlistaj(-1);
    if (krediti_.rsLista.IsOpen())
        for (RecordSet r = krediti_.rsLista.Clone(); !r.Eof(); r.MoveNext())
            if (kreditUSelekciji(r, selekcija)) prepisiKredit(r, rs);
    rs.zavrsiUcitavanje();
    return rs;
}

// Goes through the same list as Lista so that the row carries the joined names too. The selection
// is not applied, so a changed loan that no longer fits it stays visible until the next load. The
// result is empty when the id is not found.
RecordSet F_Krediti_Radnika_List::red(int krId) {
    RecordSet rs = noviSkupKredita();
    krediti_.Izlistaj(-1);
    if (krediti_.rsLista.IsOpen())
        for (RecordSet r = krediti_.rsLista.Clone(); !r.Eof(); r.MoveNext())
            if (int(DajBrojPolja0(r.value(s("Kr_Id")))) == krId) prepisiKredit(r, rs);
    rs.zavrsiUcitavanje();
    return rs;
}

void F_Krediti_Radnika_List::Dodaj() {
    // The form starts with id 0 and returns a positive one after a successful save, so anything
    // else means there is no row to append.
    const int krId = F_Krediti_Radnika_Det::Prikazi(2, 0, this);
    if (krId <= 0) return;
    const RecordSet r = red(krId);
    if (r.RecordCount() > 0) DodajRed(r);
}

void F_Krediti_Radnika_List::Izmeni() {
    if (tekuciRed() < 0) return;
    const int krId = vrednost(s("Kr_Id")).toInt();
    // The returned id is not needed, since a change keeps it. The row is read again after a cancel
    // as well, which brings in whatever is stored at that moment.
    F_Krediti_Radnika_Det::Prikazi(1, krId, this);
    const RecordSet r = red(krId);
    if (r.RecordCount() > 0) OsveziRed(r);
}

void F_Krediti_Radnika_List::Vidi() {
    if (tekuciRed() < 0) return;
    F_Krediti_Radnika_Det::Prikazi(0, vrednost(s("Kr_Id")).toInt(), this);
}

void F_Krediti_Radnika_List::Brisi() {
    if (tekuciRed() < 0) return;
    // Any answer other than yes leaves the loan alone.
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovKreditiList, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    // The row leaves the grid after the delete has succeeded, so a failed one still shows the
    // loan.
    if (krediti_.Brisi(vrednost(s("Kr_Id")).toInt()))
        UkloniRed();
    else
        modOpsti::PrikaziGresku(kNaslovKreditiList, s("Neuspe{no brisanje"));
}

// One line per condition, numbered from 1, the period with the dates it has.
RecordSet F_Krediti_Radnika_List::Labele() {
    RecordSet rs = modStampa::NoviRsLabele();
    int rbr = 0;
    // The number grows when a line is written, so skipped conditions leave no gaps: a creditor and
    // a person alone are numbered 1 and 2.
    const auto red = [&](const char* labela, const QString& tekst) {
        rs.AddNew();
        rs.setValue(s("Rbr"), ++rbr);
        rs.setValue(s("Labela"), modFont::WinUYu(QLatin1String(labela)));
        rs.setValue(s("Tekst"), modFont::WinUYu(tekst));
        rs.Update();
    };
    const SelekcijaKredita& z = selekcija;
    if (z.lngPlId > 0) red("Kreditor:", z.strPL);
    if (z.lngVkrId > 0) red("Vrsta kredita:", z.strVkr);
    if (z.lngGkrId > 0) red("Grupni kredit:", z.strGkr);
    if (z.lngFlId > 0) red("Radnik:", z.strFl);
    if (z.dtOd.isValid() || z.dtDo.isValid()) {
        // Each part begins with spaces that separate it from the one before; trimming removes them
        // at the front, so a period with just an end starts with "Do:".
        QString period;
        if (z.dtOd.isValid()) period += s(" Od: ") + z.dtOd.toString(s("dd.MM.yyyy"));
        if (z.dtDo.isValid()) period += s("  Do: ") + z.dtDo.toString(s("dd.MM.yyyy"));
        red("Za razdoblje:", period.trimmed());
    }
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

// After the base class has printed, the register goes back to its first row; the export below ends
// the same way.
void F_Krediti_Radnika_List::Stampaj() {
    Registar::Stampaj();
    Prvi();
}

void F_Krediti_Radnika_List::UExcel() {
    Registar::UExcel();
    Prvi();
}

}  // namespace zorel
