/*
 * Builds the register's rows from the employment class's list and keeps them in step with the
 * employee card. Lista filters the class's rows by the selection and copies each into a set with
 * the layout of kPoljaRadnika; red makes a set of the same layout for one employment, which Dodaj
 * appends and Izmeni writes over the current row. The places of the fields are shared through
 * mestaRadnika, whose order the index constants depend on. Only a new selection reloads the list
 * here; add, change and delete touch a single row.
 */
#include "payroll/zaposleni/F_Radnici_List.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "ui/report/modStampa.h"

#include <QKeyEvent>
#include <iterator>
#include <memory>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovRadnik = s("Radnik");

// One field of the register's set: its name, its ADO type and its size. The type also decides in
// prepisiRadnika whether the value is turned into text.
struct PoljeRadnika {
    const char* ime;
    int tip;
    int velicina;
};
// The register's set, in the order of its fields.
const PoljeRadnika kPoljaRadnika[] = {
    {"Fl_ID", AdoTip::adInteger, 4},        {"Rad_ID", AdoTip::adInteger, 4},
    {"Mes_ID", AdoTip::adInteger, 4},       {"Ops_ID", AdoTip::adInteger, 4},
    {"Mz_ID", AdoTip::adInteger, 4},        {"Rm_ID", AdoTip::adInteger, 4},
    {"Ss_ID", AdoTip::adInteger, 4},        {"Sss_ID", AdoTip::adInteger, 4},
    {"Rad_Red_Br", AdoTip::adInteger, 4},   {"Fl_Prezime", AdoTip::adVarWChar, 50},
    {"Fl_Ime_Oca", AdoTip::adVarWChar, 30}, {"Fl_Ime", AdoTip::adVarWChar, 30},
    {"Mes_Naziv", AdoTip::adVarWChar, 70},  {"Fl_Adresa", AdoTip::adVarWChar, 70},
    {"Ops_Naziv", AdoTip::adVarWChar, 70},  {"Fl_JMBG", AdoTip::adVarWChar, 20},
    {"Rm_Naziv", AdoTip::adVarWChar, 50},   {"Oj_Oznaka", AdoTip::adVarWChar, 50},
    {"Fl_Zaposlen", AdoTip::adBoolean, 1},  {"Rad_Od", AdoTip::adDate, 8},
    {"Rad_Do", AdoTip::adDate, 8},          {"Staz", AdoTip::adInteger, 4},
};

// An empty set with the fields of kPoljaRadnika in their order. prepisiRadnika adds values by
// position, so both must go on walking the same table.
RecordSet noviSkupRadnika() {
    QVector<PoljeDefinicija> p;
    for (const PoljeRadnika& f : kPoljaRadnika)
        p.push_back({QLatin1String(f.ime), f.tip, f.velicina});
    return RecordSet::napravi(p);
}

// The places of the register's fields, then of the selection's and the payment's, in a row of
// the class's list (names matched without regard to case), looked up once per list.
const char* const kPoljaSelekcije[] = {"Ops_Id", "Mes_Id", "Mz_Id", "Rm_Id",
                                       "Ss_Id",  "Sss_Id", "Oj_Id"};
const char* const kPoljaIsplate[] = {"Tekuci_Racun", "KNJIZICA", "BLAGAJNA"};
// Offsets into the places that mestaRadnika names: the 22 register fields take 0 to 21, the 7
// selection ids 22 to 28 and the payment fields 29 to 31. Taken from the tables' sizes, they
// follow when a field is added.
constexpr int kBrojPoljaRadnika = int(std::size(kPoljaRadnika));
constexpr int kPrvoPoljeSelekcije = kBrojPoljaRadnika;
constexpr int kPrvoPoljeIsplate = kPrvoPoljeSelekcije + int(std::size(kPoljaSelekcije));

// The three tables must be joined in this order, since the offsets above assume it. Some ids stand
// in two of them: Ops_ID at place 3 and Ops_Id at 22 lead to the same source field.
MestaPolja mestaRadnika() {
    std::vector<QString> imena;
    for (const PoljeRadnika& f : kPoljaRadnika) imena.push_back(QLatin1String(f.ime));
    for (const char* p : kPoljaSelekcije) imena.push_back(QLatin1String(p));
    for (const char* p : kPoljaIsplate) imena.push_back(QLatin1String(p));
    return MestaPolja(std::move(imena));
}

// A negative place stands for a field the source set does not have; it reads as an empty value, so
// a list and a single view with different fields can go through the same copying.
QVariant vrednostNa(const RecordSet& r, int mesto) {
    return mesto >= 0 ? r.value(mesto) : QVariant();
}

// A row of the class's list into the register's set.
void prepisiRadnika(const RecordSet& izvor, const std::vector<int>& mesta, RecordSet& rs,
                    const QVariant& staz) {
    QVector<QVariant> red;
    red.reserve(kBrojPoljaRadnika);
    for (int i = 0; i < kBrojPoljaRadnika; ++i) {
        const PoljeRadnika& f = kPoljaRadnika[i];
        // The seniority comes from the caller and not from the source row: Lista computes it,
        // Izmeni passes on the shown one and Dodaj leaves it empty.
        if (qstrcmp(f.ime, "Staz") == 0) {
            red.push_back(staz);
            continue;
        }
        const QVariant v = vrednostNa(izvor, mesta[size_t(i)]);
        // Only text fields are converted; numbers, flags and dates go over as they were read, so
        // an empty Rad_Do stays empty.
        red.push_back(f.tip == AdoTip::adVarWChar ? QVariant(DajTekstPolja(v)) : v);
    }
    rs.dodajRed(red);
}

// The selection: each chosen id equal, then the payment mode.
bool uSelekciji(const RecordSet& r, const std::vector<int>& mesta, const SelekcijaRadnika& s) {
    // The order must be that of kPoljaSelekcije, because the loop pairs the two by index. An id of
    // 0 or less skips its test, so an empty selection lets every row past this point.
    const int ids[] = {s.lngOpsId, s.lngMesId, s.lngMzId, s.lngRmId,
                       s.lngSsId,  s.lngSssId, s.lngOjId};
    for (size_t i = 0; i < std::size(ids); ++i)
        if (ids[i] > 0 &&
            int(DajBrojPolja0(vrednostNa(r, mesta[kPrvoPoljeSelekcije + i]))) != ids[i])
            return false;
    const auto broj = [&](int i) {
        return DajBrojPolja0(vrednostNa(r, mesta[size_t(kPrvoPoljeIsplate + i)]));
    };
    // A row with both Tekuci_Racun and KNJIZICA set counts under "KNJIZICA" and not under "TR".
    // "BLAGAJNA" looks at its own field alone, and "SVI", an empty mode or another text falls
    // through to true.
    if (s.strIsplata == QLatin1String("TR")) return broj(0) != 0 && broj(1) == 0;
    if (s.strIsplata == QLatin1String("KNJIZICA")) return broj(1) != 0;
    if (s.strIsplata == QLatin1String("BLAGAJNA")) return broj(2) != 0;
    return true;
}

}  // namespace

// The names in kolone and filteri are fields of kPoljaRadnika, so renaming a field there means
// renaming it here. "Stampa" among the buttons is also the command that F9 runs.
F_Radnici_List::F_Radnici_List(QWidget* parent)
    : RegistarSelekcije(
          {.ime = s("F_Radnici_List"),
           .naslov = s("Radnici"),
           .kolone = {{"Rad_Red_Br", "Evi. rbr", 800},
                      {"Fl_Prezime", "Prezime", 1500},
                      {"Fl_Ime", "Ime", 1200},
                      {"Mes_Naziv", "Mesto", 1300},
                      {"Fl_Adresa", "Adresa", 1600},
                      {"Ops_Naziv", "Op{tina", 1300},
                      {"Fl_JMBG", "JMBG", 1400},
                      {"Oj_Oznaka", "OJ", 600},
                      {"Rm_Naziv", "Radno mesto", 1500},
                      {"Rad_Od", "Prijavljen", 900, true, modRs::Poravnanje::Opste, "dd.MM.yy"},
                      {"Rad_Do", "Odjavljen", 900, true, modRs::Poravnanje::Opste, "dd.MM.yy"},
                      {"Staz", "Sta`", 600}},
           .filteri = {s("Fl_Prezime"), s("Fl_Ime"), s("Mes_Naziv"), s("Fl_Adresa"), s("Ops_Naziv"),
                       s("Fl_JMBG"), s("Rm_Naziv")},
           .naslovExcela = s("Lista radnika"),
           .naslovStampe = s("Lista radnika"),
           .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Selekcija"), s("Filter"),
                      s("Stampa"), s("Prvi"), s("Prethodni"), s("Sledeci"), s("Zadnji"), s("Sort"),
                      s("Trazi")}},
          "mnuRadnici", "Radnici..", parent) {}

// The dialog works on its own copy of the selection. Leaving it without blnSelektovati keeps both
// the old selection and the loaded rows.
void F_Radnici_List::Selekcija() {
    F_Radnici_Sel sel(this);
    sel.selekcija = selekcija;
    Modalno::PrikaziModalno(&sel);
    if (!sel.blnSelektovati) return;
    selekcija = sel.selekcija;
    Ucitaj();
}

// The current employments in the list's order; the seniority from each row.
RecordSet F_Radnici_List::Lista() {
    RecordSet rs = noviSkupRadnika();
    radi_.Izlistaj(false);
    // The day is taken once before the loop, so all rows are counted up to the same date even when
    // loading runs past midnight.
    const QDate danas = Sat::danas();
    MestaPolja m = mestaRadnika();
    if (radi_.rsLista.IsOpen()) {
        const std::vector<int>& mesta = m.u(radi_.rsLista);
        for (RecordSet r = radi_.rsLista.Clone(); !r.Eof(); r.MoveNext())
            if (uSelekciji(r, mesta, selekcija))
                prepisiRadnika(r, mesta, rs, payroll::StazReda(r, danas));
    }
    rs.zavrsiUcitavanje();
    return rs;
}

// The returned object is owned here and destroyed on return, so Rad_Id has to be read from it
// first. Dodaj treats 0 and -1 alike as nothing to add, while Izmeni stops only on a negative
// result.
int F_Radnici_List::kartica(int editMod, int radId, int flId) {
    const std::unique_ptr<QObject> o = modMetod::PrikaziIzbor(
        s("F_Radnici_Det"), {{"EditMod", editMod}, {"Rad_Id", radId}, {"Fl_Id", flId}});
    return o ? o->property("Rad_Id").toInt() : -1;
}

// Gives one row, or none when the employment could not be read; callers check RecordCount before
// using it. Each call replaces what radi_.rsJedno held.
RecordSet F_Radnici_List::red(int radId, const QVariant& staz) {
    RecordSet rs = noviSkupRadnika();
    radi_.Vidi(radId);
    MestaPolja m = mestaRadnika();
    if (radi_.rsJedno.IsOpen() && !radi_.rsJedno.Eof())
        prepisiRadnika(radi_.rsJedno, m.u(radi_.rsJedno), rs, staz);
    rs.zavrsiUcitavanje();
    return rs;
}

void F_Radnici_List::Dodaj() {
    const int radId = kartica(2, 0, 0);
    if (radId <= 0) return;
    const RecordSet r = red(radId);
    if (r.RecordCount() > 0) DodajRed(r);
}

// The row is read again whether or not the card saved anything. It is not tested against the
// selection, so a row that no longer fits stays until the next load.
void F_Radnici_List::Izmeni() {
    if (tekuciRed() < 0) return;
    const int radId = vrednost(s("Rad_ID")).toInt();
    const QVariant staz = vrednost(s("Staz"));  // kept: the seniority is counted at load
    if (kartica(1, radId, vrednost(s("Fl_ID")).toInt()) < 0) return;
    const RecordSet r = red(radId, staz);
    if (r.RecordCount() > 0) OsveziRed(r);
}

void F_Radnici_List::Vidi() {
    if (tekuciRed() < 0) return;
    kartica(0, vrednost(s("Rad_ID")).toInt(), vrednost(s("Fl_ID")).toInt());
}

// The row leaves the register only after the procedure has run; on failure it stays and the
// message is shown.
void F_Radnici_List::Brisi() {
    if (tekuciRed() < 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovRadnik, s("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    if (radi_.Brisi(vrednost(s("Rad_ID")).toInt()))
        UkloniRed();
    else
        modOpsti::PrikaziGresku(kNaslovRadnik, s("Neuspe{no brisanje"));
}

// One line per chosen value, numbered from 1; the unit and the payment mode give none.
RecordSet F_Radnici_List::Labele() {
    RecordSet rs = modStampa::NoviRsLabele();
    int rbr = 0;
    const auto red = [&](const char* labela, int id, const QString& tekst) {
        // The number grows only when a line is written, so the lines stay consecutive: with only a
        // place and a workplace chosen they are 1 and 2.
        if (id < 1) return;
        rs.AddNew();
        rs.setValue(s("Rbr"), ++rbr);
        rs.setValue(s("Labela"), modFont::YuUWin(QLatin1String(labela)));
        rs.setValue(s("Tekst"), tekst);
        rs.Update();
    };
    const SelekcijaRadnika& z = selekcija;
    red("Mesto:", z.lngMesId, z.strMesto);
    red("Op{tina:", z.lngOpsId, z.strOpstina);
    red("Mesna zajednica:", z.lngMzId, z.strMZ);
    red("Radno mesto:", z.lngRmId, z.strRadnoMesto);
    red("Stru~na sprema:", z.lngSsId, z.strSS);
    red("Stepen stru~ne spreme:", z.lngSssId, z.strSSS);
    // Adding leaves the set on its last line, so it is put back to the first for whoever reads it;
    // an empty set is not moved.
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

void F_Radnici_List::Stampaj() {
    Registar::Stampaj();
    Prvi();
}

void F_Radnici_List::UExcel() {
    Registar::UExcel();
    Prvi();
}

// F9 goes through the same command as the button and ends here; the other keys are left to the
// base class.
void F_Radnici_List::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F9) {
        Komanda(s("Stampa"));
        return e->accept();
    }
    RegistarSelekcije::keyPressEvent(e);
}

}  // namespace zorel
