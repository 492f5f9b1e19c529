#include "retail/kepu/Pre_KPO.h"

#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "ledger/izvestaji/Firma.h"
#include "ledger/knjige/PrenosKnjige.h"
#include "ledger/nalozi/clsFin.h"
#include "retail/kepu/rptKPO.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/SelekcijaOtvaranja.h"
#include "ui/forma/modRs.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>

namespace zorel {
namespace {
const QString kIznosPreKPO = QStringLiteral("##,##0.00");
const QStringList kPrihodiPreKPO = {QStringLiteral("Prihod_Proizvodi"),
                                    QStringLiteral("Prihod_Usluge"),
                                    QStringLiteral("Prihod_Ukupno")};

modRs::KolonaGrida iznosPreKPO(const char* polje, const char* naslov) {
    return {s(polje), s(naslov), 1800, true, modRs::Poravnanje::Desno, kIznosPreKPO};
}
}  // namespace

Pre_KPO::Pre_KPO(QWidget* parent)
    : Registar({.ime = s("Pre_KPO"),
                .naslov = s("KPO knjiga"),
                .kolone = {{s("Red_Br"), s("Rbr."), 600},
                           {s("Datum"), s("Datum"), 1100, true, modRs::Poravnanje::Opste,
                            s("dd.mm.yyyy")},
                           {s("Opis"), s("Opis knji`enja"), 4000},
                           iznosPreKPO("Prihod_Proizvodi", "Prihod od prodaje proizvoda "),
                           iznosPreKPO("Prihod_Usluge", "Prihod od izvr{enih usluga"),
                           iznosPreKPO("Prihod_Ukupno", "Svega prihodi od delatnosti")},
                .filteri = {s("Opis")},
                .sume = s("Prihod_Proizvodi,Prihod_Usluge,Prihod_Ukupno"),
                .naslovExcela = s("KPO knjiga"),
                .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"),
                           s("Selekcija"), s("Filter"), s("Trazi"), s("Stampa"), s("Sum"),
                           s("Prvi"), s("Prethodni"), s("Sledeci"), s("Zadnji")},
                .stalneKolone = true,
                .izborKolona = false},
               parent) {
    const int g = Sat::danas().year();
    dtOd = QDate(g, 1, 1);
    dtDo = QDate(g, 12, 31);
    grid()->horizontalHeader()->setSectionsClickable(false);
    if (QAction* a = findChild<QAction*>(s("Selekcija")))
        connect(a, &QAction::triggered, this, &Pre_KPO::Selekcija);
    QMenu* m = meniNaTraci("mnuKPO", "KPO..");
    stavkaMenija(m, "mnuDodaj", "Dodaj", "Dodaj");
    stavkaMenija(m, "mnuIzmena", "Izmena ", "Izmeni");
    stavkaMenija(m, "mnuBrisi", "Brisanje", "Brisi");
    QMenu* izvoz = m->addMenu(s("Izvoz"));
    izvoz->setObjectName(s("mnuIzvoz"));
    stavkaMenija(izvoz, "mnuExcel", "U Excel", "Excel");
    stavkaMenija(m, "mnuStampa", "Stampa", "Stampa");
    stavkaMenija(
        m, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);
    izlazNaTraci();
}

void Pre_KPO::Show() {
    if (!OtvoriPoSelekciji(*this, izabrano_, [this] { Selekcija(); })) return;
    setWindowTitle(s("KPO knjiga"));
}

void Pre_KPO::Selekcija() {
    izbori::Dana& d = izbori::dana();
    d.strTip = s("11");
    d.dtOd = dtOd.startOfDay();
    d.dtDo = dtDo.startOfDay();
    d.blnIzbor = false;
    izbori::Prikazi(d);
    if (!d.blnIzbor) {
        if (!ucitan()) sesija().blnOdustao = true;
        return;
    }
    dtOd = d.dtOd.date();
    dtDo = d.dtDo.date();
    if (ucitan()) Ucitaj();
}

RecordSet Pre_KPO::ListaEkrana(const RecordSet& knjiga) {
    using namespace AdoTip;
    QVector<PoljeDefinicija> polja = {
        {s("Red_Br"), adInteger, 4}, {s("Datum"), adDBTimeStamp, 8}, {s("Opis"), adVarWChar, 400}};
    for (const char* pre : {"", "DONOS_", "PRENOS_"})
        for (const QString& p : kPrihodiPreKPO)
            polja.push_back({QLatin1String(pre) + p, adDouble, 8});
    RecordSet z = RecordSet::napravi(polja);
    RecordSet k = knjiga;
    knjige::TekuciZbirovi zbirovi(kPrihodiPreKPO);
    int rb = 0;
    if (k.IsOpen()) k.MoveFirst();
    for (; k.IsOpen() && !k.BOF() && !k.Eof(); k.MoveNext()) {
        z.AddNew();
        z.setValue(s("Red_Br"), ++rb);
        z.setValue(s("Datum"), k.value(s("Datum")));
        // The text as stored: the print draws Unicode.
        z.setValue(s("Opis"), k.value(s("Opis")));
        for (const QString& p : kPrihodiPreKPO) z.setValue(p, k.value(p));
        zbirovi.upisi(z, k);
        z.Update();
    }
    if (z.RecordCount() > 0) z.MoveFirst();
    return z;
}

RecordSet Pre_KPO::Lista() {
    clsFin fin;
    if (!dtOd.isValid() || !dtDo.isValid() ||
        !fin.Izlistaj_KPO(dtOd.startOfDay(), dtDo.startOfDay()))
        return ListaEkrana(RecordSet());
    return ListaEkrana(fin.rsLista);
}

void Pre_KPO::Stampaj() {
    if (brojRedova() == 0) return;
    rptKPO::Prikazi(ledger::izvestaji::DajPodatkeFirme(), modRs::PrikazaniRedovi(grid()));
    activateWindow();
}

void Pre_KPO::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F10) return Selekcija();
    Registar::keyPressEvent(e);
}

}  // namespace zorel
