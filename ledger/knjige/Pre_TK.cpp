#include "ledger/knjige/Pre_TK.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "ledger/izvestaji/Firma.h"
#include "ledger/knjige/Pre_TK_Det.h"
#include "ledger/knjige/rptTK.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "stock/modLager.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/modRs.h"
#include "ui/klase/clsKlase.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>
#include "data/Tekst.h"
#include "ui/forma/SelekcijaOtvaranja.h"

namespace zorel {
namespace {
const QString kNaslovPreTK = QStringLiteral("TK");
const QString kIznosPreTK = QStringLiteral("##,##0.00");
const QString kDatum = QStringLiteral("dd.mm.yyyy");

modRs::KolonaGrida iznosPreTK(const char* polje, const char* naslov) {
    return {s(polje), s(naslov), 1400, true, modRs::Poravnanje::Desno, kIznosPreTK};
}
}  // namespace

Pre_TK::Pre_TK(QWidget* parent)
    : Registar({.ime = s("Pre_TK"),
                .naslov = s("Trgovacka knjiga - (KEPU od 2010.g.)"),
                .kolone = {{s("Red_Br"), s("Rbr."), 600},
                           {s("Datum"), s("Datum"), 1100, true, modRs::Poravnanje::Opste, kDatum},
                           {s("Opis"), s("Opis knji`enja"), 4500},
                           iznosPreTK("Zaduzenje", "Zadu`enje"),
                           iznosPreTK("Razduzenje", "Razdu`enje"),
                           iznosPreTK("Saldo", "Saldo"),
                           {s("Datum_Uplate"), s("Datum uplate"), 1100, true,
                            modRs::Poravnanje::Opste, kDatum},
                           iznosPreTK("Iznos_Uplate", "Iznos uplate")},
                .filteri = {s("Opis")},
                .sume = s("Zaduzenje,Razduzenje,Iznos_Uplate"),
                .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"),
                           s("Selekcija"), s("Filter"), s("Trazi"), s("Stampa"), s("Sum"),
                           s("Prvi"), s("Prethodni"), s("Sledeci"), s("Zadnji")},
                .izborKolona = false},
               parent) {
    const int g = Sat::danas().year();
    dtOd = QDate(g, 1, 1);
    dtDo = QDate(g, 12, 31);
    grid()->horizontalHeader()->setSectionsClickable(false);
    if (QAction* a = findChild<QAction*>(s("Selekcija")))
        connect(a, &QAction::triggered, this, &Pre_TK::Selekcija);
    QMenu* m = meniNaTraci("mnuTK", "TK..");
    stavkaMenija(m, "mnuDodaj", "Dodaj", "Dodaj");
    stavkaMenija(m, "mnuIzmena", "Izmena ", "Izmeni");
    stavkaMenija(m, "mnuBrisi", "Brisanje", "Brisi");
    stavkaMenija(m, "mnuStampa", "Stampa", "Stampa");
    stavkaMenija(
        m, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);
    izlazNaTraci();
}

void Pre_TK::Show() {
    if (!OtvoriPoSelekciji(*this, izabrano_, [this] { Selekcija(); })) return;
    setWindowTitle(s("Trgovacka knjiga - (KEPU od 2010.g.)"));
}

void Pre_TK::Selekcija() {
    Sesija& ses = sesija();
    const QString predlog =
        modLager::DajPodrazumevaniZlgId({UslovZLG::jeste(UslovZLG::Kolona::Maloprodaja),
                                         UslovZLG::nije(UslovZLG::Kolona::Komision)});
    if (predlog.toInt() >= 1) {
        lngZlgId = predlog.toInt();
        strZlg = modLager::DajNazivLagera(lngZlgId);
    } else {
        F_Zlg_Izbor izbor(this);
        izbor.strWhere = {UslovZLG::jeste(UslovZLG::Kolona::Maloprodaja)};
        Modalno::PrikaziModalno(&izbor);
        if (!izbor.blnIzbor || izbor.Zlg_Id <= 0) {
            ses.blnOdustao = true;
            return;
        }
        lngZlgId = izbor.Zlg_Id;
        strZlg = izbor.Zlg_Naziv;
    }
    izbori::Dana& d = izbori::dana();
    d.strTip = s("11");
    d.dtOd = dtOd.startOfDay();
    d.dtDo = dtDo.startOfDay();
    d.blnIzbor = false;
    izbori::Prikazi(d);
    if (!d.blnIzbor) {
        ses.blnOdustao = true;
        return;
    }
    dtOd = d.dtOd.date();
    dtDo = d.dtDo.date();
    if (lngZlgId == 0 || !dtOd.isValid() || !dtDo.isValid()) return;
    blnNivelacije = true;
    if (ses.blnUslovnaNivelacija)
        blnNivelacije =
            modOpsti::PrikaziPoruku(3, 3, kNaslovPreTK, s("@elite li da se vide i nivelacije?")) ==
            modOpsti::IzlazDa;
    if (isVisible()) Ucitaj();
}

RecordSet Pre_TK::Lista() {
    if (lngZlgId > 0 && dtOd.isValid() && dtDo.isValid())
        cls_.NapuniListu(lngZlgId, dtOd, dtDo, blnNivelacije);
    else
        cls_.rsLista = clsTK::praznaLista();
    return cls_.rsLista;
}

int Pre_TK::tekuciTkId() const { return tekuciRed() < 0 ? 0 : vrednost(s("Tk_Id")).toInt(); }

int Pre_TK::dijalog(int editMod, int tkId) {
    Pre_TK_Det f(this);
    f.blnTK = true;
    f.blnKepu = false;
    f.EditMod = editMod;
    f.TK_Id = tkId;
    Modalno::PrikaziModalno(&f);
    return f.TK_Id;
}

void Pre_TK::Dodaj() {
    if (dijalog(2, 0) > 0) Ucitaj();
}

void Pre_TK::Izmeni() {
    const int id = tekuciTkId();
    if (id == 0) return;
    dijalog(1, id);
    Ucitaj();
}

void Pre_TK::Vidi() {
    if (const int id = tekuciTkId(); id != 0) dijalog(0, id);
}

void Pre_TK::Brisi() {
    const int id = tekuciTkId();
    if (id == 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovPreTK, s("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    if (cls_.TK_Brisi(id))
        Ucitaj();
    else
        modOpsti::PrikaziGresku(kNaslovPreTK, s("Neuspe{no brisanje"));
}

void Pre_TK::Stampaj() {
    if (brojRedova() == 0) return;
    rptTK::Postavke p;
    p.dtDo = dtDo;
    p.strNaslov = clsKlase().DajSadrzajParametra(s("Pre_TK"), s("NASLOV"));
    p.txtLager = strZlg;
    p.firma = ledger::izvestaji::DajPodatkeFirme();
    rptTK::Prikazi(p, modRs::PrikazaniRedovi(grid()));
    activateWindow();
}

void Pre_TK::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F10) return Selekcija();
    Registar::keyPressEvent(e);
}

}  // namespace zorel
