#include "payroll/zaposleni/F_Radnici_List.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QKeyEvent>
#include <memory>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovRadnik = s("Radnik");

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

RecordSet noviSkupRadnika() {
    QVector<PoljeDefinicija> p;
    for (const PoljeRadnika& f : kPoljaRadnika)
        p.push_back({QLatin1String(f.ime), f.tip, f.velicina});
    return RecordSet::napravi(p);
}

// A row of the class's list (names matched without regard to case) into the register's set.
void prepisiRadnika(const RecordSet& izvor, RecordSet& rs, const QVariant& staz) {
    QVector<QVariant> red;
    for (const PoljeRadnika& f : kPoljaRadnika) {
        const QString ime = QLatin1String(f.ime);
        if (ime == QLatin1String("Staz")) {
            red.push_back(staz);
            continue;
        }
        const QVariant v = izvor.value(ime);
        red.push_back(f.tip == AdoTip::adVarWChar ? QVariant(DajTekstPolja(v)) : v);
    }
    rs.dodajRed(red);
}

// The selection: each chosen id equal, then the payment mode.
bool uSelekciji(const RecordSet& r, const SelekcijaRadnika& s) {
    const auto isto = [&r](const char* polje, int id) {
        return id <= 0 || int(DajBrojPolja0(r.value(QLatin1String(polje)))) == id;
    };
    if (!isto("Ops_Id", s.lngOpsId) || !isto("Mes_Id", s.lngMesId) || !isto("Mz_Id", s.lngMzId) ||
        !isto("Rm_Id", s.lngRmId) || !isto("Ss_Id", s.lngSsId) || !isto("Sss_Id", s.lngSssId) ||
        !isto("Oj_Id", s.lngOjId))
        return false;
    const auto broj = [&r](const char* polje) {
        return DajBrojPolja0(r.value(QLatin1String(polje)));
    };
    if (s.strIsplata == QLatin1String("TR"))
        return broj("Tekuci_Racun") != 0 && broj("KNJIZICA") == 0;
    if (s.strIsplata == QLatin1String("KNJIZICA")) return broj("KNJIZICA") != 0;
    if (s.strIsplata == QLatin1String("BLAGAJNA")) return broj("BLAGAJNA") != 0;
    return true;
}

}  // namespace

F_Radnici_List::F_Radnici_List(QWidget* parent)
    : Registar(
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
          parent) {
    // The selection narrows the list as the filter does: no right of its own.
    if (auto* a = findChild<QAction*>(s("Selekcija"))) {
        postaviPravo(a, PravoKomande::Slobodno);
        connect(a, &QAction::triggered, this, [this] {
            izvrsi(PravoKomande::Slobodno, s("Selekcija"), [this] { Selekcija(); });
        });
    }
    for (const char* nista : {"Sort", "Trazi"})
        if (auto* a = findChild<QAction*>(QLatin1String(nista)))
            postaviPravo(a, PravoKomande::Slobodno);
    QMenu* m = meniNaTraci("mnuRadnici", "Radnici..");
    stavkaMenija(m, "mnuDodaj", "Dodaj", "Dodaj");
    stavkaMenija(m, "mnuIzmeni", "Izmeni", "Izmeni");
    stavkaMenija(m, "mnuBrisi", "Brisi", "Brisi");
    stavkaMenija(m, "mnuVidi", "Vidi", "Vidi");
    krajMenija(m, true, true);
    izlazNaTraci();
}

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
    const QDate danas = Sat::danas();
    if (radi_.rsLista.IsOpen())
        for (RecordSet r = radi_.rsLista.Clone(); !r.Eof(); r.MoveNext())
            if (uSelekciji(r, selekcija)) prepisiRadnika(r, rs, payroll::StazReda(r, danas));
    rs.zavrsiUcitavanje();
    return rs;
}

int F_Radnici_List::kartica(int editMod, int radId, int flId) {
    const std::unique_ptr<QObject> o = modMetod::PrikaziIzbor(
        s("F_Radnici_Det"), {{"EditMod", editMod}, {"Rad_Id", radId}, {"Fl_Id", flId}});
    return o ? o->property("Rad_Id").toInt() : -1;
}

RecordSet F_Radnici_List::red(int radId) {
    RecordSet rs = noviSkupRadnika();
    radi_.Vidi(radId);
    if (radi_.rsJedno.IsOpen() && !radi_.rsJedno.Eof())
        prepisiRadnika(radi_.rsJedno, rs, QVariant());
    rs.zavrsiUcitavanje();
    return rs;
}

void F_Radnici_List::Dodaj() {
    const int radId = kartica(2, 0, 0);
    if (radId <= 0) return;
    const RecordSet r = red(radId);
    if (r.RecordCount() > 0) DodajRed(r);
}

void F_Radnici_List::Izmeni() {
    if (tekuciRed() < 0) return;
    const int radId = vrednost(s("Rad_ID")).toInt();
    if (kartica(1, radId, vrednost(s("Fl_ID")).toInt()) < 0) return;
    const RecordSet r = red(radId);
    if (r.RecordCount() > 0) OsveziRed(r);
}

void F_Radnici_List::Vidi() {
    if (tekuciRed() < 0) return;
    kartica(0, vrednost(s("Rad_ID")).toInt(), vrednost(s("Fl_ID")).toInt());
}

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

void F_Radnici_List::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F9) {
        Komanda(s("Stampa"));
        return e->accept();
    }
    if (e->key() == Qt::Key_F10) {
        Selekcija();
        return e->accept();
    }
    Registar::keyPressEvent(e);
}

}  // namespace zorel
