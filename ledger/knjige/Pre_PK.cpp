#include "ledger/knjige/Pre_PK.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "ledger/izvestaji/Firma.h"
#include "ledger/knjige/KolonePK.h"
#include "ledger/knjige/ListaPK.h"
#include "ledger/knjige/Pre_PK_Det.h"
#include "ledger/knjige/rptPK.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/modRs.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>
#include "data/Tekst.h"

namespace zorel {
namespace {
const QString kNaslovPrePK = QStringLiteral("PK");

modRs::KoloneGrida kolonePrePK() {
    modRs::KoloneGrida k{
        {s("PK_1"), s("Rbr."), 500},
        {s("PK_2"), s("Datum"), 1100, true, modRs::Poravnanje::Opste, s("dd.MM.yyyy")},
        {s("PK_3"), s("Opis"), 3000}};
    for (std::size_t i = 0; i < knjigaPK::kIznosi.size(); ++i)
        k.push_back({s("PK_") + QLatin1String(knjigaPK::kIznosi[i]),
                     QLatin1String(knjigaPK::kNatpisi[i]), 1300, true, modRs::Poravnanje::Desno,
                     s("##,##0.00")});
    return k;
}
}  // namespace

Pre_PK::Pre_PK(QWidget* parent)
    : Registar({.ime = s("Pre_PK"),
                .naslov = s("PK knjiga"),
                .kolone = kolonePrePK(),
                .filteri = {s("PK_3")},
                .sume = s("PK_4a,PK_4b"),
                .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"),
                           s("Selekcija"), s("Filter"), s("Trazi"), s("Stampa"), s("Sum"),
                           s("Prvi"), s("Prethodni"), s("Sledeci"), s("Zadnji")},
                .izborKolona = false},
               parent) {
    if (QAction* a = findChild<QAction*>(s("Selekcija")))
        connect(a, &QAction::triggered, this, [this] { Selekcija(); });
    QMenu* m = meniNaTraci("mnuPK", "PK..");
    stavkaMenija(m, "mnuDodaj", "Dodaj", "Dodaj");
    stavkaMenija(m, "mnuIzmena", "Izmena ", "Izmeni");
    stavkaMenija(m, "mnuBrisi", "Brisanje", "Brisi");
    stavkaMenija(m, "mnuStampa", "Stampa", "Stampa");
    stavkaMenija(
        m, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);
    izlazNaTraci();
}

void Pre_PK::Show() {
    if (!izabrano_) {
        izabrano_ = true;
        sesija().blnOdustao = false;
        if (!Selekcija()) {
            close();
            return;
        }
    }
    Registar::Show();
    setWindowTitle(s("PK knjiga"));
}

bool Pre_PK::Selekcija() {
    izbori::Dana& d = izbori::dana();
    d.strTip = s("11");
    d.dtOd = dtOd.isValid() ? dtOd.startOfDay() : QDateTime();
    d.dtDo = dtDo.isValid() ? dtDo.startOfDay() : QDateTime();
    d.blnIzbor = false;
    izbori::Prikazi(d);
    if (!d.blnIzbor) {
        sesija().blnOdustao = true;
        return false;
    }
    dtOd = d.dtOd.date();
    dtDo = d.dtDo.date();
    if (isVisible()) Ucitaj();
    return true;
}

RecordSet Pre_PK::Lista() {
    cls_.rsLista = RecordSet();
    cls_.Izlistaj_PK(dtOd.startOfDay(), dtDo.startOfDay());
    return knjigaPK::NapraviListu(cls_.rsLista);
}

int Pre_PK::tekuciPkId() const { return tekuciRed() < 0 ? 0 : vrednost(s("PK_ID")).toInt(); }

int Pre_PK::dijalog(int editMod, int pkId) {
    Pre_PK_Det f(this);
    f.EditMod = editMod;
    f.PK_Id = pkId;
    Modalno::PrikaziModalno(&f);
    return f.PK_Id;
}

void Pre_PK::Dodaj() {
    if (dijalog(2, 0) > 0) Ucitaj();
}

void Pre_PK::Izmeni() {
    const int id = tekuciPkId();
    if (id == 0) return;
    dijalog(1, id);
    Ucitaj();
}

void Pre_PK::Vidi() {
    if (const int id = tekuciPkId(); id != 0) dijalog(0, id);
}

void Pre_PK::Brisi() {
    const int id = tekuciPkId();
    if (id == 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovPrePK, s("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    if (cls_.PK_Brisi(id))
        UkloniRed();
    else
        modOpsti::PrikaziGresku(kNaslovPrePK, s("Neuspe{no brisanje"));
}

void Pre_PK::Stampaj() {
    rptPK::Postavke p;
    p.txtGodina = dtDo.year();
    p.firma = ledger::izvestaji::DajPodatkeFirme();
    rptPK::Prikazi(p, modRs::PrikazaniRedovi(grid()));
    activateWindow();
}

void Pre_PK::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F10) {
        Selekcija();
        return;
    }
    Registar::keyPressEvent(e);
}

}  // namespace zorel
